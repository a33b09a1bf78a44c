/*
 * Brings the profile from the loaded store into memory, upgrades it, and puts it back on request.
 * The store must be loaded first, and saving does nothing until the upgrade is complete, so
 * defaults cannot replace a stored profile.
 */
#include "game/core/player_data_manager.h"

#include "game/ads/ads_mediation_manager.h"
#include "game/base/game_types.h"
#include "game/core/play_services_manager.h"
#include "platform/preferences.h"

Routine PlayerDataManager::LoadPlayerDataAsync() {
    std::optional<PlayerData> stored = FetchRecord<PlayerData>(PlayerData::kRecordName, kProfileKey);
    // The old kind of record is tried only on the Desert, and only if the store has no profile.
    if (!stored && Records::IsOnDesert()) {
        stored = co_await OnWorker([] { return FetchOldRecord<PlayerData>(PlayerData::kRecordName); });
    }
    playerData = stored.value_or(PlayerData());

    // Done once per profile, and before the clamp below: one with 700 XP notes 700 as the first
    // map's share.
    if (!playerData.firstEnvXpTranferred) {
        playerData.firstEnvShiftedXp = playerData.playerXP;
        playerData.firstEnvXpTranferred = true;
    }
    playerData.playerXP = std::max(playerData.playerXP, 0);
    playerData.isRemoveAdPurchase = IsRemoveAdsPurchased();
    if (playerData.isRemoveAdPurchase) {
        AdsMediationManager::instance->OnRemoveAds();
    }
    // A guest leaves the stored owner as it is, so DecideGameData can still tell whose save this
    // is.
    if (const std::string& account = PlayServicesManager::instance->playerAccountId; !account.empty()) {
        playerData.playerAccountId = account;
    }
    // The further of the two counts: 3 in the profile and 5 in the preferences gives 5.
    playerData.tutorialCompleteIndex =
        std::max(playerData.tutorialCompleteIndex, Preferences::Current().GetInt("completeIndex"));
    if (playerData.lastSelectedEnv != int(GameEnvironment::Beach)) {
        playerData.lastSelectedEnv = int(GameEnvironment::Desert);
    }
    isDataInitialized = true;
}

void PlayerDataManager::SavePlayerData() {
    if (isDataInitialized) {
        StoreRecord(PlayerData::kRecordName, kProfileKey, playerData);
    }
}

void PlayerDataManager::UpdateCash(int val) {
    playerData.playerCash = AddClamped(playerData.playerCash, val);
}

bool PlayerDataManager::IsRemoveAdsPurchased() const {
    // Old versions kept the entitlement as a preference.
    return playerData.isRemoveAdPurchase || Preferences::Current().GetInt("RemoveAds") == 1;
}
