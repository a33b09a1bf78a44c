#pragma once

#include "game/player/item_pickand_place.h"

/// A collider that passes the aim, picking and selling on to the item it stands for.
class PickableDetecter : public Component,
                         public InteractableObjects,
                         public ISellItem,
                         public IPickableDetectorHandler {
public:
    Ref<Object> detecterContaniningItem;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void SellItem() override;
    void PickItem() override;
    bool CanPickItem() override;
    bool IsPlacedRight() override;
};

/// The collider that a placed item shows for picking and selling, with a hover label of its own.
class PlacedItem : public Component, public InteractableObjects, public ISellItem, public IPickableDetectorHandler {
public:
    Ref<ItemPickandPlace> placingItem;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void SellItem() override { placingItem->SellWithMachine(); }
    void PickItem() override;
    bool CanPickItem() override { return placingItem->CanPickItem(); }
    bool IsPlacedRight() override { return placingItem->IsPlacedRight(); }
};

/// Takes the aim and shows nothing, so that what lies behind it cannot be used.
class LockingSystem : public Component, public InteractableObjects {
public:
    void OnHoverItems() override {}
    void OnInteract() override {}
    void TurnOffOutline() override {}
};

/// A volume under the world that sends whatever falls into it back to the items' spawn point.
class EnvOutTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
