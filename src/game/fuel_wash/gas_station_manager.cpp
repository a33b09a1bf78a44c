#include "game/fuel_wash/gas_station_manager.h"

#include <algorithm>

#include "engine/data/format.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/business/business_table.h"
#include "game/business/traffic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/fuel_wash/fuel_attendant.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kSpawnDelaySpread = 5;
constexpr float kShortestSpawnDelay = 2;
/// How long a car that the player began to serve waits for them to come back, before the station takes it back.
constexpr float kLeftHalfServedSeconds = 20;
constexpr const char* kNozelWithoutCar = "No car waits here: keep the nozzle for the next one, or put it back";
constexpr const char* kLeftUnfilled = "The car waited too long for the nozzle and drove off unfilled";
constexpr const char* kLeftUnfilledNozelInHand =
    "The car waited too long for the nozzle and drove off unfilled: keep the nozzle for the next one, or put it back";
constexpr const char* kLeftUnfilledNextComes =
    "The car waited too long for the nozzle and drove off unfilled: the next car stops at this pump";
constexpr const char* kCapOnTheLeft = "the lit fuel cap on the car's left side";
constexpr const char* kCapOnTheRight = "the lit fuel cap on the car's right side";

const BusinessWording kWording{
    .levelRefusal = "Filling Station Will Unlock At Level ",
    .unlocked = "Fuel Machine Unlocked!",
    .unlockFirst = "Purchase A Fuel Machine First!",
    .tooEarlyEvent = "FlMchnUnlkBfLev",
    .noCashEvent = "NoCashFlMchn",
    .expansion = {},
};

/// The car at the front of the pump's lane, or none: it may still be driving up from the road.
Ref<Object> FrontCar(const FillingPoint& point) {
    return point.isActive && !point.fuelStopPoints.empty() ? point.fuelStopPoints[0].vehicle : nullptr;
}

/// The car that stands at the pump, or none.
Ref<Object> WaitingCar(const FillingPoint& point) {
    const Ref<Object> car = FrontCar(point);
    return car && car->Get<GasStationVehicle>()->IsVehicleAtStation() ? car : nullptr;
}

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

bool IsPlayersCar(const FillingPoint& point) {
    const Ref<Object> car = FrontCar(point);
    return (point.fuelNozel && point.fuelNozel->fuelNozelSelected) || (car && car == point.playersCar);
}

/// Its attendant serves the pump's cars and handles its nozzle, unless the player has begun to serve the car.
bool IsAttended(const FillingPoint& point) {
    return HasAttendantAtWork(point) && !IsPlayersCar(point);
}

} // namespace

GasStationManager::GasStationManager() : Business(BusinessKind::GasStation, kWording) {
    hasPremisesBoard = false;
}

void GasStationManager::OnCreate() {
    Business::OnCreate();
    instance = this;
}

Routine GasStationManager::Load() {
    defaultDisableDistance = disableDistance;
    if (doubleEarningBoard) {
        doubleEarningBoard->SetActive(false);
    }
    gasData.Load(this);
    const int count = int(fillingPoints.size());
    gasData->Repair(count);
    for (const int index : gasData->activeFillingPointsIndex) {
        if (IsValidIndex(index)) {
            fillingPoints[index].isActive = true;
        }
    }
    for (int i = 0; i < count; ++i) {
        FillingPoint& point = fillingPoints[i];
        FuelMachine& machine = *point.fuelMachine;
        machine.isUnlocked = point.fuelNozel->isUnlocked = point.isActive;
        machine.connectedFillingPointIndex = point.fuelNozel->fillingPointIndex = i;
        EmployeeManager::Instance->SetDeptWorkPlaceLockState(EmployeeType::FuelAttendants, i, point.isActive);
        // A pump that is not bought yet shows its price and an empty fill too, not a blank screen.
        machine.ResetValues();
        machine.UpdateFuelPriceText();
        if (point.isActive) {
            machine.EnableFuelAttendantRV();
            machine.EnableFillingPointDoubleEarningTag();
        } else {
            machine.DisableFuelAttendantRV();
        }
    }
    SetProgressTasks();
    if (gasData->IsOrderPending()) {
        OrderFuel(gasData->inDeliveryFuel);
    }
    EnableCurrentFuelTank(gasData->currentTankCapacityLevel);
    // The reserve's texts and the gauge show the loaded tank, not what they were built with.
    for (const FillingPoint& point : fillingPoints) {
        point.fuelMachine->UpdateGasReserve();
    }
    UpdateReservesText();
    HandleCCTV();
    co_return;
}

