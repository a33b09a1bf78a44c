#pragma once

#include "game/staff/employee.h"

class GymCustomer;

/// Serves the gym's counter alone: sends each customer in to a free machine, and never refuses one.
class GymReceptionist : public Employee {
public:
    GymReceptionist() { employeeName = "Gym Receptionist"; }

    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;

protected:
    /// At work behind the counter, the receptionist stands for the counter itself: aimed at, it offers the
    /// take-over, and a tap uses the counter.
    InteractableObjects* AimedPast() const override;
    void AwaitWork() override;
    void LookForWork() override;
    void DoServingStep() override;
    void MoveToRestingPlace() override;
    void MoveToWorkPlace() override;

private:
    void ShowObstacle(bool shown) const;
    /// On the line along the counter's back, between its post and the place aside.
    bool IsBehindTheCounter() const;
    /// Walks straight towards the point, as along the back of the counter where no way is laid; true once there.
    bool StepTowards(Vec3 point);

    Ref<GymCustomer> currentCustomerAtCounter;
};
