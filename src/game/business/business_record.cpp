/*
 * Answers questions about a business's bought parts and watched videos, and passes its saved
 * fields to the archive.
 */
#include "game/business/business_record.h"

#include <algorithm>

#include "game/base/saved_ranges.h"

bool BusinessRecord::HasPart(int index) const {
    return std::ranges::find(purchasedParts, index) != purchasedParts.end();
}

int BusinessRecord::PartVideos(int index) const {
    return index >= 0 && index < int(partAdsWatched.size()) ? partAdsWatched[index] : 0;
}

// Growing makes room up to the index: 4 in a list of two resizes it to five, with zeros between.
// Growth may move the list, so don't hold an earlier reference across calls.
int& BusinessRecord::PartVideos(int index) {
    if (index >= int(partAdsWatched.size())) {
        partAdsWatched.resize(index + 1);
    }
    return partAdsWatched.at(index);
}

void BusinessRecord::BusinessFields(Archive& archive) {
    archive("isPurchased", isPurchased);
    archive("openStatus", openStatus);
    archive("totalAdsWatchedToUnlock", totalAdsWatchedToUnlock, 0, kMostCount);
    archive("activeExpensionIndex", activeExpensionIndex, kDistinctNumbers);
    archive("purchasedParts", purchasedParts);
    archive("partAdsWatched", partAdsWatched);
    CctvRecord::Fields(archive);
}
