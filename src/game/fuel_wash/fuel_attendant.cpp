/*
 * Runs a pump attendant who walks between the fuel machine and the car to fetch the nozzle, insert
 * it, run the fill, take it out and hang it up. Serve drives a cycle on serveState: a timed wait,
 * a choice of target in DecideNextStep, a walk, then the PerformTask routine, which acts on what
 * it finds there and returns to waiting. While isFuelingVehicle is set, WatchFill takes over from
 * that cycle. A car the player has claimed makes the attendant drop everything, and suspension or
 * the end of duty releases the nozzle and the fill.
 */
#include "game/fuel_wash/fuel_attendant.h"

#include "engine/data/log.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"

namespace {
// Pauses that give the hand movements time; during each of them the car or the nozzle can change,
// so several steps test them again afterwards.
constexpr float kHandSeconds = 0.75f;
constexpr float kHangUpSeconds = 0.25f;
constexpr float kGripSeconds = 0.1f;

GasStationManager& Station() {
    return *GasStationManager::instance;
}
} // namespace

FuelAttendant::FuelAttendant() {
    employeeName = "Fuel Attendant";
}

void FuelAttendant::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                            float managerCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    DisableAgent();
    attendantTask = GasAttendantTask::Wait;
    GasStationManager& station = Station();
    const int index = WorkPlaceIndex();
    fuelMachinePoint = station.GetFillingMachinePoint(index);
    vehicleFuelPoint = station.GetFuelFillingPoint(index);
    fillingNozel = station.GetFuelFillingNozel(index);
    fuelMachine = station.GetFuelFillingMachine(index);
}

void FuelAttendant::RegisterWithWorkManager() {
    Station().AddEmployeeToFillingPoint(WorkPlaceIndex(), GetObject());
}

void FuelAttendant::UnRegisterWithWorkManager() {
    Station().RemoveEmployeeFromFillingPoint(WorkPlaceIndex());
}

// Takes a car only when none is being served and the player has not claimed the one at this pump.
// A later car is ignored until servingVehicle is cleared.
void FuelAttendant::UpdateServingCustomer(Ref<Object> vehicle) {
    if (!servingVehicle && vehicle && !Station().IsPlayersCar(WorkPlaceIndex())) {
        servingVehicle = vehicle->Get<GasStationVehicle>();
    }
}

void FuelAttendant::ResetServingCustomer() {
    servingVehicle = nullptr;
}

bool FuelAttendant::HoldsNozel() const {
    return fillingNozel && fillingNozel->employeeHaveNozel;
}

bool FuelAttendant::CarHasAll() const {
    return servingVehicle && servingVehicle->IsRequiredFuelDelivered();
}

// A car may already have been handed over by UpdateServingCustomer; the attendant then goes
// straight to serving it.
void FuelAttendant::AwaitWork() {
    if (servingVehicle) {
        ChangeEmployeeState(Employeestate::Serving);
        return;
    }
    Employee::AwaitWork();
}

// Asks the station for a car at the pump and sets off for the machine at once, without the wait
// that Serve puts before other steps.
void FuelAttendant::LookForWork() {
    const Ref<GasStationVehicle> car = Station().GetFillingFuelVehicle(WorkPlaceIndex());
    if (!car || Station().IsPlayersCar(WorkPlaceIndex())) {
        return;
    }
    servingVehicle = car;
    ChangeEmployeeState(Employeestate::Serving);
    attendantTask = GasAttendantTask::GetNozel;
    serveState = ServingTaskStatus::MovingToServe;
    SetWorkerToWalking();
    target = fuelMachinePoint;
}

