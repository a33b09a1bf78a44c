// How GameController comes by the map's record, and what it does for the saves of old versions on the way.

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/startup/total_spending_calculator.h"

namespace {

constexpr int kLeastCashAfterRefund = 1500;
/// Marks a profile as having been played with decor collections.
constexpr int kDecorRevision = 2;

/// Old versions kept an earlier ship's records under the same key.
void DropOldBeachRecords(PlayerData& profile) {
    if (IsOnBeach() && !profile.isBeachDataRemoved && FetchOldRecord<GameData>(GameData::kRecordName)) {
        PlayServicesManager::instance->ClearEnvData(NameOf(GameEnvironment::Beach));
        profile.isBeachDataRemoved = true;
    }
}

/// The profile starts afresh with its cash, a refund, and what must never be lost.
void RefundOldSpending(PlayerData& profile) {
    const int totalSpent = TotalSpendingCalculator::CalculateTotalSpendings();
    PlayerData fresh;
    fresh.playerCash = std::max(AddClamped(profile.playerCash, totalSpent), kLeastCashAfterRefund);
    fresh.isRemoveAdPurchase = profile.isRemoveAdPurchase;
    fresh.playerAccountId = profile.playerAccountId;
    fresh.isBeachDataRemoved = profile.isBeachDataRemoved;
    fresh.selectedQualitySettings = profile.selectedQualitySettings;
    profile = fresh;
}

GameData FetchGameData() {
    std::optional<GameData> found = FetchRecord<GameData>(GameData::kRecordName);
    if (!found && !IsOnBeach()) {
        found = FetchOldRecord<GameData>(GameData::kRecordName);
    }
    return found.value_or(GameData{.playerDataChanged = 1});
}

} // namespace

Routine GameController::LoadGameData() {
    PlayerData& profile = PlayerDataManager::instance->playerData;
    DropOldBeachRecords(profile);
    if (profile.playerRewardGivenState < 1) {
        GameManager::instance->EnableLoadingScreen(true, "Loading Environment", 0.175f);
        co_await NextFrame();
        RefundOldSpending(profile);
    }

    profile.decorToOldUser = std::max(profile.decorToOldUser, kDecorRevision);

    gameData = FetchGameData();
    // Before there were two maps, money and level were the profile's.
    if (gameData.playerDataChanged == 0 && !IsOnBeach()) {
        gameData.playerCash = profile.playerCash;
        gameData.playerBlitz = profile.playerBlitz;
        gameData.mapXP = profile.firstEnvShiftedXp;
        gameData.playerLevel = profile.playerLevel;
    }
    if (gameData.playerDataChanged == 0 || gameData.playerDataChanged == 1) {
        gameData.playerDataChanged = 2;
        if (gameData.mapXP <= 0) {
            UpdatePlayerCashWithRemote();
        }
    }

    gameData.playerLevel = std::max(gameData.playerLevel, 1);
    if (gameData.playerBlitz < 0) {
        gameData.playerBlitz = GameData::kStartingBlitz;
    }
    if (gameData.motelName.empty()) {
        gameData.motelName = GameData::kDefaultName;
    }
}
