/*
 * Takes the player behind the reception desk and back. The desk and its computer share one entry,
 * PlayerEntersCounter, which sends the receptionist off and stops the controls at once, but opens
 * the panel only in the camera's callback. PlayerLeavesCounter closes the panel first and gives
 * back the controls and the receptionist in its own callback. The flag isAtReception links the
 * two.
 */
#include "game/motel/reception_computer.h"

#include "game/business/counter_offer.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/motel/customer_manager.h"
#include "game/motel/reception.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr std::string_view kServeArea = "Serve_MotelCustomer";

/// The receptionist makes way for the player, and comes back afterwards.
void SendReceptionist(Employeestate state) {
    const Ref<Employee> receptionist = CustomerManager::instance->receptionist;
    // A suspended receptionist keeps its state; a change here would set it walking to or from the
    // desk.
    if (receptionist && !receptionist->IsSuspended()) {
        receptionist->ChangeEmployeeState(state);
    }
}

void OfferToServe(Object& aimedAt) {
    OfferInteraction(CounterOffer(CustomerManager::instance->receptionist.Get()));
    ShowOutline(aimedAt, true);
}

/// The line marks the desk only for a player in front of it.
void ShowReceptionLine() {
    if (Reception::instance && Reception::instance->IsPlayerAround()) {
        RoomManager::instance->UpdateReceptionAreaProgress(true);
    }
}

/// The tutorial keeps the player from the desk until its first guest stands there.
bool IsHeldBackByTutorial() {
    // More than a test: when it holds the player back it also shows the toast below, so it belongs
    // in the answer to a tap and not in hover code that runs each frame.
    if (IsTutorialDone(kServeArea, "Motel_Customer", "Customer_Reach")) {
        return false;
    }
    Toast("Follow Tutorial Instructions!");
    return true;
}

} // namespace

void Receptiondesk::OnHoverItems() {
    OfferToServe(GetObject());
}

void Receptiondesk::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void Receptiondesk::OnInteract() {
    if (!IsHeldBackByTutorial()) {
        receptionComputer->PlayerEntersCounter();
        TurnOffOutline();
    }
}

void ReceptionComputer::OnHoverItems() {
    OfferToServe(GetObject());
}

void ReceptionComputer::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void ReceptionComputer::OnInteract() {
    if (IsHeldBackByTutorial()) {
        return;
    }
    // Checked after the tutorial, so a tap brings up one toast at most.
    if (GameController::instance->isMountedOnTrolley) {
        // Not as the hover label, which is written anew every frame.
        Toast("Cannot use computer with trolly");
        return;
    }
    PlayerEntersCounter();
    TurnOffOutline();
}

void ReceptionComputer::PlayerEntersCounter() {
    SendReceptionist(Employeestate::MovingToRestingPlace);
    ClearHoverLabel();
    // Off before the camera starts, so the player cannot walk during its move.
    Controlsmanager::instance->ActivateControls(false, 0);
    UIController::instance->EnableFPSPanel(false, true);
    receptionCamScript->Enter([this] {
        // Set only in the callback, so a call to PlayerLeavesCounter while the camera is still on
        // its way in does nothing.
        isAtReception = true;
        GameManager::CallGoogleAnalytic("Reception_click");
        ReceptionUIManager::Instance->EnableReceptionRoomManagementPanel();
        UIController::instance->EnableCashContainers(true);
        GameTutorialManager::instance->OnSubTaskComplete("Motel_Customer", "Motel_Reception_Mode", kServeArea);
        ShowReceptionLine();
    });
}

void ReceptionComputer::PlayerLeavesCounter() {
    // Reads and clears the flag in one step, so a second call during the exit returns here and the
    // camera is not sent back twice.
    if (!std::exchange(isAtReception, false)) {
        return;
    }
    ReceptionUIManager::Instance->DisableReceptionRoomManagementPanel();
    UIController::instance->EnableCashContainers(false);
    receptionCamScript->Exit([] {
        Controlsmanager::instance->ActivateControls(true, Controlsmanager::kWalkingSpeed);
        UIController::instance->EnableFPSPanel(true, true);
        GameTutorialManager::instance->OnSubTaskComplete("Motel_Customer_Complete", "Reception_Leave", kServeArea);
        // Sent back only now, when the player's view has left the desk.
        SendReceptionist(Employeestate::MovingToWorkPlace);
        ShowReceptionLine();
    });
}
