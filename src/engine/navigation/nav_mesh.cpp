#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>

#include "engine/navigation/plain_copy.h"

namespace {

constexpr int kMostObstacles = 2048;
constexpr int kSearchNodes = 8192;
constexpr int kLongestPath = 512;
/// Detour's polygon references have this many bits to share between tile and polygon.
constexpr int kReferenceBits = 22;
/// Tiles made again are remembered, as cars that stop and drive on often leave one as it was a moment before.
constexpr size_t kRememberedTiles = 1024;
constexpr uint16_t kGroundFlag = 1;
constexpr uint16_t kUpstairsFlag = 2;
/// The tile cache keeps room for this many neighbours of each region of a layer, and writes past it unchecked.
constexpr int kMostRegionNeighbours = 16;
/// Region ids are bytes, and the tile cache refuses a layer that would need more itself.
constexpr int kMostRegions = 255;

struct FlagFloors : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            flags[i] = areas[i] == NavLayers::kUpstairsArea ? kUpstairsFlag : kGroundFlag;
        }
    }
};

/// Whether the tile cache can part the layer into regions within the room that it keeps for them. It sweeps the layer
/// row by row, and a run of cells joins the region above it where that is the only one that it meets; each region then
/// notes the regions that it borders above and below, one after another as they come along its edges. A region under
/// more small ones than it has room for, as where the cuts of things standing close together leave strips between
/// them, would have them written over the regions after it and past the end of their list.
bool RegionsFit(const dtTileCacheLayer& layer, int climb) {
    const int width = layer.header->width;
    const int height = layer.header->height;
    const unsigned char* const areas = layer.areas;
    const unsigned char* const heights = layer.heights;
    const auto joins = [&](int cell, int other) {
        return areas[other] != DT_TILECACHE_NULL_AREA && std::abs(int(heights[cell]) - int(heights[other])) <= climb;
    };
    struct Sweep {
        int above = -1;
        int cellsUnder = 0;
        int region = -1;
    };
    // Kept from one tile to the next, as a busy hour makes tiles again many times: the region of each cell, and of the
    // row being swept its sweep; whether each cell joins the one above it; the cells of the row under each region
    // above, and which regions those are.
    thread_local std::vector<int> regions;
    thread_local std::vector<unsigned char> joinsAbove;
    thread_local std::vector<int> cellsUnder;
    thread_local std::vector<int> underneath;
    thread_local std::vector<Sweep> sweeps;
    const size_t cells = size_t(width) * size_t(height);
    regions.assign(cells, -1);
    joinsAbove.assign(cells, 0);
    cellsUnder.clear();
    underneath.clear();
    int regionCount = 0;
    for (int y = 0; y < height; ++y) {
        for (const int region : underneath) {
            cellsUnder[size_t(region)] = 0;
        }
        underneath.clear();
        sweeps.clear();
        int* const row = regions.data() + ptrdiff_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const int cell = x + y * width;
            if (areas[cell] == DT_TILECACHE_NULL_AREA) {
                continue;
            }
            int sweep = x > 0 && joins(cell, cell - 1) ? row[x - 1] : -1;
            if (sweep < 0) {
                sweep = int(sweeps.size());
                sweeps.emplace_back();
            }
            const bool up = y > 0 && joins(cell, cell - width);
            joinsAbove[size_t(cell)] = up;
            if (const int above = up ? row[x - width] : -1; above >= 0) {
                Sweep& run = sweeps[size_t(sweep)];
                if (run.cellsUnder == 0) {
                    run.above = above;
                }
                if (run.above == above) {
                    ++run.cellsUnder;
                    if (cellsUnder[size_t(above)]++ == 0) {
                        underneath.push_back(above);
                    }
                } else {
                    run.above = -1; // Under more than one region, it begins one of its own.
                }
            }
            row[x] = sweep;
        }
        for (Sweep& run : sweeps) {
            if (run.above >= 0 && cellsUnder[size_t(run.above)] == run.cellsUnder) {
                run.region = run.above;
            } else if (regionCount == kMostRegions) {
                return true; // Refused by the tile cache before it goes further.
            } else {
                run.region = regionCount++;
                cellsUnder.push_back(0);
            }
        }
        for (int x = 0; x < width; ++x) {
            row[x] = row[x] < 0 ? -1 : sweeps[size_t(row[x])].region;
        }
    }
    // As the tile cache notes them: a neighbour met again straight after itself is not noted twice.
    std::vector<int> noted(size_t(regionCount), 0);
    std::vector<int> lastNoted(size_t(regionCount), -1);
    const auto note = [&](int region, int neighbour) {
        if (noted[size_t(region)] > 0 && lastNoted[size_t(region)] == neighbour) {
            return true;
        }
        lastNoted[size_t(region)] = neighbour;
        return ++noted[size_t(region)] <= kMostRegionNeighbours;
    };
    for (int cell = width; cell < width * height; ++cell) {
        const int region = regions[size_t(cell)];
        const int above = regions[size_t(cell - width)];
        if (region >= 0 && above >= 0 && above != region && joinsAbove[size_t(cell)] &&
            (!note(region, above) || !note(above, region))) {
            return false;
        }
    }
    return true;
}

