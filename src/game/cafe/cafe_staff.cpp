// The cafe's staff registry, its waiter and its cashier. The chef is in cafe_chef.cpp, the restocker in
// cafe_restocker.cpp.

#include "game/cafe/cafe_staff.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/business/counter_offer.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_tray.h"
#include "game/core/game_controller.h"
#include "game/staff/employee_manager.h"

namespace {

using enum Employeestate;

constexpr float kPickUpDelay = 1;
constexpr float kWalkOffDelay = 0.5f;
constexpr float kDropDelay = 0.2f;
constexpr float kBackToWorkDelay = 0.02f;
// These three go into the animator's AnimationState parameter, so they must agree with the states
// set up in the animation controller.
constexpr int kWalkWithTray = 2;
constexpr int kPickUp = 3;
constexpr int kDrop = 4;

CafeManager& Cafe() {
    return *CafeManager::instance;
}

void ShowStation(const Ref<Object>& station, bool shown) {
    if (station) {
        station->SetActive(shown);
    }
}

} // namespace

void CafeEmployeeManager::OnCreate() {
    // The first manager created keeps the role; a later one does not replace it.
    if (!instance) {
        instance = this;
    }
}

bool CafeEmployeeManager::IsLevelReached(EmployeeType kind) {
    return PlayerLevel() >= EmployeeManager::Instance->Department(kind).reqLevel;
}

void CafeEmployeeManager::EnableCafeEmployeesRV() {
    EnableCashierRV();
    for (int place = 0; place < int(waiterRV.size()); ++place) {
        EnableWaiterRV(place);
    }
    for (int place = 0; place < int(chefRV.size()); ++place) {
        EnableChefRV(place);
    }
}

// Can only show the station. If a cashier is employed or the level is too low, the station stays
// as it was, so hiding it is left to DisableCashierRV.
void CafeEmployeeManager::EnableCashierRV() {
    if (!cashierAvlable && IsLevelReached(EmployeeType::CafeCashier)) {
        ShowStation(cashierRV, true);
    }
}

// A post beyond the end of the list is ignored. The station appears only if the employee manager
// returns no waiter for that post, so one who is leaving must be out of its records first.
void CafeEmployeeManager::EnableWaiterRV(int workPlaceId) {
    if (workPlaceId < int(waiterRV.size()) &&
        !EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(EmployeeType::CafeWaiter, workPlaceId) &&
        IsLevelReached(EmployeeType::CafeWaiter)) {
        ShowStation(waiterRV[workPlaceId], true);
    }
}

void CafeEmployeeManager::EnableChefRV(int workPlaceId) {
    if (workPlaceId < int(chefRV.size()) &&
        !EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(EmployeeType::CafeChef, workPlaceId) &&
        IsLevelReached(EmployeeType::CafeChef)) {
        ShowStation(chefRV[workPlaceId], true);
    }
}

void CafeEmployeeManager::DisableCashierRV() {
    ShowStation(cashierRV, false);
}

void CafeEmployeeManager::DisableWaiterRV(int workPlaceId) {
    if (workPlaceId >= 0 && workPlaceId < int(waiterRV.size())) {
        ShowStation(waiterRV[workPlaceId], false);
    }
}

void CafeEmployeeManager::DisableChefRV(int workPlaceId) {
    if (workPlaceId >= 0 && workPlaceId < int(chefRV.size())) {
        ShowStation(chefRV[workPlaceId], false);
    }
}

// The waiter.

void CafeWaiter::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                         float managerCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    // A suspended waiter is spawned but not sent to its post.
    if (!IsSuspended()) {
        ChangeEmployeeState(MovingToWorkPlace);
    }
}

void CafeWaiter::RegisterWithWorkManager() {
    CafeEmployeeManager& staff = *CafeEmployeeManager::instance;
    // Registering twice must not leave two entries for the same waiter.
    if (std::ranges::count(staff.waiterAvlable, Ref<Employee>(this)) == 0) {
        staff.waiterAvlable.emplace_back(this);
    }
    staff.DisableWaiterRV(WorkPlaceIndex());
}

void CafeWaiter::UnRegisterWithWorkManager() {
    CafeEmployeeManager& staff = *CafeEmployeeManager::instance;
    std::erase(staff.waiterAvlable, Ref<Employee>(this));
    // A waiter may leave in the middle of an order, so its claims are given up and a carried tray
    // is let go.
    ReleaseAll(true);
    staff.EnableWaiterRV(WorkPlaceIndex());
}

void CafeWaiter::OnSuspension() {
    Employee::OnSuspension();
    ReleaseAll(true);
}

void CafeWaiter::LookForWork() {
    if (CafeCustomerManager::instance->CanServeCustomer()) {
        CheckForOrder();
    }
}

