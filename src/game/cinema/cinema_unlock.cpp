#include "game/cinema/cinema_unlock.h"

#include "game/business/business.h"
#include "game/core/notices.h"

void CinemaUnlockCollider::OnInteract() {
    if (!IsTutorialDone("caption_cruise_clean")) {
        Toast("Get the cabins shipshape first: the cinema opens after the first clean-up.");
        return;
    }
    business->Purchase();
}
