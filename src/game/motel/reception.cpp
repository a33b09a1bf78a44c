/*
 * Ties the front desk to the general business code and counts down the double rent. The open
 * switch and the camera record live in the game data, while the remaining seconds are kept here.
 * Each change to them is followed by ShowDoubleRent, which keeps the labels and the board in step.
 */
#include "game/motel/reception.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room_manager.h"

namespace {
const BusinessWording kWording{};
} // namespace

Reception::Reception() : Business(BusinessKind::Reception, kWording) {
    hasPremisesBoard = false;
}

void Reception::OnCreate() {
    Business::OnCreate();
    instance = this;
}

void Reception::OnFirstFrame() {
    Business::OnFirstFrame();
    ShowDoubleRent();
}

bool Reception::IsBusinessOpend() const {
    return GameController::instance->gameData.motelOpenStatus;
}

void Reception::Open(bool open) {
    // Without a customer manager the call does nothing; with one, a room manager must exist too.
    if (CustomerManager::instance) {
        CustomerManager::instance->StartBoarding(open);
        RoomManager::instance->UpdateCurrentRoomProgressStatus();
    }
}

void Reception::RefreshGuidance() {
    // The lessons write their own lines in the lobby.
    if (IsTutorialDone("Serve_MotelCustomer")) {
        RoomManager::instance->UpdateReceptionAreaProgress(true);
    }
}

CctvRecord& Reception::Cctv() {
    return GameController::instance->gameData.receptionCctv;
}

void Reception::AddDoubleRent(float seconds) {
    doubleRentSeconds += seconds;
    ShowDoubleRent();
}

void Reception::OnUpdate() {
    Business::OnUpdate();
    if (gameStarted && IsDoubleRent()) {
        // Clamped at zero: with 0.01 left and a frame of 0.02 it becomes 0, and the board goes off
        // in the same frame.
        doubleRentSeconds = std::max(doubleRentSeconds - Time::Delta(), 0.0f);
        ShowDoubleRent();
    }
}

void Reception::ShowDoubleRent() {
    for (const Ref<Text>& label : doubleRentTimer) {
        label->text = FormatMinutesSeconds(doubleRentSeconds);
    }
    if (doubleRentBoard) {
        doubleRentBoard->SetActive(IsDoubleRent());
    }
}
