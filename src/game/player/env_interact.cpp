/*
 * Touches on the view and presses of the interact button feed one hold timer, which OnUpdate
 * advances while either is down. A short, still touch becomes an interaction on release, while a
 * longer hold starts the pick-up bar and, once full, picks up the aimed object. CheckToPickItem
 * decides on every held frame whether picking is possible, and its empty answer is what
 * PickAimedObject relies on. Swipe time is counted separately for the controls tutorial.
 */
#include "game/player/env_interact.h"

#include "game/core/notices.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kLongestTapSeconds = 0.5f;
constexpr float kStillPixels = 0.25f;
constexpr float kSwipePixels = 0.03f;
constexpr float kFirstSwipeSeconds = 0.5f;

} // namespace

void EnvInteract::OnCreate() {
    instance = this;
}

void EnvInteract::OnPointerDown(int pointerId, Vec2 position) {
    // The first finger owns the gesture, and others are ignored until it is released. All
    // positions start at the same point, so no movement is measured yet.
    if (!tapPointerId) {
        tapPointerId = pointerId;
        startPosition = currentPosition = firstSwipeDeltaPosition = position;
    }
}

void EnvInteract::OnDrag(int pointerId, Vec2 position) {
    if (tapPointerId == pointerId) {
        currentPosition = position;
    }
}

void EnvInteract::OnPointerUp(int pointerId, Vec2 position) {
    if (tapPointerId != pointerId) {
        return;
    }
    tapPointerId.reset();
    // Worked out before EndHold clears the timer. A touch lifted after 0.3 seconds is still a tap,
    // even though the bar has started by then.
    const bool isTap = tapTimer < kLongestTapSeconds && Distance(startPosition, position) < kStillPixels;
    EndHold();
    if (isTap) {
        PlayerInteraction::instance->OnInteract();
    }
}

void EnvInteract::OnActionBtnDown() {
    if (!actionBtnHoldStarted) {
        actionBtnHoldStarted = true;
        actionBtnTapTimer = 0;
        // Noted at the press, because a pick-up during the hold fills the hand and would make the
        // answer wrong afterwards.
        wasCarryingAtPress = bool(HeldItem());
    }
}

void EnvInteract::OnActionBtnUp() {
    if (actionBtnHoldStarted) {
        actionBtnHoldStarted = false;
        // Clears the shared tapTimer but not actionBtnTapTimer, so IsActionBtnInteractedOnly still
        // describes this press after the release.
        EndHold();
    }
}

void EnvInteract::OnInGameAd() {
    // With the finger forgotten, its later release matches nothing and cannot count as a tap.
    tapPointerId.reset();
    actionBtnHoldStarted = false;
    EndHold();
}

void EnvInteract::EndHold() {
    tapTimer = 0;
    isPlayerInstructed = false;
    if (pickUpTimerStarted) {
        EnablePickupBarUI(false);
    }
}

void EnvInteract::EnablePickupBarUI(bool enable) {
    pickUpTimerStarted = enable;
    UIController::instance->UpdatePickupFillBar(0);
    UIController::instance->EnablePickupFillBar(enable);
}

void EnvInteract::OnUpdate() {
    if (tapPointerId) {
        CheckFirstSwipe();
    } else if (actionBtnHoldStarted) {
        actionBtnTapTimer += Time::Delta();
    } else {
        return;
    }
    tapTimer += Time::Delta();
    UpdatePickUpHold();
}

void EnvInteract::UpdatePickUpHold() {
    const std::string reason = CheckToPickItem();
    if (!pickUpTimerStarted) {
        const bool isStill = actionBtnHoldStarted || Distance(currentPosition, startPosition) < kStillPixels;
        // Movement blocks the start for a finger only; the held button lets the player look
        // around. Once the bar has started, movement no longer stops it.
        if (isStill && tapTimer > minHoldToStartPickup && reason.empty()) {
            // Winds the timer back so that the bar starts near 0.15 of its length however late the
            // aim was right. After three seconds aimed at nothing, a pick-up still takes about
            // 0.85 seconds more.
            tapTimer = minHoldToStartPickup;
            EnablePickupBarUI(true);
        }
        return;
    }
    if (!reason.empty()) {
        // The reason is shown once, until the hold ends or the bar runs through a frame with no
        // obstacle. The bar may start again within the same hold.
        if (!std::exchange(isPlayerInstructed, true)) {
            Toast(reason);
        }
        EnablePickupBarUI(false);
        return;
    }
    isPlayerInstructed = false;
    if (tapTimer < holdTimeToPick) {
        UIController::instance->UpdatePickupFillBar(tapTimer / holdTimeToPick);
        return;
    }
    // The finger is forgotten, so that lifting it is no tap.
    tapPointerId.reset();
    EndHold();
    // If the button is still down after this, the item now in hand makes CheckToPickItem refuse,
    // so no second bar starts.
    PickAimedObject();
}

