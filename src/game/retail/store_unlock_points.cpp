/*
 * Puts the stores' own conditions in front of the shared buying code: the boards check a tutorial
 * step, and the base class carries on only once it is done. Counters take their price from, and
 * are bought through, the store they belong to.
 */
#include "game/retail/store_unlock_points.h"

#include "engine/physics/collider.h"
#include "game/core/notices.h"
#include "game/player/layers.h"
#include "game/player/surroundings.h"
#include "game/retail/store.h"

namespace {
bool IsSupermarketIntroduced() {
    return IsTutorialDone("serve_Intro");
}
} // namespace

void StoreUnlockCollider::OnHoverItems() {
    if (IsSupermarketIntroduced()) {
        PremisesUnlockCollider::OnHoverItems();
    }
}

void StoreUnlockCollider::OnInteract() {
    if (IsSupermarketIntroduced()) {
        PremisesUnlockCollider::OnInteract();
    }
}

void SuperstoreunlockTrigger::OnTriggerEnter(Collider& other) {
    constexpr float kHeadOnDegrees = 35;
    // Somebody who brushes past on the way along the front has not asked to buy it.
    const bool facesIt = Angle(other.GetObject().Forward(), GetObject().Forward()) < kHeadOnDegrees;
    if (other.Tag() == tags::kPlayer && facesIt) {
        board->OnInteract();
    }
}

void BusinessUnlockCollider::OnInteract() {
    if (!IsTutorialDone("caption_cruise_clean")) {
        Toast("Complete First Voyage to unlock cloth store!");
        return;
    }
    ClothStoreUnlockCollider::OnInteract();
}

PartUnlockCollider::Terms CashCounterUnlockCollider::PriceOfPart() const {
    // An `unlockIndex` outside the list throws here.
    const PosCounters& pos = business.As<Store>()->posCounters.at(unlockIndex);
    return {pos.requiredLevelToUnlock, pos.Cost};
}

bool CashCounterUnlockCollider::Buy() {
    return business.As<Store>()->UnlockCashCounter(unlockIndex);
}
