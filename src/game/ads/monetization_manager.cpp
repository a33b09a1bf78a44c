/*
 * Runs two separate timed loops: one puts the rentable hoverboards back on the map, the other
 * sends a drone out with cash boxes. Each loop waits on its own named delayed call, which is
 * cancelled before it is scheduled again, so a loop has at most one wait pending. A drone trip
 * claims a path and settles which box it carries; its return schedules the next trip until three
 * are back. From then on the count of opened boxes takes over, and the third one frees the paths
 * and begins the wait for a new batch.
 */
#include "game/ads/monetization_manager.h"

#include "engine/math/random.h"
#include "game/ads/drone.h"
#include "game/ads/store_manager.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/player/controlsmanager.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/playervehiclemanager.h"
#include "game/progression/game_tutorial_manager.h"

namespace {

constexpr int kBoardsBeforeLongWait = 3;
constexpr float kShortBoardWaitSeconds = 15;
constexpr float kInstructionSeconds = 6;
constexpr int kBoxesToABatch = 3;
constexpr float kSecondsBetweenDrones = 40;
constexpr std::string_view kBoardTimer = "Hoverboards";
constexpr std::string_view kDroneTimer = "Drone";

} // namespace

void MonetizationManager::InitilizeMonetizationManager() {
    const Ref<GameTutorialManager> tutorial = GameTutorialManager::instance;
    if (tutorial && tutorial->IsAreaTutorialComplete("Room_1_Decor") &&
        GameController::instance->gameData.playerTotalSpending < 0) {
        Start(StartDroneDelivery());
    }
    Start(EnableAllVehicle());
}

Routine MonetizationManager::EnableAllVehicle() {
    co_await Seconds(1);
    // Once the player owns a hoverboard the routine ends before it touches the boards, so none is
    // offered for rent.
    if (Playervehiclemanager::Instance->IsVehiclePurchased(VehicleType::HoverBoard)) {
        co_return;
    }
    const PlayervehicleInteraction& rider = *Controlsmanager::instance->playervehicleInteraction;
    for (const Ref<PlayerVechicle>& board : hoverboardlist) {
        // The board being ridden is left alone: it is active already, and sending it to its
        // initial position would move it during the ride.
        if (rider.GetRidingVehicle() == board) {
            continue;
        }
        board->SetActive(true);
        // A board with time left on it stays where the player got off.
        if (rider.acquireTime <= 0 || rider.recentAcquiredVehicleId != board->vehicleId) {
            board->GetObject().SetLocalPosition(board->GetInitialPosition());
        }
        board->ShowAsOffer(true);
    }
}

void MonetizationManager::DisableAllHoverBoardsVehicle() {
    for (const Ref<PlayerVechicle>& board : hoverboardlist) {
        board->SetActive(false);
    }
}

void MonetizationManager::RideAnyHoverboard() {
    const auto unlocked = std::ranges::find_if(hoverboardlist, [](auto board) { return board->IsVehicleActive(); });
    if (unlocked != hoverboardlist.end()) {
        (*unlocked)->SetActive(true);
    } else if (!hoverboardlist.empty()) {
        hoverboardlist.front()->SetActive(true);
        hoverboardlist.front()->OnInteract();
    }
}

void MonetizationManager::StartResponeTimer() {
    const auto bringBack = [this] {
        // The count is cleared when the long wait ends, not when it begins, so a further call
        // during that wait starts the long wait again rather than a short one.
        if (totalHoverBoardsAdsWatched >= kBoardsBeforeLongWait) {
            totalHoverBoardsAdsWatched = 0;
        }
        Start(EnableAllVehicle());
    };
    CancelCalls(kBoardTimer);
    // With 1 or 2 boards counted the wait is 15 seconds; with 3 it is reSpawnTimerVehicle, 300
    // unless configured otherwise.
    After(totalHoverBoardsAdsWatched < kBoardsBeforeLongWait ? kShortBoardWaitSeconds : reSpawnTimerVehicle, bringBack,
          kBoardTimer);
}

void MonetizationManager::DisplayHoverBoardInstruction() {
    // The exchange hands back the old flag while setting it, so just the first call on this
    // component gets inside.
    if (!std::exchange(hoverboardInstructionDisplayed, true)) {
        hoverboardInstructionPanel->SetActive(true);
        After(kInstructionSeconds, [this] { hoverboardInstructionPanel->SetActive(false); });
    }
}

Routine MonetizationManager::StartDroneDelivery() {
    co_await Seconds(1);
    // A reset of the batch may fall due while the drone is still on its way back.
    co_await Until([this] { return !deliveryDrone->IsActive(); });
    if (DroneWavePoints* path = GetEmptySpotForSpawning()) {
        // Marked before the flight, so that later trips of the same batch pick other paths. The
        // mark stays until ResetDroneMechanism clears it.
        path->isPathUsed = true;
        // Kept in a member because SpawnMoneyBox reads it later to choose between the two prefabs;
        // it must not change while the drone is under way.
        isCarryingSafe = Random::Range(0, 2) == 1;
        deliveryDrone->Deliver(path->wavepoints, isCarryingSafe);
    }
}

MonetizationManager::DroneWavePoints* MonetizationManager::GetEmptySpotForSpawning() {
    // Holds pointers into droneSpawnPoints, so that the caller can mark the chosen path itself.
    // They hold good only while that vector is not resized.
    std::vector<DroneWavePoints*> freePaths;
    for (DroneWavePoints& path : droneSpawnPoints) {
        if (!path.isPathUsed) {
            freePaths.push_back(&path);
        }
    }
    return freePaths.empty() ? nullptr : Random::Pick(freePaths);
}

void MonetizationManager::SpawnMoneyBox(Vec3 point) {
    Object& box = (isCarryingSafe ? safe : briefcase).Spawn(Pose{point, {}});
    // The amount is fixed when the box appears, so a later change of the store's cash amount does
    // not reach a box already standing.
    box.Get<Moneyboxes>()->cashReward = StoreManager::Instance->GetCashRVAmount();
    Toast("Free stash of cash arrived on outer deck!");
}

void MonetizationManager::OnDroneReturned() {
    // The first and second return each schedule another trip 40 seconds later; the third schedules
    // nothing and leaves the next step to OnMoneyBoxOpened.
    if (++totalDroneArrived < kBoxesToABatch) {
        StartNextDroneDeliveryTimer(kSecondsBetweenDrones);
    }
}

void MonetizationManager::OnMoneyBoxOpened() {
    if (++totalMoneyBoxesAdsWatched >= kBoxesToABatch) {
        ResetDroneMechanism();
    }
}

// Paths and both counters are reset together, since they describe the same batch: a counter left
// at 3 would keep the next batch from sending its second drone.
void MonetizationManager::ResetDroneMechanism() {
    for (DroneWavePoints& path : droneSpawnPoints) {
        path.isPathUsed = false;
    }
    totalDroneArrived = 0;
    totalMoneyBoxesAdsWatched = 0;
    StartNextDroneDeliveryTimer(reSpawnDroneTimer);
}

void MonetizationManager::StartNextDroneDeliveryTimer(float seconds) {
    CancelCalls(kDroneTimer);
    After(
        seconds, [this] { Start(StartDroneDelivery()); }, kDroneTimer);
}
