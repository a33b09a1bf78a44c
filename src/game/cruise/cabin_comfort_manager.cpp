/*
 * Waits a few seconds, then turns some occupied, still neutral cabins uncomfortable and tells the
 * player with a toast, provided that the voyage's objective still asks for it. The reset cancels
 * this component's waiting calls and takes the comfort effects off the prepared cabins.
 */
#include "game/cruise/cabin_comfort_manager.h"

#include "game/core/notices.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_manager.h"

namespace {
constexpr float kShortestDelay = 5;
constexpr float kLongestDelay = 10;
/// With more occupied cabins than this, two may complain.
constexpr int kFewCabins = 5;
} // namespace

void CabinComfortManager::StartUnComfortRoomMechanism() {
    After(Random::Range(kShortestDelay, kLongestDelay), [this] {
        // The objective is looked up when the delay has run out, not when it starts, so a task
        // finished in the meantime brings no complaints.
        const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
        if (objectives.HasTask("CabinComfort") && !objectives.isCurrentSubTaskObjectiveComplete("CabinComfort")) {
            MakeRandomRoomsUnComfortable();
            Toast("Some cabins need attention!");
        }
    });
}

void CabinComfortManager::MakeRandomRoomsUnComfortable() {
    // A copy, so that filtering and shuffling leave the manager's own list and its order alone.
    std::vector<Ref<Room>> cabins = RoomManager::instance->rooms;
    std::erase_if(cabins, [](const Ref<Room>& cabin) {
        return !cabin->IsRoomOccupied() || cabin->roomProperties.comfortState != Room::ComfortState::Neutral;
    });
    Random::Shuffle(cabins);
    // Counted after the filter: five candidates give one complaint, six give one or two, as the
    // upper bound is left out.
    const int count = std::ssize(cabins) > kFewCabins ? Random::Range(1, 3) : 1;
    for (int index = 0; index < count && index < std::ssize(cabins); ++index) {
        cabins[index]->SetRoomComfort(Room::ComfortState::Uncomfortable);
    }
}

void CabinComfortManager::ResetAllReadyRoomsComfort() {
    CancelAllCalls();
    for (const Ref<Room>& cabin : RoomManager::instance->rooms) {
        if (cabin->IsPrepared()) {
            cabin->DisableComfortVfx();
        }
    }
}
