/*
 * Runs the computer's Fuel page as a view of the station: each label, bar and switch is filled
 * from the station's data or the saved game, and each press is passed on to a manager. Show has to
 * run before an order, because it sets the slider's range to the room in the tank and OrderFuel
 * judges by that range. Orders and tank upgrades paid in cash are charged here, after the checks
 * and just before the station is told. Two station callbacks, hooked up on the first frame, keep
 * the gauge and the upgrade panel current while the page is open.
 */
#include "game/fuel_wash/fuel_tab.h"

#include "engine/data/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/fuel_rules.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/ui/ui_controller.h"

namespace {
GasStationManager& Station() {
    return *GasStationManager::instance;
}

// Cents of a litre are cut off, not rounded: 750.9 reads "750.00 L".
std::string Capacity(float litres) {
    return fmt::format("{}.00 L", int(litres));
}
} // namespace

void FuelTab::OnFirstFrame() {
    GasStationManager& station = Station();
    // The callbacks hold a bare pointer to this tab, so it has to live as long as the station
    // calls them.
    station.updateGasReserve.push_back([this] { UpdateGasReserves(); });
    station.onTankUpgraded.push_back([this] {
        UpdateGasReserves();
        ShowUpgrade();
        if (tankPanel && tankPanel->IsActive()) {
            ShowTankPanel();
        }
    });
}

void FuelTab::Show() {
    // Rounded down so that a full slider still fits: with 380.7 L of room the range ends at 380.
    const float room = std::floor(Station().RoomInTank());
    orderSlider->minValue = 0;
    orderSlider->maxValue = room;
    // Keeps the last choice, or starts at 100 L when there is none, but not above the room: with
    // room for 60 L it becomes 60.
    orderSlider->SetValue(std::min(orderSlider->GetValue() > 0 ? orderSlider->GetValue() : 100.0f, room));
    OnChangeFuelSlider(orderSlider->GetValue());
    UpdateGasReserves();
    ShowSwitches();
    ShowUpgrade();
}

void FuelTab::OnChangeFuelSlider(float litres) {
    orderLitresText->text = FormatNumber(litres, "###.00") + "L";
    orderPriceText->text = "$ " + FormatNumber(Station().gasData->gasPurchasingPrice * litres, "####.00");
}

void FuelTab::OrderFuel() {
    GasStationManager& station = Station();
    UIController& hud = *UIController::instance;
    const float litres = orderSlider->GetValue();
    const float price = station.gasData->gasPurchasingPrice;
    // With room for less than the smallest order no slider position could pass the next check, so
    // the tank counts as full: room for 49 L already gives this message.
    if (orderSlider->maxValue < fuel::kSmallestOrder) {
        hud.DisplayInstructions("Your Fuel Reserves Are Full!");
        return;
    }
    if (litres < fuel::kSmallestOrder) {
        hud.DisplayInstructions("Cannot Order Less than 50L fuel!");
        return;
    }
    if (station.IsAlreadyFuelOrdered()) {
        hud.DisplayInstructions("Delivery On The Way!");
        return;
    }
    if (!station.CanOrderFuel()) {
        return;
    }
    // Charged only after all the refusals above, so a refused order costs nothing. 200 L at $1
    // costs $200 and gives 100 XP.
    const int charge = fuel::OrderCharge(litres, price);
    if (GameController::instance->gameData.playerCash < charge) {
        hud.EnableNoCashPanel();
        return;
    }
    ChangeCash(-charge);
    GrantXp(fuel::OrderXp(litres, price), false);
    hud.DisplayInstructions("Fuel Delivery On The Way!");
    station.OrderFuel(litres);
    hud.OnClosePCPanel();
}

void FuelTab::UpdateGasReserves() {
    GasStationManager& station = Station();
    const GasStationData& data = *station.gasData;
    homeFuelreserveTxt->text =
        station.shownReserve.Of(data.reserveGas) + "L / " + station.shownCapacity.Of(data.maxReserve) + "L";
    // A capacity of 0 gives an empty bar instead of a division by zero.
    homeFuelBar->fillAmount = data.maxReserve > 0 ? std::clamp(data.reserveGas / data.maxReserve, 0.0f, 1.0f) : 0;
}

void FuelTab::ShowSwitches() {
    fuelToggle->SetOn(GameController::instance->gameData.stationOpenStatus);
    if (carwasherToggle) {
        carwasherToggle->SetOn(GameController::instance->gameData.carwasherOpenStatus);
    }
}

void FuelTab::OnPressOpenGasStation() {
    Station().PressOpenSwitch();
    // Read back from the saved state, so the switch shows what the station did with the press and
    // not the press itself.
    ShowSwitches();
}

void FuelTab::OnPressOpenCarWasher() {
    if (CarWasherManager::instance) {
        CarWasherManager::instance->PressOpenSwitch();
    }
    ShowSwitches();
}

void FuelTab::ShowUpgrade() {
    const FuelTankCapacityLevel* next = Station().GetNextFuelCapacityLevel();
    upgradeButton->SetActive(!Station().IsMaxUpgradeCapacityReached() && next);
    if (next) {
        upgradeButtonText->text = Capacity(next->maxCapacity);
    }
}

void FuelTab::OpenUpgradeFuelTankPanel() {
    if (!Station().GetNextFuelCapacityLevel()) {
        return;
    }
    tankPanel->SetActive(true);
    ShowTankPanel();
}

void FuelTab::ShowTankPanel() {
    GasStationManager& station = Station();
    const FuelTankCapacityLevel* next = station.GetNextFuelCapacityLevel();
    // After the last tank is bought there is nothing left to offer, so a panel still open is
    // closed.
    if (!next) {
        tankPanel->SetActive(false);
        return;
    }
    tankPicture->sprite = next->fuelTankImg;
    currentCapacityText->text = Capacity(station.gasData->maxReserve);
    nextCapacityText->text = Capacity(next->maxCapacity);
    upgradeTankPriceText->text = fmt::format("${}", station.UpgradePrice());
    totalAdsToUpgradeTankText->text = std::to_string(station.CheckRVCountForUpgrade());
}

void FuelTab::CloseUpgradeFuelTankPanel() {
    tankPanel->SetActive(false);
}

void FuelTab::UpgradeFuelTankBtnClicked() {
    GasStationManager& station = Station();
    if (!station.GetNextFuelCapacityLevel()) {
        return;
    }
    // Read once before the upgrade, so that the sum checked against the cash is the sum taken.
    const int price = station.UpgradePrice();
    if (GameController::instance->gameData.playerCash < price) {
        UIController::instance->EnableNoCashPanel();
        return;
    }
    ChangeCash(-price);
    station.UpgradeFuelCapacity();
    UIController::instance->DisplayInstructions("Fuel Tank Capacity Increased!");
    CloseUpgradeFuelTankPanel();
}

void FuelTab::UpgradeFuelTankByAd() {
    Station().UpgradeByAd();
}
