/*
 * Drives the two kinds of car wash worker as small state machines on top of Employee. LookForWork
 * claims the car in the worker's shed and sets a target, Serve walks there while serveState is
 * MovingToServe, and PerformTask does the job on arrival as a routine. The operator makes one such
 * trip per car, while the washer repeats it for the gun, the wash points and the gun holder.
 * Claims are plain flags on shared objects: isOccupied on the car and the lever, employeeHaveGun
 * on the gun. Suspension and end of duty stop the routines before they release these claims.
 */
#include "game/fuel_wash/car_wash_staff.h"

#include "engine/data/log.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/ui/ui_controller.h"

namespace {
// The operator stays in its working pose this long after switching the machine on.
constexpr float kLeverHoldSeconds = 0.5f;
/// Of its serving time, a washer sprays this share at each point round the car.
constexpr float kWashShare = 0.125f;

// Dereferences the instance unchecked, so the manager's OnCreate must have run before a worker
// spawns, registers or looks for work.
CarWasherManager& Wash() {
    return *CarWasherManager::instance;
}
} // namespace

// Tries both worker classes, because a shed keeps its worker as a plain Object. An object that is
// neither is left alone.
void ResetWorkerCar(Object& worker) {
    if (const Ref<CarWashOperator> operatorWorker = worker.Get<CarWashOperator>()) {
        operatorWorker->ResetServingCustomer();
    } else if (const Ref<WasherEmployee> washer = worker.Get<WasherEmployee>()) {
        washer->ResetServingCustomer();
    }
}

// The operator.

CarWashOperator::CarWashOperator() {
    employeeName = "Car Wash Operator";
}

void CarWashOperator::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                              float managerCommunicationDelay) {
    // ShedIndex() is computed from this field, so it has to be set before the lookup below:
    // workplace 0 gives shed 2.
    workPlaceIndex = data.workPointIndex;
    CarWasherManager& wash = Wash();
    // For an invalid shed the switch is not set here, and LookForWork takes no car while the
    // switch is null.
    if (wash.IsValidShed(ShedIndex())) {
        const CarWashShed& shed = wash.carWashShed[ShedIndex()];
        operatePos = shed.autoMachineOperatePoint;
        autoWashMachine = shed.autoMachine;
        autoMachineSwitch = shed.autoMachineControlSwitch;
    }
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    DisableAgent();
}

void CarWashOperator::RegisterWithWorkManager() {
    Wash().AddEmployeeToCarWashShed(ShedIndex(), GetObject());
    UIController::instance->DisableProgressBar();
}

void CarWashOperator::UnRegisterWithWorkManager() {
    Wash().RemoveEmployeeFromCarWashShed(ShedIndex());
    Wash().CheckCarWasherProgress(ShedIndex(), true);
}

// Frees the car before forgetting it, since the flag can only be reached through the reference.
// Without a car nothing changes.
void CarWashOperator::ResetServingCustomer() {
    if (servingVehicle) {
        servingVehicle->isOccupied = false;
    }
    servingVehicle = nullptr;
}

// PerformTask leaves servingVehicle set after the lever is pulled, so the base class's waiting
// step is skipped until ResetServingCustomer clears the car, as RemoveCarRefForEmployee has it do.
void CarWashOperator::AwaitWork() {
    if (!servingVehicle) {
        Employee::AwaitWork();
    }
}

// Takes a car only while leverState is false, so a machine that has been switched on is not
// started a second time.
void CarWashOperator::LookForWork() {
    const Ref<CarWasherVehicle> car = Wash().GetCarInShed(ShedIndex());
    // A car that a line has sent the player to waits for them.
    if (!car || !autoMachineSwitch || autoMachineSwitch->leverState || Wash().IsHeldForThePlayer(ShedIndex(), *car)) {
        return;
    }
    servingVehicle = car;
    car->isOccupied = true;
    ChangeEmployeeState(Employeestate::Serving);
    serveState = ServingTaskStatus::MovingToServe;
    SetWorkerToWalking();
    target = operatePos;
    // The lever is claimed for the whole walk, not just the pull. PerformTask frees it at its end,
    // RemoveAllRefrences if the job is cut short.
    autoMachineSwitch->isOccupied = true;
}

void CarWashOperator::Serve() {
    if (serveState != ServingTaskStatus::MovingToServe || !target) {
        return;
    }
    if (WalkTo(target->Position())) {
        // Leaving MovingToServe makes the next Serve() return early, so that one arrival starts
        // one routine.
        serveState = ServingTaskStatus::Serving;
        Start(PerformTask());
    }
}