dtQueryFilter FilterFor(int agentType) {
    dtQueryFilter filter;
    filter.setIncludeFlags(agentType == Navigation::kGroundFloor ? kGroundFlag : kGroundFlag | kUpstairsFlag);
    return filter;
}

} // namespace

struct NavMesh::Detour {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    Spot Nearest(Vec3 point, Vec3 reach, const dtQueryFilter& filter) const {
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        return spot;
    }

    /// Looks on the point's own level first, so that the top of the counter next to it is not taken for its floor.
    Spot Locate(Vec3 point, const dtQueryFilter& filter) const {
        for (const Vec3& reach : {Vec3(1.5f, 0.35f, 1.5f), Vec3(2, 1.5f, 2), Vec3(8, 3, 8)}) {
            if (const Spot spot = Nearest(point, reach, filter); spot.polygon) {
                return spot;
            }
        }
        return {};
    }

    /// A box cut out of the tiles under it, as the tile cache marks it.
    struct Box {
        std::array<float, 3> center;
        std::array<float, 3> halfSize;
        std::array<float, 2> turn;
        auto operator<=>(const Box&) const = default;
    };

    struct Cut {
        Box box;
        std::vector<dtCompressedTileRef> tiles;
    };

    /// A tile, and the boxes cut out of it.
    using TileState = std::pair<dtCompressedTileRef, std::vector<Box>>;

    /// The tiles of the cache under a box.
    std::vector<dtCompressedTileRef> TilesUnder(const Box& box) const {
        // As the cache bounds a turned box.
        const float reach = 1.41f * std::max(box.halfSize[0], box.halfSize[2]);
        const Vec3 center{box.center[0], box.center[1], box.center[2]};
        const Vec3 low = center - Vec3(reach, box.halfSize[1], reach);
        const Vec3 high = center + Vec3(reach, box.halfSize[1], reach);
        std::array<dtCompressedTileRef, DT_MAX_TOUCHED_TILES> touched;
        int count = 0;
        cache.queryTiles(&low.x, &high.x, touched.data(), &count, int(touched.size()));
        return {touched.begin(), touched.begin() + count};
    }

    /// The boxes cut out of each tile of the cache, by the tile's index, with the cut that each came from.
    std::vector<std::pair<uint32_t, Box>>& BoxesOn(dtCompressedTileRef tile) {
        return boxesOn[cache.decodeTileIdTile(tile)];
    }

    TileState StateOf(dtCompressedTileRef tile) {
        TileState state{tile, {}};
        for (const auto& [cut, box] : BoxesOn(tile)) {
            state.second.push_back(box);
        }
        std::ranges::sort(state.second);
        return state;
    }

    /// Whether the tile cache can make the tile as it stands, without writing past the room it keeps for its regions.
    bool CanPart(dtCompressedTileRef ref) {
        const dtTileCacheParams& params = *cache.getParams();
        const dtCompressedTile& tile = *cache.getTileByRef(ref);
        dtTileCacheLayer* layer = nullptr;
        const bool fits =
            dtStatusSucceed(dtDecompressTileCacheLayer(&allocator, &compressor, tile.data, tile.dataSize, &layer)) &&
            RegionsFit(*layer, int(params.walkableClimb / params.ch));
        dtFreeTileCacheLayer(&allocator, layer);
        return fits;
    }

