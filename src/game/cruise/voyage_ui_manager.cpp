/*
 * Runs the voyage's countdown on the saved remaining time and shows it on a dial whose rings
 * wander. StartNavigator opens the dial and starts TimerRoutine, which sends the shoppers home,
 * ends the steering and at zero calls OnVoyageEnds. StopNavigator ends the countdown and lets the
 * rings run down before the dial is hidden.
 */
#include "game/cruise/voyage_ui_manager.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/ship_panels.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"

namespace {
constexpr float kShoppersGoHomeAt = 15;
constexpr float kRunDownSeconds = 1.5f;
/// What the record says while the tutorial holds the countdown: enough for shoppers to keep coming.
constexpr float kHeldSeconds = 20;
constexpr float kRingEasing = 2;
} // namespace

void VoyageUIManager::StartNavigator() {
    // A run-down still going would hide the dial again once it finished.
    stopRoutine.Stop();
    ResetUIState();
    CruiseNavigatorParent->SetActive(true);
    Localize(voyageNameText, CruiseManager::instance->VoyageCity);
    timerRoutine = Start(TimerRoutine());
}

void VoyageUIManager::StopNavigator() {
    timerRoutine.Stop();
    stopRoutine = Start(SmoothStopAndReset());
}

Routine VoyageUIManager::SmoothStopAndReset() {
    for (float time = 0; time < kRunDownSeconds; time += Time::Delta()) {
        // After 0.75 seconds the rings turn at half their speed.
        outerRing->pace = innerRadar->pace = 1 - time / kRunDownSeconds;
        co_await NextFrame();
    }
    ResetUIState();
}

void VoyageUIManager::ResetUIState() {
    outerRing->Reset();
    innerRadar->Reset();
    VoyagefillBar->fillAmount = 1;
    CruiseNavigatorParent->SetActive(false);
}

Routine VoyageUIManager::TimerRoutine() {
    // A reference, so the writes below land in the cruise's record itself.
    float& remaining = CruiseManager::instance->cruiseSavableData->remainingSeconds;
    const float totalDuration = float(GameObjectiveManager::instance->currentObjective->VoyageMinutes() * 60);

    const float beforeHold = remaining;
    voyageTimeText->text = "--:--";
    VoyagefillBar->fillAmount = remaining / totalDuration;
    while (!IsTutorialDone("SuperStoreServe")) {
        remaining = kHeldSeconds;
        co_await NextFrame();
    }
    remaining = beforeHold;

    bool areShoppersSentHome = false;
    while (remaining > 0) {
        co_await NextFrame();
        remaining = std::max(remaining - Time::Delta(), 0.0f);
        // A 5-minute objective gives a total of 300 seconds, so 75 left fills a quarter of the
        // bar.
        VoyagefillBar->fillAmount = remaining / totalDuration;
        voyageTimeText->text = FormatMinutesSeconds(remaining);
        // The flag makes this happen once, though the time stays below the limit on later frames.
        if (remaining <= kShoppersGoHomeAt && !std::exchange(areShoppersSentHome, true)) {
            RoomManager::instance->RemoveAllCustomersOnVoyageComplete();
        }
        if (remaining <= CruiseDrivingSimulation::kLastSteeringSeconds &&
            CruiseDrivingSimulation::Instance->drivingCruise) {
            ShipPanels::instance->SwitchToCharacterControls();
            CruiseDrivingSimulation::Instance->ResetCruise();
        }
    }
    CruiseManager::instance->OnVoyageEnds();
}

void DialRing::OnUpdate() {
    hold -= Time::Delta();
    if (hold <= 0) {
        hold = Random::Range(holdRange.x, holdRange.y);
        direction *= Random::Chance(reverseChance) ? -1 : 1;
        targetSpeed = direction * Random::Range(speedRange.x, speedRange.y);
    }
    // Closes a part of the gap each frame, 2 * 0.02 = 4% in a frame of 0.02 seconds, so the ring
    // doesn't jump to its new speed.
    speed = Lerp(speed, targetSpeed, kRingEasing * Time::Delta());
    GetObject().Rotate({0, 0, speed * pace * Time::Delta()});
}

void DialRing::Reset() {
    // With no hold left, the next update draws a new target before it eases the speed, so
    // targetSpeed needs no reset.
    speed = hold = 0;
    direction = pace = 1;
    GetObject().SetLocalEuler({});
}
