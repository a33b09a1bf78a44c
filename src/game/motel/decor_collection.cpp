/*
 * Gives the decor collections and their remote settings their archive form, and lays the remote
 * settings over a list of collections. Each Fields method ties a member to a key, while
 * ApplyRemoteData matches entries to collections by id.
 */
#include "game/motel/decor_collection.h"

#include "game/base/game_types.h"
#include "game/business/lock_board.h"

void DecorCollectionItem::Fields(Archive& archive) {
    archive.Named("category", category, {"Furniture", "Accessories", "Paint"});
    archive("subCatId", subCatId);
    archive("itemId", itemId);
    archive("targetIndexes", targetIndexes);
    archive("position", position);
    archive("yaw", yaw);
}

int RoomDecorCollection::PriceAfter(int videos) const {
    return PriceAfterVideos(collectionPrice, secondaryPrice, videos);
}

void RoomDecorCollection::Fields(Archive& archive) {
    // The key has the same odd spelling as the member; stored data is found only under that exact
    // spelling.
    archive("colliectionId", colliectionId);
    archive("collectionName", collectionName);
    archive("collectionPrice", collectionPrice);
    archive("xpsToReward", xpsToReward);
    archive("canDisplay", canDisplay);
    archive("priceType", priceType);
    archive("secondaryPriceType", secondaryPriceType);
    archive("secondaryPrice", secondaryPrice);
    archive("collectionItems", collectionItems);
}

void CollectionRemoteData::Fields(Archive& archive) {
    archive("cId", cId);
    archive("cName", cName);
    archive("sortIndex", sortIndex);
    archive("cPrice", cPrice);
    archive("xps", xps);
    archive("canDisplay", canDisplay);
    archive("priceType", priceType);
    archive("altPriceType", altPriceType);
    archive("altPrice", altPrice);
}

void RemoteCollections::Fields(Archive& archive) {
    archive("desertClctions", desertClctions);
    archive("beachClctions", beachClctions);
}

void ApplyRemoteData(std::vector<RoomDecorCollection>& collections, const std::vector<CollectionRemoteData>& entries) {
    for (const CollectionRemoteData& entry : entries) {
        // Looked up afresh for each entry, since the swap below moves collections around. Entries
        // with an unknown id are skipped.
        const auto collection = std::ranges::find(collections, entry.cId, &RoomDecorCollection::colliectionId);
        if (collection == collections.end()) {
            continue;
        }
        collection->collectionName = entry.cName;
        collection->collectionPrice = entry.cPrice;
        collection->xpsToReward = entry.xps;
        collection->priceType = entry.priceType;
        collection->secondaryPriceType = entry.altPriceType;
        collection->secondaryPrice = entry.altPrice;
        // Visibility comes as a number: 1 shows the collection and any other value hides it.
        collection->canDisplay = entry.canDisplay == 1;
        // An index outside the list leaves the collection where it is.
        if (entry.sortIndex >= 0 && entry.sortIndex < int(collections.size())) {
            // Trades places rather than inserting: in A, B, C, moving C to 0 gives C, B, A. It
            // must follow the assignments, because afterwards the iterator points at the other
            // collection.
            std::iter_swap(collection, collections.begin() + entry.sortIndex);
        }
    }
}
