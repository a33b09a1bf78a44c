/*
 * Ties three paintable tiles to the gym and the pool. Each constructor hands the base class one of
 * the constants with its category, number and prompts. Each paint hook passes the tile's index and
 * the new paint's id on to the manager of its area.
 */
#include "game/leisure/leisure_tile.h"

#include "game/leisure/gym_manager.h"
#include "game/leisure/pool_manager.h"

namespace {

constexpr PaintTile::Kind kGymFloor{CategoryName::Gym,
                                    0,
                                    "Select Gym Floor Paint To Paint!",
                                    "Get Gym Floor Paint To Paint!",
                                    "Buy Gym Floor Paint To Paint Tiles!",
                                    "Tap To Paint Floor!"};
constexpr PaintTile::Kind kPoolInner{CategoryName::Pool,
                                     0,
                                     "Get Pool Inner Paint To Paint Tiles!",
                                     "Get Pool Inner Paint To Paint Tiles!",
                                     "Buy Pool Inner Tile Paint To Paint Tiles!",
                                     "Tap To Paint Inner Tiles!"};
// Shares the Pool category with the inner tiles, so the second field, 1 against 0, is what keeps
// the two kinds apart.
constexpr PaintTile::Kind kPoolOuter{CategoryName::Pool,
                                     1,
                                     "Get Pool Outer Paint To Paint Tiles!",
                                     "Get Pool Outer Paint To Paint Tiles!",
                                     "Buy Pool Outer Tile Paint To Paint Tiles!",
                                     "Tap To Paint Outer Tiles!"};

} // namespace

GymFloorPaint::GymFloorPaint() : PaintTile(kGymFloor) {}

void GymFloorPaint::OnPainted(int paintItemId) {
    GymManager::instance->SetFloorTileItemId(indexInRoomList, paintItemId);
}

PoolInnerTiles::PoolInnerTiles() : PaintTile(kPoolInner) {}

// indexInRoomList is set by PoolManager as it loads the saved paints, so it is also the position
// of this tile's id in that list.
void PoolInnerTiles::OnPainted(int paintItemId) {
    PoolManager::instance->SetInnerTileItemId(indexInRoomList, paintItemId);
}

PoolOuterTiles::PoolOuterTiles() : PaintTile(kPoolOuter) {}

void PoolOuterTiles::OnPainted(int paintItemId) {
    PoolManager::instance->SetOuterTileItemId(indexInRoomList, paintItemId);
}