Routine CarWashOperator::PerformTask() {
    DisableAgent();
    SetWorkerToIdle();
    co_await NextFrame();
    // The target may have been cleared during the frame's wait, so it is checked again before it
    // is dereferenced.
    if (!target) {
        serveState = ServingTaskStatus::Waiting;
        co_return;
    }
    GetObject().PlaceAt(*target);
    co_await NextFrame();
    SetWorkerToWorking();
    co_await NextFrame();
    autoMachineSwitch->OperateAutoCarWashMachine(true);
    co_await Seconds(kLeverHoldSeconds);
    ChangeEmployeeState(Employeestate::MovingToWorkPlace);
    serveState = ServingTaskStatus::Waiting;
    SetWorkerToWalking();
    target = nullptr;
    autoMachineSwitch->isOccupied = false;
}

void CarWashOperator::RemoveAllRefrences() {
    serveState = ServingTaskStatus::Waiting;
    // Has to come before the target and the claims are dropped: a PerformTask still waiting would
    // otherwise resume and pull the lever for a job that is over.
    StopRoutines();
    ResetServingCustomer();
    target = nullptr;
    if (autoMachineSwitch) {
        autoMachineSwitch->isOccupied = false;
    }
}

void CarWashOperator::OnSuspension() {
    Employee::OnSuspension();
    RemoveAllRefrences();
}

void CarWashOperator::OnEndDuty() {
    Employee::OnEndDuty();
    RemoveAllRefrences();
}

// The washer.

WasherEmployee::WasherEmployee() {
    employeeName = "Washerman";
}

void WasherEmployee::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                             float managerCommunicationDelay) {
    workPlaceIndex = data.workPointIndex;
    washerEmpState = WasherEmpState::Waiting;
    currentWashPointIndex = 0;
    // With a servingTime of 20 seconds, each stop sprays for 20 * 0.125 = 2.5 seconds, so eight
    // points use up the whole time.
    washTime = servingTime * kWashShare;
    CarWasherManager& wash = Wash();
    if (wash.IsValidShed(ShedIndex())) {
        const CarWashShed& shed = wash.carWashShed[ShedIndex()];
        // Emptied first so that another spawn does not add the points twice. The order of the
        // children is the order in which the car is sprayed.
        washPoints.clear();
        if (shed.washerPetrolPointsParent) {
            for (Object* point : shed.washerPetrolPointsParent->Children()) {
                washPoints.emplace_back(point);
            }
        }
        waterGun = shed.washerGun;
        gunHoldingPoint = shed.waterGunPickPoint;
    } else {
        Log::Error("A washer's shed does not exist");
    }
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    DisableAgent();
}

void WasherEmployee::RegisterWithWorkManager() {
    Wash().AddEmployeeToCarWashShed(ShedIndex(), GetObject());
    UIController::instance->DisableProgressBar();
}

void WasherEmployee::UnRegisterWithWorkManager() {
    Wash().RemoveEmployeeFromCarWashShed(ShedIndex());
    Wash().CheckCarWasherProgress(ShedIndex(), true);
}

void WasherEmployee::ResetServingCustomer() {
    if (servingVehicle) {
        servingVehicle->isOccupied = false;
    }
    servingVehicle = nullptr;
}

// LookForWork sets employeeHaveGun as soon as it claims a car, so the flag is already true on the
// walk to the gun, and IsInWorkersHand tells the two cases apart. No gun or an unclaimed one gives
// true at once.
bool WasherEmployee::GiveWayToPlayer() {
    if (!waterGun || !waterGun->employeeHaveGun || waterGun->IsInWorkersHand()) {
        return !waterGun || !waterGun->employeeHaveGun;
    }
    // Whatever it was about to do at the gun is dropped with the car: it would run the spray of the gun in the player's
    // hand.
    StopRoutines();
    ResetServingCustomer();
    waterGun->employeeHaveGun = false;
    PlaceGunBack();
    return true;
}

bool WasherEmployee::IsAtWork() const {
    using enum Employeestate;
    return !IsSuspended() &&
           (employeestate == MovingToWorkPlace || employeestate == Waiting || employeestate == Serving);
}

// Does nothing while the gun is picked up. A washer that still has a car goes back to Serving
// instead of looking for another.
void WasherEmployee::AwaitWork() {
    if (waterGun && waterGun->gunPicked) {
        return;
    }
    if (servingVehicle) {
        ChangeEmployeeState(Employeestate::Serving);
        return;
    }
    Employee::AwaitWork();
}

void WasherEmployee::LookForWork() {
    const Ref<CarWasherVehicle> car = Wash().GetCarInShed(ShedIndex());
    // A car that the player has begun to wash, or that a line has sent them to, waits for them.
    if (!car || car->isOccupied || car->isPlayersWash || !waterGun || waterGun->gunPicked ||
        Wash().IsHeldForThePlayer(ShedIndex(), *car)) {
        return;
    }
    servingVehicle = car;
    car->isOccupied = true;
    ChangeEmployeeState(Employeestate::Serving);
    washerEmpState = WasherEmpState::PickGun;
    serveState = ServingTaskStatus::MovingToServe;
    // Claims the gun before it is in the hand; GiveWayToPlayer and RemoveAllRefrences rely on this
    // to undo the claim.
    waterGun->employeeHaveGun = true;
    SetWorkerToWalking();
    target = gunHoldingPoint;
}

