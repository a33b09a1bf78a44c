#pragma once

#include "engine/scene/component.h"
#include "game/base/interactable_objects.h"

class DeliveryTruck;

/// The offer at a truck that waits to be unloaded by hand: one video, and it unloads by itself.
class AutoUnloadByRV : public Component, public InteractableObjects {
public:
    Ref<DeliveryTruck> truck;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};
