#include "game/core/game_data.h"

#include <limits>

#include "engine/data/archive.h"
#include "game/base/names.h"

void GameData::Fields(Archive& archive) {
    archive("currentDay", currentDay);
    archive("tutorialBuild", tutorialBuild);
    archive("currentTime", currentTime);
    archive("motelName", motelName);
    if (archive.IsReading()) {
        motelName = BoundedName(std::move(motelName));
    }
    // Cash is never less than nothing; a saved amount below it is damage, like any other number out of range.
    archive("playerCash", playerCash, 0, std::numeric_limits<int>::max());
    archive("playerBlitz", playerBlitz);
    archive("mapXP", mapXP);
    archive("specialCurrency", specialCurrency);
    archive("playerLevel", playerLevel);
    archive("playerTotalSpending", playerTotalSpending);
    archive("playerDataChanged", playerDataChanged);
    archive("fastTravelCount", fastTravelCount);
    archive("fastDeliveriesCount", fastDeliveriesCount);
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
    archive("motelCustomerServed", motelCustomerServed);
    archive("utcForLoyaltyReward", utcForLoyaltyReward);
    receptionCctv.Fields(archive);
}