    /// The mesh data of a tile with boxes cut out of it, made as the tile cache makes it; empty when it has no
    /// polygons left.
    std::optional<std::vector<unsigned char>> Build(const TileState& state) {
        const dtTileCacheParams& params = *cache.getParams();
        const dtCompressedTile& tile = *cache.getTileByRef(state.first);
        const int climb = int(params.walkableClimb / params.ch);
        dtTileCacheLayer* layer = nullptr;
        dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&allocator);
        dtTileCachePolyMesh* polygons = dtAllocTileCachePolyMesh(&allocator);
        std::optional<std::vector<unsigned char>> data;
        if (dtStatusSucceed(dtDecompressTileCacheLayer(&allocator, &compressor, tile.data, tile.dataSize, &layer))) {
            for (const Box& box : state.second) {
                dtMarkBoxArea(*layer, tile.header->bmin, params.cs, params.ch, box.center.data(), box.halfSize.data(),
                              box.turn.data(), DT_TILECACHE_NULL_AREA);
            }
            // A layer that the tile cache cannot part safely is left as it was.
            if (RegionsFit(*layer, climb) && dtStatusSucceed(dtBuildTileCacheRegions(&allocator, *layer, climb)) &&
                dtStatusSucceed(
                    dtBuildTileCacheContours(&allocator, *layer, climb, params.maxSimplificationError, *contours)) &&
                dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator, *contours, *polygons))) {
                data = Pack(*tile.header, *polygons);
            }
        }
        dtFreeTileCacheLayer(&allocator, layer);
        dtFreeTileCacheContourSet(&allocator, contours);
        dtFreeTileCachePolyMesh(&allocator, polygons);
        return data;
    }

    std::optional<std::vector<unsigned char>> Pack(const dtTileCacheLayerHeader& header,
                                                   dtTileCachePolyMesh& polygons) {
        if (!polygons.npolys) {
            return std::vector<unsigned char>();
        }
        const dtTileCacheParams& cacheParams = *cache.getParams();
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = DT_VERTS_PER_POLYGON;
        params.walkableHeight = cacheParams.walkableHeight;
        params.walkableRadius = cacheParams.walkableRadius;
        params.walkableClimb = cacheParams.walkableClimb;
        params.tileX = header.tx;
        params.tileY = header.ty;
        params.tileLayer = header.tlayer;
        params.cs = cacheParams.cs;
        params.ch = cacheParams.ch;
        params.buildBvTree = false;
        std::memcpy(params.bmin, header.bmin, sizeof params.bmin);
        std::memcpy(params.bmax, header.bmax, sizeof params.bmax);
        flagFloors.process(&params, polygons.areas, polygons.flags);
        unsigned char* made = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &made, &size)) {
            return std::nullopt;
        }
        std::vector<unsigned char> data(made, made + size);
        dtFree(made);
        return data;
    }

    /// Puts the tile in the mesh in place of the one there; the mesh keeps a copy of its own.
    void Install(dtCompressedTileRef ref, const std::vector<unsigned char>& data) {
        const dtTileCacheLayerHeader& header = *cache.getTileByRef(ref)->header;
        mesh.removeTile(mesh.getTileRefAt(header.tx, header.ty, header.tlayer), nullptr, nullptr);
        if (data.empty()) {
            return;
        }
        auto* copy = static_cast<unsigned char*>(dtAlloc(int(data.size()), DT_ALLOC_PERM));
        std::memcpy(copy, data.data(), data.size());
        if (dtStatusFailed(mesh.addTile(copy, int(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(copy);
        }
    }

    void Add(uint32_t id, const Cut& cut) {
        for (const dtCompressedTileRef tile : cut.tiles) {
            BoxesOn(tile).emplace_back(id, cut.box);
        }
        MarkStale(cut.tiles);
    }

    void Remove(uint32_t id, const Cut& cut) {
        for (const dtCompressedTileRef tile : cut.tiles) {
            std::erase_if(BoxesOn(tile), [&](const auto& box) { return box.first == id; });
        }
        MarkStale(cut.tiles);
    }

    void MarkStale(const std::vector<dtCompressedTileRef>& tiles) {
        for (const dtCompressedTileRef tile : tiles) {
            if (std::ranges::find(stale, tile) == stale.end()) {
                stale.push_back(tile);
            }
        }
    }

    /// Makes the tile again as it now is, or takes it as it was made before.
    void Remake(dtCompressedTileRef tile) {
        TileState state = StateOf(tile);
        if (const auto known = remembered.find(state); known != remembered.end()) {
            recent.splice(recent.begin(), recent, known->second);
            Install(tile, known->second->second);
            return;
        }
        std::optional<std::vector<unsigned char>> data = Build(state);
        if (!data) {
            return;
        }
        Install(tile, *data);
        recent.emplace_front(std::move(state), std::move(*data));
        remembered.emplace(recent.front().first, recent.begin());
        if (recent.size() > kRememberedTiles) {
            remembered.erase(recent.back().first);
            recent.pop_back();
        }
    }

    std::shared_ptr<const NavLayers> layers;
    dtTileCacheAlloc allocator;
    PlainCopy compressor;
    FlagFloors flagFloors;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::map<uint32_t, Cut> cuts;
    /// The same boxes by tile, so that making a tile again looks only at its own; cuts are many and seldom near.
    std::vector<std::vector<std::pair<uint32_t, Box>>> boxesOn;
    uint32_t lastCut = 0;
    /// The tiles that a cut came to or healed from since they were last made, in the order that the tile cache would
    /// make them again.
    std::vector<dtCompressedTileRef> stale;
    /// The tiles made lately, the latest first, and where each is in that list.
    std::list<std::pair<TileState, std::vector<unsigned char>>> recent;
    std::map<TileState, decltype(recent)::iterator> remembered;
};

NavMesh::NavMesh(std::shared_ptr<const NavLayers> layers) : detour(std::make_unique<Detour>()) {
    const Vec3 origin = layers->origin;
    const int tiles = int(std::bit_ceil(layers->layers.size() + 1));
    const dtTileCacheParams cacheParams{
        .orig = {origin.x, origin.y, origin.z},
        .cs = NavLayers::kCell,
        .ch = NavLayers::kCellHeight,
        .width = NavLayers::kTileCells,
        .height = NavLayers::kTileCells,
        .walkableHeight = NavLayers::kAgentHeight,
        .walkableRadius = NavLayers::kAgentRadius,
        .walkableClimb = NavLayers::kAgentClimb,
        .maxSimplificationError = 1.0f,
        .maxTiles = tiles,
        .maxObstacles = kMostObstacles,
    };
    const dtNavMeshParams meshParams{
        .orig = {origin.x, origin.y, origin.z},
        .tileWidth = NavLayers::kTileCells * NavLayers::kCell,
        .tileHeight = NavLayers::kTileCells * NavLayers::kCell,
        .maxTiles = tiles,
        .maxPolys = (1 << kReferenceBits) / tiles,
    };
    detour->cache.init(&cacheParams, &detour->allocator, &detour->compressor, &detour->flagFloors);
    detour->mesh.init(&meshParams);
    detour->query.init(&detour->mesh, kSearchNodes);
    detour->boxesOn.resize(size_t(tiles));
    for (const std::vector<unsigned char>& layer : layers->layers) {
        // The cache only reads what it is lent.
        dtCompressedTileRef tile = 0;
        detour->cache.addTile(const_cast<unsigned char*>(layer.data()), int(layer.size()), 0, &tile);
        if (detour->CanPart(tile)) {
            detour->cache.buildNavMeshTile(tile, &detour->mesh);
        }
    }
    detour->layers = std::move(layers);
}

NavMesh::~NavMesh() = default;

uint32_t NavMesh::Cut(Vec3 center, Vec3 halfSize, float yawDegrees) {
    if (detour->cuts.size() >= size_t(kMostObstacles)) {
        return 0;
    }
    // Each cut begins a new round of tiles to make again, as with the tile cache, so that the mesh comes out the same.
    ApplyCuts();
    halfSize += Vec3(NavLayers::kAgentRadius - NavLayers::kCell / 2);
    // The box's turn, kept as the tile cache keeps it.
    const float radians = yawDegrees * kDegToRad;
    const float cosHalf = std::cos(0.5f * radians);
    const float sinHalf = std::sin(-0.5f * radians);
    const Detour::Box box{{center.x, center.y, center.z},
                          {halfSize.x, halfSize.y, halfSize.z},
                          {cosHalf * sinHalf, cosHalf * cosHalf - 0.5f}};
    const uint32_t cut = ++detour->lastCut;
    Detour::Cut& made = detour->cuts[cut];
    made = {box, detour->TilesUnder(box)};
    detour->Add(cut, made);
    return cut;
}

void NavMesh::Heal(uint32_t cut) {
    if (const auto found = detour->cuts.find(cut); found != detour->cuts.end()) {
        detour->Remove(cut, found->second);
        detour->cuts.erase(found);
    }
}

void NavMesh::ApplyCuts() {
    for (const dtCompressedTileRef tile : std::exchange(detour->stale, {})) {
        detour->Remake(tile);
    }
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float radius, int agentType) const {
    const Detour::Spot spot = detour->Nearest(point, Vec3(radius), FilterFor(agentType));
    // The mesh lies a little above the floor.
    const bool near = spot.polygon && Distance(spot.point, point) <= radius + 2 * NavLayers::kCellHeight;
    return near ? std::optional(spot.point) : std::nullopt;
}

Navigation::Path NavMesh::FindPath(Vec3 from, Vec3 to, int agentType) const {
    const dtQueryFilter filter = FilterFor(agentType);
    const Detour::Spot start = detour->Locate(from, filter);
    Detour::Spot end = detour->Locate(to, filter);
    if (!start.polygon || !end.polygon) {
        return {};
    }
    std::array<dtPolyRef, kLongestPath> polygons;
    int count = 0;
    detour->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons.data(), &count,
                           kLongestPath);
    if (count == 0) {
        return {};
    }
    Navigation::Path path{std::vector<Vec3>(kLongestPath), polygons[count - 1] == end.polygon};
    if (!path.complete) {
        detour->query.closestPointOnPoly(polygons[count - 1], &to.x, &end.point.x, nullptr);
    }
    int corners = 0;
    detour->query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), count, &path.corners[0].x, nullptr,
                                   nullptr, &corners, kLongestPath, DT_STRAIGHTPATH_AREA_CROSSINGS);
    path.corners.resize(corners);
    return path;
}
