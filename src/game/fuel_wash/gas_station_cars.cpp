// The station's cars: where each is sent, how a lane closes up, and the fuel that flows into the car at the pump.

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/format.h"
#include "engine/data/log.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/fuel_attendant.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

namespace {
// The wait before another try when every open lane is full.
constexpr float kRetrySeconds = 5;
constexpr float kQueueStepSeconds = 1;
/// Every tenth car is reported.
constexpr int kReportEvery = 10;
constexpr const char* kStockOut = "GSStockOut";

// Moves the cars of a lane up one after another, a second apart: those at stops 1, 2 and 3 go to
// 0, 1 and 2. The lane is held by reference across the waits, so fillingPoints must not be resized
// meanwhile.
Routine CloseUpLane(GasStationManager* station, int index) {
    FillingPoint& point = station->fillingPoints[index];
    int firstFree = 0;
    for (int stop = 1; stop < int(point.fuelStopPoints.size()); ++stop) {
        co_await Seconds(kQueueStepSeconds);
        // Empties the stop as the car is taken, so that a car is not listed at two stops at once.
        const Ref<Object> car = std::exchange(point.fuelStopPoints[stop].vehicle, nullptr);
        if (!car) {
            continue;
        }
        point.fuelStopPoints[firstFree].vehicle = car;
        car->Get<GasStationVehicle>()->OnUpdateVehicleStopPoint(firstFree, point.fuelStopPoints[firstFree].stopPoint);
        // The stop this car has just left is where the next one goes.
        firstFree = stop;
    }
    point.isUpdatingQueue = false;
}
} // namespace

// The first pass looks at stop 0 of each lane, the second at the stops behind it. With pump 0
// taken and pump 1 free the answer is {1, 0}, not {0, 1}. Locked lanes and lanes still closing up
// are passed over, and {-1, -1} means no place.
std::pair<int, int> GasStationManager::GetEmptyStopPoint() const {
    // A free pump is driven up to before any car queues behind another.
    for (const bool atPump : {true, false}) {
        for (int i = 0; i < int(fillingPoints.size()); ++i) {
            const FillingPoint& point = fillingPoints[i];
            if (!point.isActive || point.isUpdatingQueue) {
                continue;
            }
            const int stops = int(point.fuelStopPoints.size());
            for (int stop = atPump ? 0 : 1; stop < (atPump ? std::min(stops, 1) : stops); ++stop) {
                if (!point.fuelStopPoints[stop].vehicle) {
                    return {i, stop};
                }
            }
        }
    }
    return {-1, -1};
}

void GasStationManager::SpawnVehicle() {
    const auto [index, stop] = GetEmptyStopPoint();
    if (index < 0 || stop < 0) {
        // The counter stays as it is, so the same car is tried again next time.
        spawnTimer = kRetrySeconds;
        return;
    }
    Object& car = GetVehicle(vehicleSpawnCounter);
    FuelStopPoint& place = fillingPoints[index].fuelStopPoints[stop];
    // The stop is taken before the car sets off, so the next spawn cannot be given the same one
    // while this car is still driving up.
    place.vehicle = car;
    car.Get<GasStationVehicle>()->OnSpawnVehicle({index, stop}, *vehiclesRouteParent, *fillingPoints[index].routeParent,
                                                 *vehiclesEndRouteParent, place.stopPoint);
    // Goes through the pool's templates in turn and back to the first; the max keeps an empty pool
    // from dividing by zero.
    vehicleSpawnCounter = (vehicleSpawnCounter + 1) % std::max(1, vehiclesPool.TemplateCount());
    SetSpawnTimer();
}

Object& GasStationManager::GetVehicle(int vehicleIndex) {
    return vehiclesPool.Take(vehicleIndex, vehiclesRouteParent->Child(0).GetPose());
}

void GasStationManager::ReturnVehicle(Object& vehicle) {
    vehiclesPool.Return(vehicle);
}

// Lets go of the front car: frees the pump, drops the player's claim and the attendant's customer,
// and takes one car off the waiting count. The car itself goes back to the pool through
// ReturnVehicle.
void GasStationManager::OnRemoveVehicle(int index) {
    if (!IsValidIndex(index)) {
        return;
    }
    FillingPoint& point = fillingPoints[index];
    point.fuelStopPoints[0].vehicle = nullptr;
    point.playersCar = nullptr;
    // Set before the routine starts, so GetEmptyStopPoint gives out no stop here while cars are
    // changing places. CloseUpLane clears it at its end.
    point.isUpdatingQueue = true;
    if (point.fuelStationEmployee) {
        point.fuelStationEmployee->Get<FuelAttendant>()->ResetServingCustomer();
    }
    UpdateVehicleInWait(-1);
    Start(CloseUpLane(this, index));
}

void GasStationManager::UpdateVehicleInWait(int delta) {
    vehiclesInWait = std::max(0, vehiclesInWait + delta);
    UIController::instance->UpdateBusinessAlertText(vehiclesInWait, BusinessCustomerType::GasStation);
}

