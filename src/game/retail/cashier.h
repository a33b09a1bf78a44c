#pragma once

#include "game/base/area_types.h"
#include "game/staff/employee.h"

class CheckoutCounter;
class CounterStand;

/// Scans carts and takes payment at the counter that has its workplace's index, whenever the player is not there.
class Cashier : public Employee {
public:
    explicit Cashier(ObjectRelavance releatedBusiness);

    /// Steps aside for the player, and comes back by itself once the counter is free.
    void UponEmployeeRest();

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnSuspensionEnd() override;

    void OnUpdate() override;

private:
    /// The stand of its counter while it works there, or none.
    Ref<CounterStand> StandAtWork() const;
    /// At work behind its counter, the cashier stands in the way of the counter itself: it says that the player can
    /// take the counter over, and does so at a tap.
    InteractableObjects* AimedPast() const override;

    void MoveToWorkPlace() override;
    void LookForWork() override;
    void DoServingStep() override;
    void WhileResting() override;

    const ObjectRelavance releatedBusiness;
    Ref<CheckoutCounter> counter;
    /// Its counter's stand, found when the counter is given.
    Ref<CounterStand> stand;
    /// Unseen, it keeps the player off the spot where the cashier stands at work, so that the player's eyes never
    /// come inside the cashier; the aim goes through it.
    Ref<Object> keepOut;
};
