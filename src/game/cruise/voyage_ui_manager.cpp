#include "game/cruise/voyage_ui_manager.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kShoppersGoHomeAt = 15;
constexpr float kLingerSeconds = 1.5f;
/// What the record says while the tutorial holds the countdown: enough for shoppers to keep coming.
constexpr float kHeldSeconds = 20;
constexpr float kRingEasing = 2;
} // namespace

void VoyageUIManager::StartNavigator() {
    CancelAllCalls();
    CruiseNavigatorParent->SetActive(true);
    Localize(voyageNameText, CruiseManager::instance->VoyageCity);
    timerRoutine = Start(TimerRoutine());
}

void VoyageUIManager::StopNavigator() {
    timerRoutine.Stop();
    After(kLingerSeconds, [this] { CruiseNavigatorParent->SetActive(false); });
}

Routine VoyageUIManager::TimerRoutine() {
    float& remaining = CruiseManager::instance->cruiseSavableData->remainingSeconds;
    const float totalDuration = float(GameObjectiveManager::instance->currentObjective->VoyageMinutes() * 60);

    const float beforeHold = remaining;
    voyageTimeText->text = "--:--";
    VoyagefillBar->fillAmount = 1;
    while (!GameTutorialManager::instance->IsAreaTutorialComplete("SuperStoreServe")) {
        remaining = kHeldSeconds;
        co_await NextFrame();
    }
    remaining = beforeHold;

    bool areShoppersSentHome = false;
    while (remaining > 0) {
        co_await NextFrame();
        remaining = std::max(remaining - Time::Delta(), 0.0f);
        VoyagefillBar->fillAmount = remaining / totalDuration;
        voyageTimeText->text = FormatMinutesSeconds(remaining);
        if (remaining <= kShoppersGoHomeAt && !std::exchange(areShoppersSentHome, true)) {
            RoomManager::instance->RemoveAllCustomersOnVoyageComplete();
        }
        if (remaining <= CruiseDrivingSimulation::kLastSteeringSeconds &&
            CruiseDrivingSimulation::instance->drivingCruise) {
            UIController::instance->SwitchToCharacterControls();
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
    speed = Lerp(speed, targetSpeed, kRingEasing * Time::Delta());
    GetObject().Rotate({0, 0, speed * Time::Delta()});
}
