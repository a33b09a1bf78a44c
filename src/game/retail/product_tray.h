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
    /// The player fills this shelf.
    void PlaceItemsInRack(StoreRack& rack, Ref<StoreRackShelf> shelf);
    /// A restocker fills whichever of the rack's shelves suit.
    void OnStartPlacingObject(StoreRack& rack);
    bool IsPlacingProducts() const { return bool(placing); }

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ThrowPickedObjects() override;
    void SellItem() override;
    void OnSellItem() override;
    void OnDisable() override;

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
    /// The objective task that an emptied tray counts for.
    virtual std::string ObjectiveTask() const = 0;
    virtual void AnnounceFirstStock() const {}

private:
    void JoinStore();
    bool IsHeld() const;
    bool RefuseWhilePlacing() const;
    Routine PlaceItemsOnRack(Ref<StoreRackShelf> onlyShelf);
    void StopPlacing();
    void OnRemoveRack();

    RoutineHandle placing;
    Ref<StoreRack> fillingRack;
    bool isStockerOccupyObject = false;
    /// A restocker has begun on it, so it earns the player no XP.
    bool isStockerPlacingItems = false;
    /// Thrown down in a guest's room, where restockers do not go.
    bool isInRoom = false;
};

class StoreItemDeliveryRack : public ProductTray {
    void ReportPlacement() const override;
    std::string ObjectiveTask() const override;
    void AnnounceFirstStock() const override;
};

class ClothStoreItemDeliveryRack : public ProductTray {
    void ReportPlacement() const override;
    std::string ObjectiveTask() const override { return "ClothStoreItems"; }
};
