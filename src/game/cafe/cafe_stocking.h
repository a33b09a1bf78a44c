#pragma once

class Object;

/// A cafe machine as its restocker sees it: the container is chosen by the ingredient and its stage.
class ICafeStockTarget {
public:
    virtual ~ICafeStockTarget() = default;

    virtual bool CanStockerOccupyRack() const = 0;
    virtual void OnStockerOccupyRack() = 0;
    virtual void OnStockerFreeRack() = 0;
    /// A container takes this item, and both it and the item are raw.
    virtual bool CanStockerPlaceItem(int mainCat, int subCatId, int itemId, int itemStage) const = 0;
    virtual int GetRemainingPlaceCount(int itemId, int itemStage) const = 0;
    virtual Object& GetRackStandingPoint() const = 0;
};

/// Something that can be emptied into a machine.
class ICafeItem {
public:
    virtual ~ICafeItem() = default;

    virtual void PlaceItemsInMachine(int containerId, Object& machine) = 0;
    virtual bool IsPlacingProducts() const = 0;
};
