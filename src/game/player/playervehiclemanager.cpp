/*
 * Restores the owned vehicles from the save, grants new ones, and keeps the trolleys and boards on
 * offer in step with that. Loading and granting both go through SpawnOwned, which marks the spawn
 * point as occupied, so the isOccupied flags decide which saved entries are doubles and whether
 * one more vehicle fits. The trolley manager is started last in the load, because it asks whether
 * an owned trolley has been spawned.
 */
#include "game/player/playervehiclemanager.h"

#include <fmt/core.h>

#include "game/ads/monetization_manager.h"
#include "game/core/notices.h"
#include "game/core/play_services_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/surroundings.h"
#include "game/player/trolley_manager.h"

namespace {
constexpr float kGiftedBoardHeight = 0.25f;
// Has to match the name that saveData is declared with, or the search in InitializeVehicleData
// looks up another record than the one that was loaded.
constexpr const char* kRecordName = "VehiclesData";
} // namespace

void Playervehiclemanager::OnCreate() {
    Instance = this;
}

Routine Playervehiclemanager::InitializeVehicleData() {
    saveData.Load(this);
    co_await NextFrame();
    // An entry that names no kind or spawn point of this map, or a point that another vehicle took already, is left
    // out of the save: kept, each would grow it at every save, or put another vehicle where one stands.
    std::vector<SavedVehicle>& saved = saveData->savedVehicles;
    const std::string* text = PlayServicesManager::instance->allGameData.Find(Records::MapKey(), kRecordName);
    // A record of an old version's file is kept as it was read from there.
    const std::string asRead = text || saved.empty() ? std::string() : ToJson(*saveData);
    // This count and the copy above are taken before the erase below, which shrinks the list that
    // both describe.
    const size_t found = saved.size();
    // The test spawns as it filters. IsSpawnPointTaken has to come first, since SpawnOwned does
    // not look at isOccupied but sets it for the entries that follow. With entries for points 0, 0
    // and 1 of one kind, the first and third are spawned and the second is erased.
    std::erase_if(saved,
                  [this](const SavedVehicle& vehicle) { return IsSpawnPointTaken(vehicle) || !SpawnOwned(vehicle); });
    if (saved.size() < found) {
        Log::Error(fmt::format("Vehicle properties or spawn position is null: {} of the saved vehicles are left out",
                               found - saved.size()));
        if (!saveData.IsKeptAside()) {
            Records::KeepAside(kRecordName, Records::MapKey(), text ? *text : asRead);
        }
    }
    TrolleyManager::instance->InitilizeTrolleyManager();
}

bool Playervehiclemanager::IsSpawnPointTaken(const SavedVehicle& vehicle) const {
    const auto kind = std::ranges::find(vehicles, vehicle.vehicleType, &Vehicles::vehicleType);
    // A negative index turns into a huge size_t and fails the range test, so it counts as not
    // taken here and is left for SpawnOwned to refuse.
    return kind != vehicles.end() && size_t(vehicle.spawnPointIndex) < kind->spawnPoint.size() &&
           kind->spawnPoint[size_t(vehicle.spawnPointIndex)].isOccupied;
}

int Playervehiclemanager::GetSpawnPointIndex(VehicleType type) const {
    const auto kind = std::ranges::find(vehicles, type, &Vehicles::vehicleType);
    if (kind == vehicles.end()) {
        // An unknown kind and a kind with no free point give the same -1. With points occupied,
        // free, free the result is 1.
        return -1;
    }
    const auto point = std::ranges::find(kind->spawnPoint, false, &VehicleSpawnPoints::isOccupied);
    return point == kind->spawnPoint.end() ? -1 : int(point - kind->spawnPoint.begin());
}

Ref<PlayerVechicle> Playervehiclemanager::SpawnOwned(const SavedVehicle& vehicle) {
    const auto kind = std::ranges::find(vehicles, vehicle.vehicleType, &Vehicles::vehicleType);
    // The -1 of GetSpawnPointIndex ends up here too: as a size_t it lies beyond any spawn point.
    if (kind == vehicles.end() || size_t(vehicle.spawnPointIndex) >= kind->spawnPoint.size()) {
        return nullptr;
    }
    VehicleSpawnPoints& point = kind->spawnPoint[vehicle.spawnPointIndex];
    point.isOccupied = true;
    const Ref<PlayerVechicle> spawned = kind->vehiclePrefab.Spawn(point.spawnPoint->GetPose()).Get<PlayerVechicle>();
    spawned->purchasedVehicle = true;
    spawned->ShowAsOffer(false);
    spawnedVehciles.push_back(spawned);
    return spawned;
}

void Playervehiclemanager::SpawnNewVehicle(VehicleType type) {
    // The index is not tested here, because SpawnOwned returns empty for -1.
    const SavedVehicle granted{type, GetSpawnPointIndex(type)};
    const Ref<PlayerVechicle> vehicle = SpawnOwned(granted);
    if (!vehicle) {
        Toast("Cannot Purchase More Vehicles");
        return;
    }
    // Added only after the spawn has worked, so a refused grant leaves nothing in the save.
    saveData->savedVehicles.push_back(granted);
    if (type == VehicleType::Trolly) {
        Toast("Trolley Delivered Outside the Supermarket");
        TrolleyManager::instance->HideAllRVTrolleys();
    } else {
        MonetizationManager::instance->DisableAllHoverBoardsVehicle();
        const Object& player = Controlsmanager::instance->Player();
        // The board is moved to just in front of the player, 0.25 above their position, but the
        // save holds its spawn point, so after the next load it stands there instead.
        vehicle->GetObject().SetPosition(player.Position() + player.Forward() + kUp * kGiftedBoardHeight);
    }
}

// Judged by the vehicles spawned so far, not by the save, so the answer is complete only after
// InitializeVehicleData has run. The type compared is the spawned vehicle's own, so a prefab has
// to carry the type of the entry it is listed under.
bool Playervehiclemanager::IsVehiclePurchased(VehicleType type) const {
    return std::ranges::any_of(spawnedVehciles,
                               [type](const Ref<PlayerVechicle>& vehicle) { return vehicle->vechicleType == type; });
}

void Playervehiclemanager::SetHoverBoardForSession() {
    hoverboardForSession = true;
    // Someone already on a board stays on it, and just the timer goes. Otherwise the offered
    // boards are put away before a ride is asked for.
    if (usingHoverBoard) {
        Controlsmanager::instance->playervehicleInteraction->HideRideTimer();
    } else {
        MonetizationManager::instance->DisableAllHoverBoardsVehicle();
        MonetizationManager::instance->RideAnyHoverboard();
    }
}

void TrolleyManager::OnCreate() {
    instance = this;
}

void TrolleyManager::InitilizeTrolleyManager() {
    if (!Playervehiclemanager::Instance->IsVehiclePurchased(VehicleType::Trolly)) {
        for (const Ref<Object>& trolley : trolleys) {
            trolley->SetActive(true);
        }
    }
}

void TrolleyManager::HideAllRVTrolleys() {
    PlayervehicleInteraction& rider = *Controlsmanager::instance->playervehicleInteraction;
    for (const Ref<Object>& trolley : trolleys) {
        const Ref<PlayerVechicle> vehicle = trolley->Get<PlayerVechicle>();
        // The rider gets off before the trolley is unloaded and switched off, so that nobody is
        // left riding a hidden one.
        if (rider.GetRidingVehicle() == vehicle) {
            rider.ExitVehicle();
        }
        vehicle->Unload();
        trolley->SetActive(false);
    }
}
