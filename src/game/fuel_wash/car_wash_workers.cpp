// The workers that the car wash's bays register, and what a worker asks a bay for: its gun, its holder and its lever.

#include "engine/data/log.h"
#include "game/fuel_wash/car_wash_staff.h"
#include "game/fuel_wash/car_washer_manager.h"

void CarWasherManager::AddEmployeeToCarWashShed(int shedIndex, Ref<Object> employee) {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return;
    }
    CarWashShed& shed = carWashShed[shedIndex];
    // A shed holds one worker. A second one is refused, and the first stays in place.
    if (shed.carWashShedEmp) {
        Log::Warning("Already Employee At Filling Point!");
        return;
    }
    shed.carWashShedEmp = employee;
    shed.DisableCarWashShedEmpRV();
}

void CarWasherManager::RemoveEmployeeFromCarWashShed(int shedIndex) {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return;
    }
    CarWashShed& shed = carWashShed[shedIndex];
    if (!shed.carWashShedEmp) {
        Log::Warning("No Employee At Filling Point!");
        return;
    }
    // Mirrors AddEmployeeToCarWashShed: the place is emptied and what was disabled on arrival is
    // enabled again. The manager's Load also enables it for active sheds.
    shed.carWashShedEmp = nullptr;
    shed.EnableCarWashShedEmpRV();
}

// Breaks the link from both sides. The worker goes first, which clears isOccupied on its car and
// lets an operator wait for work again; then the shed forgets the car. In a shed without a worker
// nothing changes, carAtWashPoint included.
void CarWasherManager::RemoveCarRefForEmployee(int shedIndex) {
    if (!IsValidShed(shedIndex) || !carWashShed[shedIndex].carWashShedEmp) {
        return;
    }
    ResetWorkerCar(*carWashShed[shedIndex].carWashShedEmp);
    carWashShed[shedIndex].carAtWashPoint = nullptr;
}

// Returns null for an invalid index, and also when the shed has no gun, so callers have to check
// the result.
Ref<WaterGun> CarWasherManager::GetWaterGun(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return carWashShed[shedIndex].washerGun;
}

Ref<Object> CarWasherManager::GetWaterGunPickPoint(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return carWashShed[shedIndex].waterGunPickPoint;
}

Ref<Object> CarWasherManager::GetAutoMachineOperatePoint(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return carWashShed[shedIndex].autoMachineOperatePoint;
}
