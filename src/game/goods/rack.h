#pragma once

#include "game/player/item_pickand_place.h"

/// Bought shelving, of the stores or the storage room. Set down in its area it gets an id, and from then on it keeps
/// what it holds wherever it is moved.
class Rack : public ItemPickandPlace, public InteractableObjects, public IRuntimeSpawn, public ISellItem {
public:
    /// -1 until it has stood in its area.
    int Id() const { return itemsSavingProps ? itemsSavingProps->itemUniqueId : -1; }
    /// It stands in its area, and is not being moved.
    bool IsInUse() const { return IsPlacedRight() && !isObjectInteracting; }
    virtual int PlacedItemsCount() const = 0;

    void OnPickItem() override;
    void OnPlaceItemDynamically() override;
    void ThrowPickedObjects() override;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void SellItem() override;

    void OnNewSpawnItem() override;
    void OnResetItemToDelivery() override;
    void OnSpawnSavedItem(Vec3 defaultPosition) override;

protected:
    virtual bool IsInItsArea() const = 0;
    virtual void ReportPlacedInArea() const = 0;
    /// Joins its business for the first time, and returns its id.
    virtual int RegisterNew() = 0;
    virtual void RegisterSaved() = 0;
    virtual void Unregister() = 0;
    /// What to tell a player who aims at it and cannot pick it up; empty for just its name.
    virtual std::string HoverHint() const = 0;
    /// The rack has been lifted, or stands again.
    virtual void OnCarried(bool carried) {}

private:
    void ReturnToSavedPlace();
};

/// A shelf's collider: aiming, picking and selling go on to its rack.
class RackPart : public Component, public InteractableObjects, public IPickableDetectorHandler, public ISellItem {
public:
    Ref<Rack> containingRack;

    void OnHoverItems() override { containingRack->OnHoverItems(); }
    void TurnOffOutline() override { containingRack->TurnOffOutline(); }
    void SellItem() override { containingRack->SellItem(); }
    void PickItem() override { containingRack->OnPickItem(); }
    bool CanPickItem() override { return containingRack->CanPickItem(); }
    bool IsPlacedRight() override { return containingRack->IsPlacedRight(); }
};
