// Who serves a pump: its attendant, or the player who takes its car on, and what happens to a car that the player
// leaves, fills by hand or lets wait too long.

#include "game/fuel_wash/gas_station_hands.h"

#include <algorithm>

#include "engine/data/log.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/fuel_wash/fuel_attendant.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {
/// How long a car that the player began to serve waits for them to come back, before the station takes it back.
constexpr float kLeftHalfServedSeconds = 20;
constexpr const char* kLeftUnfilled = "The car waited too long for the nozzle and drove off unfilled";
} // namespace

namespace pumps {

// The car that holds stop 0, even while it is still driving up; null for a locked pump or a lane
// without stops.
Ref<Object> FrontCar(const FillingPoint& point) {
    return point.isActive && !point.fuelStopPoints.empty() ? point.fuelStopPoints[0].vehicle : nullptr;
}

Ref<Object> WaitingCar(const FillingPoint& point) {
    const Ref<Object> car = FrontCar(point);
    return car && car->Get<GasStationVehicle>()->IsVehicleAtStation() ? car : nullptr;
}

// Being hired is not enough: an attendant who is suspended, resting, on the way to rest or leaving
// does not count, and the pump is then the player's to serve.
bool HasAttendantAtWork(const FillingPoint& point) {
    using enum Employeestate;
    const Ref<FuelAttendant> attendant =
        point.fuelStationEmployee ? point.fuelStationEmployee->Get<FuelAttendant>() : nullptr;
    if (!attendant || attendant->IsSuspended()) {
        return false;
    }
    const Employeestate state = attendant->employeestate;
    return state != MovingToRestingPlace && state != Rest && state != Leaving;
}

// The nozzle in the player's hand claims the pump even with no car there. The test for a car comes
// first because an empty stop and an empty claim are both null and would otherwise match.
bool IsPlayersCar(const FillingPoint& point) {
    const Ref<Object> car = FrontCar(point);
    return (point.fuelNozel && point.fuelNozel->fuelNozelSelected) || (car && car == point.playersCar);
}

bool IsAttended(const FillingPoint& point) {
    return HasAttendantAtWork(point) && !IsPlayersCar(point);
}

} // namespace pumps

using pumps::FrontCar;
using pumps::HasAttendantAtWork;
using pumps::IsAttended;

void GasStationManager::AddEmployeeToFillingPoint(int index, Ref<Object> employee) {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Filling Point");
        return;
    }
    FillingPoint& point = fillingPoints[index];
    if (point.fuelStationEmployee) {
        Log::Warning("Already Employee At Filling Point!");
        return;
    }
    point.fuelStationEmployee = employee;
    // The offer of an attendant goes while the pump has one, and RemoveEmployeeFromFillingPoint
    // brings it back.
    point.fuelMachine->DisableFuelAttendantRV();
}

void GasStationManager::RemoveEmployeeFromFillingPoint(int index) {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Filling Point");
        return;
    }
    FillingPoint& point = fillingPoints[index];
    if (!point.fuelStationEmployee) {
        Log::Warning("No Employee At Filling Point!");
        return;
    }
    point.fuelStationEmployee = nullptr;
    point.fuelMachine->EnableFuelAttendantRV();
}

void GasStationManager::UpdateFillingPointEmployeeVehicle(int index, Ref<Object> vehicle) {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Customer Assignment");
        return;
    }
    // Keeps an attendant off a car that the player has taken on. A caller that hands such a car
    // over must drop the claim first, as TakeBackFromPlayer does.
    if (IsPlayersCar(index)) {
        return;
    }
    if (const Ref<Object> employee = fillingPoints[index].fuelStationEmployee) {
        employee->Get<FuelAttendant>()->UpdateServingCustomer(vehicle);
    }
}

// Claims whichever car is in front, arrived or not, and starts its time away at zero. With no car
// at the pump this clears the claim.
void GasStationManager::ClaimForPlayer(int index) {
    if (!IsValidIndex(index)) {
        return;
    }
    FillingPoint& point = fillingPoints[index];
    point.playersCar = FrontCar(point);
    point.playersCarLeftFor = 0;
}

bool GasStationManager::IsPlayersCar(int index) const {
    return IsValidIndex(index) && pumps::IsPlayersCar(fillingPoints[index]);
}

bool GasStationManager::IsAttendedPump(int index) const {
    return IsValidIndex(index) && IsAttended(fillingPoints[index]);
}

void GasStationManager::TellPaidByHand(std::string news) {
    // News of pay waits in heldPayNews while a card covers the screen, and is told at once
    // otherwise.
    if (PopUpQueue::IsCardUp()) {
        heldPayNews.push_back(std::move(news));
    } else {
        TellMoneyNews(news);
    }
}

