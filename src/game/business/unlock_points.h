#pragma once

#include <string>

#include "game/player/interactable_objects.h"

class Business;

/// The lock board at which a business is bought.
class BusinessUnlockCollider : public Component, public InteractableObjects {
public:
    Ref<Business> business;
    std::string label;
    /// A tutorial area that must be complete first, if any.
    std::string requiredArea;
    /// What the player is told until then. Without it, the board ignores the player.
    std::string tooEarly;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

private:
    bool IsAllowed() const;
};

/// The lock board at which a part of a business is bought.
class PartUnlockCollider : public Component, public InteractableObjects {
public:
    std::string label;
    int unlockIndex = 0;

    void OnHoverItems() override { OfferInteraction(label, HoverInstructionType::Unknown); }
    void OnInteract() override;
    void TurnOffOutline() override {}

private:
    virtual bool Buy() = 0;
};

class ExpansionUnlockCollider : public PartUnlockCollider {
public:
    Ref<Business> business;

private:
    bool Buy() override;
};
