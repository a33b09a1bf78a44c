/*
 * Fills, shows and hides two HUD panels, the guest's request and the room's rent, through the
 * references that RoomPanels holds.
 */
#include "game/ui/room_panels.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kLongVoyage = 0.3f;

/// How many days' rent a stay brings.
float DaysOfAStay() {
    const GameObjective* objective = GameObjectiveManager::instance->currentObjective;
    // With no current objective the stay counts as the short one, 1.5 days.
    return objective && objective->VoyageDuration > kLongVoyage ? 2 : 1.5f;
}

} // namespace

void UIController::UpdateCustomerRequest(std::string_view customerName, std::string_view stayTime) {
    roomPanels->customerRequestPanel->SetActive(true);
    Localize(roomPanels->customerName, customerName);
    Localize(roomPanels->stayTimeTxt, stayTime);
}

void UIController::HideCustomerRequestPanel() {
    roomPanels->customerRequestPanel->SetActive(false);
}

void UIController::UpdateRoomRent(int val) {
    // The cast cuts off the fraction: a rent of 75 shows as $112 for 1.5 days, and as $150 for 2.
    roomPanels->roomRentText->text = fmt::format("${}", int(DaysOfAStay() * float(val)));
    roomPanels->roomRentContainer->SetActive(true);
}

void UIController::DisableRoomRentCntnr() {
    roomPanels->roomRentContainer->SetActive(false);
}
