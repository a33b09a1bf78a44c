// The proprietor in the two stores.

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/player/removable_pieces.h"
#include "game/player/surroundings.h"
#include "game/retail/cart_item.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/shopper.h"
#include "game/retail/store.h"
#include "game/retail/store_options.h"
#include "game/retail/store_rack.h"
#include "game/staff/employee_manager.h"
#include "support/errands.h"
#include "support/proprietor.h"

namespace {

// Kinds run from 0 to 5 in DeliveredGoods.
constexpr int kProductKinds = 6;
/// Snacks in the supermarket, trousers in the clothing store.
constexpr int kMainProduct = 1;
constexpr int kWellOff = 3000;
// Run adds racks of the main product up to this number, and only with more than kWellOff in cash.
constexpr size_t kLeastRacks = 3;
// Supply stops adding racks here for a kind that already has one, except in harbour.
constexpr size_t kEnoughRacks = 5;
constexpr int kShoppersAtOneGo = 3;
constexpr int kMostStepsToABill = 40;
// A place counts as taken when a rack stands nearer than this. Neighbouring places lie at least
// 2.5 apart, so a rack on one does not block the next; keep new places further apart than this
// value.
constexpr float kRackSpacing = 2.2f;
/// The back row first, while there is room to stand in front of it.
constexpr Vec3 kSupermarketPlaces[] = {{-7, 0, 7.5f}, {-4.5f, 0, 7.5f}, {-2, 0, 7.5f}, {4.5f, 0, 7.5f},
                                       {7, 0, 7.5f},  {1.5f, 0, 7.5f},  {5.5f, 0, 5},  {3, 0, 5},
                                       {-1.5f, 0, 5}, {-4.5f, 0, 5}};
constexpr Vec3 kClothStorePlaces[] = {{-2.5f, 0, 6.8f}, {0, 0, 6.8f}, {2.5f, 0, 6.8f}, {5, 0, 6.8f}, {-5, 0, 6.8f}};

bool IsSupermarket(const Store& store) {
    return store.kind == BusinessKind::SuperStore;
}

std::span<const Vec3> PlacesIn(const Store& store) {
    // The arrays differ in length and so in type. Naming the span on one side gives both branches
    // a common type.
    return IsSupermarket(store) ? std::span<const Vec3>(kSupermarketPlaces) : kClothStorePlaces;
}

CategoryName GoodsOf(const Store& store) {
    return IsSupermarket(store) ? CategoryName::Products : CategoryName::ClothStore;
}

const ItemData* BestProduct(const Store& store, int kind) {
    const std::vector<const ItemData*> products = OnSale(GoodsOf(store), kind);
    // The largest of an empty range is undefined, so a kind with nothing on sale gives null
    // instead.
    return products.empty() ? nullptr : std::ranges::max(products, {}, &ItemData::itemSellingPrice);
}

// The first rack that can take this many units and has no stocker at it, or null. Supply and
// ShelveDeliveries ask for a whole box, so a rack with room for 8 is passed over for a box of 12,
// while ShelveTray asks for a single unit.
Ref<StoreRack> RackWithRoom(const Store& store, ItemKey product, int units) {
    const auto rack = std::ranges::find_if(store.storeRacks, [&](const Ref<StoreRack>& each) {
        return each->RoomFor(product) >= units && !each->IsOccupiedByStocker();
    });
    return rack == store.storeRacks.end() ? nullptr : *rack;
}

// Lists each product once, however many boxes of it are in the inventory.
std::vector<const ItemData*> DeliveredGoods(const Store& store) {
    std::vector<const ItemData*> goods;
    for (int kind = 0; kind < kProductKinds; ++kind) {
        std::ranges::copy_if(OnSale(GoodsOf(store), kind), std::back_inserter(goods),
                             [](const ItemData* product) { return InInventory(product->Key()) > 0; });
    }
    return goods;
}

bool Sells(const ItemData& rack, int productKind) {
    // The details of a rack must hold a "sells" list, for it is read without a check.
    return std::ranges::count(rack.details.Find("sells")->Items(), productKind, &Value::AsInt) > 0;
}

} // namespace

