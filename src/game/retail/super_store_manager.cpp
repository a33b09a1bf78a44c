/*
 * Runs the supermarket on top of the shared Store: its save, its name, its shoppers and its part
 * in the tutorial and objectives. Shoppers are guests on loan: GetCustomer takes a figure from the
 * pool for a guest, and ReturnCustomer gives both back. Most overrides let Store do its work first
 * and then report the outcome to the tutorial or the objectives. Progress is read from the saved
 * record and the list of racks, so the task list and the catch-up check can be worked out at any
 * time.
 */
#include "game/retail/super_store_manager.h"

#include "game/business/culling.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/goods/box_manager.h"
#include "game/goods/item_query.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/room.h"
#include "game/player/items_saving_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/cart_item.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/serving_lesson.h"
#include "game/retail/store_options.h"
#include "game/retail/store_rack.h"
#include "game/retail/super_store_customer.h"

namespace {

// Store takes its messages, event names and employee type from here, so the shared code needs no
// case for the supermarket.
constexpr StoreOptions kSupermarket{
    .wording = {.levelRefusal = "Super Market Will Unlock At Level ",
                .unlocked = "Super Store Unlocked!",
                .unlockFirst = "Unlock Super Store First!",
                .tooEarlyEvent = "SpStrUnlkBfLev",
                .noCashEvent = "NoCshSpStr",
                .expansion = kStoreExpansionWording},
    .cashier = EmployeeType::Cashier,
    .alert = BusinessCustomerType::SuperStore,
    .name = "the supermarket",
    .purchaseFirst = "Purchase Super Store First!",
    .stockFirst = "Purchase Some Store Products First!",
    .counterLevelRefusal = "Super Market Counter Will Unlock At Level ",
    .counterUnlocked = "Super Market Cash Counter Unlocked!",
    .soldOut = "Super Store Item Finished. Order More Items!",
    .soldOutNotification = "SPSStockOut",
    .closedLine = "Supermarket is Closed. Open the supermarket on the computer's home page.",
    .eventPrefix = "Store",
    .openedEvent = "StoreOpened",
    .closedEvent = "StoreClosed",
};

/// The board of a store that the player has not named.
constexpr std::string_view kBoardName = "SUPERMARKET";

/// From further away a shelf shows one filler model in place of its products.
constexpr float kRealProductsDistance = Culling::kDefaultDisableDistance / 1.5f;

} // namespace

SuperStoreManager::SuperStoreManager() : Store(BusinessKind::SuperStore, kSupermarket) {}

void SuperStoreManager::OnCreate() {
    Store::OnCreate();
    instance = this;
}

void SuperStoreManager::OnUpdate() {
    Store::OnUpdate();
    // The serving lesson is told on each update whether there is a shopper to be led to, but not
    // before the game has started.
    if (gameStarted) {
        ServingLesson::LeadToAShopper(!shoppers.empty());
    }
}

Routine SuperStoreManager::Load() {
    storeData.Load(this);
    // The flag is raised even when there is nothing to reprice, so the cut happens once. A product
    // saved at 10 becomes 8; without the flag the next load would make it 6.4. A new store starts
    // with the flag down too, but has no products to change.
    if (!std::exchange(storeData->storeItemPriceRevised, true)) {
        // Old saves were priced before the shelves took a fifth off; what loading leaves out keeps its price.
        for (const Product& product : storeData->placedItems) {
            if (product && product->IsShelved()) {
                product->sellingPrice = ShelfPrice(product->sellingPrice);
            }
        }
    }
    const std::string name = storeData->superStoreName;
    // Set before the routine first waits, so that the boards carry the right name while the store
    // is restored. An empty name falls back to the default.
    UpdateStoreName(name.empty() ? SuperStoreSavableData::kDefaultName : name);
    co_await RestoreStore();
}

void SuperStoreManager::UpdateStoreName(std::string name) {
    // A store that the player never named reads on its board as every screen names it; the name kept stays the one
    // that saves have always held.
    storeData->superStoreName = std::move(name);
    for (const Ref<Text>& board : superStoreNameTxts) {
        Localize(board, ShownName());
    }
}

