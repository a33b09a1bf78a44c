/*
 * Splits orders into truckloads, times the first one and sends out its truck. The saved list
 * placedDeliveries is a queue whose front is the current trip, and one trip is handled at a time.
 * isDeliveryTruckInQueue is set from the start of the countdown until the truck arrives, and
 * isRouteOccupied from its spawning until it is ready to leave. CheckForNextDelivery starts a
 * countdown when both are clear, and OnUpdate spawns the truck. The truck reports back through
 * OnTruckReached, RemovePlacedDelivery and OnEndDelivery, then asks for the next trip.
 */
#include "game/goods/delivery_truck_manager.h"

#include "engine/math/random.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/goods/delivery_truck.h"
#include "game/goods/delivery_truck_ui_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {
/// A map's first deliveries come quickly, and so does the first one after the game has been started.
constexpr int kQuickDeliveries = 2;
constexpr float kQuickWait = 5;
constexpr float kWaitAfterLoading = 15;
constexpr int kShortestWait = 45;
constexpr int kLongestWait = 180;

constexpr int kSkippedSpeed = 5;
constexpr int kTutorialSkipPrice = 2;
constexpr int kSecondsPerPriceStep = 30;
constexpr int kMostPriceSteps = 6;
constexpr float kTooLateToSkip = 5;
} // namespace

void DeliveryTruckManager::OnCreate() {
    instance = this;
}

Routine DeliveryTruckManager::InitializeDeliveryTruckData() {
    truckData.Load(this);
    co_await NextFrame();
    if (truckData->placedDeliveries.empty()) {
        co_return;
    }
    const PlacedDelivery head = truckData->placedDeliveries.front();
    // A trip that has arrived but is still listed goes straight to the bay, without a countdown.
    if (head.deliveryReached) {
        SpawnDeliveryTruck(true);
        co_return;
    }
    // The time already waited is not restored; the countdown starts over.
    EnableTruckDeliveryTimer();
    if (head.fastDelivery) {
        // The skip was granted before the restart, so it is applied again at no charge. It has to
        // follow the timer's start, which resets the speed and sets the flag that OnFastDelivery
        // checks.
        OnFastDelivery();
    }
}

// Negative ids mean a room collection, and an id beyond the list falls back to truck 0.
const DeliveryTrucks& DeliveryTruckManager::TruckOf(int deliveryTruckId) const {
    if (deliveryTruckId < 0) {
        return collectionDeliveryTruck;
    }
    return availabeDeliveryTruck[deliveryTruckId < int(availabeDeliveryTruck.size()) ? deliveryTruckId : 0];
}

void DeliveryTruckManager::PlaceDelivery(const std::vector<BoxDataToSpawn>& items) {
    // A negative active id is raised to 0, or the trip would be read as a room collection.
    QueueTrips(items, std::max(0, truckData->activeTruckId), truckData->autoDeliveryUnloading);
}

void DeliveryTruckManager::PlaceRoomCollectionDelivery(const std::vector<BoxDataToSpawn>& items, int roomCollectionId) {
    // The id is stored as it comes, so it must already have the form -(collection index + 1).
    QueueTrips(items, roomCollectionId, true);
}

void DeliveryTruckManager::QueueTrips(const std::vector<BoxDataToSpawn>& items, int deliveryTruckId,
                                      bool autoUnloading) {
    std::vector<PlacedDelivery>& trips = truckData->placedDeliveries;
    int loaded = 0;
    for (const auto& [item, count] : items) {
        for (int i = 0; i < count; ++i) {
            // Begins a new trip whenever the last one is full: 10 units with a capacity of 4 make
            // trips of 4, 4 and 2. Counting starts at 0 for each order, so it never fills up an
            // older trip. The capacity must not be 0.
            if (loaded++ % TruckOf(deliveryTruckId).deliveryTruckCapacity == 0) {
                trips.push_back({.deliveryTruckId = deliveryTruckId, .autoUnloadingDelivery = autoUnloading});
            }
            // Each unit gets a line of its own, so that RemovePlacedDeliveryItem can take out a
            // single box.
            trips.back().deliveryItems.push_back({int(item->mainCatID), item->subCatID, item->itemID});
        }
    }
    CheckForNextDelivery();
}

