#pragma once

#include "game/player/placable_item.h"

/// Furniture of the pool: set down round it, it fills one of the places that the pool must have filled.
class PoolLounger : public PlacableItem {
public:
    void OnPickItem() override;
    void OnPlaceItemDynamically() override;
    void OnSpawnSavedItem(Vec3 defaultPosition) override;
    void SellItem() override;

private:
    void LeavePool();
};