// Does at most one errand a call and returns true if it did, so the order here is the order of
// importance: mess, opening, deliveries, racks, then new orders.
bool Proprietor::Run(Store& store) {
    if (!store.IsPurchased()) {
        return false;
    }
    for (const Ref<Object>& mess : {store.storeTrashContainer, store.storeDustContainer}) {
        if (const Ref<RemovablePiece> dirt = mess->GetInChildren<RemovablePiece>()) {
            player.WalkTo(dirt).Click().Wait(1);
            return true;
        }
    }
    // A store with nothing to sell stays closed until it has been stocked, and the switch is not
    // touched where there is a CruiseManager.
    if (!CruiseManager::instance && !store.IsBusinessOpend() && !store.IsOutOfItems()) {
        player.Tap(Key::Tab).Press("Computer/TabHome");
        player.Press(IsSupermarket(store) ? "SuperStoreSwitch" : "ClothStoreSwitch").Press("CloseComputer");
        return true;
    }
    const bool canGrow = Cash() > kWellOff && store.storeRacks.size() < kLeastRacks;
    // The first errand that succeeds ends the chain, so goods already paid for are shelved before
    // money goes on racks or boxes.
    return ShelveDeliveries(store) || (canGrow && AddRack(store, kMainProduct)) || Reorder(store);
}

bool Proprietor::AddRack(Store& store, int productKind) {
    const std::vector<const ItemData*> racks = OnSale(CategoryName::Racks, IsSupermarket(store) ? 0 : 2);
    const auto rack = std::ranges::find_if(racks, [=](const ItemData* each) { return Sells(*each, productKind); });
    // The end is ruled out before the iterator is followed. The first star gives the pointer in
    // the list, the second the item.
    return store.IsPurchased() && rack != racks.end() && Fetch(**rack);
}

/// Sees to it that a box of this kind comes, and that a rack has room for it.
bool Proprietor::Supply(Store& store, int productKind) {
    const ItemData* product = BestProduct(store, productKind);
    if (!product) {
        return false;
    }
    if (RackWithRoom(store, product->Key(), product->itemquantity)) {
        // With a box already in the inventory nothing more is ordered, since ShelveDeliveries can
        // put that one away.
        return InInventory(product->Key()) == 0 && OrderBoxes({product->Key()});
    }
    // Asks whether a rack takes this kind at all, full or not.
    const bool hasRack = std::ranges::any_of(store.storeRacks, [&](const Ref<StoreRack>& rack) {
        return rack->CanStockerPlaceItem(GoodsOf(store), productKind);
    });
    // In harbour nothing sells, so no shelf will come free by waiting.
    const bool isInHarbour = CruiseManager::instance && !CruiseManager::IsOnVoyage();
    // In harbour the supermarket, with 10 places, may have 9 racks. The clothing store has 5
    // places, and the larger of 5 and 4 keeps its limit at 5.
    const size_t mostRacks = isInHarbour ? std::max(kEnoughRacks, PlacesIn(store).size() - 1) : kEnoughRacks;
    // A kind that no rack takes gets one whatever the limit.
    return (!hasRack || store.storeRacks.size() < mostRacks) && AddRack(store, productKind);
}

bool Proprietor::ShelveDeliveries(Store& store) {
    // Only the supermarket leaves its deliveries to a restocker; in the clothing store the player
    // goes on shelving.
    if (IsSupermarket(store) && EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::StoreRestocker)) {
        return false;
    }
    // Stops at the first product whose errand starts, so one call makes one trip. The rack is
    // checked first, lest the player fetch a box that fits nowhere.
    return std::ranges::any_of(DeliveredGoods(store), [&](const ItemData* product) {
        return RackWithRoom(store, product->Key(), product->itemquantity) && Fetch(*product);
    });
}

/// A box for each empty shelf, once the last order has been put away or the store has sold out.
bool Proprietor::Reorder(Store& store) {
    if (!DeliveredGoods(store).empty() && !store.IsOutOfItems()) {
        return false;
    }
    std::vector<ItemKey> boxes;
    for (const Ref<StoreRack>& rack : store.storeRacks) {
        const std::vector<int>& kinds = rack->placableSubCatIds;
        for (const Ref<StoreRackShelf>& shelf : rack->shelves) {
            // Shelves take the rack's kinds in turn: with kinds 1 and 4, shelves 0 to 3 get 1, 4,
            // 1, 4. A rack with shelves must have at least one kind, or the remainder divides by
            // zero.
            const ItemData* product = BestProduct(store, kinds[shelf->shelfIndex % kinds.size()]);
            // The inventory does not change during the loop, so two empty shelves of one kind add
            // two boxes of the same product.
            if (product && !shelf->FirstProduct() && InInventory(product->Key()) == 0) {
                boxes.push_back(product->Key());
            }
        }
    }
    return OrderBoxes(boxes);
}

