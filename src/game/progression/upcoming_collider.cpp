/*
 * Warns on hover that the area is locked; a press shows a toast only from requiredLevel up.
 */
#include "game/progression/upcoming_collider.h"

#include "game/core/game_controller.h"
#include "game/core/notices.h"

void UpcomingCollider::OnHoverItems() {
    OfferInteraction("Area Locked!", HoverInstructionType::Warning);
}

void UpcomingCollider::OnInteract() {
    if (PlayerLevel() >= requiredLevel) {
        Toast("Coming Soon!");
    }
}