bool GasStationManager::IsPurchased() const {
    return !gasData->activeFillingPointsIndex.empty();
}

bool GasStationManager::IsOpen() const {
    return GameController::instance->gameData.stationOpenStatus;
}

std::optional<int> GasStationManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "OpenGasStation") {
        return IsOpen();
    }
    if (taskId == "UnlckFlMchn") {
        return IsAllFuelMachinesUnlocked();
    }
    if (taskId == "FlTnkUpgrd") {
        return IsMaxUpgradeCapacityReached();
    }
    return std::nullopt;
}

bool GasStationManager::IsAllFuelMachinesUnlocked() const {
    return gasData->activeFillingPointsIndex.size() >= fillingPoints.size();
}

bool GasStationManager::IsFuelMachineUnlocked(int index) const {
    return std::ranges::count(gasData->activeFillingPointsIndex, index) > 0;
}

bool GasStationManager::isFillingPointActive(int index) const {
    return IsValidIndex(index) && fillingPoints[index].isActive;
}

void GasStationManager::OnUpdate() {
    Business::OnUpdate();
    const float delta = Time::Delta();
    WatchPlayersCars(delta);
    if (!heldPayNews.empty() && !PopUpQueue::IsCardUp()) {
        for (const std::string& news : std::exchange(heldPayNews, {})) {
            TellMoneyNews(news);
        }
    }
    if (deliveryTruckTimer > 0 && (deliveryTruckTimer -= delta) <= 0) {
        SpawnDeliveryTruck();
    }
    if (canSpawnVehicles && (spawnTimer -= delta) <= 0) {
        SpawnVehicle();
    }

    if (isFuelEarningDouble) {
        doubleEarningTimer -= delta;
        for (const Ref<Text>& text : doubleEarningTimerTxts) {
            text->text = FormatMinutesSeconds(std::floor(std::max(0.0f, doubleEarningTimer)));
        }
        if (doubleEarningTimer <= 0) {
            isFuelEarningDouble = false;
            if (doubleEarningBoard) {
                doubleEarningBoard->SetActive(false);
            }
        }
    }
}

void GasStationManager::OpenFuelStation(bool open) {
    canSpawnVehicles = open;
    if (open) {
        SetSpawnTimer();
        GameObjectiveManager::instance->OnPerformTask("OpenGasStation");
    }
    UpdateProgressTask("OpenStation", {}, open);
    UpdateGameProgressText();
}

void GasStationManager::SetSpawnTimer() {
    const float shortest = vehicleApproxSpawnDelay - kSpawnDelaySpread;
    spawnTimer =
        Random::Range(shortest < 0 ? kShortestSpawnDelay : shortest, vehicleApproxSpawnDelay + kSpawnDelaySpread);
}

bool GasStationManager::CanOrderFuel() {
    UIController& hud = *UIController::instance;
    if (fillingPoints.empty()) {
        return false;
    }
    if (PlayerLevel() < fillingPoints[0].reqLevel) {
        hud.DisplayInstructions(fmt::format("Gas Station Will Unlock At Level {}", fillingPoints[0].reqLevel));
        return false;
    }
    if (!IsPurchased()) {
        hud.DisplayInstructions("Purchase A Fuel Machine First!");
        return false;
    }
    return true;
}

bool GasStationManager::CanOpenGasStation() {
    if (!CanOrderFuel()) {
        return false;
    }
    if (gasData->inDeliveryFuel > 0 || gasData->reserveGas > 0) {
        return true;
    }
    UIController::instance->DisplayInstructions("Order Some Fuel First!");
    return false;
}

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
            // With the litres that are in, and what the car wanted, as the pump's face reads them.
            return fmt::format("{}: {} of {} L", Translate("Check Fuel Machine For Required Fuel Delivery"),
                               FormatNumber(vehicle.currentDeliveredFuel, "#0.0"),
                               FormatNumber(vehicle.targetFuel, "#0.0"));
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

void GasStationManager::SetFuelToDoubleEarning(float seconds) {
    isFuelEarningDouble = true;
    doubleEarningTimer += seconds;
    if (doubleEarningBoard && doubleEarningTimer > 0) {
        doubleEarningBoard->SetActive(true);
    }
}

bool GasStationManager::isOnDoubleEarning(int index) const {
    return IsValidIndex(index) && fillingPoints[index].fuelMachine->IsOnDoubleEarning();
}

void GasStationManager::OnSuccessDoubleEarningFillingPoint(int index) {
    if (IsValidIndex(index)) {
        fillingPoints[index].fuelMachine->OnSuccessDoubleEarning();
    }
}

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
    if (IsPlayersCar(index)) {
        return;
    }
    if (const Ref<Object> employee = fillingPoints[index].fuelStationEmployee) {
        employee->Get<FuelAttendant>()->UpdateServingCustomer(vehicle);
    }
}

