#pragma once

#include "game/base/interactable_objects.h"

/// Stands in the supermarket until it has its first shoppers, to say what the passengers want.
class SnacksDemanading : public Component, public InteractableObjects {
public:
    void OnHoverItems() override { OfferInteraction("Passenger wants snacks", HoverInstructionType::Unknown); }
    void OnInteract() override {}
    void TurnOffOutline() override {}
};
