/*
 * Defines the clothing store by handing its texts, events and staff type to the shared Store, then
 * adding what differs. Loading fills in a default name, restores the saved store and opens it if
 * it has been bought; a fresh unlock opens it too. Opening and new racks are reported as objective
 * tasks, and CatchUpCount answers for the same two tasks from the present state. Shoppers come
 * from a pool and walk back to where they appeared.
 */
#include "game/retail/cloth_store_manager.h"

#include "engine/math/random.h"
#include "game/progression/game_objective_manager.h"
#include "game/retail/shopper.h"
#include "game/retail/store_options.h"

namespace {

// Read by Store, which gets it in the constructor below.
constexpr StoreOptions kClothStore{
    .wording = {.levelRefusal = "Cloth Store Will Unlock At Level ",
                .unlocked = "Cloth Store Unlocked!",
                .unlockFirst = "Unlock Cloth Store First!",
                .tooEarlyEvent = "ClthStrUnlkBfLev",
                .noCashEvent = "NoCshClthStr",
                .expansion = kStoreExpansionWording},
    .cashier = EmployeeType::ApparelCashier,
    .alert = BusinessCustomerType::ClothStore,
    .name = "the clothing store",
    .purchaseFirst = "Purchase Cloth Store First!",
    .stockFirst = "Purchase Some Cloth Store Products First!",
    .counterLevelRefusal = "Cloth Store Counter Will Unlock At Level ",
    .counterUnlocked = "Cloth Store Cash Counter Unlocked!",
    .soldOut = "Cloth Store Item Finished. Order More Items!",
    .soldOutNotification = "CLSStockOut",
    .closedLine = "Clothing Store is Closed. Open the clothing store on the computer's home page.",
    .contestItemChallenge = "CT_3",
    .contestShopperChallenge = "CT_4",
    .eventPrefix = "ClthStore",
    .openedEvent = "ClothStoreOpened",
    .closedEvent = "ClothStoreClosed",
};

} // namespace

ClothStoreManager::ClothStoreManager() : Store(BusinessKind::ClothStore, kClothStore) {}

void ClothStoreManager::OnCreate() {
    Store::OnCreate();
    instance = this;
}

Routine ClothStoreManager::Load() {
    storeData.Load(this);
    if (storeData->clothStoreName.empty()) {
        storeData->clothStoreName = ClothStoreSavableData::kDefaultName;
    }
    // Has to finish before the purchase check that follows, which relies on the restored state.
    co_await RestoreStore();
    // Once bought, the store opens by itself at every start.
    if (IsPurchased()) {
        SetOpen(true);
    }
}

// Progress already made on a task, for the two tasks this store reports. A purchase counts as 1
// and its absence as 0, while an id unknown here gives no value at all, which is different from 0.
std::optional<int> ClothStoreManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "OpenClothStore") {
        return IsPurchased();
    }
    if (taskId == "CSRack") {
        return int(storeRacks.size());
    }
    return std::nullopt;
}

void ClothStoreManager::Open(bool open) {
    Store::Open(open);
    // Closing the store, or opening one that is not bought, does not count towards the task.
    if (open && IsPurchased()) {
        GameObjectiveManager::instance->OnPerformTask("OpenClothStore");
    }
}

void ClothStoreManager::OnUnlocked(bool paidCash) {
    Store::OnUnlocked(paidCash);
    SetOpen(true);
}

// The place is random but the shoppers take turns: with three templates the index runs 0, 1, 2 and
// back to 0. The caller gets a pointer to a pooled shopper.
Shopper* ClothStoreManager::GetCustomer() {
    const Object& start = *Random::Pick(customerSpawnPoints);
    Shopper& shopper = *customersPool.Take(spawnedCustomerIndex, start.GetPose()).Get<Shopper>();
    // Set on each take, because a pooled shopper may start somewhere else next time.
    shopper.customerFinishPoint = start.Position();
    spawnedCustomerIndex = (spawnedCustomerIndex + 1) % customersPool.TemplateCount();
    return &shopper;
}

void ClothStoreManager::ReportNewRack(const StoreRack&) {
    GameObjectiveManager::instance->OnPerformTask("CSRack");
}

std::vector<AreaProgressTask> ClothStoreManager::ProgressTasks() const {
    return {
        {"OrderRack", "Use Store to order racks and place them in Cloth Store", !storeRacks.empty()},
        {"OrderItems", "Use Store to order Clothes and place them in Racks", !IsOutOfItems()},
        {"ServeCustomer", "Serve Customers at Cloth Store", false},
    };
}