void Proprietor::PlaceRack(Store& store) {
    for (const Vec3& place : PlacesIn(store)) {
        const auto isThere = [&](const Ref<StoreRack>& rack) {
            // Places are in the store's own space and racks are compared in the world, so the
            // place is converted first. PutDown takes it unconverted, with the store's name.
            return Distance(rack->Position(), store.GetObject().ToWorld(place)) < kRackSpacing;
        };
        if (std::ranges::none_of(store.storeRacks, isThere)) {
            PutDown(player, store.GetObject().name, place);
            return;
        }
    }
    player.Fail("has no place for another rack");
}

void Proprietor::ShelveTray(Store& store, ItemKey product) {
    // One free unit is enough here, as the goods are already in hand and may be spread over
    // several racks.
    if (const Ref<StoreRack> rack = RackWithRoom(store, product, 1)) {
        const Object& stand = rack->GetRackStandingPoint();
        // From a step back, no shelf hides another.
        player.TryWalkTo(stand.Position() - stand.Forward());
        // A restocker may have filled it on the way.
        if (const Ref<StoreRackShelf> shelf = rack->ShelfFor(product)) {
            player.WalkTo(shelf, 3).Click().Wait(0.3f);
            // Filling goes on after the click, and walking off waits until the rack reports that
            // it is done.
            player.Eventually([rack] { return !rack->isFillingRack; });
            player.Wait(0.5f);
        }
    } else {
        player.Tap(Key::Q);
    }
}

bool Proprietor::Serve(Store& store) {
    // The index is both the counter's number and the work place under which its cashier is looked
    // up.
    for (int id = 0; id < std::ssize(store.posCounters); ++id) {
        CheckoutCounter& counter = store.Counter(id);
        if (counter.CustomerAtCounter() &&
            !EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(store.options.cashier, id)) {
            player.WalkTo(counter.GetObject().Find("Stand")).Click().Wait(1.5f);
            // Checked again before each shopper, because a panel may have come up or the player
            // may have left the counter during the last bill.
            for (int served = 0; served < kShoppersAtOneGo && counter.IsPlayerAtCounter() &&
                                 counter.CustomerAtCounter() && !IsPoppedUp();
                 ++served) {
                RingUp(counter);
                // Gives the next shopper time to step up; if nobody does, the loop ends.
                player.Eventually([&] { return bool(counter.CustomerAtCounter()); }, 4);
            }
            // A shopper who came up meanwhile is paying, and the counter is left once that is done.
            if (player.CanPress("LeaveCounter")) {
                player.Press("LeaveCounter").Wait(1);
            }
            // One counter a call, even if no bill was finished there.
            return true;
        }
    }
    return false;
}

// Takes one step at a time and looks afresh at what the counter wants, until this shopper is gone,
// a panel comes up or 40 steps are used.
void Proprietor::RingUp(CheckoutCounter& counter) {
    const Ref<Shopper> shopper = counter.CustomerAtCounter();
    // A panel that comes up holds the game, and is closed before the bill goes on.
    for (int step = 0; step < kMostStepsToABill && counter.CustomerAtCounter() == shopper && !IsPoppedUp(); ++step) {
        // Fetched anew each step, since the expected button changes as the bill goes on.
        const Ref<Object> key = counter.GetExpectedButtonToInteract();
        if (const Ref<CartItem> item = counter.NextItemToScan()) {
            player.ClickOn(item).Wait(0.7f);
        } else if (shopper->paymentCard->IsActive() || shopper->paymentCash->IsActive()) {
            // The card is taken if both are showing.
            player.ClickOn(shopper->paymentCard->IsActive() ? shopper->paymentCard : shopper->paymentCash).Wait(0.5f);
        } else if (key && key->IsActiveInScene()) {
            player.Press(key);
        } else {
            // Nothing can be pressed yet, as between two stages of the bill. Such waits use up
            // steps too, so a counter that never moves on holds the player for 40 * 0.3 = 12 at
            // most.
            player.Wait(0.3f);
        }
    }
}
