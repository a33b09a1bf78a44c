#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "game/base/business_types.h"
#include "game/base/game_types.h"

/// One product standing in a slot of a rack, in either store.
struct SuperStoreItems {
    /// Far above the dearest product of the catalogue, and still a whole number of cents.
    static constexpr float kHighestPrice = 10'000;

    int catId = 0;
    int subCatId = 0;
    int itemId = 0;
    int rackId = 0;
    /// -1 in old saves, whose `rackPlaceId` counts over the whole rack.
    int shelfId = -1;
    int rackPlaceId = 0;
    float sellingPrice = 0;
    /// Not saved: whether the last read found its rack and its slot named, as every entry that the game writes does.
    bool namesItsSlot = true;

    ItemKey Key() const { return {CategoryName(catId), subCatId, itemId}; }
    /// Whether it names a rack and a slot, so that loading puts it back; any other is damage, kept but left out.
    bool IsShelved() const;
    void Fields(Archive& archive);
};

/// A product's record is shared by the store, its slot and the shopper who wants it.
using Product = std::shared_ptr<SuperStoreItems>;
using ProductList = std::vector<Product>;

/// What the stores charge for something of this catalogue price: a fifth less.
float ShelfPrice(float cataloguePrice);

/// Part of the stores' record format, always an empty list.
struct StoreRacksData {
    int catId = 0;
    int subCatId = 0;
    int itemId = 0;

    void Fields(Archive& archive);
};

/// What both stores save.
struct StoreSavableData : CctvRecord {
    bool openStatus = false;
    bool isStorePurchased = false;
    int trashPickedCounter = 0;
    int dustRemovedCounter = 0;
    int doorWoodsRemovedCounter = 0;
    int servedCustomerCount = 0;
    /// False only in old saves, which are still owed the racks that came with the store.
    bool initialRacksAssigned = true;
    ProductList placedItems;
    std::vector<StoreRacksData> placedRacks;
    std::vector<int> activeCountersIndex;
    std::vector<int> activeExpensionIndex;

protected:
    void ProgressFields(Archive& archive);
    void ListFields(Archive& archive);
};

struct SuperStoreSavableData : StoreSavableData {
    static constexpr const char* kFileName = "_SuperSoreData";
    static constexpr const char* kDefaultName = "SUPERSTORE";

    /// False in saves from before shelf prices were cut by a fifth.
    bool storeItemPriceRevised = false;
    std::string superStoreName = kDefaultName;
    /// Only kept for the format.
    float storeDoubleEarningTimer = 0;
    int totalAdsWatchedForUnlockSuperStore = 0;

    void Fields(Archive& archive);
};

struct ClothStoreSavableData : StoreSavableData {
    static constexpr const char* kFileName = "_ClothStoreData";
    static constexpr const char* kDefaultName = "CLOTH STORE";

    std::string clothStoreName = kDefaultName;
    int totalAdsWatchedToUnlockStore = 0;

    void Fields(Archive& archive);
};