void GasStationManager::OnSuccessFuelDelivered(int index) {
    // Tested before counting, so the reports carry 0, 10, 20 and so on, beginning with the first
    // car.
    if (successFuelDeliverCount % kReportEvery == 0) {
        GameManager::CallFireBase(fmt::format("FuelDelivered_{}", successFuelDeliverCount));
    }
    ++successFuelDeliverCount;
    if (IsValidIndex(index)) {
        fillingPoints[index].fuelMachine->ResetValues();
    }
    ++gasData->servedCustomers;
}

void GasStationManager::OnFailedFuelDelivery() {
    if (failFuelDeliverCount % kReportEvery == 0) {
        GameManager::CallFireBase(fmt::format("FuelFailDeliver_{}", failFuelDeliverCount));
    }
    ++failFuelDeliverCount;
}

// The car at the pump once it has arrived; one still driving up holds stop 0 but gives null. A
// valid lane must have at least one stop, or at(0) throws.
Ref<GasStationVehicle> GasStationManager::GetFillingFuelVehicle(int index) const {
    if (!IsValidIndex(index)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    const Ref<Object> car = fillingPoints[index].fuelStopPoints.at(0).vehicle;
    const Ref<GasStationVehicle> vehicle = car ? car->Get<GasStationVehicle>() : nullptr;
    return vehicle && vehicle->IsVehicleAtStation() ? vehicle : nullptr;
}

bool GasStationManager::IsNozelAttachedToVehicle(int index) const {
    if (!IsValidIndex(index)) {
        return false;
    }
    const Ref<Object> car = fillingPoints[index].fuelStopPoints.at(0).vehicle;
    return car && car->Get<GasStationVehicle>()->isNozelInjected;
}

bool GasStationManager::IsFuelingVehicle(int index) const {
    return IsValidIndex(index) && fillingPoints[index].fuelMachine->isFueling;
}

// False means there was no car at the pump to take the change.
bool GasStationManager::UpdateFuelingStatus(int index, bool on) {
    if (!IsValidIndex(index)) {
        return false;
    }
    const Ref<Object> car = fillingPoints[index].fuelStopPoints.at(0).vehicle;
    if (!car) {
        return false;
    }
    car->Get<GasStationVehicle>()->SetFuelingStatus(on);
    return true;
}

void GasStationManager::DisplayVehicleOrderFuel(int index, float litres) {
    if (IsValidIndex(index)) {
        fillingPoints[index].fuelMachine->SetOrderedFuelText(litres);
    }
}

void GasStationManager::DisplayVehicleMaxFuel(int index, float litres) {
    if (IsValidIndex(index)) {
        fillingPoints[index].fuelMachine->SetmaxFuel(litres);
    }
}

// One frame of a fill: fuel goes into the front car, the tank goes down, and the pump's readouts
// follow. It does nothing with an empty tank, no car, or a car already at its maxFuel. The
// player's car ends its fill at the wanted amount; any other car may go on past it, up to maxFuel,
// until its fill is stopped elsewhere.
void GasStationManager::AddFuelToVehicle(int index) {
    GasStationData& data = *gasData;
    if (!IsValidIndex(index) || data.reserveGas <= 0) {
        return;
    }
    const Ref<Object> car = fillingPoints[index].fuelStopPoints.at(0).vehicle;
    if (!car) {
        return;
    }
    GasStationVehicle& vehicle = *car->Get<GasStationVehicle>();
    if (vehicle.currentDeliveredFuel >= vehicle.maxFuel) {
        return;
    }
    const float before = vehicle.currentDeliveredFuel;
    const float litres = vehicle.AddFuelToVehicle();
    // The tank loses a litre a second, so a 0.02 s frame takes 0.02 L, and the last frame stops at
    // 0.
    data.reserveGas = std::max(0.0f, data.reserveGas - Time::Delta());
    fillingPoints[index].fuelMachine->UpdateCurrentFuelText(litres);
    fillingPoints[index].fuelMachine->ShowWantedReached(vehicle.IsRequiredFuelDelivered());
    const bool isPlayers = fillingPoints[index].playersCar == car;
    if (isPlayers && vehicle.IsRequiredFuelDelivered()) {
        // The player's car pays as soon as it has what it wanted.
        FinishPlayersFill(index);
    } else if (isPlayers && int(litres * 10) != int(before * 10)) {
        // The hint bar counts the litres as they go in.
        UpdateGameProgressText();
    }
    UpdateReservesText();
    // Past this point the tank has just run dry. The check at the top turns the next frames away,
    // so the news comes once for each time it empties.
    if (data.reserveGas > 0) {
        return;
    }
    UIController::instance->DisplayInstructions("Fuel Finished, Order More Fuel From PC");
    UpdateProgressTask("OrderFuel", {}, data.IsOrderPending());
    UpdateGameProgressText();
    // With an order already on its way there is nothing for the player to do, so no notification
    // is added.
    if (!data.IsOrderPending()) {
        NotificationManager::instance->OnAddNotification(kStockOut, 1);
    }
}
