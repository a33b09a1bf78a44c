#pragma once

#include "game/base/area_types.h"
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
    /// `item` and `stock` are one thing, seen as each.
    bool TryToClaim(const Store& store, ItemPickandPlace& item, IStockerOccupyHandler& stock);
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