// The view may point into the record's own string, so it must not be kept across a change of name.
std::string_view SuperStoreManager::ShownName() const {
    const std::string& name = storeData->superStoreName;
    return name == SuperStoreSavableData::kDefaultName ? kBoardName : std::string_view(name);
}

bool SuperStoreManager::MayPurchase() {
    if (!IsTutorialDone("Room_2")) {
        Toast("Follow Tutorial Instructions!");
        return false;
    }
    return true;
}

void SuperStoreManager::OnUnlocked(bool paidCash) {
    Store::OnUnlocked(paidCash);
    // The ship's first lesson has the store bought at sea, and its first shoppers come at once.
    if (Businesses::IsVoyageUnderWay()) {
        SetOpen(true);
    }
    GameTutorialManager::instance->OnSubTaskComplete("Store_Purchase", "SS_Purchase", "SuperStore");
}

// The counters' level is set last, so nothing done by the two base calls can replace it.
// CashCounterUnlockCollider reads this level when it states its terms.
void SuperStoreManager::ApplyPriceTestToParts() {
    Business::ApplyPriceTestToParts();
    Store::ApplyPriceTestToParts();
    for (PosCounters& pos : posCounters) {
        pos.requiredLevelToUnlock = 1;
    }
}

void SuperStoreManager::Open(bool open) {
    Store::Open(open);
    // Closing the store, or opening one that is not purchased, does not count towards the
    // objective.
    if (open && IsPurchased()) {
        GameObjectiveManager::instance->OnPerformTask("OpenSeperStore");
    }
}

// The yes or no turns into a count: 1 when the task is already done, 0 when it is not. An empty
// result means that the task is not one of the supermarket's.
std::optional<int> SuperStoreManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "OpenSeperStore") {
        return IsPurchased();
    }
    if (taskId == "UnlckCshCuntr") {
        return IsAllCashCountersUnlocked();
    }
    if (taskId == "SSExpand") {
        return IsAllExpansionsPurchased();
    }
    return std::nullopt;
}

void SuperStoreManager::OnVoyageEnds() {
    SetOpen(false);
    // Runs over a copy, since ReturnCustomer erases from `shoppers` and would upset a loop over
    // the list itself.
    for (const Ref<Shopper>& shopper : std::vector(shoppers)) {
        shopper.As<SuperStoreCustomer>()->GoHome();
    }
    // Lets the first shopper to reach a counter on the next voyage be announced again.
    firstCustomerAnnouncementPlayed = false;
}

bool SuperStoreManager::HasRoomForShopper() const {
    // In harbour shoppers pay and leave at once, and would take the stock that the serving lesson needs.
    if (CruiseManager::IsVoyageTimeOver() && !IsTutorialDone("SuperStoreServe")) {
        return false;
    }
    // With a limit of 10, the tenth shopper may still come and the eleventh may not.
    return int(shoppers.size()) < CustomerManager::instance->totalCustomersSpawnedLimit;
}

Shopper* SuperStoreManager::GetCustomer() {
    const Ref<CustomerMovement> guest = CustomerManager::instance->GetCustomerToLend();
    // Checked before a figure leaves the pool, so giving up here leaves nothing to undo. The room
    // is needed further down for the spot where the shopper ends up.
    if (!guest || !guest->assignedRoom) {
        return nullptr;
    }
    // The shopper starts where the guest is, unless one of the `snacksPersons` is showing. Then
    // that figure is hidden and the shopper takes its place, so it seems to get up and walk; each
    // new shopper uses up one figure.
    Pose start = guest->GetObject().GetPose();
    if (const auto waiting = std::ranges::find_if(snacksPersons, [](auto& figure) { return figure->IsActive(); });
        waiting != snacksPersons.end()) {
        start = (*waiting)->GetPose();
        (*waiting)->SetActive(false);
    }
    auto& shopper =
        *customersPool.Take(customersPool.IndexOf(guest->GetObject().name), start).Get<SuperStoreCustomer>();
    shopper.linkedCustomer = guest;
    // The same guest, gone shopping.
    shopper.customerName = guest->customerName;
    shopper.customerFinishPoint = guest->assignedRoom->roomProperties.shoppingCustomersStandPoint->Position();
    // The guest is lent last, when the shopper has its link, name and finish point.
    guest->LendToShop(shopper);
    return &shopper;
}