void CafeWaiter::CheckForOrder() {
    if (currentRecipeTrayRef) {
        return;
    }
    // The customer manager gets the waiter itself and fills in its tray, machine and customer.
    // Unless all three are there, the order is forgotten before anything has been claimed.
    CafeCustomerManager::instance->CheckForCustomerRequiredProduct(*this);
    if (!currentRecipeTrayRef || !currentMachineRef || !currentAquiredCustomerRef) {
        currentRecipeTrayRef = nullptr;
        currentMachineRef = nullptr;
        currentAquiredCustomerRef = nullptr;
        return;
    }
    const ProductPlacer placer = currentRecipeTrayRef->finalProductPlacerOnMachine;
    // Marks the product on its machine as claimed, so that it is not handed out twice while the
    // waiter walks.
    if (placer) {
        placer->isOccupied = true;
    }
    currentAquiredCustomerRef->isAquiredByEmployee = true;
    Cafe().StaffTakeOn(*currentAquiredCustomerRef, true);
    currentRecipeTrayRef->canPick = false;
    currentMachineRef->isWaiterOccupyMachine = true;
    const int place = Cafe().cafeDeliveryCounter->EmptyDeliveryCounterIndex();
    // With no free place on the counter, the flags just set on the product, tray, machine and
    // customer are cleared again. The tray has not left the machine, so there is nothing to drop.
    if (place < 0) {
        ReleaseAll(false);
        return;
    }
    currentDelieveryCounterIndex = place;
    // The place is reserved before the walk begins, so that no other waiter heads for it in the
    // meantime.
    Cafe().cafeDeliveryCounter->Slot(place)->isOccupied = true;
    currentTarget = currentMachineRef->machineProductPickPoint;
    targetStoppingDistance = currentMachineRef->pickPointStoppingDistance;
    reachedDes = false;
    cafeEmployeeActiveState = CafeEmployeeState::MovingToPickTray;
    ChangeEmployeeState(Serving);
    SetWorkerToWalking();
}

void CafeWaiter::Serve() {
    // An arrival is handled once: reachedDes stays set while the delayed step is pending, and
    // calls in between return here. PickUp clears it again for the walk to the counter.
    if (!currentTarget || reachedDes) {
        return;
    }
    // The stopping distance is at least 0.2: a pick point that asks for 0.05 gets 0.2, while the
    // 0.3 used at the counter stands.
    if (Distance(Position(), currentTarget->Position()) > std::max(targetStoppingDistance, 0.2f)) {
        WalkTo(currentTarget->Position());
        return;
    }
    reachedDes = true;
    TakePost(*currentTarget);
    if (cafeEmployeeActiveState == CafeEmployeeState::MovingToPickTray) {
        SetWorkerToIdle();
        After(kPickUpDelay, [this] { PickUp(); });
    } else if (cafeEmployeeActiveState == CafeEmployeeState::MovingToDropTray) {
        // The state changes before the delay, and Drop still counts as carrying, so a release in
        // between lets go of the tray properly.
        cafeEmployeeActiveState = CafeEmployeeState::Drop;
        anim->SetInteger("AnimationState", kDrop);
        After(kDropDelay, [this] { Drop(); });
    }
}

void CafeWaiter::PickUp() {
    // The tray or the machine may have gone during the delay, so both are tested again before use.
    if (!currentRecipeTrayRef || !currentMachineRef) {
        ReleaseAll(true);
        ChangeEmployeeState(MovingToWorkPlace);
        return;
    }
    cafeEmployeeActiveState = CafeEmployeeState::Pickup;
    anim->SetInteger("AnimationState", kPickUp);
    // The machine gives up the product before the tray is hung on the waiter's hand point.
    currentMachineRef->PickFinalProductByEmployee(currentRecipeID, currentRecipeTrayRef->GetObject());
    currentRecipeTrayRef->ChangeParentAndReposition(*trayPickupPoint);
    // The machine is free for the next waiter as soon as the tray is lifted, not only after
    // delivery.
    currentMachineRef->isWaiterOccupyMachine = false;
    DelieveryCounterIndexData* slot = Cafe().cafeDeliveryCounter->Slot(currentDelieveryCounterIndex);
    // If the reserved place cannot be found, the waiter heads for its own post instead.
    currentTarget = slot ? slot->dropPoint : workPoint;
    // The target is already the counter, but reachedDes is still set, so the waiter stands still
    // until this runs.
    After(kWalkOffDelay, [this] {
        cafeEmployeeActiveState = CafeEmployeeState::MovingToDropTray;
        anim->SetInteger("AnimationState", kWalkWithTray);
        targetStoppingDistance = 0.3f;
        reachedDes = false;
    });
}

