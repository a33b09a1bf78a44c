#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/archive.h"

enum class CategoryName;

enum class RoomDecorPriceType { None = -1, Currency, Blitz, Special, Rewarded };

/// A piece of furniture or a paint of a decor collection.
struct DecorCollectionItem {
    CategoryName category{};
    int subCatId = 0;
    int itemId = 0;
    /// For a paint, the panels that get it; all of its kind when empty.
    std::vector<int> targetIndexes;
    /// For furniture, where the rooms get a placement point for it.
    Vec3 position{0};
    float yaw = 0;

    void Fields(Archive& archive);
};

/// Furniture and paints that are previewed in a room and bought as a whole.
struct RoomDecorCollection {
    std::string colliectionId;
    std::string collectionName;
    int collectionPrice = 0;
    int xpsToReward = 0;
    bool canDisplay = true;
    RoomDecorPriceType priceType = RoomDecorPriceType::Currency;
    /// A second way to get it; None and Currency mean that there is none.
    RoomDecorPriceType secondaryPriceType = RoomDecorPriceType::None;
    /// For Rewarded, the videos that pay for all of it.
    int secondaryPrice = 0;
    std::vector<DecorCollectionItem> collectionItems;

    /// The price, less one share for each video watched towards it.
    int PriceAfter(int videos) const;
    void Fields(Archive& archive);
};

/// The remote configuration's say on one collection.
struct CollectionRemoteData {
    std::string cId;
    std::string cName;
    int sortIndex = 0;
    int cPrice = 0;
    int xps = 0;
    int canDisplay = 0;
    RoomDecorPriceType priceType = RoomDecorPriceType::Currency;
    RoomDecorPriceType altPriceType = RoomDecorPriceType::Currency;
    int altPrice = 0;

    void Fields(Archive& archive);
};

struct RemoteCollections {
    std::vector<CollectionRemoteData> desertClctions;
    std::vector<CollectionRemoteData> beachClctions;

    void Fields(Archive& archive);
};

/// Overrides the names, prices, visibility and order of the collections that the entries name.
void ApplyRemoteData(std::vector<RoomDecorCollection>& collections, const std::vector<CollectionRemoteData>& entries);

/// The record "DecorCollection".
struct DecorSavableData {
    /// Videos watched, by collection id.
    std::map<std::string, int> adsWatchCount;

    void Fields(Archive& archive) { archive("adsWatchCount", adsWatchCount); }
};
