/*
 * Paces the arrival of laundry customers and keeps the records that the rest of the laundry asks
 * about them. Each frame a timer runs down; when it ends, a free counter spot lets one pooled
 * customer in, numbered and listed as active until it is returned to the pool. The lookups below
 * read either that list, by order number, or the front of the pick-up queue.
 */
#include "game/leisure/laundary_customer_manager.h"

#include "engine/math/random.h"
#include "game/core/game_manager.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_manager.h"
#include "game/ui/ui_controller.h"

namespace {
/// The next try when no customer may come.
constexpr float kRetrySeconds = 3;
constexpr float kSpawnSpread = 2;
} // namespace

void LaundaryCustomerManager::OnCreate() {
    instance = this;
}

void LaundaryCustomerManager::OnUpdate() {
    LaundaryManager& laundry = *LaundaryManager::instance;
    // The timer stands still while the laundry is closed or spawning is off, since the earlier
    // tests cut the subtraction short. It starts at 0, so the first try comes on the first open
    // frame.
    if (!laundry.IsGameStarted() || !startSpawning || (spawnTimer -= Time::Delta()) > 0) {
        return;
    }
    // Until the laundry has served its first customer ever, one comes in each visit to the map.
    const bool mayCome = laundry.totalOrderServed < 2 || laundry.laundarySaveableData->laundaryTutorialValue > 0;
    const auto [spot, counter] =
        mayCome ? laundry.GetDirtyClothCounterPoint() : std::pair{-1, Ref<DirtyClothCounter>()};
    // The spot is tested before the counter is dereferenced: the pair used when nobody may come
    // holds -1 and a null counter.
    if (spot < 0 || customerSpawnPoints.empty() || customersPool.TemplateCount() == 0) {
        spawnTimer = kRetrySeconds;
        return;
    }
    SpawnLaundaryCustomer(spot, *counter);
}

void LaundaryCustomerManager::SpawnLaundaryCustomer(int spot, DirtyClothCounter& counter) {
    const Object& start = *customerSpawnPoints[spawnPointIndex];
    LaundaryCustomer& customer =
        *customersPool.Take(spawnedCustomerIndex, {start.Position(), Quat()}).Get<LaundaryCustomer>();
    customer.InitilizeLaundaryCustomer(spot, counter);
    activeCustomers.push_back(customer);
    spawnPointIndex = (spawnPointIndex + 1) % int(customerSpawnPoints.size());
    spawnedCustomerIndex = (spawnedCustomerIndex + 1) % customersPool.TemplateCount();
    const float delay = approxCustomerSpawnDelay;
    // With a delay of 8 the next customer comes after 6 to 10 seconds. A delay of 1 would give a
    // negative lower bound, so the range becomes 1 to 3.
    spawnTimer = Random::Range(delay - kSpawnSpread < 0 ? delay : delay - kSpawnSpread, delay + kSpawnSpread);
    LaundaryManager& laundry = *LaundaryManager::instance;
    // The total goes up on arrival, not on hand-over, and its old value becomes the order number:
    // at 1, this customer gets 1 and the total becomes 2, which holds back further ones until the
    // tutorial value is above 0.
    customer.customerOrderNumber = laundry.totalOrderServed++;
    GameManager::CallFireBase("laundrycustomerarrived");
}

void LaundaryCustomerManager::OnRemoveCustomerFromQueue(LaundaryCustomer& served) {
    laundaryCounterQueue.Leave(served);
    UpdateCustomersInWait(-1);
}

void LaundaryCustomerManager::UpdateCustomersInWait(int change) {
    customersInWaiting = std::max(0, customersInWaiting + change);
    UIController::instance->UpdateBusinessAlertText(customersInWaiting, BusinessCustomerType::Laundry);
}

void LaundaryCustomerManager::ReturnCustomer(LaundaryCustomer& customer) {
    // Once off the list, the customer can no longer be found by OwnerOf, so a pooled object does
    // not answer for its old order.
    std::erase(activeCustomers, Ref<LaundaryCustomer>(customer));
    customersPool.Return(customer.GetObject());
}

Ref<LaundaryCustomer> LaundaryCustomerManager::CustomerAtCounter() const {
    return laundaryCounterQueue.Front().As<LaundaryCustomer>();
}

Ref<LaundaryCustomer> LaundaryCustomerManager::OwnerOf(int orderNumber) const {
    const auto owner = std::ranges::find_if(activeCustomers, [orderNumber](const Ref<LaundaryCustomer>& customer) {
        return customer && customer->customerOrderNumber == orderNumber;
    });
    return owner == activeCustomers.end() ? nullptr : *owner;
}

bool LaundaryCustomerManager::CanServeCustomer() const {
    const Ref<LaundaryCustomer> customer = CustomerAtCounter();
    return customer && customer->AvailableAtCounter();
}

Ref<Object> LaundaryCustomerManager::CurrentCustomerObject() const {
    const Ref<LaundaryCustomer> customer = CustomerAtCounter();
    return customer ? Ref<Object>(&customer->GetObject()) : nullptr;
}

// The number is given even while that customer is still walking up, so the guide pairs it with
// CanServeCustomer before it speaks of a hand-over.
int LaundaryCustomerManager::GetCurrentCustomerOrderNum() const {
    const Ref<LaundaryCustomer> customer = CustomerAtCounter();
    return customer ? customer->customerOrderNumber : -1;
}

void LaundaryCustomerManager::DeliverBucketToCustomerAtCounter(LaundaryBucket& bucket) {
    if (const Ref<LaundaryCustomer> customer = CustomerAtCounter()) {
        customer->OnOrderCollected(&bucket, false);
    }
}
