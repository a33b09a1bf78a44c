#pragma once

#include "game/goods/stocker.h"
#include "game/player/item_pickand_place.h"

class Image;
class StorageRack;

/// The packaging of one catalogue item. It is hidden while it waits in the inventory, and seen only in the player's
/// hands and in the storage room.
class Box : public ItemPickandPlace,
            public InteractableObjects,
            public IRuntimeSpawn,
            public IStockerOccupyHandler,
            public ISellItem {
public:
    enum class BoxDeliveryStatus { None, InTransit, AwaitingPickup, Delivered };

    std::vector<Ref<Image>> boxItemImages;

    const ItemData* itemData = nullptr;
    BoxDeliveryStatus boxCurrentStatus = BoxDeliveryStatus::None;

    /// Binds it to its item, labels it and registers it with the BoxManager.
    void RefrenceBoxItemData(const ItemData& item);
    /// Enters it in the inventory.
    void OnBoxDelivered();

    /// Puts the item into the hands in its place, and returns it; empty when the item cannot be made.
    Ref<Object> SpawnFurnitureItems();
    Ref<Object> OnRestockerOpenBox();
    /// Settles on a slot of a storage rack, whose record-keeping takes it over.
    void OnPlaceInRack(StorageRack& rack, Object& slot);

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ThrowPickedObjects() override;
    void OnPlaceItemDynamically() override;
    void RepositionObject(const std::vector<PlacementRayHitData>& hits) override;
    void SellItem() override;

    void OnNewSpawnItem() override {}
    void OnResetItemToDelivery() override;
    void OnSpawnSavedItem(Vec3 defaultPosition) override;

    bool CanStockerOccupyObject() const override;
    bool IsItemOccupiedByStocker() const override { return isStockerOccupyBox; }
    void OnStockerOccupyObject() override;
    void OnStockerFreeObject() override;
    int GetObjectsCount() const override { return itemData->itemquantity; }
    CategoryName GetObjectCategory() const override { return itemData->mainCatID; }
    int GetObjectSubCategory() const override { return itemData->subCatID; }
    int GetObjectItemID() const override { return itemData->itemID; }

private:
    std::string PickRefusal() const;
    void ReportPickToTutorial() const;
    void ReportOpeningToTutorial() const;
    Ref<ItemPickandPlace> Unpack();
    void TakeOffRack();
    void LeaveHands();

    bool isStockerOccupyBox = false;
    bool isBoxInRoom = false;
};
