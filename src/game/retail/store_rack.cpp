/*
 * Spreads products over a rack's shelves and answers how much the rack can still take. Counts,
 * room and the choice of shelf are worked out afresh from the shelves' slots, so the rack keeps no
 * tally of its own. Saved products come in through SpawnItemToPlace and leave through
 * RemoveItemFromRack, both of which find the shelf by the product's shelfId. The rack itself is
 * registered with the store that objectRelatedTo names, so that must be the supermarket or the
 * clothing store.
 */
#include "game/retail/store_rack.h"

#include "game/core/game_manager.h"
#include "game/goods/hands.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/product_tray.h"
#include "game/retail/store.h"

int StoreRack::PlacedItemsCount() const {
    int count = 0;
    for (const Ref<StoreRackShelf>& shelf : shelves) {
        count += shelf->GetTotalSlots() - shelf->GetAvailableSlotCount();
    }
    return count;
}

int StoreRack::GetRemainingPlaceCount() const {
    int count = 0;
    for (const Ref<StoreRackShelf>& shelf : shelves) {
        count += shelf->GetAvailableSlotCount();
    }
    return count;
}

int StoreRack::RoomFor(ItemKey item) const {
    if (!CanStockerPlaceItem(item.category, item.subCatId)) {
        return 0;
    }
    int room = 0;
    for (const Ref<StoreRackShelf>& shelf : shelves) {
        room += shelf->RoomFor(item);
    }
    return room;
}

bool StoreRack::HasRoomFor(ItemKey item, int count) const {
    if (!CanStockerPlaceItem(item.category, item.subCatId)) {
        // A rack that does not sell this kind has no room, yet a request for nothing still
        // succeeds, as it does on a rack that sells it.
        return count <= 0;
    }
    int room = 0;
    for (const Ref<StoreRackShelf>& shelf : shelves) {
        // Tested before each shelf is counted, to stop early. With 5 wanted and room for 4, 3 and
        // 6, the sum is 7 at the third shelf, which is never looked into.
        if (room >= count) {
            return true;
        }
        room += shelf->RoomFor(item);
    }
    return room >= count;
}

Ref<StoreRackShelf> StoreRack::ShelfFor(ItemKey item) const {
    Ref<StoreRackShelf> empty;
    for (const Ref<StoreRackShelf>& shelf : shelves) {
        // No room means either a full shelf or one locked to another item.
        if (shelf->RoomFor(item) == 0) {
            continue;
        }
        if (shelf->FirstProduct()) {
            return shelf;
        }
        // Only the first empty shelf is kept, and the search goes on: a later shelf that already
        // holds the item is preferred, so that products of a kind stay together.
        empty = empty ? empty : shelf;
    }
    return empty;
}

bool StoreRack::CanStockerPlaceItem(CategoryName category, int subCatId) const {
    return category == placableCategory && std::ranges::count(placableSubCatIds, subCatId) > 0;
}

bool StoreRack::AcceptsHeldItem() const {
    const Ref<ProductTray> tray = HeldItem<ProductTray>();
    return tray && IsInUse() && CanStockerPlaceItem(tray->mainCat, tray->SubCatId);
}

Ref<StoreRackShelf> StoreRack::Shelf(int shelfId) const {
    return shelfId >= 0 && shelfId < int(shelves.size()) ? shelves[shelfId] : nullptr;
}

void StoreRack::OnSpawnInitialRack(const Object& placingPoint, int rackId) {
    // The record is filled in before OnSpawnSavedItem, so the rack goes through the same path as
    // one from a save.
    itemsSavingProps->itemUniqueId = rackId;
    itemsSavingProps->isPlacedRight = true;
    itemsSavingProps->itemPosition = placingPoint.Position();
    itemsSavingProps->itemRotation = placingPoint.Rotation();
    OnSpawnSavedItem(placingPoint.Position());
}

void StoreRack::SpawnItemToPlace(const Product& product) {
    // A shelfId of -1 marks a place counted across the whole rack. With 12 slots to a shelf, place
    // 29 becomes shelf 2, slot 5. The shelf must be worked out before the remainder overwrites
    // rackPlaceId, and the sum holds only where the shelves have as many slots as the first.
    if (product->shelfId == -1) {
        const int slotsToAShelf = shelves.front()->GetTotalSlots();
        product->shelfId = product->rackPlaceId / slotsToAShelf;
        product->rackPlaceId %= slotsToAShelf;
    }
    if (const Ref<StoreRackShelf> shelf = Shelf(product->shelfId)) {
        shelf->SpawnItemOnShelf(product);
    }
}

void StoreRack::RemoveItemFromRack(const SuperStoreItems& product) {
    if (const Ref<StoreRackShelf> shelf = Shelf(product.shelfId)) {
        shelf->RemoveItemFromShelf(product);
    }
}

void StoreRack::ShowDetail(Detail detail) const {
    // Price tags go with the real products; Detail::None hides products and fillers alike.
    priceTagCanvas->SetActive(detail == Detail::Products);
    for (const Ref<StoreRackShelf>& shelf : shelves) {
        shelf->placersContainer->SetActive(detail == Detail::Products);
        shelf->ShowShelfDummyProducts(detail == Detail::Fillers);
    }
}

void StoreRack::OnPickItem() {
    Rack::OnPickItem();
    ReportStoreTutorialStep(*this, "_ItemPlace_", "_ItemPick_");
}

void StoreRack::OnInteract() {
    // A tap on the frame counts for the shelf that suits the product.
    const Ref<ProductTray> tray = HeldItem<ProductTray>();
    if (!tray) {
        Rack::OnInteract();
    } else if (const Ref<StoreRackShelf> shelf = ShelfFor(tray->Key())) {
        shelf->OnInteract();
    }
}

std::string StoreRack::HoverHint() const {
    if (isStockerOccupyRack) {
        return "Stocker Is Placing Items In Rack";
    }
    if (!AcceptsHeldItem()) {
        return {};
    }
    return GetRemainingPlaceCount() == 0 ? "This Rack Is Full" : "Tap to Place Items In Rack";
}

bool StoreRack::IsInItsArea() const {
    return IsLastArea(AreaType::SuperStore) || IsLastArea(AreaType::ClothStore);
}

void StoreRack::ReportPlacedInArea() const {
    GameManager::CallGoogleAnalytic("RackPlaced_store");
}

int StoreRack::RegisterNew() {
    const int id = Store::Of(objectRelatedTo)->OnNewRackPlaced(*this);
    ReportStoreTutorialStep(*this, "_ItemPlace_", "_ItemPlace_");
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    if (!tutorial.IsAreaTutorialComplete("SuperStore")) {
        tutorial.SetSubTaskToComplete("SuperStore", "Store_ItemPlace_" + itemsSavingProps->Key());
    }
    return id;
}

void StoreRack::RegisterSaved() {
    Store::Of(objectRelatedTo)->OnPlacedRackSpawned(*this);
}

void StoreRack::Unregister() {
    Store::Of(objectRelatedTo)->RemoveRack(*this);
}
