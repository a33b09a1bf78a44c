// A store's racks, the products on them, and the shoppers who come for those.

#include "engine/math/random.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/product_tray.h"
#include "game/retail/store.h"
#include "game/retail/store_options.h"
#include "game/retail/store_rack.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

namespace {
// With 40 products, loading pauses after the 15th and the 30th, which spreads the spawning over
// three frames.
constexpr int kProductsPerFrame = 15;
constexpr float kRetryWhenQueuesAreFull = 1;
constexpr float kRetryWithoutStockOrShopper = 5;
} // namespace

void Store::GiveInitialRacks() {
    for (const InitialRacksData& initial : initialRacks) {
        const ItemData* item = GameManager::instance->GetItem(initial.item);
        if (!item) {
            // An initial rack whose item is not in the catalogue is skipped, and the others are
            // still given.
            continue;
        }
        StoreRack& rack = *item->itemPrefab.Spawn().Get<StoreRack>();
        rack.SetIdentity(*item);
        rack.UpdateItemSavingData(ItemSavingProps::For(*item));
        rack.AddItemToSavingList();
        rack.OnSpawnInitialRack(*initial.rackPlacingPoint, initial.rackId);
    }
}

// Expects the saved racks to be in `storeRacks` already, since GetRack searches there. A product
// whose rack is not found still joins the stock but is not spawned anywhere.
Routine Store::RestoreProducts() {
    // The loop below uses each record without testing it for null.
    std::erase(Record().placedItems, nullptr);
    int restored = 0;
    // Runs over a copy, because products can be added or sold while the routine waits for the next
    // frame, which would invalidate iterators into the record's own list. The copy still shares
    // the product records.
    for (const Product& product : ProductList(Record().placedItems)) {
        if (!product->IsShelved()) {
            continue;
        }
        storeItemsList.push_back(product);
        // A new rack must not inherit the products of one that is gone.
        newSpawnedRackId = std::max(newSpawnedRackId, product->rackId + 1);
        if (const Ref<StoreRack> rack = GetRack(product->rackId)) {
            rack->SpawnItemToPlace(product);
        }
        if (++restored % kProductsPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

int Store::OnNewRackPlaced(StoreRack& rack) {
    storeRacks.push_back(rack);
    UpdateGameProgressBar();
    ReportNewRack(rack);
    // Hands out the current number and moves on: with the counter at 5, this rack gets 5 and the
    // next one 6.
    return newSpawnedRackId++;
}

void Store::OnPlacedRackSpawned(StoreRack& rack) {
    storeRacks.push_back(rack);
    // A restored rack brings its own number, so the counter only moves past it. Rack 9 raises a
    // counter of 4 to 10, while rack 2 leaves it alone.
    newSpawnedRackId = std::max(newSpawnedRackId, rack.Id() + 1);
}

void Store::RemoveRack(StoreRack& rack) {
    std::erase(storeRacks, Ref<StoreRack>(rack));
    UpdateGameProgressBar();
}

Ref<StoreRack> Store::GetRack(int rackId) const {
    const auto found =
        std::ranges::find_if(storeRacks, [rackId](const Ref<StoreRack>& rack) { return rack && rack->Id() == rackId; });
    return found == storeRacks.end() ? nullptr : *found;
}

void Store::AddStoreDeliveredItem(ProductTray& tray) {
    storeDeliveredItems.push_back(tray);
}

void Store::RemoveStoreDeliveredItem(ProductTray& tray) {
    std::erase(storeDeliveredItems, Ref<ProductTray>(tray));
}

// A product goes into two lists: `placedItems` is what gets saved, `storeItemsList` is what can
// still be promised to a shopper.
void Store::OnAddItem(const Product& item) {
    Record().placedItems.push_back(item);
    storeItemsList.push_back(item);
    NotificationManager::instance->OnRemoveNotification(options.soldOutNotification, NotificationManager::kAll);
    UpdateGameProgressBar();
}

// `storeItemsList` is left alone, since products drawn for a wish list left it at that moment.
// `items` must not be the record's own `placedItems`, which shrinks inside the loop.
void Store::RemoveItemsFromStore(const ProductList& items) {
    for (const Product& item : items) {
        if (const Ref<StoreRack> rack = GetRack(item->rackId)) {
            rack->RemoveItemFromRack(*item);
        }
        std::erase(Record().placedItems, item);
        ReportContestItem(options.contestItemChallenge, item->catId, item->subCatId, item->itemId);
    }
    // Asked after the whole purchase is gone, so that one sale brings one notice at most.
    if (IsOutOfItems()) {
        Toast(options.soldOut);
        NotificationManager::instance->OnAddNotification(options.soldOutNotification, 1);
        UpdateGameProgressBar();
    }
}

void Store::SpawnNewCustomer() {
    if (!HasRoomForShopper()) {
        return;
    }
    const auto pos = std::ranges::find_if(
        posCounters, [](const PosCounters& each) { return each.isActive && each.counter->queue.FirstFree() >= 0; });
    if (pos == posCounters.end()) {
        spawningTimer = kRetryWhenQueuesAreFull;
        return;
    }
    // The wish list is drawn last, so that nothing is promised to a shopper who does not come.
    Shopper* shopper = storeItemsList.empty() ? nullptr : GetCustomer();
    if (!shopper) {
        spawningTimer = kRetryWithoutStockOrShopper;
        return;
    }
    shoppers.push_back(shopper);
    shopper->SpawnNewCustomer(*pos->counter, pos->counter->queue.FirstFree(), CreateCustomersWishList());
    spawningTimer = appproxCustomerSpawnDelay;
}

ProductList Store::CreateCustomersWishList() {
    const int wanted = Random::Range(1, Shopper::kLongestWishList + 1);
    ProductList wishList;
    while (int(wishList.size()) < wanted && !storeItemsList.empty()) {
        // The upper bound is exclusive, so the draw is a valid index. Erasing the product keeps it
        // from being promised twice, and a wish for five with three in stock ends with three.
        const auto drawn = storeItemsList.begin() + Random::Range(0, int(storeItemsList.size()));
        wishList.push_back(*drawn);
        storeItemsList.erase(drawn);
    }
    return wishList;
}

void Store::UpdateCustomersInWait(int change) {
    // With one customer waiting, a change of -2 gives 0 rather than -1.
    customersInWaiting = std::max(0, customersInWaiting + change);
    UIController::instance->UpdateBusinessAlertText(customersInWaiting, options.alert);
}

void Store::OnCustomerReachedToCounter() {
    ReportCount("CusCntr_", ++customerReachedAtCounter);
}

void Store::OnCustomerServed() {
    // The record's count goes into the save, while the store's own count is the one reported.
    Record().servedCustomerCount = AddClamped(Record().servedCustomerCount, 1);
    servedCustomerCount = AddClamped(servedCustomerCount, 1);
    ReportCount("CusSrvd_", servedCustomerCount);
}

void Store::ReturnCustomer(Shopper& shopper) {
    // Taken off the list before the object goes back to the pool, from where it may be handed out
    // again as another shopper.
    std::erase(shoppers, Ref<Shopper>(shopper));
    customersPool.Return(shopper.GetObject());
}
