/*
 * Declares the three parts that tie a shed in the scene to CarWasherManager by its index. The
 * index starts at 0, so a part whose index is not set acts on the first shed. The private
 * overrides are reached through virtual calls from the base classes.
 */
#pragma once

#include "game/ads/double_earning_offer.h"
#include "game/ads/unlock_by_ad.h"
#include "game/base/interactable_objects.h"

/// A shed's unlock-by-video sign.
class UnlockCarWasherByAd : public UnlockByAd {
public:
    int shedIndex = 0;

    UnlockCarWasherByAd() : UnlockByAd("Unlock Car Wash By Ad!") {}

private:
    void CountVideo() override;
};

/// A ready shed's "2x" tag.
class DoubleCarWashShedIncome : public DoubleEarningOffer {
public:
    int shedIndex = 0;

    DoubleCarWashShedIncome()
        : DoubleEarningOffer(
              {"2x Earning of Car Wash Shed Activated!", "2x Car Wash Shed Earning Booster Activated!"}) {}

private:
    bool IsBoosting() const override;
    void Boost() override;
};

/// A shed's lock board.
class CarWasherUnlockCollider : public Component, public InteractableObjects {
public:
    int shedIndex = 0;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};