void GasStationManager::ClaimForPlayer(int index) {
    if (!IsValidIndex(index)) {
        return;
    }
    FillingPoint& point = fillingPoints[index];
    point.playersCar = FrontCar(point);
    point.playersCarLeftFor = 0;
}

bool GasStationManager::IsPlayersCar(int index) const {
    return IsValidIndex(index) && ::IsPlayersCar(fillingPoints[index]);
}

bool GasStationManager::IsAttendedPump(int index) const {
    return IsValidIndex(index) && IsAttended(fillingPoints[index]);
}

void GasStationManager::TellPaidByHand(std::string news) {
    if (PopUpQueue::IsCardUp()) {
        heldPayNews.push_back(std::move(news));
    } else {
        TellMoneyNews(news);
    }
}

bool GasStationManager::IsWorkedByPlayer(int index) const {
    const bool isAround = std::ranges::find(pumpsAround, index) != pumpsAround.end();
    return IsPlayersCar(index) || (isAround && isInFuelStationArea && !IsAttendedPump(index));
}

void GasStationManager::OnCarLeftUnfilled(int index, bool wasWorkedByPlayer) {
    if (!IsValidIndex(index) || !wasWorkedByPlayer) {
        return;
    }
    // A toast alone is soon taken by the next, as an attendant's sale at the other pump: the line keeps it.
    fillingPoints[index].carLeftUnfilled = true;
    UIController::instance->DisplayInstructions(kLeftUnfilled);
    UpdateGameProgressText();
}

void GasStationManager::WatchPlayersCars(float delta) {
    for (int index = 0; index < int(fillingPoints.size()); ++index) {
        FillingPoint& point = fillingPoints[index];
        if (!point.playersCar) {
            continue;
        }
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

void GasStationManager::FinishPlayersFill(int index) {
    FillingPoint& point = fillingPoints[index];
    point.fuelMachine->StopForPlayer();
    FuelNozel& nozel = *point.fuelNozel;
    if (nozel.socket) {
        std::exchange(nozel.socket, nullptr)->OnFeulNozelDetached(false);
        GameManager::CallFireBase("nozelDetached");
        nozel.OnItemRightPlaced(*nozel.machineNozelPoint->Get<FuelMachineNozelPoint>()->fuelNozelPoint);
        nozel.PlaceItem();
    }
    UpdateGameProgressText();
}

void GasStationManager::TakeBackFromPlayer(int index) {
    FillingPoint& point = fillingPoints[index];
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
        if (!isServed && vehicle.IsVehicleAtStation()) {
            vehicle.GiveUp();
        }
    }
    UpdateGameProgressText();
}

Ref<Object> GasStationManager::GetFillingMachinePoint(int index) const {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return fillingPoints[index].fuelMachinePoint;
}

Ref<Object> GasStationManager::GetFuelFillingPoint(int index) const {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return fillingPoints[index].fuelFillingPoint;
}

Ref<FuelMachine> GasStationManager::GetFuelFillingMachine(int index) const {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return fillingPoints[index].fuelMachine;
}

Ref<FuelNozel> GasStationManager::GetFuelFillingNozel(int index) const {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return fillingPoints[index].fuelNozel;
}

void GasStationManager::HandleCCTV() {
    if (gasData->cctv.cctvInstalledCount > 0) {
        ActiveCctvCams(true);
    } else if (Businesses::AreCamerasOffered()) {
        ActiveCctvCams(false);
    }
}

void GasStationManager::PressOpenSwitch() {
    const SwitchWording& words = Row().wording;
    if (IsOpen()) {
        SetOpen(false);
        Toast(words.closedToast);
        GameManager::CallFireBase(words.closedEvent);
        return;
    }
    if (!CanOpenGasStation()) {
        GameManager::CallFireBase(words.notReadyEvent);
        return;
    }
    SetOpen(true);
    Toast(words.openedToast);
    GameManager::CallFireBase(words.openedEvent);
    TickTutorialStep("GasStation", "Open_GasStation", "GasStationToggle");
    if (GameTutorialManager::instance &&
        !GameTutorialManager::instance->IsAreaTutorialComplete("GasStation", "Open_GasStation")) {
        GameTutorialManager::instance->SetSubTaskToComplete("GasStation", "Open_GasStation");
    }
    if (GameTutorialManager::instance) {
        GameTutorialManager::instance->SetAreaTutorialToShow("Laundry");
    }
}
