/*
 * Fits the shared unlock board, unlock-by-ad and double-income classes to the cafe by passing
 * their constructors its texts and, for the two ad offers, BusinessKind::Cafe; the behaviour
 * itself comes from the base classes.
 */
#pragma once

#include "game/ads/double_earning_offer.h"
#include "game/ads/unlock_by_ad.h"
#include "game/business/unlock_points.h"

/// The board at the cafe's door.
class CafeUnlockCollider : public PremisesUnlockCollider {
public:
    CafeUnlockCollider() : PremisesUnlockCollider("Unlock Cafe!") {}
};

class UnlockCafeByAd : public UnlockStoreByAd {
public:
    UnlockCafeByAd() : UnlockStoreByAd(BusinessKind::Cafe, "Unlock Cafe By Ad!") {}
};

class DoubleCafeEarning : public DoubleBusinessIncome {
public:
    DoubleCafeEarning()
        : DoubleBusinessIncome(BusinessKind::Cafe,
                               {"2x Earning of Cafe Activated!", "2x Cafe Earning Booster Activated!"}) {}
};