// A claimed pump counts wherever the player stands. An unclaimed one counts only when the player
// is beside it, inside the station's area, and no attendant is serving it.
bool GasStationManager::IsWorkedByPlayer(int index) const {
    const bool isAround = std::ranges::find(pumpsAround, index) != pumpsAround.end();
    return IsPlayersCar(index) || (isAround && isInFuelStationArea && !IsAttendedPump(index));
}

// The caller passes in whether the player worked the pump, because OnRemoveVehicle clears the
// claim and the answer could be lost after it.
void GasStationManager::OnCarLeftUnfilled(int index, bool wasWorkedByPlayer) {
    if (!IsValidIndex(index) || !wasWorkedByPlayer) {
        return;
    }
    // A toast alone is soon taken by the next, as an attendant's sale at the other pump: the line keeps it.
    fillingPoints[index].carLeftUnfilled = true;
    UIController::instance->DisplayInstructions(kLeftUnfilled);
    UpdateGameProgressText();
}

// Counts how long each claimed car has been left alone. Being near the pump or holding its nozzle
// sets the count back to zero, so only 20 unbroken seconds away give the car back: two absences of
// 15 do not add up.
void GasStationManager::WatchPlayersCars(float delta) {
    for (int index = 0; index < int(fillingPoints.size()); ++index) {
        FillingPoint& point = fillingPoints[index];
        if (!point.playersCar) {
            continue;
        }
        // The claimed car has gone from the front, so the claim ends and does not pass to the car
        // behind it.
        if (point.playersCar != FrontCar(point)) {
            point.playersCar = nullptr;
            continue;
        }
        const bool isAround = std::ranges::find(pumpsAround, index) != pumpsAround.end();
        if (isAround || (point.fuelNozel && point.fuelNozel->fuelNozelSelected)) {
            point.playersCarLeftFor = 0;
        } else if ((point.playersCarLeftFor += delta) >= kLeftHalfServedSeconds) {
            TakeBackFromPlayer(index);
        }
    }
}

// Ends the player's fill: the machine stops first, then the nozzle goes from the car to its
// holder. With the nozzle in no socket only the machine is stopped.
void GasStationManager::FinishPlayersFill(int index) {
    FillingPoint& point = fillingPoints[index];
    point.fuelMachine->StopForPlayer();
    FuelNozel& nozel = *point.fuelNozel;
    if (nozel.socket) {
        // The nozzle's socket is emptied before the car is told, so code run by the detaching
        // already finds the nozzle out of the car.
        std::exchange(nozel.socket, nullptr)->OnFeulNozelDetached(false);
        GameManager::CallFireBase("nozelDetached");
        nozel.OnItemRightPlaced(*nozel.machineNozelPoint->Get<FuelMachineNozelPoint>()->fuelNozelPoint);
        nozel.PlaceItem();
    }
    UpdateGameProgressText();
}

// Gives up the player's claim on a car left alone. An attendant at work takes it over; without
// one, a running fill is left to finish, and otherwise the machine stops and a nozzle still in the
// car is hung up. The claim must be set on entry, as the car is used without a null check.
void GasStationManager::TakeBackFromPlayer(int index) {
    FillingPoint& point = fillingPoints[index];
    // Cleared before the handover, since UpdateFillingPointEmployeeVehicle turns away a car that
    // is still the player's.
    const Ref<Object> car = std::exchange(point.playersCar, nullptr);
    point.playersCarLeftFor = 0;
    if (HasAttendantAtWork(point)) {
        // It carries on from where the player stopped.
        UpdateFillingPointEmployeeVehicle(index, car);
        UpdateGameProgressText();
        return;
    }
    GasStationVehicle& vehicle = *car->Get<GasStationVehicle>();
    FuelMachine& machine = *point.fuelMachine;
    // The claim is put back so that AddFuelToVehicle still ends this fill through
    // FinishPlayersFill. The time away was set to zero above, so the next look comes after another
    // 20 seconds.
    if (machine.isFueling && !vehicle.IsRequiredFuelDelivered() && gasData->reserveGas > 0) {
        // A fill that the player started runs to its end before the driver takes the nozzle out.
        point.playersCar = car;
        return;
    }
    machine.OnEmployeeStopFueling();
    FuelNozel& nozel = *point.fuelNozel;
    if (nozel.socket) {
        // The driver takes the nozzle out and hangs it up: a car with its fuel pays, any other drives off.
        const bool isServed = fuel::IsServed(vehicle.currentDeliveredFuel, vehicle.targetFuel);
        std::exchange(nozel.socket, nullptr)->OnFeulNozelDetached(true);
        nozel.OnItemRightPlaced(*nozel.machineNozelPoint->Get<FuelMachineNozelPoint>()->fuelNozelPoint);
        nozel.PlaceItem();
        // A car that wanted 20 L is served from about 18 L, so one with 17 gives up. The second
        // test leaves alone a car that the detaching has already sent off.
        if (!isServed && vehicle.IsVehicleAtStation()) {
            vehicle.GiveUp();
        }
    }
    UpdateGameProgressText();
}
