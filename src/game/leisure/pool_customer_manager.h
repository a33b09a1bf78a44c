#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/business/customer.h"
#include "game/business/model_pool.h"

/// One swimmer's round: the swim points in the water, in order, and where it waits once out.
struct PoolCustomerPath {
    std::string pathName;
    bool isOccupied = false;
    Ref<Object> poolInnerPointsPrnt;
    Ref<Object> poolOuterPointsPrnt;
};

/// Somebody who pays at the pool's counter, swims a round for a while, climbs out, rests and goes.
class PoolCustomer : public Customer {
public:
    enum class CustomerState { Idle, MovingToCounter, MovingInPool, InPool, MovingAround, MovingOut };

    CustomerState customerState = CustomerState::Idle;
    float timeToStay = 60;
    float stayTimer = 0;
    bool isInPool = false;

    void OnSpawn(Object& counterPoint, int pathIndex, Object& exitPoint);
    void UpdateEnqueueCustomerTarget(int, Object&) override {}
    void MakeCustomerLeave() override;
    void OnUpdate() override;

private:
    Routine PayAtCounter();
    Routine EnterPool();
    Routine Rest();
    void NextSwimPoint();
    void Head(CustomerState state, Object& target);
    PoolCustomerPath& Path() const;

    int pathIndex = -1;
    int traverseCount = 0;
    bool startStayTimer = false;
    Ref<Object> target;
    Ref<Object> exitPoint;
};

/// Sends swimmers while the pool is open, one to each free swim path.
class PoolCustomerManager : public Component {
public:
    static inline Ref<PoolCustomerManager> instance;

    ModelPool customersPool;
    std::vector<Ref<Object>> customerSpawnPoints;
    float approxCustomerSpawnDelay = 6;
    Ref<Object> counterPoint;
    std::vector<Ref<Object>> poolExitPaths;
    std::vector<PoolCustomerPath> customerPoolPaths;
    bool startSpawning = false;
    /// Those in the water, as the pool's area volume reports them.
    std::vector<Ref<PoolCustomer>> activeCustomers;

    void OnCreate() override;
    void OnUpdate() override;
    /// One try: a swimmer comes when a path is free.
    void SpawnCustomer();
    int GetPoolCustomerPath() const;
    void ReturnCustomer(PoolCustomer& customer);

private:
    float spawnTimer = 0;
    int spawnedCustomerIndex = 0;
    int spawnPointIndex = 0;
};
