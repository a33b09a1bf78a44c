#include "game/core/game_data.h"

#include "engine/data/archive.h"
#include "game/base/names.h"

namespace {

/// A game day is never longer than a real one.
constexpr float kLongestDaySeconds = 24 * 60 * 60;
/// The profile's XP moved over to the map, -1 where there was none, is where a map's XP may begin.
constexpr int kLeastXp = -1;
/// Old versions kept no level; 0 is mended to the first at the start.
constexpr int kLeastLevel = 0;
constexpr int kLastMigrationStage = 2;

} // namespace

// Each number lies within what play can reach; one saved outside that is damage, which costs only its field.
void GameData::Fields(Archive& archive) {
    archive("currentDay", currentDay, 0, kMostCount);
    archive("tutorialBuild", tutorialBuild, 0, kMostCount);
    archive("currentTime", currentTime, 0.0f, kLongestDaySeconds);
    archive("motelName", motelName);
    if (archive.IsReading()) {
        motelName = BoundedName(std::move(motelName));
    }
    // Neither currency is ever less than nothing.
    archive("playerCash", playerCash, 0, kMostCount);
    archive("playerBlitz", playerBlitz, 0, kMostCount);
    archive("mapXP", mapXP, kLeastXp, kMostCount);
    archive("specialCurrency", specialCurrency, 0, kMostCount);
    archive("playerLevel", playerLevel, kLeastLevel, kHighestLevel);
    archive("playerTotalSpending", playerTotalSpending, -1, kSpendingForDrone - 1);
    archive("playerDataChanged", playerDataChanged, 0, kLastMigrationStage);
    archive("fastTravelCount", fastTravelCount, 0, kMostCount);
    archive("fastDeliveriesCount", fastDeliveriesCount, 0, kMostCount);
    archive("motelOpenStatus", motelOpenStatus);
    archive("stationOpenStatus", stationOpenStatus);
    archive("superStoreOpenStatus", superStoreOpenStatus);
    archive("poolOpenStatus", poolOpenStatus);
    archive("sellmachinePurchased", sellmachinePurchased);
    archive("gymOpenStatus", gymOpenStatus);
    archive("laundaryOpenStatus", laundaryOpenStatus);
    archive("carwasherOpenStatus", carwasherOpenStatus);
    archive("cafeOpenStatus", cafeOpenStatus);
    archive("clothStoreOpenStatus", clothStoreOpenStatus);
    archive("motelCustomerServed", motelCustomerServed, 0, kMostCount);
    archive("utcForLoyaltyReward", utcForLoyaltyReward);
    receptionCctv.Fields(archive);
}
