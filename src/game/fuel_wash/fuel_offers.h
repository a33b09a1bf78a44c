#pragma once

#include "game/ads/double_earning_offer.h"
#include "game/ads/unlock_by_ad.h"

/// The station in front of a locked filling point: each video counts toward it and lowers its price.
class UnlockFuelMachineByAd : public UnlockByAd {
public:
    int fuelMachineIndex = 0;

    UnlockFuelMachineByAd() : UnlockByAd("Unlock Fuel Machine By Ad!") {}

private:
    void CountVideo() override;
};

/// A pump's "2x" tag.
class DubleFuelMachineEarning : public DoubleEarningOffer {
public:
    int fillingPointIndex = 0;

    DubleFuelMachineEarning()
        : DoubleEarningOffer({"2x Earning of Fuel Machine is Activated!", "2x Earning Booster Activated!"}) {}

private:
    bool IsBoosting() const override;
    void Boost() override;
};
