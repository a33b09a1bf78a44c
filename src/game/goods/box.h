#pragma once

#include "game/goods/stocker.h"
#include "game/player/item_pickand_place.h"

class Image;

/// The packaging of one catalogue item. It is hidden until it is taken out of the inventory, and then carried in the
/// hands or shown where it would be put down.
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
    /// Enters it in the save, with a fresh record.
    void SaveDeliveredBox();
    /// Enters it in the inventory.
    void OnBoxDelivered();

    // Each replaces the box by its item, in the save and in the inventory too.

    /// Puts the item into the player's hands. A box whose item cannot be made stays closed.
    void SpawnFurnitureItems();
    Ref<ItemPickandPlace> OnRestockerOpenBox();

    /// Leaves the hands and the inventory for a slot of a storage rack, and is saved by the storage room from then on.
    void OnPlaceInRack(int rackId, Object& slot);
    void SitOn(Object& slot);
    /// The reverse of OnPlaceInRack; does nothing for a box that is on no rack.
    void TakeOffRack();

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void RepositionObject(const std::vector<PlacementRayHitData>& hits) override;
    void OnPlaceItemDynamically() override;
    void ThrowPickedObjects() override;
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
    void TakeOffTruck();
    void SetBoxToCamChild();
    bool IsInHands() const;
    void ReportPickToTutorial() const;
    void ReportOpeningToTutorial() const;
    Ref<ItemPickandPlace> Unpack();
    void LeaveHands();

    bool isStockerOccupyBox = false;
    bool isBoxInRoom = false;
};
