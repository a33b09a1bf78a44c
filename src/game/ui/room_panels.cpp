#include "game/ui/room_panels.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kSecondRoom = 1;
constexpr float kLongVoyage = 0.3f;

/// How many days' rent a stay brings.
float DaysOfAStay() {
    const GameObjective* objective = GameObjectiveManager::instance->currentObjective;
    return objective && objective->VoyageDuration > kLongVoyage ? 2 : 1.5f;
}

} // namespace

void UIController::UpdateCustomerRequest(std::string_view customerName, std::string_view stayTime) {
    roomPanels->customerRequestPanel->SetActive(true);
    roomPanels->customerName->text = customerName;
    roomPanels->stayTimeTxt->text = stayTime;
}

void UIController::HideCustomerRequestPanel() {
    roomPanels->customerRequestPanel->SetActive(false);
}

void UIController::UpdateRoomRent(int val) {
    roomPanels->roomRentText->text = fmt::format("${}", int(DaysOfAStay() * float(val)));
    roomPanels->roomRentContainer->SetActive(true);
}

void UIController::DisableRoomRentCntnr() {
    roomPanels->roomRentContainer->SetActive(false);
}

void UIController::EnableRoomStatsPanel(std::string_view roomNumber, int roomExpense, int roomRent) {
    roomPanels->roomStatsPanel->SetActive(true);
    Localize(roomPanels->roomStatsHeading, fmt::format("Cabin {} Ready", roomNumber));
    roomPanels->roomExpenseText->text = fmt::format("${}", roomExpense);
    roomPanels->roomInitialRentText->text = fmt::format("${}", roomRent);
    roomPanels->remainingCashText->text = fmt::format("${}", GameController::instance->gameData.playerCash);
}

void RoomPanels::OnCloseRoomStatsPanel() {
    roomStatsPanel->SetActive(false);
    if (!IsTaught("Room_2") && RoomManager::instance->currentRoomNumber == kSecondRoom) {
        GameTutorialManager::instance->OnSubTaskComplete("R2Room_Ready", "Room_Ready", "Room_2");
    }
}
