/*
 * Turns the scenery colliders under an object into layers of walkable floor, one set for each
 * square tile of an area, for Detour's tile cache. The colliders are first copied out as world
 * triangles, and a hash of these and the area is the key under which the result is shared. On a
 * miss, worker threads run each tile through Recast: rasterize, filter, erode, split into floors,
 * pack. Callers either start the work ahead of time or wait for its result; both go through the
 * same map, which a mutex guards.
 */
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/Recast.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/plain_copy.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh.h"

namespace {

constexpr float kSteepestWalk = 42;
// Rounded to the nearest whole cell, as Recast counts in cells.
constexpr int kRadiusCells = int(NavLayers::kAgentRadius / NavLayers::kCell + 0.5f);
constexpr int kHeightCells = int(NavLayers::kAgentHeight / NavLayers::kCellHeight + 0.5f);
constexpr int kClimbCells = int(NavLayers::kAgentClimb / NavLayers::kCellHeight + 0.5f);
// Wider than the erosion, which also eats inward from the edge of the field; with less, tiles
// would come out with gaps along their seams.
constexpr int kBorderCells = kRadiusCells + 3;
constexpr float kTileSize = NavLayers::kTileCells * NavLayers::kCell;
constexpr unsigned kMostThreads = 4;

/// One collider, in the world.
struct Piece {
    // Three corners to a triangle, with shared vertices written out again for each.
    std::vector<Vec3> triangles;
    Bounds bounds;
    /// Of an upright box, whose inside would otherwise count as a walkable room.
    std::vector<Vec3> footprint;
};

Piece PieceOf(const Collider& collider) {
    const Collider::Shape& shape = collider.GetShape();
    const Object& object = collider.GetObject();
    Piece piece;
    Mesh box;
    if (!shape.mesh) {
        box.AddBox(shape.center, shape.size);
    }
    const Mesh& mesh = shape.mesh ? *shape.mesh : box;
    for (const uint32_t index : mesh.indices) {
        piece.bounds.Include(piece.triangles.emplace_back(object.ToWorld(mesh.vertices[index].position)));
    }
    // A tilted box gets no footprint. The corners lie at the height of the box's centre, so only
    // their x and z are of use; the heights come from the bounds.
    if (!shape.mesh && object.Up().y > 0.999f) {
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
            piece.footprint.push_back(object.ToWorld(shape.center + corner * shape.size * 0.5f));
        }
    }
    return piece;
}

// Hashes raw corner positions, so a collider that has moved, or the same ones in another order,
// gives another key.
size_t Fingerprint(const std::vector<Piece>& pieces, const Navigation::Area& area) {
    std::string bytes(reinterpret_cast<const char*>(&area), sizeof area);
    for (const Piece& piece : pieces) {
        bytes.append(reinterpret_cast<const char*>(piece.triangles.data()), piece.triangles.size() * sizeof(Vec3));
    }
    return std::hash<std::string>()(bytes);
}

void Rasterize(rcContext& context, const Piece& piece, rcHeightfield& field) {
    for (size_t i = 0; i + 2 < piece.triangles.size(); i += 3) {
        const Vec3* corners = &piece.triangles[i];
        const Vec3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
        // The normal's y is the cosine of the slope: a 30 degree ramp has 0.87 and passes the
        // limit of about 0.74, a 45 degree one has 0.71 and does not. Faces wound downward have a
        // negative y and are never walkable.
        const unsigned char area = normal.y > std::cos(kSteepestWalk * kDegToRad) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, field, 1);
    }
}

std::vector<unsigned char> Pack(const rcHeightfieldLayer& layer, glm::ivec2 tile, int floor) {
    dtTileCacheLayerHeader header{
        .magic = DT_TILECACHE_MAGIC,
        .version = DT_TILECACHE_VERSION,
        .tx = tile.x,
        .ty = tile.y,
        .tlayer = floor,
        .bmin = {layer.bmin[0], layer.bmin[1], layer.bmin[2]},
        .bmax = {layer.bmax[0], layer.bmax[1], layer.bmax[2]},
        .hmin = uint16_t(layer.hmin),
        .hmax = uint16_t(layer.hmax),
        .width = uint8_t(layer.width),
        .height = uint8_t(layer.height),
        .minx = uint8_t(layer.minx),
        .maxx = uint8_t(layer.maxx),
        .miny = uint8_t(layer.miny),
        .maxy = uint8_t(layer.maxy),
    };
    PlainCopy copy;
    unsigned char* data = nullptr;
    int size = 0;
    dtBuildTileCacheLayer(&copy, &header, layer.heights, layer.areas, layer.cons, &data, &size);
    // Detour allocated the buffer, so it is copied out and given back with dtFree.
    std::vector<unsigned char> packed(data, data + size);
    dtFree(data);
    return packed;
}

