/*
 * Declares tags that double takings for one video, all built on one base that receives hover and
 * interaction and leaves to its derived classes whether the boost runs and how to start it. Room
 * rent carries a roomId, while the businesses differ by a kind held in DoubleBusinessIncome, whose
 * overrides serve every business tag.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/base/business_types.h"
#include "game/base/interactable_objects.h"

/// A 2x tag: one video doubles some takings for a while, and the offer rests meanwhile.
class DoubleEarningOffer : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

protected:
    // Held as views, so the texts must live as long as the tag; string literals last for the whole
    // program.
    struct Wording {
        std::string_view active;
        std::string_view activated;
    };

    explicit DoubleEarningOffer(Wording wording) : wording(wording) {}

    virtual bool IsBoosting() const = 0;
    // Returns nothing, so an implementation cannot report that it found nothing to double.
    virtual void Boost() = 0;

private:
    Wording wording;
};

class DoubleRoomRent : public DoubleEarningOffer {
public:
    int roomId = 0;

    // Both texts are the same here; the business tags word them differently.
    DoubleRoomRent() : DoubleEarningOffer({"2x Room Rent Booster Activated!", "2x Room Rent Booster Activated!"}) {}

private:
    bool IsBoosting() const override;
    void Boost() override;
};

/// The 2x tag of a business.
class DoubleBusinessIncome : public DoubleEarningOffer {
protected:
    DoubleBusinessIncome(BusinessKind kind, Wording wording) : DoubleEarningOffer(wording), kind(kind) {}

private:
    bool IsBoosting() const override;
    void Boost() override;

    // Private, so the tags below can choose it only through the constructor.
    BusinessKind kind;
};

class DoubleStoreIncome : public DoubleBusinessIncome {
public:
    DoubleStoreIncome()
        : DoubleBusinessIncome(BusinessKind::SuperStore,
                               {"2x Earning of Superstore Activated!", "2x Earning Booster Activated!"}) {}
};

class DoubleClothStoreIncome : public DoubleBusinessIncome {
public:
    DoubleClothStoreIncome()
        : DoubleBusinessIncome(BusinessKind::ClothStore,
                               {"2x Earning of Cloth Store Activated!", "2x Earning Booster Activated!"}) {}
};

// A further business needs just such a constructor, with its kind and two texts, and no hooks to
// override.
class DoubleEarningLaundry : public DoubleBusinessIncome {
public:
    DoubleEarningLaundry()
        : DoubleBusinessIncome(BusinessKind::Laundary,
                               {"2x Earning of Laundry Activated!", "2x Laundry Earning Booster Activated!"}) {}
};

class DoublePoolIncome : public DoubleBusinessIncome {
public:
    DoublePoolIncome()
        : DoubleBusinessIncome(BusinessKind::Pool,
                               {"2x Earning of Pool Activated!", "2x Pool Earning Booster Activated!"}) {}
};

class DubleGymEarning : public DoubleBusinessIncome {
public:
    DubleGymEarning()
        : DoubleBusinessIncome(BusinessKind::Gym,
                               {"2x Earning of Gym Activated!", "2x Gym Earning Booster Activated!"}) {}
};