void FuelAttendant::Serve() {
    // This test comes before the others so that the player's claim interrupts a fill, a walk or a
    // running task alike.
    if (servingVehicle && Station().IsPlayersCar(WorkPlaceIndex())) {
        StepAside();
        return;
    }
    if (isFuelingVehicle) {
        WatchFill();
        return;
    }
    // The timer runs only in the Waiting state, because the subtraction is skipped otherwise. With
    // 0.02 seconds left and a step of 0.03 it reaches -0.01, is reset to servingTime, and the next
    // step is chosen.
    if (serveState == ServingTaskStatus::Waiting && (servingTimer -= Time::Delta()) <= 0) {
        servingTimer = servingTime;
        DecideNextStep();
    }
    if (serveState == ServingTaskStatus::MovingToServe && target && WalkTo(target->Position())) {
        // Serving matches no branch of this method, which keeps a second PerformTask from starting
        // while the first one runs.
        serveState = ServingTaskStatus::Serving;
        Start(PerformTask());
    }
}

// Ends the watch when the fill stops or the car is gone, and falls back to waiting so that
// DecideNextStep can choose again. If the fill stopped early, the nozzle is still in the car and
// the attendant is sent to the machine to restart it.
void FuelAttendant::WatchFill() {
    if (!fuelMachine->IsFueling() || !servingVehicle) {
        isFuelingVehicle = false;
        SetWorkerToIdle();
        serveState = ServingTaskStatus::Waiting;
        if (!servingVehicle) {
            return;
        }
    }
    if (CarHasAll()) {
        // Must be cleared before the routine starts, or Serve would come back here and start
        // another one each time.
        isFuelingVehicle = false;
        serveState = ServingTaskStatus::Serving;
        target = fuelMachinePoint;
        Start(PerformTask());
    }
}

// Without a car, a held nozzle is taken back to the machine, and empty hands end the job. With a
// car, the attendant goes to it to insert a held nozzle or to take one out after the fill has
// stopped with all fuel delivered; in other cases the work is at the machine.
void FuelAttendant::DecideNextStep() {
    if (!servingVehicle) {
        if (!HoldsNozel()) {
            GoBackToWork();
            return;
        }
        target = fuelMachinePoint;
    } else {
        const bool nozelInCar = fillingNozel->IsNozelInjectedToVehicle();
        const bool readyToTakeOut = nozelInCar && CarHasAll() && !fuelMachine->IsFueling();
        target = HoldsNozel() || readyToTakeOut ? vehicleFuelPoint : fuelMachinePoint;
    }
    SetWorkerToWalking();
    serveState = ServingTaskStatus::MovingToServe;
}

void FuelAttendant::GoBackToWork() {
    SetWorkerToWalking();
    ChangeEmployeeState(Employeestate::MovingToWorkPlace);
    serveState = ServingTaskStatus::Waiting;
}

Routine FuelAttendant::PerformTask() {
    DisableAgent();
    SetWorkerToIdle();
    co_await NextFrame();
    if (!target) {
        serveState = ServingTaskStatus::Waiting;
        co_return;
    }
    // Sets the attendant exactly on the target after the walk; which point that is then decides
    // the kind of task.
    GetObject().PlaceAt(*target);
    if (target == fuelMachinePoint) {
        co_await PerformMachineSpecificTask();
    } else {
        co_await PerformFuelPointSpecificTask();
    }
}

