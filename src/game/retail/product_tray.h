#pragma once

#include "game/goods/stocker.h"
#include "game/player/item_pickand_place.h"

class StoreRack;
class StoreRackShelf;

/// An opened box of products, which hands them to a rack one by one and is gone when it is empty. Its record's
/// `itemCount` is the number left.
class ProductTray : public ItemPickandPlace,
                    public InteractableObjects,
                    public IRuntimeSpawn,
                    public IStockerOccupyHandler,
                    public ISellItem {
public:
    static constexpr float kGlideSeconds = 1;

    /// Its children are the products that are left.
    Ref<Object> productsContaienr;
    std::string placeItemSound;

    ItemKey Key() const { return {mainCat, SubCatId, itemId}; }
    /// Fills one shelf; without one, any of the rack's shelves that suit, as a restocker does.
    void PlaceItemsInRack(StoreRack& rack, Ref<StoreRackShelf> shelf);
    bool IsPlacingProducts() const { return bool(placing); }

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ThrowPickedObjects() override;
    void SellItem() override;

    void OnNewSpawnItem() override;
    void OnStockerSpawnItem() override;
    void OnResetItemToDelivery() override;
    void OnSpawnSavedItem(Vec3 defaultPosition) override;

    bool CanStockerOccupyObject() const override;
    bool IsItemOccupiedByStocker() const override { return isStockerOccupyObject; }
    void OnStockerOccupyObject() override { isStockerOccupyObject = true; }
    void OnStockerFreeObject() override;
    int GetObjectsCount() const override { return productsContaienr->ChildCount(); }
    CategoryName GetObjectCategory() const override { return mainCat; }
    int GetObjectSubCategory() const override { return SubCatId; }
    int GetObjectItemID() const override { return itemId; }

protected:
    virtual void ReportPlacement() const = 0;
    /// Tells the objectives, and whoever else cares, that the last product has been shelved.
    virtual void ReportEmptied() const = 0;

private:
    void JoinStore();
    bool IsHeld() const;
    bool RefuseWhilePlacing() const;
    Routine PlaceItemsOnRack(Ref<StoreRackShelf> onlyShelf);
    void OnRemoveRack();

    RoutineHandle placing;
    Ref<StoreRack> fillingRack;
    bool isStockerOccupyObject = false;
    /// Thrown down in a guest's room, where restockers do not go.
    bool isInRoom = false;
};

class StoreItemDeliveryRack : public ProductTray {
    void ReportPlacement() const override;
    void ReportEmptied() const override;
};

class ClothStoreItemDeliveryRack : public ProductTray {
    void ReportPlacement() const override;
    void ReportEmptied() const override;
};
