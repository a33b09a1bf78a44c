/*
 * Gives offers in the scene a shared base around one video, with the derived classes supplying
 * their wording and two hooks. BoostOffer takes the hover and interaction calls; IsBoosting tells
 * whether the effect is running and Boost starts it. DoubleBusinessIncome overrides both hooks
 * once for a stored kind, so a store's class is just a constructor.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/business/business_types.h"
#include "game/player/interactable_objects.h"

class DeliveryTruck;

/// An offer that switches something on for one video, and rests while that is on.
class BoostOffer : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

protected:
    // Views, not copies: the texts must outlive the offer, which the string literals passed below
    // do.
    struct Wording {
        std::string_view active;
        std::string_view activated;
        // Stands when a class gives only two texts; AutoUnloadByRV gives a third and replaces it.
        std::string_view invitation = "Earn 2x Cash From Customers!";
    };

    explicit BoostOffer(Wording wording) : wording(wording) {}

    virtual bool IsBoosting() const = 0;
    /// False when there was nothing to switch on.
    virtual bool Boost() = 0;

private:
    Wording wording;
};

class DoubleRoomRent : public BoostOffer {
public:
    int roomId = 0;

    DoubleRoomRent() : BoostOffer({"2x Room Rent Booster Activated!", "2x Room Rent Booster Activated!"}) {}

private:
    bool IsBoosting() const override;
    bool Boost() override;
};

/// The 2x tag of a business.
class DoubleBusinessIncome : public BoostOffer {
protected:
    // Protected, so only a derived class can make one, choosing its kind and texts.
    DoubleBusinessIncome(BusinessKind kind, Wording wording) : BoostOffer(wording), kind(kind) {}

private:
    bool IsBoosting() const override;
    bool Boost() override;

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

/// Has the truck at the delivery bay unload itself.
class AutoUnloadByRV : public BoostOffer {
public:
    Ref<DeliveryTruck> truck;

    AutoUnloadByRV()
        : BoostOffer({"AutoUnload Activated!", "AutoUnload Activated!", "Activate AutoUnload For Current Truck!"}) {}

private:
    bool IsBoosting() const override;
    bool Boost() override;
};
