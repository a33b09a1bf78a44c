/*
 * Holds the saved state of the pool, with the values it has before anything is loaded. Fields
 * hands each member to the archive by name, with a range for the states and counters, and then
 * lets CctvRecord add its own. The two states are kept as plain ints, which PoolManager casts to
 * PoolWaterStatus and LeisureStatus when it reads them.
 */
#pragma once

#include <vector>

#include "engine/data/archive.h"
#include "game/base/business_types.h"
#include "game/base/saved_ranges.h"
#include "game/leisure/leisure_status.h"

// Saved as 0 to 2, so a new state belongs after Filled, or existing saves change meaning. Fields
// uses Filled as the upper bound, which must then move too.
enum class PoolWaterStatus { Empty, Dirty, Filled };

/// The pool's record.
struct PoolSavableData : CctvRecord {
    static constexpr const char* kFileName = "_PoolData";

    bool isPoolReady = false;
    bool openStatus = false;
    bool isCounterBuy = false;
    /// Kept for the format.
    bool isFilterChange = false;
    /// A pool comes with dirty water.
    int poolWaterStatus = int(PoolWaterStatus::Dirty);
    int mopTrashCounter = 0;
    int dustBinTrashCounter = 0;
    int poolStatus = 0;
    std::vector<int> placedItemsIds;
    /// The paint on each tile, -1 where there is none.
    std::vector<int> outerTilesTextureIds;
    std::vector<int> innerTilesTextureIds;
    int totalAdsWatchedForUnlockPool = 0;

    void Fields(Archive& archive) {
        archive("isPoolReady", isPoolReady);
        archive("openStatus", openStatus);
        archive("isCounterBuy", isCounterBuy);
        archive("isFilterChange", isFilterChange);
        archive("poolWaterStatus", poolWaterStatus, 0, int(PoolWaterStatus::Filled));
        archive("mopTrashCounter", mopTrashCounter, 0, kMostCount);
        archive("dustBinTrashCounter", dustBinTrashCounter, 0, kMostCount);
        archive("poolStatus", poolStatus, 0, int(LeisureStatus::Ready));
        archive("placedItemsIds", placedItemsIds);
        archive("outerTilesTextureIds", outerTilesTextureIds);
        archive("innerTilesTextureIds", innerTilesTextureIds);
        archive("totalAdsWatchedForUnlockPool", totalAdsWatchedForUnlockPool, 0, kMostCount);
        CctvRecord::Fields(archive);
    }
};
