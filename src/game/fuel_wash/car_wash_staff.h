#pragma once

#include <vector>

#include "game/staff/employee.h"

class AutoCarWashMachine;
class CarWasherVehicle;
class WasherMachineControlSwitch;
class WaterGun;

/// Serves an automatic shed (its workplace + 2): walks to the lever when a car stands at the wash point and pulls it.
class CarWashOperator : public Employee {
public:
    enum class ServingTaskStatus { Waiting, MovingToServe, Serving };

    Ref<AutoCarWashMachine> autoWashMachine;
    Ref<WasherMachineControlSwitch> autoMachineSwitch;
    Ref<CarWasherVehicle> servingVehicle;
    Ref<Object> operatePos;
    int workPlaceIndex = -1;
    Ref<Object> target;
    ServingTaskStatus serveState = ServingTaskStatus::Waiting;

    CarWashOperator();
    int ShedIndex() const { return workPlaceIndex + 2; }

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void ResetServingCustomer();
    void OnSuspension() override;
    void OnEndDuty() override;

private:
    void LookForWork() override;
    void AwaitWork() override;
    void Serve() override;
    Routine PerformTask();
    void RemoveAllRefrences();
};

/// Serves a manual shed (its workplace): takes the shed's gun, sprays the car from one point round it to the next
/// until it is clean or the last point is done, and hangs the gun back.
class WasherEmployee : public Employee {
public:
    enum class ServingTaskStatus { Waiting, MovingToServe, Serving };
    enum class WasherEmpState { Idle, Waiting, PickGun, Washing, PlaceGun };

    WasherEmpState washerEmpState = WasherEmpState::Idle;
    std::vector<Ref<Object>> washPoints;
    Ref<Object> gunHoldingPoint;
    /// The hand that holds the gun.
    Ref<Object> gunPickPos;
    Ref<CarWasherVehicle> servingVehicle;
    Ref<WaterGun> waterGun;
    int currentWashPointIndex = 0;
    int workPlaceIndex = -1;
    float washTime = 2.5f;
    Ref<Object> target;
    ServingTaskStatus serveState = ServingTaskStatus::Waiting;

    WasherEmployee();
    int ShedIndex() const { return workPlaceIndex; }

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void ResetServingCustomer();
    /// A washer on the way to the gun leaves the car to the player, who took the gun first. False once the gun is in
    /// the washer's hand.
    bool GiveWayToPlayer();
    /// At its post or on its way there, rather than resting, leaving or suspended.
    bool IsAtWork() const;
    void OnSuspension() override;
    void OnEndDuty() override;

private:
    void LookForWork() override;
    void AwaitWork() override;
    void Serve() override;
    Routine PerformTask();
    Routine StartWashing();
    void WashCompleted();
    void PlaceGunBack();
    void RemoveAllRefrences();
};

/// Has whichever worker serves a shed forget its car.
void ResetWorkerCar(Object& worker);
