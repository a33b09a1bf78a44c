#pragma once

#include <vector>

#include "game/base/business_types.h"

/// What every business saves of itself beside what it trades: whether it is bought and open, its bought expansions and
/// parts, its videos watched toward them, and its cameras. A new business's record derives from it and calls
/// BusinessFields() from its own Fields(); the older stores keep their own names for the same things.
struct BusinessRecord : CctvRecord {
    bool isPurchased = false;
    bool openStatus = false;
    int totalAdsWatchedToUnlock = 0;
    std::vector<int> activeExpensionIndex;
    /// The indices of the bought parts.
    std::vector<int> purchasedParts;
    /// Videos watched toward each part, by index; grows as needed.
    std::vector<int> partAdsWatched;

    bool HasPart(int index) const;
    int PartVideos(int index) const;
    int& PartVideos(int index);

protected:
    void BusinessFields(Archive& archive);
};
