/*
 * Switches the player between walking the ship and steering it, and links the answer buttons to
 * the confused passenger who asked. Both directions of the switch go through SetSteering, but only
 * the way to the helm is checked first, for the tutorial and for leave to ride. OnUpdate serves
 * just to reveal the ride button.
 */
#include "game/cruise/ship_panels.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/incident_passengers.h"
#include "game/player/controlsmanager.h"

void ShipPanels::OnCreate() {
    instance = this;
}

void ShipPanels::OnUpdate() {
    // The ride button is earned once; from then on the voyage shows and hides it.
    if (hasBegun && IsTutorialDone("SuperStore")) {
        rideCruiseButton->SetActive(true);
        // Ends the polling once the button is out; otherwise it would show the button again each
        // frame while SetSteering keeps it hidden.
        SetEnabled(false);
    }
}

void ShipPanels::EnableConfusedPersonPanel(bool isEnable) {
    confusedPersonPanel->SetActive(isEnable);
}

void ShipPanels::AnswerConfusedPerson(int choice) {
    if (confusedPerson) {
        // The passenger knows the answer in English, whatever language the button shows.
        const std::string answer = choicesTexts.at(choice)->Get<LocalizeText>()->TextToDisplay();
        confusedPerson->Get<ConfusedPessanger>()->VerifyAnswer(answer);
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

void ShipPanels::SwitchToCharacterControls() {
    SetSteering(false);
}

void ShipPanels::SetSteering(bool steering) {
    CruiseDrivingSimulation& sea = *CruiseDrivingSimulation::Instance;
    // The one flag sets both sides, so the walking and steering controls, and their cameras, are
    // not left on together.
    characterControls->SetActive(!steering);
    curiseControls->SetActive(steering);
    rideCruiseButton->SetActive(!steering);
    GameController::instance->EnablePlayerMainCam(!steering);
    sea.cruiseDrivingWater->SetActive(steering);
    sea.cruise->SetActive(steering);
    sea.cruiseCamera->SetActive(steering);
    sea.drivingCruise = steering;
    Controlsmanager::instance->StopMovementAndRotation();
    // The steering control may be hidden while still pressed, so its release is simulated to keep
    // the press from lasting into the next ride.
    Controlsmanager::instance->cruiseControls->SimulatePointerUp();
    GameManager::CallGoogleAnalytic(steering ? "drivemodeon" : "drivemodeoff");
}
