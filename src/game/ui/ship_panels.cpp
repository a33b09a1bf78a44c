/*
 * Switches the player between walking the ship and steering it, and passes on the answer chosen
 * for a confused passenger. Both directions of the switch end in SetSteering, which flips
 * controls, cameras and the sea scene together. OnUpdate first shows the ride button; after that
 * SetSteering hides it while steering.
 */
#include "game/ui/ship_panels.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/incident_passengers.h"
#include "game/player/controlsmanager.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

void ShipPanels::OnUpdate() {
    // The ride button is earned once; from then on the voyage shows and hides it.
    if (hasBegun && IsTutorialDone("SuperStore")) {
        UIController::instance->rideCruiseButton->SetActive(true);
        // Without this the check would run on and show the button again while the player steers.
        SetEnabled(false);
    }
}

void UIController::EnableConfusedPersonPanel(bool isEnable) {
    shipPanels->confusedPersonPanel->SetActive(isEnable);
}

// `choice` is an index into choicesTexts; with no confused person set, the press does nothing.
void ShipPanels::AnswerConfusedPerson(int choice) {
    const UIController& hud = *UIController::instance;
    if (hud.confusedPerson) {
        // The passenger knows the answer in English, whatever language the button shows.
        const std::string answer = hud.choicesTexts.at(choice)->Get<LocalizeText>()->TextToDisplay();
        hud.confusedPerson->Get<ConfusedPessanger>()->VerifyAnswer(answer);
    }
}

void ShipPanels::SwitchToCruiseControls() {
    if (!IsTutorialDone("SuperStore")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    if (CruiseDrivingSimulation::Instance->CanRideCruise()) {
        SetSteering(true);
    }
}

// Leaving the wheel has no conditions, unlike taking it.
void UIController::SwitchToCharacterControls() {
    shipPanels->SetSteering(false);
}

void ShipPanels::SetSteering(bool steering) {
    CruiseDrivingSimulation& sea = *CruiseDrivingSimulation::Instance;
    characterControls->SetActive(!steering);
    curiseControls->SetActive(steering);
    UIController::instance->rideCruiseButton->SetActive(!steering);
    GameController::instance->EnablePlayerMainCam(!steering);
    sea.cruiseDrivingWater->SetActive(steering);
    sea.cruise->SetActive(steering);
    sea.cruiseCamera->SetActive(steering);
    sea.drivingCruise = steering;
    // Movement and a press held on the ship's controls end at the switch, in both directions, so
    // that neither carries over into the other mode.
    Controlsmanager::instance->StopMovementAndRotation();
    Controlsmanager::instance->cruiseControls->SimulatePointerUp();
    GameManager::CallGoogleAnalytic(steering ? "drivemodeon" : "drivemodeoff");
}
