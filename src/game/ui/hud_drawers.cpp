/*
 * Opens and closes the HUD's drawers and keeps their buttons in step with what they hold. New
 * content raises the button and its mark, a press shows the captions for a while, and the button
 * goes once no entry is active.
 */
#include "game/ui/hud_drawers.h"

#include "engine/ui/graphic.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kOpenSeconds = 3;
constexpr std::string_view kClosing = "Close";
} // namespace

void HudDrawer::ShowWithMark() {
    button->SetActive(true);
    mark->SetActive(true);
}

void HudDrawer::HideIfEmpty() {
    if (std::ranges::none_of(entries, [](const Ref<Object>& entry) { return entry->IsActive(); })) {
        button->SetActive(false);
        SetOpen(false);
    }
}

void HudDrawer::OnPressed() {
    // Opening comes first because SetOpen cancels any pending close, which would include the one
    // set below. Pressed at 0 and again at 2 seconds, the drawer closes at 5.
    SetOpen(true);
    After(
        kOpenSeconds, [this] { SetOpen(false); }, kClosing);
}

void HudDrawer::SetOpen(bool open) {
    CancelCalls(kClosing);
    mark->SetActive(false);
    for (const Ref<Object>& caption : captions) {
        caption->SetActive(open);
    }
}

void UIController::UpdateBusinessAlertText(int val, BusinessCustomerType type) {
    const auto display = std::ranges::find(drawers->businessDisplays, type, &BusinessCustomerDisplay::businessType);
    if (display == drawers->businessDisplays.end()) {
        return;
    }
    display->businessCustomerCount->text = std::to_string(val);
    // Switched before the drawer is told, since HideIfEmpty goes by which entries are active at
    // that moment.
    display->businessDisplayCntnr->SetActive(val > 0);
    if (val > 0) {
        drawers->alerts->ShowWithMark();
    } else {
        drawers->alerts->HideIfEmpty();
    }
}

void UIController::EnableTimerContainerBtn() {
    drawers->timers->ShowWithMark();
}

void UIController::CheckToDisableTimerContainer() {
    // Looks a moment later, so that the caller may hide its timer before or after this call.
    After(0, [this] { drawers->timers->HideIfEmpty(); });
}
