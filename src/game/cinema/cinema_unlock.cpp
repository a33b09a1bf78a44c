#include "game/cinema/cinema_unlock.h"

#include "game/business/business.h"
#include "game/cinema/cinema_counter.h"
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
    OfferInteraction(screen && screen->IsOpenAir() ? "Unlock Open-Air Parking!" : "Unlock Cinema Screen!");
}

void CinemaScreenUnlockCollider::OnInteract() {
    CinemaManager& cinema = *CinemaManager::instance;
    CinemaScreen* screen = cinema.Screen(screenId);
    if (!screen) {
        return;
    }
    if (!cinema.IsPurchased()) {
        Toast("You need to unlock the cinema first!");
    } else if (cinema.AnyDirtyScreen()) {
        // A new hall opens on a tidy cinema: its litter is the player's to bin first, or a cleaner's.
        Toast("You need to clean the cinema first!");
    } else {
        screen->OnPurchaseScreen();
    }
}

void CinemaCounterUnlockCollider::OnHoverItems() {
    OfferInteraction("Unlock Ticket Counter!");
}

void CinemaCounterUnlockCollider::OnInteract() {
    if (!CinemaManager::instance->IsPurchased()) {
        Toast("You need to unlock the cinema first!");
        return;
    }
    counter->OnPurchaseCounter();
}
