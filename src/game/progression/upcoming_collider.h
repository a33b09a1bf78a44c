#pragma once

#include "game/base/interactable_objects.h"

/// Stands before the door of a place that is not open yet.
class UpcomingCollider : public Component, public InteractableObjects {
public:
    int requiredLevel = 22;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};
