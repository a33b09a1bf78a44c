#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/business/counter_point.h"
#include "game/business/model_pool.h"

class GymCustomer;
class GymReceptionist;

/// Sends customers to the gym's reception while it is open, and keeps its queue.
class GymCustomerManager : public Component {
public:
    static inline Ref<GymCustomerManager> instance;

    float appproxCustomerSpawnDelay = 8;
    ModelPool customersPool;
    /// Slot 0 is at the counter.
    CounterQueue counterQueue;
    std::vector<Ref<Object>> customerSpawnPoints;
    std::vector<Ref<Object>> customerExitPoints;
    std::vector<Ref<Object>> changingRoomPoints;
    bool startSpawning = false;
    int totalAllotedCustomers = 0;
    int totalDeclinedCustomers = 0;
    int customersInWaiting = 0;
    /// From their arrival until they set off home.
    std::vector<Ref<GymCustomer>> customersList;
    Ref<GymReceptionist> receptionist;
    /// The hire-by-ad station of the receptionist.
    Ref<Object> ReceptionistRV;

    void OnCreate() override;
    void OnUpdate() override;

    void OnOpenGym(bool open);
    Ref<GymCustomer> GetCustomerAtCounter() const;
    void OnAcceptCustomer();
    void OnDeclineCustomer();
    /// The customer at the counter has gone in or been sent away; the others move up.
    void OnRemoveCustomerFromQueue(GymCustomer& customer);
    void UpdateCustomersInWait(int change);
    void ReturnCustomer(GymCustomer& customer);
    void EnableReceptionistRV();
    void DisableReceptionistRV();

private:
    void SpawnCustomer(int slot);

    float spawningTimer = 0;
    int spawnedCustomerIndex = 0;
};
