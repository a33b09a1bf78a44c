/*
 * Holds permanent purchases in memory while the saved data is deleted and made anew.
 * SaveDataForRestore must run while the old profile and map records can still be read, and
 * RecoverRestoredData once the fresh ones are in place. Between the two calls, purchasedRemoveAds
 * and purchasedData are the only state, so this object has to survive the reset.
 */
#include "game/core/restore_data_manager.h"

#include "game/ads/ads_mediation_manager.h"
#include "game/base/employee_types.h"
#include "game/base/game_types.h"
#include "game/core/game_data.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/player/playervehiclemanager.h"

namespace {
constexpr const char* kVehiclesRecord = "VehiclesData";
constexpr const char* kStaffRecord = "EmployeesData";
} // namespace

void RestoreDataManager::SaveDataForRestore() {
    // Drops leftovers of an earlier collection, since the helpers below only add records and never
    // clear any.
    RemoveRestoredData();
    purchasedRemoveAds = PlayerDataManager::instance->playerData.isRemoveAdPurchase;
    // A reset deletes both maps wherever it is asked for, so both are looked at.
    for (const GameEnvironment map : {GameEnvironment::Desert, GameEnvironment::Beach}) {
        KeepGameDataForSellMachine(NameOf(map));
        KeepDataForVehicles(NameOf(map));
        KeepPermanentEmployeeData(NameOf(map));
    }
}

// Carries over the purchase alone: the rest of the map's progress is left at the defaults of
// GameData.
void RestoreDataManager::KeepGameDataForSellMachine(const std::string& map) {
    const auto progress = PlayServicesManager::instance->FetchData<GameData>(GameData::kRecordName, map);
    if (progress && progress->sellmachinePurchased) {
        // Marked as new, or the map would take it for an old version's record and fill it from the profile.
        purchasedData.Set(map, GameData::kRecordName,
                          ToJson(GameData{.playerDataChanged = 1, .sellmachinePurchased = true}));
    }
}

void RestoreDataManager::KeepDataForVehicles(const std::string& map) {
    const auto vehicles = PlayServicesManager::instance->FetchData<VehiclesSaveableData>(kVehiclesRecord, map);
    if (vehicles && !vehicles->savedVehicles.empty()) {
        purchasedData.Set(map, kVehiclesRecord, ToJson(*vehicles));
    }
}

// A map without a staff record counts as one with no staff. Temporary workers are filtered out
// first, so three workers of whom one is permanent leave a record of one, and a map with only
// temporary workers leaves none.
void RestoreDataManager::KeepPermanentEmployeeData(const std::string& map) {
    EmplayeesSaveData staff =
        PlayServicesManager::instance->FetchData<EmplayeesSaveData>(kStaffRecord, map).value_or(EmplayeesSaveData());
    std::erase_if(staff.savedEmployees, [](const EmployeeSavableData& worker) { return !worker.isPermanent; });
    if (!staff.savedEmployees.empty()) {
        purchasedData.Set(map, kStaffRecord, ToJson(staff));
    }
}

void RestoreDataManager::RecoverRestoredData() {
    // With nothing collected, the fresh save is left alone and no write is started.
    if (!purchasedRemoveAds && purchasedData.IsEmpty()) {
        return;
    }
    if (purchasedRemoveAds) {
        PlayerDataManager::instance->OnPurchaseRemoveAds();
        AdsMediationManager::instance->OnRemoveAds();
    }
    PlayerDataManager::instance->SavePlayerData();
    PlayServicesManager::instance->allGameData.Merge(purchasedData);
    // Clearing has to follow the merge, which reads purchasedData. It also makes a second call
    // return early instead of applying the purchases again.
    RemoveRestoredData();
    Start(PlayServicesManager::instance->SaveAllDataAsync());
}

void RestoreDataManager::RemoveRestoredData() {
    purchasedRemoveAds = false;
    purchasedData = {};
}
