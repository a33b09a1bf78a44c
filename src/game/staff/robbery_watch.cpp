#include "game/staff/robbery_watch.h"

#include "engine/ui/graphic.h"
#include "game/ui/ui_controller.h"

namespace {

void ShowIf(Object& object, bool shown) {
    if (object.IsActive() != shown) {
        object.SetActive(shown);
    }
}

} // namespace

void RobberyWatch::OnLateUpdate() {
    const UIController& hud = *UIController::instance;
    const bool isRobbery =
        hud.theifTimeContainer->IsActive() || hud.thiefBusterBtn->IsActive() || hud.recoverTheftMoneyBtn->IsActive();
    // On foot the HUD shows them itself; a screen over the HUD, as the computer, leaves the counter meanwhile.
    const bool isServing = !hud.fpsModePanel->IsActive() && !hud.pcClickPanel->IsActive();
    const bool shown = isRobbery && isServing;
    if (card->IsActive() != shown) {
        card->SetActive(shown);
        // Over whatever the counter has put up since, as a machine's shade.
        card->SetSiblingIndex(card->Parent()->ChildCount() - 1);
    }
    if (shown) {
        Follow();
    }
}

void RobberyWatch::Follow() {
    const UIController& hud = *UIController::instance;
    ShowIf(*timerLine, hud.theifTimeContainer->IsActive());
    ShowIf(*guardButton, hud.thiefBusterBtn->IsActive());
    ShowIf(*recoverButton, hud.recoverTheftMoneyBtn->IsActive());
    if (timer->text != hud.theifTimer->text) {
        timer->text = hud.theifTimer->text;
    }
    if (thieves->text != hud.theifCountText->text) {
        thieves->text = hud.theifCountText->text;
    }
}
