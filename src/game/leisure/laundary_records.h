#pragma once

#include "engine/data/archive.h"
#include "game/base/business_types.h"
#include "game/base/saved_ranges.h"

/// The laundry's record. Buckets, customers and order numbers are not saved: a reload starts empty.
struct LaundarySavableData : CctvRecord {
    static constexpr const char* kFileName = "_LaundaryData";

    /// A counter, a washing machine, a dryer and a rack stood in it at the last check.
    bool isLaundaryReady = false;
    bool openStatus = false;
    bool isDoorOpen = false;
    bool isLaundaryPurchased = false;
    int mopTrashCounter = 0;
    int dustBinTrashCounter = 0;
    /// Kept for the format; purchase and readiness are the flags above.
    int laundaryStatus = 0;
    /// 1 once the first customer has been served.
    int laundaryTutorialValue = 0;
    int totalAdsWatchedForUnlockLaundry = 0;
    int customerServed = 0;

    void Fields(Archive& archive) {
        archive("isLaundaryReady", isLaundaryReady);
        archive("openStatus", openStatus);
        archive("isDoorOpen", isDoorOpen);
        archive("isLaundaryPurchased", isLaundaryPurchased);
        archive("mopTrashCounter", mopTrashCounter, 0, kMostCount);
        archive("dustBinTrashCounter", dustBinTrashCounter, 0, kMostCount);
        archive("laundaryStatus", laundaryStatus);
        archive("laundaryTutorialValue", laundaryTutorialValue);
        archive("totalAdsWatchedForUnlockLaundry", totalAdsWatchedForUnlockLaundry, 0, kMostCount);
        archive("customerServed", customerServed, 0, kMostCount);
        CctvRecord::Fields(archive);
    }
};
