/*
 * Words the offers at the lock boards and passes a press on to the business, with a part's terms
 * read from it on each hover, so that the board shows the current price.
 */
#include "game/business/unlock_points.h"

#include "game/business/business.h"
#include "game/business/lock_board.h"
#include "game/ui/upgrades_ui_manager.h"

void OfferPurchase(std::string_view label, int requiredLevel, int price, HoverInstructionType hint) {
    OfferInteraction(fmt::format("{}\n{}", label, LockSign(requiredLevel, price)), hint);
}

void PremisesUnlockCollider::OnHoverItems() {
    OfferPurchase(label, business->requiredLevel, business->Price());
}

void PremisesUnlockCollider::OnInteract() {
    business->Purchase();
}

void PartUnlockCollider::OnHoverItems() {
    const Terms terms = PriceOfPart();
    OfferPurchase(label, terms.requiredLevel, terms.price, HoverInstructionType::Unknown);
}

// Buy comes from the derived board and reports whether the part was bought; the upgrades screen is
// refreshed only then.
void PartUnlockCollider::OnInteract() {
    if (Buy()) {
        UpgradesUIManager::instance->UpdateLockStatus();
    }
}

PartUnlockCollider::Terms ExpansionUnlockCollider::PriceOfPart() const {
    const Supermarketexpension& expansion = business->expansions.at(unlockIndex);
    return {expansion.levelRequired, expansion.expensionCost};
}

bool ExpansionUnlockCollider::Buy() {
    return business->UnlockExpansion(unlockIndex);
}
