#pragma once

#include <vector>

#include "game/cafe/cafe_records.h"
#include "game/cafe/cafe_stocking.h"
#include "game/goods/stocker.h"
#include "game/player/item_pickand_place.h"

class CafeMachine;
class GrillMachine;

/// A carton of ingredient pieces, whose pieces fly one by one into the machine container that takes them. Its record's
/// `itemCount` is the number left. The grill hands out its cooked patties as a pack of the same kind, stage Cooked.
class CafeMachineItemDeliveryRack : public ItemPickandPlace,
                                    public InteractableObjects,
                                    public ICafeItem,
                                    public IRuntimeSpawn,
                                    public IStockerOccupyHandler,
                                    public ISellItem {
public:
    /// Its children are the pieces that are left.
    Ref<Object> productsContaienr;
    std::string placeItemSound = "product_shelved";
    /// The grill that cooked these patties; empty for a delivered pack.
    Ref<GrillMachine> lastMachineRef;
    ItemStage itemStage = ItemStage::Raw;
    Vec3 initialScale{1};
    /// Staff are emptying it: no sound, no event, no XP, and the player's hands are left alone.
    bool isStockerPlacingItems = false;

    ItemKey Key() const { return {mainCat, SubCatId, itemId}; }
    int PiecesLeft() const { return productsContaienr->ChildCount(); }

    void PlaceItemsInMachine(int containerId, Object& machine) override;
    bool IsPlacingProducts() const override { return isPlacingProducts; }
    /// A worker sets it on the point it carries things by.
    void ChangeParentAndReposition(Object& point);
    void OnStartPlacingObject(CafeMachine& machine);

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    using ItemPickandPlace::PlaceItem;
    void PlaceItem() override;
    void ThrowPickedObjects() override;
    void SellItem() override;
    void OnStockerSpawnItem() override;
    void OnDisable() override;

    void OnNewSpawnItem() override;
    void OnResetItemToDelivery() override;
    void OnSpawnSavedItem(Vec3 defaultPosition) override;

    bool CanStockerOccupyObject() const override;
    bool IsItemOccupiedByStocker() const override { return isStockerOccupyObject; }
    void OnStockerOccupyObject() override;
    void OnStockerFreeObject() override;
    int GetObjectsCount() const override { return PiecesLeft(); }
    CategoryName GetObjectCategory() const override { return mainCat; }
    int GetObjectSubCategory() const override { return SubCatId; }
    int GetObjectItemID() const override { return itemId; }
    int GetObjectItemStage() const { return int(itemStage); }

private:
    bool RefuseWhilePlacing() const;
    bool IsHeld() const;
    Routine PlaceItems(int containerId, Ref<CafeMachine> machine);
    void StopPlacing();
    void OnRemoveRack();

    bool isPlacingProducts = false;
    bool isStockerOccupyObject = false;
    RoutineHandle placing;
    Ref<CafeMachine> fillingMachine;
};