void DeliveryTruckManager::CheckForNextDelivery() {
    if (!isDeliveryTruckInQueue && !isRouteOccupied && !truckData->placedDeliveries.empty()) {
        EnableTruckDeliveryTimer();
        // Comes after the timer's start, which would otherwise undo the skip.
        CheckForAvailableFastDeliveries();
    }
}

void DeliveryTruckManager::EnableTruckDeliveryTimer() {
    isDeliveryTruckInQueue = true;
    deliveryTimer = 0;
    truckSpeedMultiplier = 1;
    // Counts finished deliveries, so the first two of a map wait 5 seconds, even right after
    // loading.
    if (truckData->deliveryCount < kQuickDeliveries) {
        deliveryTruckSpawnTime = kQuickWait;
    } else if (truckSpawnCount == 0) {
        deliveryTruckSpawnTime = kWaitAfterLoading;
    } else {
        deliveryTruckSpawnTime = float(Random::Range(kShortestWait, kLongestWait + 1));
    }
    const bool isTutorialOrder = truckData->deliveryCount == 0 && !IsTutorialDone("Room_1_Item");
    deliveryTruckBlitzCount = isTutorialOrder ? kTutorialSkipPrice : GetBlitzCount(deliveryTruckSpawnTime);

    DeliveryTruckUIManager::Instance->deliveryCountPanel->SetActive(true);
    DeliveryTruckUIManager::Instance->UpdateFastDeliveryBtns(true);
    ShowCountdown();
}

// The price grows by one BlitzAmountForSkip for each full 30 seconds: 100 seconds give 3 steps and
// so 4 times the amount. From 180 seconds on it stays at 7 times, and below 30 it is the amount
// itself.
int DeliveryTruckManager::GetBlitzCount(float seconds) const {
    const int steps = std::clamp(int(seconds) / kSecondsPerPriceStep, 0, kMostPriceSteps);
    return DeliveryTruckUIManager::Instance->BlitzAmountForSkip * (steps + 1);
}

void DeliveryTruckManager::OnUpdate() {
    if (!isDeliveryTruckInQueue || !GameController::instance->gameStarted) {
        return;
    }
    deliveryTimer += Time::Delta();
    ShowCountdown();
    const float secondsLeft = deliveryTruckSpawnTime - deliveryTimer;
    // The truck sets out while the countdown still runs, once less is left than its
    // remainingDeliveryTime, so that the drive fits into the wait.
    if (secondsLeft >= TruckOf(truckData->placedDeliveries.front().deliveryTruckId).remainingDeliveryTime) {
        return;
    }
    // The countdown goes on while the truck is on the road, and this test keeps a second one from
    // being spawned.
    if (!isRouteOccupied) {
        SpawnDeliveryTruck(false);
    }
    if (truckData->deliveryCount >= kQuickDeliveries) {
        // From the third delivery on, the skip is withdrawn when 5 seconds or less are left.
        DeliveryTruckUIManager::Instance->UpdateFastDeliveryBtns(secondsLeft > kTooLateToSkip);
    }
}

void DeliveryTruckManager::ShowCountdown() {
    DeliveryTruckUIManager& counter = *DeliveryTruckUIManager::Instance;
    // There must be a trip in the list; the callers run while one is being timed.
    if (truckData->placedDeliveries.front().fastDelivery) {
        counter.UpdateDeliveryTimer("Arriving!");
        return;
    }
    // The timer may run past its end while the truck is still driving, so the display stops at 0.
    const float secondsLeft = std::max(0.0f, std::ceil(deliveryTruckSpawnTime - deliveryTimer));
    // Only from the fourth delivery on does the price fall as the time runs out.
    if (truckData->deliveryCount > kQuickDeliveries) {
        deliveryTruckBlitzCount = GetBlitzCount(secondsLeft);
    }
    counter.UpdateDeliveryTimer(secondsLeft);
    counter.UpdateBlitzCounter(deliveryTruckBlitzCount);
}

