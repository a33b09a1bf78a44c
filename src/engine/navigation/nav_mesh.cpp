#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>

#include <bit>

#include "engine/navigation/plain_copy.h"

namespace {

constexpr int kMostObstacles = 2048;
constexpr int kSearchNodes = 8192;
constexpr int kLongestPath = 512;
/// Detour's polygon references have this many bits to share between tile and polygon.
constexpr int kReferenceBits = 22;
constexpr uint16_t kGroundFlag = 1;
constexpr uint16_t kUpstairsFlag = 2;

struct FlagFloors : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            flags[i] = areas[i] == NavLayers::kUpstairsArea ? kUpstairsFlag : kGroundFlag;
        }
    }
};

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

    std::shared_ptr<const NavLayers> layers;
    dtTileCacheAlloc allocator;
    PlainCopy compressor;
    FlagFloors flagFloors;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    bool hasChanges = false;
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
    for (const std::vector<unsigned char>& layer : layers->layers) {
        // The cache only reads what it is lent.
        dtCompressedTileRef tile = 0;
        detour->cache.addTile(const_cast<unsigned char*>(layer.data()), int(layer.size()), 0, &tile);
        detour->cache.buildNavMeshTile(tile, &detour->mesh);
    }
    detour->layers = std::move(layers);
}

NavMesh::~NavMesh() = default;

uint32_t NavMesh::Cut(Vec3 center, Vec3 halfSize, float yawDegrees) {
    // The cache has room for only so many changes at a time.
    ApplyCuts();
    halfSize += Vec3(NavLayers::kAgentRadius - NavLayers::kCell / 2);
    dtObstacleRef cut = 0;
    detour->cache.addBoxObstacle(&center.x, &halfSize.x, yawDegrees * kDegToRad, &cut);
    detour->hasChanges = true;
    return cut;
}

void NavMesh::Heal(uint32_t cut) {
    if (dtStatusFailed(detour->cache.removeObstacle(cut))) {
        ApplyCuts();
        detour->cache.removeObstacle(cut);
    }
    detour->hasChanges = true;
}

void NavMesh::ApplyCuts() {
    for (bool upToDate = !std::exchange(detour->hasChanges, false); !upToDate;) {
        detour->cache.update(0, &detour->mesh, &upToDate);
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