// The cast relies on the shoppers here being the SuperStoreCustomer figures that GetCustomer hands
// out. The link is cleared as it is read, so that a figure waiting in the pool does not hold on to
// its last guest.
void SuperStoreManager::ReturnCustomer(Shopper& shopper) {
    Store::ReturnCustomer(shopper);
    const Ref<CustomerMovement> guest =
        std::exchange(static_cast<SuperStoreCustomer&>(shopper).linkedCustomer, nullptr);
    if (guest) {
        guest->ReturnFromShop();
    }
}

void SuperStoreManager::EnableSnackPerson(bool isEnable) {
    for (const Ref<Object>& figure : snacksPersons) {
        figure->SetActive(isEnable);
    }
}

void SuperStoreManager::ReportNewRack(const StoreRack& rack) {
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    objectives.OnPerformTask("SSRack");
    // One rack can count for several objectives: a rack of subcategory 0 reports "SSRack" and
    // "SSRack_0", and also "SSRack_Fruit" if its item is among the fruit racks.
    objectives.OnPerformTask(fmt::format("SSRack_{}", rack.SubCatId));
    if (rack.SubCatId == 0 && std::ranges::count(fruitRackIds, rack.itemId) > 0) {
        objectives.OnPerformTask("SSRack_Fruit");
    }
}

bool SuperStoreManager::IsTrashCleared() const {
    // The number of children stands for the whole amount of trash, so pieces must stay in the
    // container when they are picked up. A count above it still passes, and an empty container is
    // cleared from the start.
    return storeData->trashPickedCounter >= storeTrashContainer->ChildCount();
}

bool SuperStoreManager::IsDustCleared() const {
    return storeData->dustRemovedCounter >= storeDustContainer->ChildCount();
}

void SuperStoreManager::OnTrashRemoved(int areaId) {
    // The base call comes first, so that the check below is made after this piece has been dealt
    // with.
    Store::OnTrashRemoved(areaId);
    if (IsTrashCleared()) {
        GameTutorialManager::instance->OnSubTaskComplete("Store_Trash", "SS_Trash", "SuperStore");
    }
}

void SuperStoreManager::OnDustRemoved(int areaId) {
    Store::OnDustRemoved(areaId);
    if (IsDustCleared()) {
        GameTutorialManager::instance->OnSubTaskComplete("Store_Dust", "SS_Dust", "SuperStore");
    }
}

std::vector<AreaProgressTask> SuperStoreManager::ProgressTasks() const {
    const auto tally = [](int done, const Object& pieces) {
        // A saved count of 12 for 10 pieces reads "10/10", not "12/10".
        return fmt::format("{}/{}", std::min(done, pieces.ChildCount()), pieces.ChildCount());
    };
    return {
        {"DustBin", "Dispose of Trash in Dustbin " + tally(storeData->trashPickedCounter, *storeTrashContainer),
         IsTrashCleared()},
        {"DustBrush", "Clean Dust with Mop " + tally(storeData->dustRemovedCounter, *storeDustContainer),
         IsDustCleared()},
        {"OrderRack", "Use Store to order racks and place them in Supermarket", !storeRacks.empty()},
        {"OrderItems", "Use Store to order products and place them in Racks", !IsOutOfItems()},
        // Once done, the line says what is so, rather than what to do.
        {"OpenStore", IsBusinessOpend() ? "Supermarket is Open" : "Open Superstore from Store", IsBusinessOpend()},
        {"ServeCustomer", "Serve Customers at Superstore", false},
    };
}

