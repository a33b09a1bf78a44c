/*
 * Offers boosters for a video, runs their timers and decides which pick-ups stand in view. A
 * pick-up opens the panel when looked at, and its success callback starts the boost in the
 * manager, which counts it down each frame and undoes its effect at zero. Speed and XP run side by
 * side, each with its own flag and timer.
 */
#include "game/progression/game_boosters_manager.h"

#include "engine/ui/graphic.h"
#include "game/business/culling.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/player/controlsmanager.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehicle_interaction.h"
#include "game/progression/booster.h"
#include "game/ui/ui_controller.h"

void Booster::OnHoverItems() {
    // The callback holds a reference to the booster, since it may run after this method has
    // returned.
    const Ref<Booster> self = this;
    UIController::instance->ShowGameBoosterPanel(
        boosterType, acquireTime, icon, description, [self] { self->OnSuccessRV(); }, [] {});
}

void Booster::TurnOffOutline() {
    UIController::instance->EnableGameBoosterPanel(false);
}

void Booster::OnSuccessRV() {
    // The length follows the game's clock: if a day took 600 seconds, half a day would give a
    // boost of 300 seconds.
    const float seconds = acquireTime * GameController::instance->SecondsPerDay();
    if (boosterType == BoosterType::Speed) {
        GameBoostersManager::Instance->AddSpeedBoost(seconds);
        GameManager::CallFireBase("speedboostertaken");
    } else {
        GameBoostersManager::Instance->AddXPBooster(seconds);
        GameManager::CallFireBase("xpboostertaken");
    }
}

Routine GameBoostersManager::InitializeGameBoosters() {
    co_await NextFrame();
    Every(0, Culling::kPeriod, [this] { CheckVisibilityForGameBoosters(); });
}

// Runs periodically and also as a boost starts, so that its pick-ups vanish at once. After a boost
// ends they come back with the next periodic check. Both kinds share one required level.
void GameBoostersManager::CheckVisibilityForGameBoosters() {
    for (const Ref<Booster>& booster : boosters) {
        const bool isRunning = booster->boosterType == BoosterType::Speed ? isSpeedBoostActive : XpBoosterActivated;
        booster->SetActive(PlayerLevel() >= requiredLevelForSpeedBoots && !isRunning &&
                           Culling::IsInRange(booster->Position()) && Culling::IsFacing(booster->Position(), false));
    }
}

void GameBoostersManager::AddSpeedBoost(float seconds) {
    // The time is replaced, not added to: a boost of 300 seconds taken with 40 left runs for 300.
    speedBoostTimer = seconds;
    isSpeedBoostActive = true;
    Controlsmanager::instance->UpdateCharacterSpeed(speedBoostSpeed);
    UIController& ui = *UIController::instance;
    Toast("Speed Boots enabled!");
    ui.SpeedBoostTimerContainer->SetActive(true);
    ui.EnableTimerContainerBtn();
    CheckVisibilityForGameBoosters();
}

void GameBoostersManager::ExitSpeedBoost() {
    isSpeedBoostActive = false;
    Controlsmanager& controls = *Controlsmanager::instance;
    const Ref<PlayerVechicle> vehicle = controls.playervehicleInteraction->GetRidingVehicle();
    // A player who rides as the boost ends gets the vehicle's speed back, and one on foot the
    // walking speed.
    controls.UpdateCharacterSpeed(vehicle ? vehicle->vehicleSpeed : Controlsmanager::kWalkingSpeed);
    UIController& ui = *UIController::instance;
    Toast("Speed Boots time finished!");
    ui.CheckToDisableTimerContainer();
    ui.SpeedBoostTimerContainer->SetActive(false);
}

void GameBoostersManager::AddXPBooster(float seconds) {
    xpBoostTimer = seconds;
    XpBoosterActivated = true;
    UIController::instance->xpbooster2xicon->SetActive(true);
    CheckVisibilityForGameBoosters();
}

void GameBoostersManager::OnUpdate() {
    if (isSpeedBoostActive) {
        speedBoostTimer -= Time::Delta();
        UIController::instance->SpeedBoosterTimerText->text = FormatGameDuration(speedBoostTimer);
        if (speedBoostTimer <= 0) {
            ExitSpeedBoost();
        }
    }
    if (XpBoosterActivated) {
        xpBoostTimer -= Time::Delta();
        // The flag follows the timer, and the icon follows the flag. In the frame where the time
        // runs out this hides the icon, and from then on the block is skipped.
        XpBoosterActivated = xpBoostTimer > 0;
        UIController::instance->xpbooster2xicon->SetActive(XpBoosterActivated);
    }
}
