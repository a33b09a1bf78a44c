/*
 * Passes a watched video or a pump's booster on to the station under the offer's own index;
 * GasStationManager::instance must exist by then.
 */
#include "game/fuel_wash/fuel_offers.h"

#include "game/fuel_wash/gas_station_manager.h"

void UnlockFuelMachineByAd::CountVideo() {
    GasStationManager::instance->OnFillingPointVideoWatched(fuelMachineIndex);
}

bool DubleFuelMachineEarning::IsBoosting() const {
    return GasStationManager::instance->isOnDoubleEarning(fillingPointIndex);
}

void DubleFuelMachineEarning::Boost() {
    GasStationManager::instance->OnSuccessDoubleEarningFillingPoint(fillingPointIndex);
}
