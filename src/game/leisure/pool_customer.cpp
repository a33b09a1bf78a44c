/*
 * Runs swimmers from spawn to return. The manager, while the game has started and spawning is on,
 * gives each new one a free path; the swimmer walks to the counter, pays, swims from point to
 * point with rests, waits at an outer point and walks to the exit. OnUpdate watches for arrivals
 * and the end of the stay, and coroutines fill the pauses between and set customerState for the
 * next leg. A path is held from OnSpawn until MakeCustomerLeave.
 */
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "game/core/wallet.h"
#include "game/leisure/pool_customer_manager.h"
#include "game/leisure/pool_manager.h"

namespace {
constexpr int kFee = 5;
constexpr float kShortestStay = 45;
constexpr float kLongestStay = 75;
constexpr float kPaySeconds = 2;
constexpr float kStepInSeconds = 1;
constexpr float kShortestRest = 3;
constexpr float kLongestRest = 5;
/// Of the stay, the part spent in the water.
constexpr float kInWaterShare = 0.7f;
constexpr float kWalkArrival = 0.5f;
constexpr float kSwimArrival = 0.75f;
constexpr float kRetrySeconds = 3;
constexpr float kSpawnSpread = 2;
} // namespace

void PoolCustomer::OnSpawn(Object& counterPoint, int newPath, Object& exit) {
    timeToStay = Random::Range(kShortestStay, kLongestStay);
    stayTimer = 0;
    startStayTimer = false;
    isInPool = false;
    pathIndex = newPath;
    // Claimed at spawn, while the swimmer is still on the way to the counter, so
    // GetPoolCustomerPath can't give it to a second one.
    Path().isOccupied = true;
    exitPoint = exit;
    traverseCount = 0;
    agent->speed = customerSpeed;
    Head(CustomerState::MovingToCounter, counterPoint);
}

PoolCustomerPath& PoolCustomer::Path() const {
    return PoolCustomerManager::instance->customerPoolPaths.at(pathIndex);
}

void PoolCustomer::Head(CustomerState state, Object& point) {
    customerState = state;
    target = point;
    anim->SetInteger("Move", state == CustomerState::InPool ? 2 : 1);
    WalkTo(point.Position());
}

void PoolCustomer::OnUpdate() {
    if (startStayTimer) {
        stayTimer += Time::Delta();
        // A stay of 60 seconds gives 42 before climbing out and 18 after. Clearing isInPool makes
        // this run once and keeps a pending Rest from resuming the swim.
        if (isInPool && stayTimer >= kInWaterShare * timeToStay) {
            isInPool = false;
            traverseCount = 0;
            Head(CustomerState::MovingAround, Path().poolOuterPointsPrnt->Child(0));
        }
        if (stayTimer >= timeToStay) {
            MakeCustomerLeave();
        }
    }
    switch (customerState) {
        case CustomerState::MovingToCounter:
            if (HasArrived(kWalkArrival)) {
                // Leaving the state before the routine starts keeps the next frame from seeing the
                // same arrival and starting a second payment.
                customerState = CustomerState::Idle;
                StopWalking();
                Start(PayAtCounter());
            }
            break;
        case CustomerState::MovingInPool:
            if (HasArrived(kSwimArrival)) {
                customerState = CustomerState::Idle;
                StopWalking();
                Start(EnterPool());
            }
            break;
        case CustomerState::InPool:
            if (HasArrived(kSwimArrival)) {
                customerState = CustomerState::Idle;
                StopWalking();
                anim->SetInteger("Move", 3);
                Start(Rest());
            }
            break;
        case CustomerState::MovingAround:
            if (HasArrived(kWalkArrival)) {
                customerState = CustomerState::Idle;
                StopWalking();
            }
            break;
        case CustomerState::MovingOut:
            if (HasArrived(kWalkArrival)) {
                StopWalking();
                PoolCustomerManager::instance->ReturnCustomer(*this);
            }
            break;
        case CustomerState::Idle:
            break;
    }
}

