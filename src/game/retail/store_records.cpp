/*
 * Reads and writes the saved state of both stores, with one Fields call serving both directions.
 * ProgressFields and ListFields carry what the stores share, and each store's Fields puts its own
 * entries between and after them, ending with the CCTV record. The bounds for counts and prices
 * are passed along with the entries, while names are bounded by hand after reading.
 */
#include "game/retail/store_records.h"

#include "game/base/names.h"
#include "game/base/saved_ranges.h"

namespace {
constexpr float kDiscount = 0.2f;
// Racks are numbered one by one as they are placed; no store ever comes near this many.
constexpr int kMostRackIds = 1 << 20;
} // namespace

float ShelfPrice(float cataloguePrice) {
    // A catalogue price of 50 gives 50 - 50 * 0.2, which is 40.
    return cataloguePrice - cataloguePrice * kDiscount;
}

bool SuperStoreItems::IsShelved() const {
    // The shelf is not tested, because old saves hold -1 there. The upper limit lets rack 1048575
    // pass but not 1048576, which keeps the `rackId + 1` in Store::RestoreProducts far from
    // overflowing.
    return rackId >= 0 && rackPlaceId >= 0 && rackId < kMostRackIds;
}

void SuperStoreItems::Fields(Archive& archive) {
    if (archive.IsReading()) {
        // Both members default to 0, itself a valid rack and slot number, so the value alone
        // cannot tell a missing entry from a real 0.
        namesItsSlot = archive.Has("rackId") && archive.Has("rackPlaceId");
    }
    archive("catId", catId);
    archive("subCatId", subCatId);
    archive("itemId", itemId);
    archive("rackId", rackId);
    archive("shelfId", shelfId);
    archive("rackPlaceId", rackPlaceId);
    // The shopper pays this, so a damaged one must never reach the cash.
    archive("sellingPrice", sellingPrice, 0.0f, kHighestPrice);
}

void StoreRacksData::Fields(Archive& archive) {
    archive("catId", catId);
    archive("subCatId", subCatId);
    archive("itemId", itemId);
}

void StoreSavableData::ProgressFields(Archive& archive) {
    archive("openStatus", openStatus);
    archive("isStorePurchased", isStorePurchased);
    archive("trashPickedCounter", trashPickedCounter, 0, kMostCount);
    archive("dustRemovedCounter", dustRemovedCounter, 0, kMostCount);
    archive("doorWoodsRemovedCounter", doorWoodsRemovedCounter, 0, kMostCount);
    archive("servedCustomerCount", servedCustomerCount, 0, kMostCount);
    archive("initialRacksAssigned", initialRacksAssigned);
}

void StoreSavableData::ListFields(Archive& archive) {
    // One product to a slot.
    archive("placedItems", placedItems, {.identity = [](const Product& product) {
                // Rack 3, shelf 1, place 4 gives "3 1 4". The spaces keep "1 12" apart from "11
                // 2".
                return product && product->namesItsSlot
                           ? fmt::format("{} {} {}", product->rackId, product->shelfId, product->rackPlaceId)
                           : std::string();
            }});
    archive("placedRacks", placedRacks);
    archive("activeCountersIndex", activeCountersIndex, kDistinctNumbers);
    archive("activeExpensionIndex", activeExpensionIndex, kDistinctNumbers);
}

void SuperStoreSavableData::Fields(Archive& archive) {
    ProgressFields(archive);
    archive("storeItemPriceRevised", storeItemPriceRevised);
    archive("superStoreName", superStoreName);
    if (archive.IsReading()) {
        superStoreName = BoundedName(std::move(superStoreName));
    }
    archive("storeDoubleEarningTimer", storeDoubleEarningTimer);
    ListFields(archive);
    archive("totalAdsWatchedForUnlockSuperStore", totalAdsWatchedForUnlockSuperStore, 0, kMostCount);
    CctvRecord::Fields(archive);
}

void ClothStoreSavableData::Fields(Archive& archive) {
    ProgressFields(archive);
    archive("clothStoreName", clothStoreName);
    if (archive.IsReading()) {
        clothStoreName = BoundedName(std::move(clothStoreName));
    }
    ListFields(archive);
    archive("totalAdsWatchedToUnlockStore", totalAdsWatchedToUnlockStore, 0, kMostCount);
    CctvRecord::Fields(archive);
}