std::vector<std::vector<unsigned char>> BuildTile(const std::vector<Piece>& pieces, const Navigation::Area& area,
                                                  glm::ivec2 tile) {
    constexpr int kCells = NavLayers::kTileCells + 2 * kBorderCells;
    // The field starts a border's width before the tile on x and z, so that walls just outside are
    // seen by the erosion.
    const Vec3 corner =
        area.bounds.min + Vec3(tile.x, 0, tile.y) * kTileSize - Vec3(1, 0, 1) * (kBorderCells * NavLayers::kCell);
    const Bounds bounds{corner,
                        corner + Vec3(kCells * NavLayers::kCell, area.bounds.Size().y, kCells * NavLayers::kCell)};

    rcContext context(false);
    rcHeightfield field;
    rcCreateHeightfield(&context, field, kCells, kCells, &bounds.min.x, &bounds.max.x, NavLayers::kCell,
                        NavLayers::kCellHeight);
    std::vector<const Piece*> present;
    for (const Piece& piece : pieces) {
        if (piece.bounds.Intersects(bounds)) {
            present.push_back(&piece);
            Rasterize(context, piece, field);
        }
    }
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, field);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, field);

    rcCompactHeightfield compact;
    rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, field, compact);
    // Clears floors inside a box but keeps its top: were the agent height 2, a box from 0 to 3
    // would be cleared only up to 1. Lower boxes have too little headroom inside and were filtered
    // out above. This comes before the erosion, so that the agent's radius is kept from these
    // cells too.
    for (const Piece* piece : present) {
        if (!piece->footprint.empty() && piece->bounds.Size().y > NavLayers::kAgentHeight) {
            rcMarkConvexPolyArea(&context, &piece->footprint[0].x, 4, piece->bounds.min.y - NavLayers::kCellHeight,
                                 piece->bounds.max.y - NavLayers::kAgentHeight, RC_NULL_AREA, compact);
        }
    }
    rcErodeWalkableArea(&context, kRadiusCells, compact);
    // Recast leaves unwalkable cells as they are here, so marking after the erosion does not bring
    // any back.
    if (area.groundFloorTop < bounds.max.y) {
        const Vec3 upstairs{bounds.min.x, area.groundFloorTop, bounds.min.z};
        rcMarkBoxArea(&context, &upstairs.x, &bounds.max.x, NavLayers::kUpstairsArea, compact);
    }

    rcHeightfieldLayerSet floors;
    // Splits floors that lie over one another into separate layers and trims the border off again.
    rcBuildHeightfieldLayers(&context, compact, kBorderCells, kHeightCells, floors);
    std::vector<std::vector<unsigned char>> layers;
    for (int floor = 0; floor < floors.nlayers; ++floor) {
        layers.push_back(Pack(floors.layers[floor], tile, floor));
    }
    return layers;
}

NavLayers BuildLayers(const std::vector<Piece>& pieces, const Navigation::Area& area) {
    const int columns = CeilToInt(area.bounds.Size().x / kTileSize);
    const int count = columns * CeilToInt(area.bounds.Size().z / kTileSize);
    std::vector<std::vector<std::vector<unsigned char>>> tiles(count);
    {
        // Threads draw tile numbers from one counter and write only to their own slot of a list
        // already at full size, so no lock is needed. Leaving this block joins them, which must
        // happen before the tiles are read.
        std::atomic<int> next = 0;
        std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (int i; (i = next++) < count;) {
                    // Tiles run row by row: with 3 columns, number 7 is x 1, z 2.
                    tiles[i] = BuildTile(pieces, area, {i % columns, i / columns});
                }
            });
        }
    }
    NavLayers result{area.bounds.min};
    for (auto& tile : tiles) {
        std::ranges::move(tile, std::back_inserter(result.layers));
    }
    return result;
}

} // namespace

namespace {

using Layers = std::shared_future<std::shared_ptr<const NavLayers>>;

/// The layers of each scenery seen, worked out or being worked out.
Layers LayersOf(const Object& root, const Navigation::Area& area, std::launch launch) {
    // The colliders are read here on the caller's thread; the task works on its own copy and never
    // touches the scene.
    std::vector<Piece> pieces;
    for (const Collider* collider : root.GetAllInChildren<Collider>()) {
        if (collider->IsEnabled() && PhysicsSystem::IsScenery(*collider)) {
            pieces.push_back(PieceOf(*collider));
        }
    }
    static std::mutex mutex;
    static std::map<size_t, Layers> built;
    const std::lock_guard lock(mutex);
    Layers& layers = built[Fingerprint(pieces, area)];
    // Only the first caller for a key sets how the work is launched; later ones share its future.
    // The lock is not held while layers are built.
    if (!layers.valid()) {
        layers = std::async(launch, [pieces = std::move(pieces), area] {
                     return std::make_shared<const NavLayers>(BuildLayers(pieces, area));
                 }).share();
    }
    return layers;
}

} // namespace

std::shared_ptr<const NavLayers> NavLayers::Of(const Object& root, const Navigation::Area& area) {
    return LayersOf(root, area, std::launch::deferred).get();
}

void NavLayers::Prepare(const Object& root, const Navigation::Area& area) {
    // The map keeps the future, so dropping the returned copy does not wait for the work, as
    // dropping the last one from std::async would.
    LayersOf(root, area, std::launch::async);
}
