#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/business/counter_point.h"
#include "game/business/model_pool.h"

class LaundaryBucket;
class LaundaryCustomer;

/// Sends customers to free counter spots while the laundry is open, and keeps the queue at the pick-up desk.
class LaundaryCustomerManager : public Component {
public:
    static inline Ref<LaundaryCustomerManager> instance;

    ModelPool customersPool;
    std::vector<Ref<Object>> customerSpawnPoints;
    float approxCustomerSpawnDelay = 8;
    Ref<Object> LaundaryCustomerExitPoint;
    Ref<Object> LaundaryCustomerWaitingPoint;
    /// Slot 0 is at the desk.
    CounterQueue laundaryCounterQueue;
    bool startSpawning = false;
    /// Between their arrival and their leaving.
    std::vector<Ref<LaundaryCustomer>> activeCustomers;
    int customersInWaiting = 0;

    void OnCreate() override;
    void OnUpdate() override;

    bool IsCounterQueueHaveSpace() const { return laundaryCounterQueue.FirstFree() >= 0; }
    int GetEmptyCounterPoint() const { return laundaryCounterQueue.FirstFree(); }
    /// The customer at the desk has been served; the others move up.
    void OnRemoveCustomerFromQueue(LaundaryCustomer& served);
    void UpdateCustomersInWait(int change);
    void ReturnCustomer(LaundaryCustomer& customer);

    // For the receptionist.
    bool CanServeCustomer() const;
    /// -1 while nobody stands at the desk.
    int GetCurrentCustomerOrderNum() const;
    void DeliverBucketToCustomerAtCounter(LaundaryBucket& bucket);
    /// Who stands at the pick-up desk, for the guide's marker.
    Ref<Object> CurrentCustomerObject() const;
    /// The customer in the desk's slot, whether or not they have reached it yet.
    Ref<LaundaryCustomer> CustomerAtCounter() const;
    /// Whose order this is, among those still about; null when its customer has gone.
    Ref<LaundaryCustomer> OwnerOf(int orderNumber) const;

private:
    void SpawnLaundaryCustomer(int spot, class DirtyClothCounter& counter);

    float spawnTimer = 0;
    int spawnedCustomerIndex = 0;
    int spawnPointIndex = 0;
};
