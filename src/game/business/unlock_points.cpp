#include "game/business/unlock_points.h"

#include "game/business/business.h"
#include "game/ui/upgrades_ui_manager.h"

void PremisesUnlockCollider::OnInteract() {
    business->Purchase();
}

void PartUnlockCollider::OnInteract() {
    if (Buy()) {
        UpgradesUIManager::instance->UpdateLockStatus();
    }
}

bool ExpansionUnlockCollider::Buy() {
    return business->UnlockExpansion(unlockIndex);
}
