#pragma once

#include <vector>

#include "engine/data/archive.h"
#include "game/base/business_types.h"
#include "game/base/saved_ranges.h"

/// Where a shed stands on its way to washing cars. Saved as a number.
enum class CarWasherStatus { Locked, NotPurchased, NotReady, Ready };

enum class CarWasherType { Manual, Automatic };

/// One shed's part of the car wash's record.
struct ShedSaveData {
    CarWasherStatus shedStatus = CarWasherStatus::Locked;
    int dustBinTrashCounter = 0;
    int mopTrashCounter = 0;
    int totalAdsWatched = 0;

    bool IsBought() const { return shedStatus > CarWasherStatus::NotPurchased; }

    void Fields(Archive& archive) {
        archive("shedStatus", shedStatus);
        archive("dustBinTrashCounter", dustBinTrashCounter, 0, kMostCount);
        archive("mopTrashCounter", mopTrashCounter, 0, kMostCount);
        archive("totalAdsWatched", totalAdsWatched, 0, kMostCount);
    }
};

/// The car wash's save record, one per map.
struct CarWasherSavableData {
    static constexpr const char* kFileName = "_CarWasherData";
    /// Far more than the sheds of the car wash.
    static constexpr size_t kMostSheds = 100;

    bool openStatus = false;
    int servedCustomers = 0;
    /// By shed index; a save made with fewer sheds gains locked entries.
    std::vector<ShedSaveData> shedSaveData;
    CctvRecord cctv;

    void Fields(Archive& archive) {
        archive("openStatus", openStatus);
        archive("servedCustomers", servedCustomers, 0, kMostCount);
        archive("shedSaveData", shedSaveData, {.most = kMostSheds});
        archive("cctvInstalledCount", cctv.cctvInstalledCount, 0, kMostCount);
        archive("cctvWatchedRVCount", cctv.cctvWatchedRVCount, 0, kMostCount);
    }
};
