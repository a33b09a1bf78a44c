// The station's tank: orders of fuel, the truck that brings them, and the larger tanks that the player buys.

#include "engine/math/random.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_rules.h"
#include "game/fuel_wash/fuel_truck.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kShortestTruckDelay = 4;
constexpr float kLongestTruckDelay = 6;
constexpr const char* kStockOut = "GSStockOut";
} // namespace

// The litres wait in inDeliveryFuel and reach reserveGas only in OnDeliverFuel. The value is set,
// not added, so a call made before the truck has delivered replaces the earlier amount.
void GasStationManager::OrderFuel(float litres) {
    gasData->inDeliveryFuel = litres;
    deliveryTruckTimer = Random::Range(kShortestTruckDelay, kLongestTruckDelay);
    UpdateProgressTask("OrderFuel", {}, true);
    UpdateGameProgressText();
}

void GasStationManager::SpawnDeliveryTruck() {
    if (!fuelTruck) {
        return;
    }
    // The truck takes the position and heading of the route's first child, so the route parent
    // needs at least one.
    Object& truck = fuelTruck.Spawn(fuelTruckRouteParent->Child(0).GetPose());
    truck.Get<FuelTruck>()->OnSpawnTruck(fuelTruckRouteParent, fuelDeliveryPoint, pipeConnectionPoint);
}

void GasStationManager::OnDeliverFuel() {
    GasStationData& data = *gasData;
    // Moving the amount from one field to the other leaves RoomInTank unchanged: 30 in reserve and
    // 50 on the way become 80 and 0.
    data.reserveGas += data.inDeliveryFuel;
    data.inDeliveryFuel = 0;
    NotificationManager::instance->OnAddNotification(kStockOut, -1);
    UpdateReservesText();
    // A delivery opens a closed station; one that is already open is left alone and sends no
    // event.
    if (!GameController::instance->gameData.stationOpenStatus) {
        PressOpenSwitch();
        GameManager::CallFireBase("fuelOpenAuto");
    }
    UpdateGameProgressText();
}

void GasStationManager::UpdateReservesText() {
    // The pumps refresh before the listeners run, and inactive filling points are skipped.
    for (const FillingPoint& point : fillingPoints) {
        if (point.isActive) {
            point.fuelMachine->UpdateGasReserve();
        }
    }
    for (const auto& listener : updateGasReserve) {
        listener();
    }
}

float GasStationManager::RoomInTank() const {
    // Fuel on its way counts as already in the tank, so it can't be ordered twice: 100 at most, 60
    // in reserve and 30 coming leave 10. An overfull sum gives 0.
    return std::max(0.0f, gasData->maxReserve - gasData->reserveGas - gasData->inDeliveryFuel);
}

bool GasStationManager::IsMaxUpgradeCapacityReached() const {
    // Levels count from 0, so four levels end at 3. The size becomes an int before the
    // subtraction, so an empty list gives -1 and counts as reached.
    return gasData->currentTankCapacityLevel >= int(fuelTankCapacityLevel.size()) - 1;
}

const FuelTankCapacityLevel* GasStationManager::GetNextFuelCapacityLevel() const {
    const int next = gasData->currentTankCapacityLevel + 1;
    // The pointer leads into fuelTankCapacityLevel and holds only while that list isn't resized;
    // null means the last level is reached.
    return next >= 0 && next < int(fuelTankCapacityLevel.size()) ? &fuelTankCapacityLevel[next] : nullptr;
}

int GasStationManager::CheckRVCountForUpgrade() const {
    const FuelTankCapacityLevel* next = GetNextFuelCapacityLevel();
    // With 5 videos required and 2 watched, 3 are left.
    return next ? next->requiredRVToUpgradeTank - gasData->totalAdsWatchedForTankUpgrade : 0;
}

int GasStationManager::PricePerUpgradeAd(int level) {
    const FuelTankCapacityLevel& tank = fuelTankCapacityLevel.at(level);
    // The cut is also kept in unitUpgradePricePerAd. The level must be an index in the list, as
    // at() throws otherwise.
    unitUpgradePricePerAd = fuel::CutPerVideo(tank.upgradePrice, tank.requiredRVToUpgradeTank);
    return unitUpgradePricePerAd;
}

int GasStationManager::UpgradePrice() const {
    const FuelTankCapacityLevel* next = GetNextFuelCapacityLevel();
    if (!next) {
        return 0;
    }
    const int cut = fuel::CutPerVideo(next->upgradePrice, next->requiredRVToUpgradeTank);
    // Each watched video lowers the cash price: 1000 with a cut of 200 and 3 videos leaves 400. It
    // never falls below 0.
    return std::max(0, next->upgradePrice - cut * gasData->totalAdsWatchedForTankUpgrade);
}

void GasStationManager::UpgradeFuelCapacity() {
    // The new capacity is set first, so that the pumps and the listeners read the larger tank.
    UpdateFuelTankcapacity();
    UpdateReservesText();
    for (const auto& listener : onTankUpgraded) {
        listener();
    }
}

void GasStationManager::UpdateFuelTankcapacity() {
    GasStationData& data = *gasData;
    // A next level must exist, since at() below throws past the end; OnSuccessTankUpgradeByRV
    // checks this before it gets here.
    ++data.currentTankCapacityLevel;
    // Videos count towards one level only, so the next level starts at its full price.
    data.totalAdsWatchedForTankUpgrade = 0;
    data.maxReserve = fuelTankCapacityLevel.at(data.currentTankCapacityLevel).maxCapacity;
    EnableCurrentFuelTank(data.currentTankCapacityLevel);
    GameObjectiveManager::instance->OnPerformTask("FlTnkUpgrd");
    if (GetNextFuelCapacityLevel()) {
        PricePerUpgradeAd(data.currentTankCapacityLevel + 1);
    }
}

void GasStationManager::EnableCurrentFuelTank(int level) {
    // All models go dark first, so a level outside the list leaves none showing.
    for (const FuelTankCapacityLevel& tank : fuelTankCapacityLevel) {
        if (tank.fuelTankModel) {
            tank.fuelTankModel->SetActive(false);
        }
    }
    if (level >= 0 && level < int(fuelTankCapacityLevel.size()) && fuelTankCapacityLevel[level].fuelTankModel) {
        fuelTankCapacityLevel[level].fuelTankModel->SetActive(true);
    }
}

void GasStationManager::UpgradeByAd() {
    GameManager::CallFireBase("watchingadforupgradefueltank");
    // Only a success adds to the count of videos; a failure just shows its message.
    WatchVideo(this, [this] { OnSuccessTankUpgradeByRV({}); },
               {.onFailure = [this](const std::string& message) { OnFailFuelTankUpgradeByRV(message); }});
}

void GasStationManager::OnSuccessTankUpgradeByRV(const std::string&) {
    const FuelTankCapacityLevel* next = GetNextFuelCapacityLevel();
    if (!next) {
        return;
    }
    // The video just watched is counted before the test: with 3 required, the third one upgrades.
    // UpgradeFuelCapacity calls the listeners itself, so the return keeps them from being called
    // twice.
    if (++gasData->totalAdsWatchedForTankUpgrade >= next->requiredRVToUpgradeTank) {
        GameManager::CallFireBase("fueltankupgradedbyrv");
        UpgradeFuelCapacity();
        return;
    }
    for (const auto& listener : onTankUpgraded) {
        listener();
    }
}

void GasStationManager::OnFailFuelTankUpgradeByRV(const std::string& message) {
    GameManager::CallFireBase("fueltankupgradebyrvfailed");
    UIController::instance->DisplayInstructions(message);
}