void SuperStoreManager::CullInterior() {
    Store::CullInterior();
    const auto isSeen = [this](Vec3 point) {
        // With the camera view on, everything counts as seen. Otherwise a point must be both in
        // range and in the direction faced.
        return Culling::IsCameraViewOn() || (Culling::IsInRange(point) && Culling::IsFacing(point, IsPlayerAround()));
    };
    // The order of `posCounters` matters here: a counter without meshes placed ahead of others
    // would leave the detail of those behind it in its last state.
    for (const PosCounters& pos : posCounters) {
        // The counters with detail to hide come first; one without ends them.
        if (pos.counterMeshes.empty()) {
            break;
        }
        for (const Ref<Object>& detail : pos.counterMeshes) {
            // The counter where the player stands keeps its detail whichever way they look.
            detail->SetActive(pos.counter->IsPlayerAtCounter() || isSeen(pos.counter->Position()));
        }
    }
    for (const Ref<StoreRack>& rack : storeRacks) {
        using Detail = StoreRack::Detail;
        // Within this distance a rack shows its real products, even behind the player's back.
        // Further off it shows fillers while seen and nothing otherwise.
        const bool isNear = Culling::DistanceToPlayer(rack->Position()) <= kRealProductsDistance;
        // A rack within reach is never culled: the player turns faster than this check runs.
        rack->ShowDetail(isNear ? Detail::Products : isSeen(rack->Position()) ? Detail::Fillers : Detail::None);
    }
}

// Fewer than three ids make no query, so nothing matches. Finding a rack also switches its outline
// on, so this is more than a lookup.
Ref<Object> SuperStoreManager::GetRackById(const std::vector<std::string>& ids) const {
    const std::optional<ItemQuery> query = ids.size() > 2 ? ItemQuery::Parse(ids) : std::nullopt;
    for (const Ref<StoreRack>& rack : storeRacks) {
        if (query && query->Matches({rack->mainCat, rack->SubCatId, rack->itemId})) {
            ShowOutline(rack->GetObject(), true);
            return rack->GetObject();
        }
    }
    return nullptr;
}

// An unknown counter is logged and gives null; a known counter with nothing left to scan gives
// null without a message.
Ref<Object> SuperStoreManager::GetCounterCustomerItem(int counterId) const {
    if (counterId < 0 || counterId >= int(posCounters.size())) {
        Log::Error("Invalid Counter ID");
        return nullptr;
    }
    const Ref<CartItem> item = Counter(counterId).NextItemToScan();
    return item ? &item->GetObject() : nullptr;
}

Ref<Object> SuperStoreManager::GetExpectedBtnToInteract(int counterIndex) const {
    // The index goes straight to Counter, so the caller must pass one that exists.
    return Counter(counterIndex).GetExpectedButtonToInteract();
}

// Catches the tutorial up with what the player has already done, by marking each finished step.
// `completeIf` hands its condition back, so that later steps can build on it.
void SuperStoreManager::CheckSuperStoreCompletedTasks(const std::string& areaId) const {
    const auto completeIf = [&areaId](bool done, std::string_view taskId) {
        if (done) {
            GameTutorialManager::instance->SetSubTaskToComplete(areaId, taskId);
            GameTutorialManager::instance->SetAreaTutorialToShow(areaId);
        }
        return done;
    };
    // Products on the shelves mean that the steps before are over, so one call settles the area
    // and the single steps are skipped.
    if (completeIf(!IsOutOfItems(), {})) {
        return;
    }
    completeIf(IsPurchased(), "Store_Purchase");
    completeIf(IsTrashCleared(), "Store_Trash");
    completeIf(IsDustCleared(), "Store_Dust");

    const std::vector<std::string> rack{"Racks", "0", "9"};
    const std::vector<std::string> products{"Products", "1", "0"};
    const auto isUnpacked = [](const auto& ids) { return bool(ItemsSavingManager::instance->GetItemById(ids)); };
    const auto isBoxed = [](const auto& ids) { return bool(BoxManager::instance->GetBoxById(ids, true)); };
    // A rack counts as obtained when it is placed, unpacked or still in its box, but only the
    // first two complete the unpacking step. The box is looked for only if neither holds.
    const bool hasRack = completeIf(!storeRacks.empty() || isUnpacked(rack), "Store_Box_Racks_0_9") || isBoxed(rack);
    completeIf(!storeRacks.empty(), "Store_ItemPlace_Racks_0_9");
    const bool hasProducts = completeIf(isUnpacked(products), "Store_Box_Products_1_0") || isBoxed(products);
    // Ordering and delivery are finished only when both goods have arrived. With the rack still
    // boxed and the products unpacked, both steps complete although the rack's own unpacking step
    // stays open.
    completeIf(hasRack && hasProducts, "Store_ItemOrder");
    completeIf(hasRack && hasProducts, "Store_DeliveryWait");
}
