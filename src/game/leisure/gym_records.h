#pragma once

#include <vector>

#include "engine/data/archive.h"
#include "game/base/business_types.h"
#include "game/base/saved_ranges.h"
#include "game/leisure/leisure_status.h"

/// The gym's record.
struct GymSavableData : CctvRecord {
    static constexpr const char* kFileName = "_GymData";

    /// Set once every must-place slot was filled; never cleared.
    bool isGymReady = false;
    bool openStatus = false;
    int mopTrashCounter = 0;
    int dustBinTrashCounter = 0;
    int gymStatus = 0;
    /// Written when the record is made.
    std::vector<int> placedItemsIds;
    /// The paint on each floor tile, -1 where there is none.
    std::vector<int> floorTilesTextureIds;
    std::vector<int> activeExpensionIndex;
    int totalAdsWatchedForUnlockGym = 0;
    int customerServedCount = 0;

    void Fields(Archive& archive) {
        archive("isGymReady", isGymReady);
        archive("openStatus", openStatus);
        archive("mopTrashCounter", mopTrashCounter, 0, kMostCount);
        archive("dustBinTrashCounter", dustBinTrashCounter, 0, kMostCount);
        archive("gymStatus", gymStatus, 0, int(LeisureStatus::Ready));
        archive("placedItemsIds", placedItemsIds);
        archive("floorTilesTextureIds", floorTilesTextureIds);
        archive("activeExpensionIndex", activeExpensionIndex, kDistinctNumbers);
        archive("totalAdsWatchedForUnlockGym", totalAdsWatchedForUnlockGym, 0, kMostCount);
        archive("customerServedCount", customerServedCount, 0, kMostCount);
        CctvRecord::Fields(archive);
    }
};