void DeliveryTruckManager::SpawnDeliveryTruck(bool instantSpawn) {
    // The trip stays in the list; the truck removes it when its boxes are saved or have been
    // taken.
    const PlacedDelivery& trip = truckData->placedDeliveries.front();
    ++truckSpawnCount;
    isRouteOccupied = true;
    currentActiveTruck = TruckOf(trip.deliveryTruckId).deliveryTruckPrefab.Spawn(GetObject()).Get<DeliveryTruck>();
    // Carries over a skip that was made before the truck existed.
    currentActiveTruck->speedMultiplier = float(truckSpeedMultiplier);
    currentActiveTruck->OnSpwanDeliveryTruck(trip, instantSpawn);
}

void DeliveryTruckManager::OnFastDelivery() {
    // Once the truck has arrived there is nothing left to speed up. This also covers a video that
    // ends after the arrival.
    if (!isDeliveryTruckInQueue) {
        return;
    }
    truckSpeedMultiplier = kSkippedSpeed;
    // Uses up the countdown, so OnUpdate soon sends the truck out. One that is already driving
    // gets its speed raised in the lines below.
    deliveryTimer = deliveryTruckSpawnTime;
    // Kept in the save, so that the skip outlasts a restart.
    truckData->placedDeliveries.front().fastDelivery = true;
    if (currentActiveTruck) {
        currentActiveTruck->speedMultiplier = kSkippedSpeed;
    }
    DeliveryTruckUIManager::Instance->UpdateFastDeliveryBtns(false);
}

void DeliveryTruckManager::OnRVBtnPressed() {
    PlayClick();
    GameManager::CallFireBase("DelTruck_RV", "DelTruck_Rv");
    const auto skip = [this] {
        GameManager::CallFireBase("successRVAd_DelTruck", "successRVAd");
        OnFastDelivery();
    };
    const auto refuse = [](const std::string&) {
        GameManager::CallFireBase("failRVAd_DelTruck", "failRVAd");
        Toast("Ad not Available!");
    };
    WatchVideo(this, skip, {.needsConnection = false, .onFailure = refuse});
}

void DeliveryTruckManager::OnBlitzBtnPressed() {
    PlayClick();
    // The price is the one last shown by ShowCountdown. Without enough blitz nothing is spent and
    // the trip goes on as before.
    if (GameController::instance->gameData.playerBlitz < deliveryTruckBlitzCount) {
        GameManager::CallFireBase("NoBlitz_", "skipForDevTime");
        UIController::instance->EnableNotEnoughBlitzPanel();
        return;
    }
    ChangeBlitz(-deliveryTruckBlitzCount);
    OnFastDelivery();
}

// Free fast deliveries are used without asking, one for each countdown begun here. Restoring a
// saved trip does not come this way, so a restart uses up none.
void DeliveryTruckManager::CheckForAvailableFastDeliveries() {
    if (GameController::instance->GetRemainingFastDeliveries() > 0) {
        OnFastDelivery();
        GameController::instance->UpdateFastDeliveriesCount(-1);
    }
}

void DeliveryTruckManager::OnTruckReached() {
    isDeliveryTruckInQueue = false;
    truckData->placedDeliveries.front().deliveryReached = true;
    DeliveryTruckUIManager::Instance->deliveryCountPanel->SetActive(false);
}

void DeliveryTruckManager::RemovePlacedDelivery() {
    // Takes out the first trip whatever its state, so the list must not be empty, and a second
    // call for one delivery would lose the next trip.
    truckData->placedDeliveries.erase(truckData->placedDeliveries.begin());
}

