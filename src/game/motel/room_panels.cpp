#include "game/motel/room_panels.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/motel/reception.h"
#include "game/progression/game_objective_manager.h"

namespace {

constexpr float kLongVoyage = 0.3f;

/// How many days' rent a stay brings.
float DaysOfAStay() {
    const GameObjective* objective = GameObjectiveManager::instance->currentObjective;
    return objective && objective->VoyageDuration > kLongVoyage ? 2 : 1.5f;
}

bool IsPlayerAboutTheReception() {
    return Reception::instance && Reception::instance->IsPlayerAround();
}

} // namespace

void RoomPanels::OnCreate() {
    instance = this;
}

void RoomPanels::UpdateCustomerRequest(std::string_view guest, std::string_view stayTime) {
    isRequested = true;
    customerRequestPanel->SetActive(IsPlayerAboutTheReception());
    Localize(customerName, guest);
    Localize(stayTimeTxt, stayTime);
}

void RoomPanels::HideCustomerRequestPanel() {
    isRequested = false;
    customerRequestPanel->SetActive(false);
}

void RoomPanels::OnUpdate() {
    if (isRequested) {
        customerRequestPanel->SetActive(IsPlayerAboutTheReception());
    }
}

void RoomPanels::UpdateRoomRent(int val) {
    roomRentText->text = fmt::format("${}", int(DaysOfAStay() * float(val)));
    roomRentContainer->SetActive(true);
}

void RoomPanels::DisableRoomRentCntnr() {
    roomRentContainer->SetActive(false);
}
