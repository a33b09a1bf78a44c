#pragma once

#include "engine/ui/controls.h"

/// Turns touches on the view into gestures: a tap interacts, and a still finger or a held interact button picks up.
class EnvInteract : public Component {
public:
    static inline Ref<EnvInteract> instance;

    float holdTimeToPick = 1;
    /// A shorter press of the interact button is a tap; a longer one starts the pick-up bar.
    float minHoldToStartPickup = 0.15f;

    void OnPointerDown(int pointerId, Vec2 position);
    void OnDrag(int pointerId, Vec2 position);
    void OnPointerUp(int pointerId, Vec2 position);
    /// The view is being turned in this frame without a finger, which counts as swiping too.
    void OnLookWithoutTouch();

    /// The interact button's press and release.
    void OnActionBtnDown();
    void OnActionBtnUp();
    /// The interact button's last press was no pick-up gesture: it was short, or the hand was full already.
    bool IsActionBtnInteractedOnly() const { return wasCarryingAtPress || actionBtnTapTimer < minHoldToStartPickup; }
    /// The interact button is down now.
    bool IsActionBtnHeld() const { return actionBtnHoldStarted; }
    /// Drops every gesture, before an ad covers the screen.
    void OnInGameAd();
    /// Why the aimed object cannot be picked up now; empty when it can.
    std::string CheckToPickItem() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void UpdatePickUpHold();
    void PickAimedObject();
    void EndHold();
    void EnablePickupBarUI(bool enable);
    void CheckFirstSwipe();
    void CountSwipeTime();

    std::optional<int> tapPointerId;
    Vec2 startPosition;
    Vec2 currentPosition;
    float tapTimer = 0;
    bool pickUpTimerStarted = false;
    bool isPlayerInstructed = false;
    bool firstSwiped = false;
    Vec2 firstSwipeDeltaPosition;
    float firstSwipeTimer = 0;
    bool actionBtnHoldStarted = false;
    float actionBtnTapTimer = 0;
    bool wasCarryingAtPress = false;
};

/// Lies on the look touchpad and passes what happens there on to EnvInteract.
class ViewTouches : public Control {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
};
