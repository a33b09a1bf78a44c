#include "game/progression/upcoming_collider.h"

#include "game/core/game_controller.h"
#include "game/ui/ui_controller.h"

void UpcomingCollider::OnHoverItems() {
    OfferInteraction("Area Locked!", HoverInstructionType::Warning);
}

void UpcomingCollider::OnInteract() {
    if (PlayerLevel() >= requiredLevel) {
        UIController::instance->DisplayInstructions("Coming Soon!");
    }
}