void WasherEmployee::Serve() {
    if (serveState != ServingTaskStatus::MovingToServe) {
        return;
    }
    if (!target) {
        serveState = ServingTaskStatus::Waiting;
        Log::Warning("MoveEmployee failed: target Transform is NULL");
        return;
    }
    if (WalkTo(target->Position())) {
        serveState = ServingTaskStatus::Serving;
        Start(PerformTask());
    }
}

// Runs once per stop. The gun holder is the target both at the start and at the end of a job, and
// washerEmpState tells taking the gun from hanging it back; any other target is a wash point.
Routine WasherEmployee::PerformTask() {
    DisableAgent();
    SetWorkerToIdle();
    co_await NextFrame();
    if (!target) {
        serveState = ServingTaskStatus::Waiting;
        co_return;
    }
    GetObject().PlaceAt(*target);
    co_await NextFrame();
    if (target != gunHoldingPoint) {
        co_await StartWashing();
        co_return;
    }
    SetWorkerToWorking();
    if (washerEmpState == WasherEmpState::PickGun) {
        waterGun->EmployeePickGun(*gunPickPos);
        if (servingVehicle) {
            washerEmpState = WasherEmpState::Washing;
            // Hands control back to Serve(), which walks to the first point and starts a new
            // PerformTask there.
            serveState = ServingTaskStatus::MovingToServe;
            SetWorkerToWalking();
            currentWashPointIndex = 0;
            target = washPoints.empty() ? nullptr : washPoints.front();
        }
    } else {
        PlaceGunBack();
    }
}

// Ends a job both after the walk back to the holder and from GiveWayToPlayer, where the gun never
// reached the washer's hand.
void WasherEmployee::PlaceGunBack() {
    ChangeEmployeeState(Employeestate::MovingToWorkPlace);
    washerEmpState = WasherEmpState::Waiting;
    serveState = ServingTaskStatus::Waiting;
    SetWorkerToWalking();
    currentWashPointIndex = 0;
    target = nullptr;
    if (waterGun) {
        waterGun->EmployeePlaceGun(nullptr);
    }
}

Routine WasherEmployee::StartWashing() {
    washerEmpState = WasherEmpState::Washing;
    SetWorkerToWorking();
    co_await NextFrame();
    if (!waterGun) {
        Log::Error("StartWashing failed: waterGun is NULL!");
        co_return;
    }
    waterGun->RotateGunNozleForEmployee();
    waterGun->HandleGunState(true);
    co_await Seconds(washTime);
    waterGun->HandleGunState(false);
    // From here the routine runs to its end without waiting, so Serve() cannot act on the new
    // state before the target below is chosen.
    serveState = ServingTaskStatus::MovingToServe;
    SetWorkerToWalking();
    if (washPoints.empty()) {
        Log::Error("washPoints is NULL or empty in StartWashing!");
        co_return;
    }
    // With four points, index 3 is the last: 3 + 1 == 4 ends the wash even if the car still needs
    // washing. The modulo further down therefore never wraps.
    if (currentWashPointIndex + 1 == int(washPoints.size())) {
        WashCompleted();
        co_return;
    }
    if (!servingVehicle) {
        Log::Error("servingVehicle is NULL in StartWashing!");
        co_return;
    }
    if (servingVehicle->IsRequiredWashingDone()) {
        WashCompleted();
        co_return;
    }
    washerEmpState = WasherEmpState::Washing;
    currentWashPointIndex = (currentWashPointIndex + 1) % int(washPoints.size());
    target = washPoints[currentWashPointIndex];
}

// Lets go of the car at once, but serveState is still MovingToServe, so Serve() next walks the
// washer to the holder to hang the gun back.
void WasherEmployee::WashCompleted() {
    washerEmpState = WasherEmpState::PlaceGun;
    target = gunHoldingPoint;
    if (servingVehicle) {
        servingVehicle->canGiveXps = false;
        servingVehicle->SetDirtMaskToBlack();
    }
    ResetServingCustomer();
}

void WasherEmployee::RemoveAllRefrences() {
    currentWashPointIndex = 0;
    serveState = ServingTaskStatus::Waiting;
    StopRoutines();
    ResetServingCustomer();
    if (waterGun && waterGun->employeeHaveGun) {
        waterGun->HandleGunState(false);
        // A gun in the washer's hand is put back; one that was merely claimed only loses the
        // claim.
        if (waterGun->GetObject().Parent() && waterGun->GetObject().Parent() == gunPickPos) {
            waterGun->EmployeePlaceGun(nullptr);
        } else {
            waterGun->employeeHaveGun = false;
        }
    }
    target = nullptr;
}

void WasherEmployee::OnSuspension() {
    Employee::OnSuspension();
    RemoveAllRefrences();
}

void WasherEmployee::OnEndDuty() {
    Employee::OnEndDuty();
    RemoveAllRefrences();
}
