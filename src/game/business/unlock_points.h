#pragma once

// The lock boards at which the player buys a business, or a part of one.

#include <string_view>

#include "game/base/interactable_objects.h"

class Business;

/// Offers to buy something: its label, and under it what its board says, its price or the level that it waits for.
/// Nothing is bought with a press whose price the player has not been shown.
void OfferPurchase(std::string_view label, int requiredLevel, int price,
                   HoverInstructionType hint = HoverInstructionType::General);

/// The lock board at which a business is bought.
class PremisesUnlockCollider : public Component, public InteractableObjects {
public:
    Ref<Business> business;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

protected:
    explicit PremisesUnlockCollider(std::string_view label) : label(label) {}

private:
    const std::string_view label;
};

/// The storage room's board.
class AreaUnlockCollider : public PremisesUnlockCollider {
public:
    AreaUnlockCollider() : PremisesUnlockCollider("Unlock Storage Room") {}
};

/// The lock board at which a part of a business is bought.
class PartUnlockCollider : public Component, public InteractableObjects {
public:
    Ref<Business> business;
    int unlockIndex = 0;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

protected:
    explicit PartUnlockCollider(std::string_view label) : label(label) {}

    /// The level from which the part is sold, and its price.
    struct Terms {
        int requiredLevel = 1;
        int price = 0;
    };

private:
    virtual Terms PriceOfPart() const = 0;
    virtual bool Buy() = 0;

    const std::string_view label;
};

class ExpansionUnlockCollider : public PartUnlockCollider {
public:
    explicit ExpansionUnlockCollider(std::string_view label = "Unlock Expansion!") : PartUnlockCollider(label) {}

private:
    Terms PriceOfPart() const override;
    bool Buy() override;
};
