/*
 * Works one checkout counter as an employee, and gives it up whenever the player takes it.
 * Employee supplies the states, and the overrides here choose the moves between resting, walking,
 * waiting and serving. RegisterWithWorkManager must run before those overrides, because they use
 * the counter without testing it.
 */
#include "game/retail/cashier.h"

#include "engine/physics/collider.h"
#include "game/core/notices.h"
#include "game/player/layers.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/cart_item.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/store.h"
#include "game/retail/store_counters.h"

Cashier::Cashier(ObjectRelavance releatedBusiness) : releatedBusiness(releatedBusiness) {
    employeeName = "Cashier";
}

void Cashier::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                      float managerCommunicationDelay) {
    // Only a supermarket cashier can have the tutorial pending. It is settled before the base
    // class spawns the employee.
    tutorialPending = releatedBusiness == ObjectRelavance::SuperStore && !IsTutorialDone(tutorialCompletionAreaId);
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
}

void Cashier::RegisterWithWorkManager() {
    // A cashier who waited for a locked counter may have been moved to another.
    UnRegisterWithWorkManager();
    counter = Store::Of(releatedBusiness)->Counter(WorkPlaceIndex());
    stand = counter->Stand();
    counter->cashier = this;
    counter->DisableCashierRV();
}

void Cashier::UnRegisterWithWorkManager() {
    // A counter that another cashier has taken since keeps its link. The link is cleared before
    // the offer is checked, because the offer shows only at a counter without a cashier.
    if (counter && counter->cashier.Get() == this) {
        counter->cashier = nullptr;
        counter->CheckForCashierSpawnRV();
    }
}

void Cashier::OnSuspensionEnd() {
    Employee::OnSuspensionEnd();
    if (!IsTutorialDone(tutorialCompletionAreaId)) {
        ChangeSavedState(lastActiveState);
    }
}

Ref<CounterStand> Cashier::StandAtWork() const {
    const bool isAtWork = employeestate == Employeestate::Waiting || employeestate == Employeestate::Serving;
    return isAtWork && counter && stand && stand->GetObject().IsActive() ? stand : nullptr;
}

InteractableObjects* Cashier::AimedPast() const {
    return StandAtWork().Get();
}

void Cashier::OnUpdate() {
    Employee::OnUpdate();
    const bool isAtWork = StandAtWork() && workPoint;
    // The box is made once, the first time the cashier is at work, and is only moved and switched
    // after that.
    if (isAtWork && !keepOut) {
        keepOut = counter->GetObject().AddChild("CashierSpot");
        // The box is 1.8 high and centred at 0.9, so its foot is level with the work point.
        auto& wall = keepOut->Add<BoxCollider>(Vec3{0.6f, 1.8f, 0.6f}, Vec3{0, 0.9f, 0});
        wall.shapesNavigation = false;
        keepOut->SetLayer(layers::kIgnoreRay);
    }
    if (keepOut) {
        if (isAtWork) {
            keepOut->SetPosition(workPoint->Position());
        }
        keepOut->SetActive(isAtWork);
    }
}

void Cashier::UponEmployeeRest() {
    // A cashier still on the way is left alone here: MoveToWorkPlace turns it back if the player
    // is at the counter.
    if (employeestate == Employeestate::Waiting || employeestate == Employeestate::Serving) {
        ChangeEmployeeState(Employeestate::MovingToRestingPlace);
    }
}

void Cashier::MoveToWorkPlace() {
    if (counter->IsPlayerAtCounter()) {
        ChangeEmployeeState(Employeestate::MovingToRestingPlace);
    } else {
        Employee::MoveToWorkPlace();
    }
}

void Cashier::WhileResting() {
    // The counter must be both free and active, or the cashier goes on resting.
    if (!counter->IsPlayerAtCounter() && counter->store->posCounters[counter->counterId].isActive) {
        ChangeEmployeeState(Employeestate::MovingToWorkPlace);
    }
}

void Cashier::LookForWork() {
    if (counter->CustomerAtCounter()) {
        ChangeEmployeeState(Employeestate::Serving);
    }
}

void Cashier::DoServingStep() {
    // Each step scans one item, and payment takes a step of its own: a cart of three needs four
    // steps.
    if (const Ref<CartItem> item = counter->NextItemToScan()) {
        item->OnCashierInteract();
        return;
    }
    counter->OnCashierCheckOut();
    ChangeEmployeeState(Employeestate::Waiting);
}
