/*
 * Refuses the purchase with a message until the named tutorial is done.
 */
#include "game/leisure/leisure_unlock_points.h"

#include "game/player/surroundings.h"

void LeisureUnlockCollider::OnInteract() {
    if (!IsTutorialDone("caption_cruise_clean")) {
        Instruct(tooEarly);
        return;
    }
    PremisesUnlockCollider::OnInteract();
}
