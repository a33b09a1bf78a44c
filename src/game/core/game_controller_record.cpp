// GameController's changes to the map's record.

#include "game/ads/monetization_manager.h"
#include "game/business/business.h"
#include "game/business/lock_board.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/time_stamp.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_boosters_manager.h"
#include "game/progression/special_event_ui_manager.h"

namespace {

constexpr int kGuestsBeforeEvent = 5;
constexpr float kEventDelaySeconds = 2;

} // namespace

// Takes gains and losses alike; a loss also counts as spending towards the drone delivery.
void GameController::UpdateCash(int val) {
    gameData.playerCash = AddClamped(gameData.playerCash, val);
    if (val < 0) {
        // A loss of 300 is passed on as a spending of 300. It is capped at the drone's threshold,
        // which is enough to reach it in one step and keeps the negation from overflowing for the
        // lowest int.
        UpdatePlayerSpending(-std::max(val, -GameData::kSpendingForDrone));
    }
}

void GameController::UpdatePlayerSpending(int val) {
    // A negative total means that the drone has already been started, so spending is no longer
    // counted.
    if (gameData.playerTotalSpending < 0) {
        return;
    }
    gameData.playerTotalSpending = AddClamped(gameData.playerTotalSpending, val);
    if (gameData.playerTotalSpending >= GameData::kSpendingForDrone) {
        // Set before the delivery starts, so that further spending cannot start a second one.
        gameData.playerTotalSpending = -1;
        Start(MonetizationManager::instance->StartDroneDelivery());
    }
}

void GameController::UpdateBlitz(int val) {
    gameData.playerBlitz = AddClamped(gameData.playerBlitz, val);
}

// With an active booster 10 points become 20, and the map's total and the player's own both get
// the doubled amount.
void GameController::UpdateXP(int val, bool useXpBooster) {
    const bool boosted =
        useXpBooster && GameBoostersManager::Instance && GameBoostersManager::Instance->XpBoosterActivated;
    const int gained = boosted ? val * 2 : val;
    gameData.mapXP += gained;
    PlayerDataManager::instance->UpdatePlayerXP(gained);
}

void GameController::UpdateFastDeliveriesCount(int val) {
    gameData.fastDeliveriesCount = AddClamped(gameData.fastDeliveriesCount, val);
}

// Replaces the balance instead of adding to it.
void GameController::UpdatePlayerCashWithRemote() {
    gameData.playerCash = GameManager::instance->playerRemoteCash;
}

void GameController::ResetPlayerData() {
    gameData.playerCash = GameData::kStartingCash;
    gameData.playerBlitz = GameData::kStartingBlitz;
    ResetPlayerXps();
}

// Lowers the values to 1 at most and never raises them: level 7 becomes 1, level 0 stays 0.
void GameController::ResetPlayerXps() {
    gameData.playerLevel = std::min(gameData.playerLevel, 1);
    gameData.mapXP = std::min(gameData.mapXP, 1);
}

void GameController::UpdateMotelName(const std::string& name) {
    gameData.motelName = name;
}

void GameController::OnPurchaseSellMachine() {
    gameData.sellmachinePurchased = true;
    ToolsManager::instance->UpdateSellMachineStatus(true);
}

void GameController::OnMotelCustomerServed() {
    // The increment stands first so that each guest counts even without the event manager. Testing
    // for equality lets only the fifth guest set off the delivery, not the sixth or later ones.
    if (++gameData.motelCustomerServed == kGuestsBeforeEvent && SpecialEventUIManager::instance) {
        After(kEventDelaySeconds, [] { SpecialEventUIManager::instance->CheckToDeliverDailyReward(); });
    }
}

void GameController::SaveUTC() {
    gameData.utcForLoyaltyReward = TimeStampNow();
}

void GameController::SetOpen(BusinessKind kind, bool open) {
    Businesses::SetOpen(kind, open);
}

int GameController::CalculateAdsRequired(int totalCost) {
    return VideosToPay(totalCost);
}