Routine PoolCustomer::PayAtCounter() {
    co_await Seconds(kPaySeconds);
    isInPool = true;
    PoolManager& pool = *PoolManager::instance;
    const int fee = pool.Boosted(kFee);
    ChangeCash(fee);
    pool.ReportServed(fee);
    customerState = CustomerState::MovingInPool;
    NextSwimPoint();
}

void PoolCustomer::NextSwimPoint() {
    if (!isInPool) {
        return;
    }
    const Object& points = *Path().poolInnerPointsPrnt;
    Object& point = points.Child(traverseCount);
    traverseCount = (traverseCount + 1) % points.ChildCount();
    target = point;
    WalkTo(point.Position());
}

Routine PoolCustomer::EnterPool() {
    // The stay is counted from here, so the walk to the counter and the payment take nothing from
    // it.
    startStayTimer = true;
    co_await Seconds(kStepInSeconds);
    if (!isInPool) {
        co_return;
    }
    customerState = CustomerState::InPool;
    anim->SetInteger("Move", 2);
    NextSwimPoint();
}

Routine PoolCustomer::Rest() {
    co_await Seconds(Random::Range(kShortestRest, kLongestRest));
    // The time in the water may have run out during the rest, with OnUpdate already sending the
    // swimmer to the outer point.
    if (isInPool && customerState == CustomerState::Idle) {
        customerState = CustomerState::InPool;
        anim->SetInteger("Move", 2);
        NextSwimPoint();
    }
}

void PoolCustomer::MakeCustomerLeave() {
    startStayTimer = false;
    isInPool = false;
    // PayAtCounter checks nothing after its wait, so left running it would charge a leaving
    // customer and turn them back to the water.
    StopRoutines();
    // Freed before the walk out, so a new swimmer can take the path while this one is still
    // leaving.
    Path().isOccupied = false;
    Head(CustomerState::MovingOut, *exitPoint);
}

void PoolCustomerManager::OnCreate() {
    instance = this;
}

void PoolCustomerManager::OnUpdate() {
    // The countdown comes last in the condition, so it stands still while spawning is off.
    if (!PoolManager::instance->IsGameStarted() || !startSpawning || (spawnTimer -= Time::Delta()) > 0) {
        return;
    }
    SpawnCustomer();
}

int PoolCustomerManager::GetPoolCustomerPath() const {
    for (int index = 0; index < int(customerPoolPaths.size()); ++index) {
        if (!customerPoolPaths[index].isOccupied) {
            return index;
        }
    }
    return -1;
}

void PoolCustomerManager::SpawnCustomer() {
    const int path = GetPoolCustomerPath();
    if (activeCustomers.size() >= customerPoolPaths.size() || path < 0 || customersPool.TemplateCount() == 0) {
        spawnTimer = kRetrySeconds;
        return;
    }
    const Object& start = *customerSpawnPoints[spawnPointIndex];
    PoolCustomer& customer = *customersPool.Take(spawnedCustomerIndex, {start.Position(), Quat()}).Get<PoolCustomer>();
    customer.OnSpawn(*counterPoint, path, *Random::Pick(poolExitPaths));
    spawnPointIndex = (spawnPointIndex + 1) % int(customerSpawnPoints.size());
    spawnedCustomerIndex = (spawnedCustomerIndex + 1) % customersPool.TemplateCount();
    const float delay = approxCustomerSpawnDelay;
    // A delay of 6 gives 4 to 8 seconds. A delay of 1 would reach below zero, so its lower end
    // stays at 1 and the range is 1 to 3.
    spawnTimer = Random::Range(delay - kSpawnSpread < 0 ? delay : delay - kSpawnSpread, delay + kSpawnSpread);
}

void PoolCustomerManager::ReturnCustomer(PoolCustomer& customer) {
    customersPool.Return(customer.GetObject());
}
