/*
 * Runs the station's set-up, its per-frame clocks and its open-or-closed state. Load brings the
 * saved record back and copies its list of bought pumps into the filling points, machines and
 * nozzles, so it has to finish before anything reads those. From then on OnUpdate counts down the
 * truck, the next car and the station-wide boost, while the switch passes through the checks on
 * level, purchase and fuel before it opens. The list in gasData is what is saved; isActive on a
 * filling point mirrors it for the running game.
 */
#include "game/fuel_wash/gas_station_manager.h"

#include <algorithm>

#include "engine/data/format.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {

// The delay is drawn from vehicleApproxSpawnDelay plus or minus the spread: 30 gives 25 to 35
// seconds.
constexpr float kSpawnDelaySpread = 5;
constexpr float kShortestSpawnDelay = 2;

const BusinessWording kWording{
    .levelRefusal = "Filling Station Will Unlock At Level ",
    .unlocked = "Fuel Machine Unlocked!",
    .unlockFirst = "Purchase A Fuel Machine First!",
    .tooEarlyEvent = "FlMchnUnlkBfLev",
    .noCashEvent = "NoCashFlMchn",
    .expansion = {},
};

} // namespace

GasStationManager::GasStationManager() : Business(BusinessKind::GasStation, kWording) {
    hasPremisesBoard = false;
}

void GasStationManager::OnCreate() {
    Business::OnCreate();
    instance = this;
}

// The order matters: the record is loaded and repaired first, then the bought pumps are flagged,
// and only then does the loop over all pumps hand those flags on.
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
        // The nozzle carries its pump's index because PumpAtHand finds the pump from the nozzle in
        // the player's hand.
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
    // The truck's countdown starts at zero in a new session and OnUpdate ignores a zero, so an
    // order that was still on its way is placed again with its saved litres.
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

// Reads the saved game's flag, not canSpawnVehicles, which only says whether cars are being sent.
bool GasStationManager::IsOpen() const {
    return GameController::instance->gameData.stationOpenStatus;
}

// The yes-or-no answers become a count of 1 or 0; a task that is not the station's gives no value,
// which differs from a count of 0.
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

// Compares sizes only, so it relies on the list holding each pump once.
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
        // The list is emptied before the telling starts, so news that is held back again meanwhile
        // lands in a fresh list and does not disturb this loop.
        for (const std::string& news : std::exchange(heldPayNews, {})) {
            TellMoneyNews(news);
        }
    }
    // Fires once, on the frame that takes the timer from above zero to zero or below; after that
    // the first test fails until a new time is set.
    if (deliveryTruckTimer > 0 && (deliveryTruckTimer -= delta) <= 0) {
        SpawnDeliveryTruck();
    }
    // While closed the countdown stands still. Nothing here rewinds the timer, so SpawnVehicle is
    // called every frame until it is set above zero again.
    if (canSpawnVehicles && (spawnTimer -= delta) <= 0) {
        SpawnVehicle();
    }

    if (isFuelEarningDouble) {
        doubleEarningTimer -= delta;
        for (const Ref<Text>& text : doubleEarningTimerTxts) {
            // The last frame may overshoot, so the display is held at zero: -0.01 would otherwise
            // round down to -1.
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
        // Each opening draws a fresh delay, so the first car does not come at once.
        SetSpawnTimer();
        GameObjectiveManager::instance->OnPerformTask("OpenGasStation");
    }
    UpdateProgressTask("OpenStation", {}, open);
    UpdateGameProgressText();
}

void GasStationManager::SetSpawnTimer() {
    const float shortest = vehicleApproxSpawnDelay - kSpawnDelaySpread;
    // The floor replaces only a negative lower bound: a delay of 4 would give -1 to 9, and becomes
    // 2 to 9.
    spawnTimer =
        Random::Range(shortest < 0 ? kShortestSpawnDelay : shortest, vehicleApproxSpawnDelay + kSpawnDelaySpread);
}

// Refusals tell the player why, except when there are no pumps at all; that test also guards the
// reads of the first pump, whose level stands for the whole station.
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
    // Fuel still on the truck is enough, so the station can open with an empty tank.
    if (gasData->inDeliveryFuel > 0 || gasData->reserveGas > 0) {
        return true;
    }
    UIController::instance->DisplayInstructions("Order Some Fuel First!");
    return false;
}

void GasStationManager::SetFuelToDoubleEarning(float seconds) {
    isFuelEarningDouble = true;
    // Boosts add up: 60 seconds on top of 40 left make 100.
    doubleEarningTimer += seconds;
    if (doubleEarningBoard && doubleEarningTimer > 0) {
        doubleEarningBoard->SetActive(true);
    }
}

// This boost belongs to one pump and is kept by its machine, apart from the station-wide flag and
// timer.
bool GasStationManager::isOnDoubleEarning(int index) const {
    return IsValidIndex(index) && fillingPoints[index].fuelMachine->IsOnDoubleEarning();
}

void GasStationManager::OnSuccessDoubleEarningFillingPoint(int index) {
    if (IsValidIndex(index)) {
        fillingPoints[index].fuelMachine->OnSuccessDoubleEarning();
    }
}
// Like the three getters after it, returns null for a bad index, so callers must test the result.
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

// Closing needs no checks. When opening is refused, CanOpenGasStation has already told the player
// why, so only the event is sent here.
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
    // Closes the subtask only if the step ticked just above has not already completed it.
    if (GameTutorialManager::instance &&
        !GameTutorialManager::instance->IsAreaTutorialComplete("GasStation", "Open_GasStation")) {
        GameTutorialManager::instance->SetSubTaskToComplete("GasStation", "Open_GasStation");
    }
    if (GameTutorialManager::instance) {
        GameTutorialManager::instance->SetAreaTutorialToShow("Laundry");
    }
}