void EnvInteract::PickAimedObject() {
    const Object& aimed = *PlayerInteraction::instance->interactingObj;
    // Relies on CheckToPickItem having just returned empty, which ensures an aimed object with one
    // of these two components. The item is preferred here as it is there.
    if (const Ref<ItemPickandPlace> item = aimed.Get<ItemPickandPlace>()) {
        item->OnPickItem();
    } else {
        aimed.Get<IPickableDetectorHandler>()->PickItem();
    }
    PlayerInteraction::instance->CheckToUpdateMiniInventory();
}

std::string EnvInteract::CheckToPickItem() const {
    if (HeldItem()) {
        return "Already Picked An Item!";
    }
    if (HeldTool()) {
        return "Tool in Hand Already!";
    }
    // This test must stay ahead of the lines below, which use the aimed object without checking
    // it.
    if (!PlayerInteraction::instance->isAlreadyIntreact()) {
        return "Point On Placed Item To Pick";
    }
    if (IsRidingTrolley()) {
        return "Cannot Pick Item While On Trolley!";
    }
    const Object& aimed = *PlayerInteraction::instance->interactingObj;
    const Ref<ItemPickandPlace> item = aimed.Get<ItemPickandPlace>();
    // The detector is asked only when the object is not itself an item; otherwise the item's own
    // answers count.
    if (const auto proxy = aimed.Get<IPickableDetectorHandler>(); proxy && !item) {
        if (!proxy->IsPlacedRight()) {
            return "Tap To Interact";
        }
        return proxy->CanPickItem() ? "" : "Can not Pick Item!";
    }
    if (!item || !item->IsPlacedRight()) {
        return "Tap To Interact!";
    }
    if (!item->CanPickItem()) {
        return "Can not Pick Item!";
    }
    return IsDecorPreviewOn() ? "Leave Preview Mode To Pick!" : "";
}

void EnvInteract::CheckFirstSwipe() {
    // Compares with the previous frame, so a finger resting away from its start adds no swipe
    // time.
    if (Distance(currentPosition, firstSwipeDeltaPosition) > kSwipePixels) {
        CountSwipeTime();
    }
    firstSwipeDeltaPosition = currentPosition;
}

void EnvInteract::OnLookWithoutTouch() {
    CountSwipeTime();
}

void EnvInteract::CountSwipeTime() {
    // Swipes made before the tutorial asks for one must not use up its only report.
    if (firstSwiped || !IsTeachingControls()) {
        return;
    }
    // Adds the frame's time and not the distance, so separate swipes totalling half a second
    // complete the lesson.
    firstSwipeTimer += Time::Delta();
    if (firstSwipeTimer >= kFirstSwipeSeconds) {
        firstSwiped = true;
        GameTutorialManager::instance->OnSubTaskComplete("Control_T0", "Controls_T0_Swipe");
    }
}

void ViewTouches::OnPointerDown(const PointerEvent& event) {
    EnvInteract::instance->OnPointerDown(event.pointerId, event.position);
}

void ViewTouches::OnPointerDrag(const PointerEvent& event) {
    EnvInteract::instance->OnDrag(event.pointerId, event.position);
}

void ViewTouches::OnPointerUp(const PointerEvent& event) {
    EnvInteract::instance->OnPointerUp(event.pointerId, event.position);
}

void ViewTouches::OnUpdate() {
    // Pressed frames are left out because CheckFirstSwipe measures the finger's movement itself.
    if (!IsPressed() && Get<Touchpad>()->Delta() != Vec2(0)) {
        EnvInteract::instance->OnLookWithoutTouch();
    }
}
