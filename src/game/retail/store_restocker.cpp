/*
 * Carries delivered stock to the racks of one store, one claimed item at a time. LookForWork pairs
 * a loose tray or a box with a rack that has room for its whole contents, and TryToClaim marks
 * both as occupied. Serve then moves the work along: walk to the item, open it if it is a box,
 * carry the tray to the rack, and let the tray place its products itself. The two references are
 * the claim, so every way out of the job goes through RemoveAllRefrences.
 */
#include "game/retail/store_restocker.h"

#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/retail/product_tray.h"
#include "game/retail/store.h"
#include "game/retail/store_rack.h"
#include "game/staff/store_restocker_manager.h"

namespace {
constexpr float kReach = 3;
}

StoreRestocker::StoreRestocker(ObjectRelavance releatedBusiness) : releatedBusiness(releatedBusiness) {
    employeeName = "Store Restocker";
}

void StoreRestocker::RegisterWithWorkManager() {
    StoreRestockerManager::instance->DisableStoreRestockerAtWorkPlace(WorkPlaceIndex(), Kind());
}

void StoreRestocker::UnRegisterWithWorkManager() {
    RemoveAllRefrences();
    StoreRestockerManager::instance->EnableStoreRestockerAtWorkPlace(WorkPlaceIndex(), Kind());
    StoreRestockerManager::instance->CheckForStoreRestockerExpiredPanel(WorkPlaceIndex(), Kind());
}

void StoreRestocker::OnSuspension() {
    Employee::OnSuspension();
    // A suspended worker must not keep a tray and a rack occupied that another could use.
    RemoveAllRefrences();
}

void StoreRestocker::LookForWork() {
    const Store& store = *Store::Of(releatedBusiness);
    // Only a rack free to be filled can be claimed, and only with goods of its own category, so with no such rack
    // there is nothing to look at, and with all of one category no box of another.
    std::optional<CategoryName> category;
    bool isMixed = false;
    for (const Ref<StoreRack>& rack : store.storeRacks) {
        if (rack->CanStockerOccupyRack()) {
            // Free racks of categories A, A and B leave `category` at A and turn `isMixed` on with
            // the third. The flag then stays on, and the search below takes in all spawned boxes
            // instead of those of A.
            isMixed = isMixed || (category && *category != rack->placableCategory);
            category = category ? category : rack->placableCategory;
        }
    }
    if (!category) {
        return;
    }
    std::vector<TurnedAway> turnedAway;
    for (const Ref<ProductTray>& tray : store.storeDeliveredItems) {
        if (tray && TryToClaim(store, *tray, *tray, turnedAway)) {
            return;
        }
    }
    const BoxManager& boxes = *BoxManager::instance;
    for (const Ref<Box>& box : isMixed ? boxes.spawnedBoxes : boxes.BoxesOf(*category)) {
        if (box && TryToClaim(store, *box, *box, turnedAway)) {
            return;
        }
    }
}

bool StoreRestocker::TryToClaim(const Store& store, ItemPickandPlace& item, IStockerOccupyHandler& stock,
                                std::vector<TurnedAway>& turnedAway) {
    if (!stock.CanStockerOccupyObject()) {
        return false;
    }
    const ItemKey key{stock.GetObjectCategory(), stock.GetObjectSubCategory(), stock.GetObjectItemID()};
    std::optional<int> wanted;
    for (const Ref<StoreRack>& rack : store.storeRacks) {
        if (!rack->CanStockerOccupyRack()) {
            continue;
        }
        if (!wanted) {
            // Counted only once a free rack has turned up, and at least 1, so that stock reporting
            // no products still asks for a place.
            wanted = std::max(1, stock.GetObjectsCount());
            // After 12 of a product were turned away, 12 or 20 of it are refused without asking
            // the racks again, but 8 are still tried.
            const auto asFew = [&](const TurnedAway& other) { return other.key == key && other.count <= *wanted; };
            if (std::ranges::any_of(turnedAway, asFew)) {
                return false;
            }
        }
        // Nobody else fills a claimed rack, so the room counted here is still there on arrival.
        if (rack->HasRoomFor(key, *wanted)) {
            stock.OnStockerOccupyObject();
            rack->OnStockerOccupyRack();
            pickingItemRef = item;
            placingRackRef = rack;
            reStockerState = RestockerState::MovingToPickItem;
            ChangeEmployeeState(Employeestate::Serving);
            return true;
        }
    }
    // Without a free rack `wanted` stays empty and nothing is noted, since no rack was asked about
    // its room.
    if (wanted) {
        turnedAway.push_back({key, *wanted});
    }
    return false;
}

void StoreRestocker::Serve() {
    const Ref<ProductTray> tray = pickingItemRef.As<ProductTray>();
    // A tray that has stopped placing but still exists holds products that did not go on the rack.
    // Until then PlacingItems needs nothing from Serve, as the tray does the work.
    const bool hasLeftovers = reStockerState == RestockerState::PlacingItems && tray && !tray->IsPlacingProducts();
    if (!pickingItemRef || !placingRackRef || hasLeftovers) {
        RemoveAllRefrences();
        ChangeEmployeeState(Employeestate::MovingToWorkPlace);
    } else if (reStockerState == RestockerState::MovingToPickItem) {
        MoveToPickItem();
    } else if (reStockerState == RestockerState::MovingToRack) {
        MoveToRack();
    }
}

void StoreRestocker::MoveToPickItem() {
    const Vec3 place =
        pickingItemRef->IsActive() ? pickingItemRef->Position() : Store::Of(releatedBusiness)->stockPoint->Position();
    SetWorkerToWalking();
    // Being within 3 units counts as arrived even when the walk cannot finish: from 2.5 away the
    // item is picked up, from 4 the worker tries again on the next call.
    if (!WalkTo(place) && Length(Flat(place - Position())) > kReach) {
        return;
    }
    if (const Ref<Box> box = pickingItemRef.As<Box>()) {
        // From here on the reference holds what came out of the box, so the steps below act on
        // that, and MoveToRack can rely on finding a tray.
        pickingItemRef = box->OnRestockerOpenBox();
    }
    // Physics must neither pull the tray from the hand nor let it bump into things on the way.
    pickingItemRef->SetKinematic(true);
    pickingItemRef->SetOwnColliders(false);
    pickingItemRef->GetObject().SetParent(stockerItemPickingPoint);
    pickingItemRef->GetObject().PlaceAt(*stockerItemPickingPoint);
    reStockerState = RestockerState::MovingToRack;
}

void StoreRestocker::MoveToRack() {
    const Object& stand = placingRackRef->GetRackStandingPoint();
    const bool hasArrived = WalkTo(stand.Position());
    SetWorkerToPick();
    if (hasArrived) {
        TakePost(stand);
        reStockerState = RestockerState::PlacingItems;
        pickingItemRef.As<ProductTray>()->OnStartPlacingObject(*placingRackRef);
    }
}

void StoreRestocker::RemoveAllRefrences() {
    // Each member is emptied before its callback runs, so a call that leads back here finds
    // nothing left to release. With no claim held, only the state is reset.
    if (const Ref<IStockerOccupyHandler> stock = std::exchange(pickingItemRef, nullptr).As<IStockerOccupyHandler>()) {
        stock->OnStockerFreeObject();
    }
    if (const Ref<StoreRack> rack = std::exchange(placingRackRef, nullptr)) {
        rack->OnStockerFreeRack();
    }
    reStockerState = RestockerState::Waiting;
}