// The order of the branches matters, since later ones rely on earlier ones having ruled out a
// running fill or a missing car. Each branch leaves by waiting, by watching the fill or by going
// back to the work place, so that Serve can carry on.
Routine FuelAttendant::PerformMachineSpecificTask() {
    const bool fueling = fuelMachine->IsFueling();
    if (IsHoldingNozel() && fillingNozel->fuelNozelSelected) {
        serveState = ServingTaskStatus::Waiting;
    } else if (fueling && servingVehicle && !CarHasAll()) {
        // Joins a fill that is already running instead of starting one; Serve passes control to
        // WatchFill from here.
        isFuelingVehicle = true;
    } else if (fueling && servingVehicle) {
        attendantTask = GasAttendantTask::OffFuelMachine;
        SetWorkerToWorking();
        fuelMachine->OnEmployeeStopFueling();
        co_await Seconds(kHandSeconds);
        serveState = ServingTaskStatus::Waiting;
    } else if (!servingVehicle && (fueling || !HoldsNozel())) {
        GoBackToWork();
    } else if (!servingVehicle) {
        attendantTask = GasAttendantTask::PlaceNozelBack;
        Log::Info("Placing Nozel Back After Fuel Delivery");
        SetWorkerToWorking();
        co_await Seconds(kHandSeconds);
        fillingNozel->EmployeePlaceNozel(nullptr);
        co_await Seconds(kHangUpSeconds);
        // A new car may have been handed over during the two pauses, and it is then served without
        // first walking back.
        if (servingVehicle) {
            SetWorkerToIdle();
            serveState = ServingTaskStatus::Waiting;
        } else {
            GoBackToWork();
        }
    } else if (fillingNozel->IsNozelInjectedToVehicle()) {
        attendantTask = GasAttendantTask::OnFuelMachine;
        SetWorkerToWorking();
        fuelMachine->OnEmployeeStartFueling();
        isFuelingVehicle = true;
        SetWorkerToIdle();
        serveState = ServingTaskStatus::Waiting;
    } else if (HoldsNozel()) {
        SetWorkerToIdle();
        serveState = ServingTaskStatus::Waiting;
    } else {
        attendantTask = GasAttendantTask::GetNozel;
        SetWorkerToWorking();
        co_await Seconds(kHandSeconds);
        // Tested again because the nozzle may have been taken during the pause.
        if (!fillingNozel->fuelNozelSelected) {
            fillingNozel->EmployeePickNozel(*fuelNozelPoint);
            co_await Seconds(kGripSeconds);
        }
        SetWorkerToIdle();
        serveState = ServingTaskStatus::Waiting;
    }
}

Routine FuelAttendant::PerformFuelPointSpecificTask() {
    if (!servingVehicle) {
        GoBackToWork();
        co_return;
    }
    if (HoldsNozel()) {
        attendantTask = GasAttendantTask::InjectNozel;
        SetWorkerToWorking();
        co_await Seconds(kHandSeconds);
        fillingNozel->EmployeePlaceNozel(servingVehicle);
        SetWorkerToIdle();
        serveState = ServingTaskStatus::Waiting;
        co_return;
    }
    // The nozzle is neither in hand nor in the car, so there is nothing to do here; the next
    // decision leads back to the machine.
    if (!fillingNozel->IsNozelInjectedToVehicle()) {
        serveState = ServingTaskStatus::Waiting;
        co_return;
    }
    attendantTask = GasAttendantTask::RemoveNozel;
    SetWorkerToWorking();
    co_await Seconds(kHandSeconds);
    // The car may have gone during the pause, and then there is nothing to pull the nozzle from.
    if (servingVehicle && fillingNozel->IsNozelInjectedToVehicle()) {
        fillingNozel->EmployeePickNozel(*fuelNozelPoint);
    }
    SetWorkerToIdle();
    serveState = ServingTaskStatus::Waiting;
}

// Stopping the routines keeps a paused task from resuming after the release. serveState is reset
// as well, because a stopped routine can no longer move it out of Serving and Serve would stall.
// The fill is switched off only if this attendant was watching it.
void FuelAttendant::LetGo() {
    serveState = ServingTaskStatus::Waiting;
    StopRoutines();
    if (isFuelingVehicle) {
        isFuelingVehicle = false;
        fuelMachine->OnEmployeeStopFueling();
    }
    if (HoldsNozel()) {
        fillingNozel->EmployeePlaceNozel(nullptr);
    }
}

// Unlike LetGo, it leaves the machine running, and it also forgets the car, so the attendant walks
// back to wait for another.
void FuelAttendant::StepAside() {
    serveState = ServingTaskStatus::Waiting;
    StopRoutines();
    // A fill that the player runs now is theirs to stop.
    isFuelingVehicle = false;
    if (HoldsNozel()) {
        fillingNozel->EmployeePlaceNozel(nullptr);
    }
    servingVehicle = nullptr;
    GoBackToWork();
}

void FuelAttendant::OnSuspension() {
    Employee::OnSuspension();
    LetGo();
    servingVehicle = nullptr;
}

void FuelAttendant::OnEndDuty() {
    Employee::OnEndDuty();
    LetGo();
}
