#include "game/motel/room_panels.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/progression/game_objective_manager.h"

namespace {

constexpr float kLongVoyage = 0.3f;

/// How many days' rent a stay brings.
float DaysOfAStay() {
    const GameObjective* objective = GameObjectiveManager::instance->currentObjective;
    return objective && objective->VoyageDuration > kLongVoyage ? 2 : 1.5f;
}

} // namespace

void RoomPanels::OnCreate() {
    instance = this;
}

void RoomPanels::UpdateCustomerRequest(std::string_view guest, std::string_view stayTime) {
    customerRequestPanel->SetActive(true);
    Localize(customerName, guest);
    Localize(stayTimeTxt, stayTime);
}

void RoomPanels::HideCustomerRequestPanel() {
    customerRequestPanel->SetActive(false);
}

void RoomPanels::UpdateRoomRent(int val) {
    roomRentText->text = fmt::format("${}", int(DaysOfAStay() * float(val)));
    roomRentContainer->SetActive(true);
}

void RoomPanels::DisableRoomRentCntnr() {
    roomRentContainer->SetActive(false);
}
