/*
 * Both boards answer an interaction here: the entrance board hands over to its business once
 * caption_cruise_clean is done, while a hall board only picks a message by whether the cinema is
 * purchased.
 */
#include "game/cinema/cinema_unlock.h"

#include "game/business/business.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/core/notices.h"

void CinemaUnlockCollider::OnInteract() {
    if (!IsTutorialDone("caption_cruise_clean")) {
        Toast("Get the cabins shipshape first: the cinema opens after the first clean-up.");
        return;
    }
    business->Purchase();
}

void CinemaScreenUnlockCollider::OnHoverItems() {
    const CinemaScreen* screen = CinemaManager::instance->Screen(screenId);
    // An id without a screen gets the hall wording.
    OfferInteraction(screen && screen->IsOpenAir() ? "Unlock Open-Air Parking!" : "Unlock Cinema Screen!");
}

void CinemaScreenUnlockCollider::OnInteract() {
    Toast(CinemaManager::instance->IsPurchased() ? "You need to clean the cinema first!"
                                                 : "You need to unlock the cinema first!");
}
