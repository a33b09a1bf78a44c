#pragma once

#include "game/staff/employee.h"

class FuelMachine;
class FuelNozel;
class GasStationVehicle;

/// Serves one filling point, whose index is its workplace's: fetches the nozzle, puts it into the car at the pump,
/// runs the pump until the car has all it wanted, takes the nozzle out and hangs it back. The player earns no XP for
/// its cars.
class FuelAttendant : public Employee {
public:
    enum class GasAttendantTask {
        Wait,
        GetNozel,
        InjectNozel,
        OnFuelMachine,
        OffFuelMachine,
        RemoveNozel,
        PlaceNozelBack
    };
    enum class ServingTaskStatus { Waiting, MovingToServe, Serving };

    /// Where the nozzle hangs in its hand.
    Ref<Object> fuelNozelPoint;
    Ref<Object> fuelMachinePoint;
    Ref<Object> vehicleFuelPoint;
    Ref<GasStationVehicle> servingVehicle;
    Ref<FuelNozel> fillingNozel;
    Ref<FuelMachine> fuelMachine;
    Ref<Object> target;
    bool isFuelingVehicle = false;
    GasAttendantTask attendantTask = GasAttendantTask::Wait;
    ServingTaskStatus serveState = ServingTaskStatus::Waiting;

    FuelAttendant();

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void UpdateServingCustomer(Ref<Object> vehicle);
    void ResetServingCustomer();
    /// Leaves the car to the player who has begun to serve it, hanging a nozzle in its hand back up, and goes back to
    /// its post.
    void StepAside();
    void OnSuspension() override;
    void OnEndDuty() override;

private:
    void LookForWork() override;
    void AwaitWork() override;
    void Serve() override;
    void WatchFill();
    void DecideNextStep();
    void WalkToTarget(const Object& point);
    Routine PerformTask();
    Routine PerformMachineSpecificTask();
    Routine PerformFuelPointSpecificTask();
    void GoBackToWork();
    /// Stops a fill it watches, and hangs a nozzle in its hand back up.
    void LetGo();
    bool HoldsNozel() const;
    bool CarHasAll() const;
};
