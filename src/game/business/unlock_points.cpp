#include "game/business/unlock_points.h"

#include "game/business/business.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"
#include "game/ui/upgrades_ui_manager.h"

bool BusinessUnlockCollider::IsAllowed() const {
    return requiredArea.empty() || GameTutorialManager::instance->IsAreaTutorialComplete(requiredArea);
}

void BusinessUnlockCollider::OnHoverItems() {
    if (IsAllowed() || !tooEarly.empty()) {
        OfferInteraction(label);
    }
}

void BusinessUnlockCollider::OnInteract() {
    if (IsAllowed()) {
        business->Purchase();
    } else if (!tooEarly.empty()) {
        UIController::instance->DisplayInstructions(tooEarly);
    }
}

void PartUnlockCollider::OnInteract() {
    if (Buy()) {
        UpgradesUIManager::instance->UpdateLockStatus();
    }
}

bool ExpansionUnlockCollider::Buy() {
    return business->UnlockExpansion(unlockIndex);
}
