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
    void AwaitWork() override;
    void LookForWork() override;
    void DoServingStep() override;
    void MoveToRestingPlace() override;

private:
    void ShowObstacle(bool shown) const;

    Ref<GymCustomer> currentCustomerAtCounter;
};
