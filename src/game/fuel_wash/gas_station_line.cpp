// What the station's line says to do at the pump at hand, and where its marker and the lit fuel cap show.

#include <algorithm>

#include "engine/data/format.h"
#include "engine/render/camera.h"
#include "game/business/traffic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/gas_station_hands.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr const char* kNozelWithoutCar = "No car waits here: keep the nozzle for the next one, or put it back";
constexpr const char* kLeftUnfilledNozelInHand =
    "The car waited too long for the nozzle and drove off unfilled: keep the nozzle for the next one, or put it back";
constexpr const char* kLeftUnfilledNextComes =
    "The car waited too long for the nozzle and drove off unfilled: the next car stops at this pump";
constexpr const char* kPlayersFillRuns = "The pump fills the car by itself: {}, then its driver pays";
constexpr const char* kCapOnTheLeft = "the lit fuel cap on the car's left side";
constexpr const char* kCapOnTheRight = "the lit fuel cap on the car's right side";
} // namespace

using pumps::FrontCar;
using pumps::IsAttended;
using pumps::WaitingCar;

int GasStationManager::PumpAtHand() const {
    // The pump whose nozzle is in the player's hand, wherever the player stands; else the nearest pump around.
    const Ref<Object> held = HeldItem();
    if (const Ref<FuelNozel> nozel = held ? held->Get<FuelNozel>() : nullptr; nozel && nozel->fuelNozelSelected) {
        return nozel->fillingPointIndex;
    }
    for (const int index : pumpsAround) {
        if (const Ref<Object> car = FrontCar(fillingPoints[index]); car && car == fillingPoints[index].playersCar) {
            return index;
        }
    }
    // The pumps' areas overlap: of the pumps around, the one whose car waits for the player is the one they are at,
    // however near an attendant's pump stands; a car that stands there before one that still drives up from the road.
    for (const auto& isTheirs : {WaitingCar, FrontCar}) {
        for (const int index : pumpsAround) {
            if (isTheirs(fillingPoints[index]) && !IsAttended(fillingPoints[index])) {
                return index;
            }
        }
    }
    // With no car there yet, the pump whose last car has just paid the player, or left them unfilled, is the one they
    // are at: the line says so there.
    for (const int index : pumpsAround) {
        const FillingPoint& point = fillingPoints[index];
        if ((!point.paidByHand.empty() || point.carLeftUnfilled) && !IsAttended(point)) {
            return index;
        }
    }
    const Ref<Camera> eye = Camera::Main();
    int nearest = -1;
    float nearestDistance = 0;
    for (const int index : pumpsAround) {
        const FillingPoint& point = fillingPoints[index];
        const float distance = eye && point.fuelMachine ? Distance(point.fuelMachine->Position(), eye->Position()) : 0;
        if (nearest < 0 || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void GasStationManager::OnPlayerEnterGasStation(int index) {
    if (!IsValidIndex(index)) {
        return;
    }
    if (std::ranges::find(pumpsAround, index) == pumpsAround.end()) {
        pumpsAround.push_back(index);
    }
    interactingFillingPoint = PumpAtHand();
    isInFuelStationArea = true;
    SetPlayerAround(true, interactingFillingPoint);
    GameManager::CallFireBase("PlayerEnterStation");
    UpdateGameProgressText();
}

void GasStationManager::OnPlayerExitGasStation(int index) {
    std::erase(pumpsAround, index);
    // The pumps' areas overlap: a player who has walked on into the next one is still at the station.
    if (!pumpsAround.empty()) {
        interactingFillingPoint = PumpAtHand();
        UpdateGameProgressText();
        return;
    }
    isInFuelStationArea = false;
    SetPlayerAround(false, -1);
    interactingFillingPoint = -1;
    UIController::instance->DisableProgressBar();
}

void GasStationManager::SetProgressTasks() {
    progressTasks = {
        {"UnlockFillingPoint", "Unlock Filling Point of Fuel Station", IsPurchased()},
        {"OrderFuel", "Order Some Fuel For Station", gasData->reserveGas > 0 || gasData->inDeliveryFuel > 0},
        {"OpenStation", "Open Fuel Station from Store", GameController::instance->gameData.stationOpenStatus},
        {"ServeCustomer", "Serve Customers at Fuel Station", false},
    };
}

void GasStationManager::UpdateProgressTask(std::string_view taskId, std::string_view taskToReplace, bool isCompleted) {
    for (AreaProgressTask& task : progressTasks) {
        if (task.taskId == taskId) {
            task.isTaskComplete = isCompleted;
            if (!taskToReplace.empty()) {
                task.taskText = taskToReplace;
            }
        }
    }
}

void GasStationManager::UpdateGameProgressText() {
    // What changes the line changes where the nozzle goes too.
    ShowWhereTheNozzleGoes();
    if (!isInFuelStationArea || pumpsAround.empty()) {
        return;
    }
    interactingFillingPoint = PumpAtHand();
    UIController& hud = *UIController::instance;
    const GasStationData& data = *gasData;
    int step = -1;
    if (!IsPurchased()) {
        step = 0;
    } else if (data.inDeliveryFuel < 1 && data.reserveGas <= 0) {
        step = 1;
    } else if (!canSpawnVehicles) {
        step = 2;
    }
    if (step >= 0) {
        hud.UpdateAreaProgressBar(step, progressTasks);
        return;
    }
    const std::string instruction = GetCurrentProgressText();
    if (instruction.empty()) {
        hud.UpdateAreaProgressBar(progressTasks[3].taskText, progressTasks, CurrentProgressPlace());
    } else {
        hud.UpdateAreaProgressBar(instruction, progressTasks, CurrentProgressPlace());
    }
}

Ref<Object> GasStationManager::CarAtAFreePump() const {
    // Only a car that stands there waits: one still on the road would have the player look for it at an empty pump.
    for (const FillingPoint& point : fillingPoints) {
        if (const Ref<Object> car = WaitingCar(point); car && !IsAttended(point)) {
            return car;
        }
    }
    return nullptr;
}

bool GasStationManager::AreAllPumpsAttended() const {
    bool anyActive = false;
    for (const FillingPoint& point : fillingPoints) {
        if (point.isActive && !IsAttended(point)) {
            return false;
        }
        anyActive = anyActive || point.isActive;
    }
    return anyActive;
}

Ref<Object> GasStationManager::CurrentProgressPlace() const {
    const int index = interactingFillingPoint;
    if (!IsValidIndex(index) || !fillingPoints[index].isActive || fillingPoints[index].fuelStopPoints.empty()) {
        return nullptr;
    }
    const FillingPoint& point = fillingPoints[index];
    const Ref<Object> car = FrontCar(point);
    if (!car && point.fuelNozel && point.fuelNozel->fuelNozelSelected && point.fuelNozel->machineNozelPoint) {
        // A nozzle held with no car to fill goes back on its holder, unless the player waits with it.
        return point.fuelNozel->machineNozelPoint;
    }
    if (!car || IsAttended(point) || IsWaitedForElsewhere(point)) {
        // The marker leads on to a car that waits for the player at another pump, never to an attendant's nozzle.
        return CarAtAFreePump();
    }
    if (!point.fuelNozel || point.fuelNozel->employeeHaveNozel || !point.fuelMachine) {
        return nullptr;
    }
    // As the text says: the machine, the car's fuel cap or the nozzle in it; nothing while the car drives up.
    const GasStationVehicle& vehicle = *car->Get<GasStationVehicle>();
    const FuelNozel& nozel = *point.fuelNozel;
    const Ref<Object> machine(&point.fuelMachine->GetObject());
    if (vehicle.isFueling && car == point.playersCar && !vehicle.IsRequiredFuelDelivered()) {
        // The player's fill runs by itself: there is nothing to tap until the car pays.
        return nullptr;
    }
    if (vehicle.isFueling || gasData->reserveGas <= 0) {
        return machine;
    }
    if (nozel.fuelNozelSelected) {
        if (!vehicle.IsVehicleAtStation() || !vehicle.activeFuelPoint) {
            // The nozzle in hand is not for the car that waits at the other pump: it goes back first.
            return CarAtAFreePump() ? nozel.machineNozelPoint : nullptr;
        }
        const Ref<VehicleFuelPoint> cap = vehicle.activeFuelPoint->Get<VehicleFuelPoint>();
        return cap && cap->arrowPoint ? cap->arrowPoint : vehicle.activeFuelPoint;
    }
    return vehicle.IsRequiredFuelDelivered() && vehicle.isNozelInjected ? Ref<Object>(&nozel.GetObject()) : machine;
}

std::string GasStationManager::GetCurrentProgressText() const {
    const int index = interactingFillingPoint;
    if (!IsValidIndex(index)) {
        return {};
    }
    if (!fillingPoints[index].isActive) {
        return "Unlock This Fuel Machine!";
    }
    const FillingPoint& point = fillingPoints[index];
    const Ref<Object> car = FrontCar(point);
    if (!CarAtAFreePump() && AreAllPumpsAttended()) {
        return "Your fuel attendants serve every car";
    }
    const FuelNozel& nozel = *point.fuelNozel;
    // Until the next car stands at the pump, as it drives up from the queue, the line keeps why the last one left.
    if (point.carLeftUnfilled && !WaitingCar(point) && !IsAttended(point)) {
        if (nozel.fuelNozelSelected) {
            return kLeftUnfilledNozelInHand;
        }
        if (!CarAtAFreePump()) {
            return kLeftUnfilledNextComes;
        }
    }
    if (!car && nozel.fuelNozelSelected) {
        return kNozelWithoutCar;
    }
    // So does what the last one paid the player, who may have looked away as its fill ran by itself.
    if (!point.paidByHand.empty() && !nozel.fuelNozelSelected && !WaitingCar(point) && !IsAttended(point)) {
        return point.paidByHand +
               (CarAtAFreePump() ? "; a car waits for you at the marked pump" : ": the next car stops at this pump");
    }
    // Nothing to do here before the attendant's next car comes: the line speaks of the car that waits elsewhere.
    const bool isAttendantIdle = IsAttended(point) && !nozel.employeeHaveNozel && !WaitingCar(point);
    if (!car || isAttendantIdle || IsWaitedForElsewhere(point)) {
        return CarAtAFreePump() ? "A car waits for you at the marked pump" : "";
    }
    const GasStationVehicle& vehicle = *car->Get<GasStationVehicle>();
    if (nozel.employeeHaveNozel || IsAttended(point)) {
        return CarAtAFreePump() ? "Your fuel attendant is filling this car; a car waits for you at the marked pump"
                                : "Your fuel attendant is filling this car";
    }
    const bool nozelInCar = vehicle.isNozelInjected;
    if (vehicle.isFueling) {
        if (!vehicle.IsRequiredFuelDelivered()) {
            // With the litres that are in, and what the car wanted, as the pump's face reads them. The player's own
            // fill stops by itself as the car has them, and the car pays: there is nothing to check or tap meanwhile,
            // unless the tank has run dry.
            const std::string litres = fmt::format("{} of {} L", FormatNumber(vehicle.currentDeliveredFuel, "#0.0"),
                                                   FormatNumber(vehicle.targetFuel, "#0.0"));
            if (car == point.playersCar && gasData->reserveGas > 0) {
                return fmt::format(fmt::runtime(Translate(kPlayersFillRuns)), litres);
            }
            return fmt::format("{}: {}", Translate("Check Fuel Machine For Required Fuel Delivery"), litres);
        }
        return nozelInCar ? "Tap On Fuel Machine To Stop Fueling" : "Tap On Fuel Machine To Place Fuel Nozzle Back";
    }
    if (gasData->reserveGas <= 0) {
        return {};
    }
    if (nozel.fuelNozelSelected) {
        return HeldNozelText(vehicle);
    }
    if (vehicle.IsRequiredFuelDelivered()) {
        return nozelInCar ? "Tap On Fuel Nozzle To Eject Nozzle From Vehicle"
                          : "Tap On Fuel Machine To Place Fuel Nozzle Back";
    }
    return nozelInCar ? "Tap On Fuel Machine To Start Fueling" : "Tap On Fuel Machine To Pick Nozzle";
}

bool GasStationManager::IsWaitedForElsewhere(const FillingPoint& point) const {
    const Ref<Object> car = FrontCar(point);
    const bool isNozelHeld = point.fuelNozel && point.fuelNozel->fuelNozelSelected;
    return car && !isNozelHeld && !car->Get<GasStationVehicle>()->IsVehicleAtStation() && CarAtAFreePump();
}

std::string GasStationManager::HeldNozelText(const GasStationVehicle& vehicle) const {
    if (vehicle.IsVehicleAtStation()) {
        const Ref<VehicleFuelPoint> cap =
            vehicle.activeFuelPoint ? vehicle.activeFuelPoint->Get<VehicleFuelPoint>() : nullptr;
        return fmt::format("{}: {}", Translate("Tap On Vehicle Fuel Point To Attach Nozzle To Vehicle"),
                           Translate(cap && cap->isOnLeft ? kCapOnTheLeft : kCapOnTheRight));
    }
    // The pumps stand back to back: the nozzle in hand may be the one behind the car that waits.
    if (CarAtAFreePump()) {
        return "A car waits at the other pump: put this nozzle back and take the one beside that car";
    }
    const Ref<RoadUser> road = vehicle.Get<RoadUser>();
    return road && road->IsHeldBack() ? "The car waits for the way to clear, then drives up to the pump"
                                      : "Wait For The Car To Stop At The Pump";
}

void GasStationManager::ShowWhereTheNozzleGoes() {
    for (const FillingPoint& point : fillingPoints) {
        const Ref<Object> car = WaitingCar(point);
        const Ref<GasStationVehicle> vehicle = car ? car->Get<GasStationVehicle>() : nullptr;
        const Ref<VehicleFuelPoint> cap =
            vehicle && vehicle->activeFuelPoint ? vehicle->activeFuelPoint->Get<VehicleFuelPoint>() : nullptr;
        if (cap) {
            const bool isHeld = point.fuelNozel && point.fuelNozel->fuelNozelSelected;
            cap->ShowWhereTheNozzleGoes(isHeld && !vehicle->isNozelInjected);
        }
    }
}
