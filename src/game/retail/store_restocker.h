#pragma once

#include <vector>

#include "game/base/area_types.h"
#include "game/base/game_types.h"
#include "game/staff/employee.h"

class IStockerOccupyHandler;
class ItemPickandPlace;
class Store;
class StoreRack;

/// Fetches a store's delivered products and puts them on a rack that has room for them all.
class StoreRestocker : public Employee {
public:
    explicit StoreRestocker(ObjectRelavance releatedBusiness);

    /// Where it carries a tray.
    Ref<Object> stockerItemPickingPoint;

    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnSuspension() override;

private:
    enum class RestockerState { Waiting, MovingToPickItem, MovingToRack, PlacingItems };

    void LookForWork() override;
    void Serve() override;
    /// Stock of this kind, this many at least, for which no rack has room.
    struct TurnedAway {
        ItemKey key;
        int count;
    };
    /// `item` and `stock` are one thing, seen as each. Nothing on the racks changes until a claim is made, so what was
    /// turned away in the same look is not asked about again.
    bool TryToClaim(const Store& store, ItemPickandPlace& item, IStockerOccupyHandler& stock,
                    std::vector<TurnedAway>& turnedAway);
    void MoveToPickItem();
    void MoveToRack();
    /// Lets go of the rack, and puts down whatever is left of the stock.
    void RemoveAllRefrences();

    const ObjectRelavance releatedBusiness;
    RestockerState reStockerState = RestockerState::Waiting;
    /// A box until it is opened, then its tray.
    Ref<ItemPickandPlace> pickingItemRef;
    Ref<StoreRack> placingRackRef;
};
