#pragma once

#include <optional>
#include <string>

#include "game/base/business_types.h"

/// One map's progress: its money, level, open switches and counters.
struct GameData {
    static constexpr const char* kRecordName = "_gameData";
    static constexpr const char* kDefaultName = "Miravelle";
    static constexpr int kStartingCash = 10000;
    static constexpr int kStartingBlitz = 50;
    /// A new game begins at eight in the morning, in daylight; the clock counts a game minute a second.
    static constexpr float kStartingTime = 8 * 60;
    /// What the player spends until the first drone comes.
    static constexpr int kSpendingForDrone = 500;
    /// Past this level leaving it takes more XP than there can be.
    static constexpr int kHighestLevel = 5000;

    int currentDay = 1;
    int tutorialBuild = 0;
    float currentTime = kStartingTime;
    std::string motelName = kDefaultName;
    int playerCash = kStartingCash;
    int playerBlitz = kStartingBlitz;
    int mapXP = 0;
    int specialCurrency = 0;
    int playerLevel = 1;
    /// Counts toward the first drone; -1 once it has come.
    int playerTotalSpending = -1;
    /// 0 as an old version left it, 1 new or copied from the profile, 2 given its starting cash.
    int playerDataChanged = 0;
    int fastTravelCount = 0;
    int fastDeliveriesCount = 0;
    bool motelOpenStatus = false;
    bool stationOpenStatus = false;
    bool superStoreOpenStatus = false;
    bool poolOpenStatus = false;
    bool sellmachinePurchased = false;
    bool gymOpenStatus = false;
    bool laundaryOpenStatus = false;
    bool carwasherOpenStatus = false;
    bool cafeOpenStatus = false;
    bool clothStoreOpenStatus = false;
    int motelCustomerServed = 0;
    /// When the map was last saved, as a time stamp.
    std::optional<std::string> utcForLoyaltyReward;
    /// The reception's cameras.
    CctvRecord receptionCctv;

    void Fields(Archive& archive);
};