void DeliveryTruckManager::RemovePlacedDeliveryItem(int category, int subCatId, int itemId) {
    std::vector<DeliveryTruckItems>& items = truckData->placedDeliveries.front().deliveryItems;
    const auto taken = std::ranges::find_if(items, [&](const DeliveryTruckItems& item) {
        return item.catId == category && item.subCatId == subCatId && item.itemId == itemId;
    });
    // Just one line goes, even if several boxes hold the same item; an item that is not on the
    // trip changes nothing.
    if (taken != items.end()) {
        items.erase(taken);
    }
}

void DeliveryTruckManager::OnEndDelivery() {
    currentActiveTruck = nullptr;
    isRouteOccupied = false;
    // Raised when the truck is about to leave, before the next countdown, whose length and price
    // depend on it.
    ++truckData->deliveryCount;
    GameManager::CallFireBase("DeliveryComplete", fmt::format("truckID_{}", truckData->activeTruckId));
}

bool DeliveryTruckManager::IsVehiclePurchased(int id) const {
    return std::ranges::count(truckData->purchaseTruckIds, id, &PurchasedTruck::_purchaseTruckId) > 0;
}

bool DeliveryTruckManager::OnPurchasedVehicle(int vehicleIndex) {
    // The id of a truck is its place in this list; an index outside it throws.
    const int price = availabeDeliveryTruck.at(vehicleIndex).truckPrice;
    if (GameController::instance->gameData.playerCash < price) {
        GameManager::CallFireBase(fmt::format("NoCshTruck_{}", vehicleIndex));
        UIController::instance->EnableNoCashPanel();
        return false;
    }
    truckData->purchaseTruckIds.push_back({vehicleIndex});
    ChangeCash(-price);
    GameManager::CallFireBase(fmt::format("Truckpurchased_{}", vehicleIndex));
    GameObjectiveManager::instance->OnPerformTask(fmt::format("TruckPrchsd_{}", vehicleIndex));
    return true;
}

bool DeliveryTruckManager::PurchaseVehicleByIdOnAd(int id) {
    if (id < 0 || id >= int(availabeDeliveryTruck.size())) {
        return false;
    }
    // A truck that is owned already also counts as success, but is not entered twice, as the save
    // identifies trucks by this id.
    if (!IsVehiclePurchased(id)) {
        truckData->purchaseTruckIds.push_back({id});
    }
    return true;
}

void DeliveryTruckManager::SetActiveTruckData(int truckId) {
    truckData->activeTruckId = truckId;
}

void DeliveryTruckManager::SetActiveTruck(std::string_view name) {
    const auto named = std::ranges::find(availabeDeliveryTruck, name, &DeliveryTrucks::truckname);
    // An unknown name leaves the choice as it was.
    if (named != availabeDeliveryTruck.end()) {
        SetActiveTruckData(int(named - availabeDeliveryTruck.begin()));
    }
}

std::vector<std::string> DeliveryTruckManager::GetPurchasedTruckNames() const {
    std::vector<std::string> names;
    // The names come in the order of the catalogue, not in that of buying.
    for (int id = 0; id < int(availabeDeliveryTruck.size()); ++id) {
        if (IsVehiclePurchased(id)) {
            names.push_back(availabeDeliveryTruck[id].truckname);
        }
    }
    return names;
}

const DeliveryTrucks& DeliveryTruckManager::GetActiveTruckData() const {
    return TruckOf(std::max(0, truckData->activeTruckId));
}

bool DeliveryTruckManager::IsMaxCapacityTruckSelected() const {
    // Looks at all trucks, bought or not. A tie counts as the maximum: with capacities of 4, 8 and
    // 8, either of the larger two will do.
    return std::ranges::none_of(availabeDeliveryTruck, [this](const DeliveryTrucks& truck) {
        return truck.deliveryTruckCapacity > GetActiveTruckLimitCount();
    });
}