void CafeWaiter::Drop() {
    if (currentRecipeTrayRef) {
        Cafe().cafeDeliveryCounter->PlaceTrayOnCounterByEmployee(currentDelieveryCounterIndex, *currentRecipeTrayRef,
                                                                 currentAquiredCustomerRef.Get());
    }
    if (currentAquiredCustomerRef) {
        currentAquiredCustomerRef->isAquiredByEmployee = false;
    }
    // Cleared by hand, not through ReleaseAll, which would make the delivered tray pickable and
    // send the customer through CheckForFinalProduct again.
    currentRecipeTrayRef = nullptr;
    currentMachineRef = nullptr;
    currentAquiredCustomerRef = nullptr;
    currentTarget = nullptr;
    currentRecipeID = -1;
    currentDelieveryCounterIndex = -1;
    cafeEmployeeActiveState = CafeEmployeeState::Waiting;
    After(kBackToWorkDelay, [this] { ChangeEmployeeState(MovingToWorkPlace); });
}

// Undoes an order at whatever step it has reached and resets the waiter. Each part is tested, so
// it also works with no order at all. During the pause before PickUp the state is still
// MovingToPickTray, so the tray counts as standing on its machine and is not dropped.
void CafeWaiter::ReleaseAll(bool dropTray) {
    const bool isCarrying = cafeEmployeeActiveState == CafeEmployeeState::Pickup ||
                            cafeEmployeeActiveState == CafeEmployeeState::MovingToDropTray ||
                            cafeEmployeeActiveState == CafeEmployeeState::Drop;
    if (const Ref<CafeTray> tray = currentRecipeTrayRef) {
        if (dropTray && isCarrying) {
            // The tray leaves the waiter's hand for the cafe's own parent, then gets its colliders
            // and physics back so that it can fall and rest on something.
            tray->GetObject().SetParent(Cafe().cafeProperties.placedItemParent);
            tray->SetOwnColliders(true);
            tray->SetKinematic(false);
        }
        if (tray->finalProductPlacerOnMachine) {
            tray->finalProductPlacerOnMachine->isOccupied = false;
        }
        tray->canPick = true;
    }
    if (const Ref<CafeCustomer> customer = currentAquiredCustomerRef) {
        // Cleared first, so that the customer no longer counts as attended when a product is
        // looked for.
        customer->isAquiredByEmployee = false;
        CafeCustomerManager::instance->CheckForFinalProduct(*customer);
    }
    if (currentMachineRef) {
        currentMachineRef->isWaiterOccupyMachine = false;
    }
    // The place is given back only while nothing stands on it; a tray already put down keeps it
    // occupied.
    if (DelieveryCounterIndexData* slot = Cafe().cafeDeliveryCounter->Slot(currentDelieveryCounterIndex);
        slot && !slot->spawnObj) {
        slot->isOccupied = false;
    }
    currentRecipeTrayRef = nullptr;
    currentMachineRef = nullptr;
    currentAquiredCustomerRef = nullptr;
    currentTarget = nullptr;
    currentRecipeID = -1;
    currentDelieveryCounterIndex = -1;
    cafeEmployeeActiveState = CafeEmployeeState::Waiting;
}

// The cashier.

void CafeCashier::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                          float managerCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    SetWorkerToWalking();
}

void CafeCashier::RegisterWithWorkManager() {
    CafeEmployeeManager& staff = *CafeEmployeeManager::instance;
    staff.DisableCashierRV();
    staff.cashierAvlable = this;
}

void CafeCashier::UnRegisterWithWorkManager() {
    CafeEmployeeManager& staff = *CafeEmployeeManager::instance;
    // If another cashier has registered since, that one stays in place, and EnableCashierRV then
    // shows no station.
    if (staff.cashierAvlable.Get() == this) {
        staff.cashierAvlable = nullptr;
    }
    staff.EnableCashierRV();
}

InteractableObjects* CafeCashier::AimedPast() const {
    return IsAtItsCounter(this) ? Cafe().cafeCashCounter.Get() : nullptr;
}

void CafeCashier::LookForWork() {
    // The player has precedence: while they stand at the counter, the cashier goes off to rest and
    // takes no customer.
    if (Cafe().cafeCashCounter->IsPlayerAtCounter()) {
        ChangeEmployeeState(MovingToRestingPlace);
        return;
    }
    currentCustomerAtCounter = CafeCustomerManager::instance->GetCustomerAtCounter();
    if (currentCustomerAtCounter) {
        ChangeEmployeeState(Serving);
    }
}

void CafeCashier::Serve() {
    CafeCustomerManager& customers = *CafeCustomerManager::instance;
    // A free waiting point and a customer decide only whether the cashier is shown working; the
    // timer runs down either way.
    if (customers.CheckAnyWaitingPointAvailable() != -1 && currentCustomerAtCounter) {
        SetWorkerToWorking();
    }
    servingTimer -= Time::Delta();
    if (servingTimer > 0) {
        return;
    }
    customers.OnAcceptCustomerInQueue(false);
    currentCustomerAtCounter = nullptr;
    ChangeEmployeeState(Waiting);
    // Refilled only after a customer was accepted, so each gets the full time. With a servingTime
    // of 3, the next is accepted on the first call by which 3 seconds of serving have passed.
    servingTimer = servingTime;
}
