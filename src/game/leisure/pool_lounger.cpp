/*
 * Keeps the pool's list of placed items in step with one piece of furniture: placing or restoring
 * it adds an entry, picking it up or selling it removes one. IsPlacedRight tells whether the piece
 * is counted.
 */
#include "game/leisure/pool_lounger.h"

#include "game/leisure/pool_manager.h"
#include "game/progression/game_objective_manager.h"

void PoolLounger::OnPickItem() {
    LeavePool();
    PlacableItem::OnPickItem();
}

void PoolLounger::OnPlaceItemDynamically() {
    const bool wasPlaced = IsPlacedRight();
    PlacableItem::OnPlaceItemDynamically();
    // A piece that counted before this call stops here, so it earns no second reward and fills no
    // second slot.
    if (isObjectInteracting || wasPlaced || !IsLastArea(AreaType::Pool)) {
        return;
    }
    RewardXps();
    MarkPlacedRight();
    GameObjectiveManager::instance->OnPerformTask("placeLaungers");
    PoolManager::instance->OnPlaceItemInPool(mainCat, SubCatId, itemId);
}

void PoolLounger::OnSpawnSavedItem(Vec3 defaultPosition) {
    PlacableItem::OnSpawnSavedItem(defaultPosition);
    // Back in its place from the record, which already says so.
    if (IsPlacedRight()) {
        PoolManager::instance->poolPlacedItems.Place(mainCat, SubCatId, itemId);
    }
}

void PoolLounger::SellItem() {
    if (CheckForSellItem().empty()) {
        LeavePool();
    }
    PlacableItem::SellItem();
}

void PoolLounger::LeavePool() {
    if (IsPlacedRight()) {
        PoolManager::instance->OnRemoveItem(mainCat, SubCatId, itemId);
    }
}
