/*
 * Pads a short list of video counts with zeros, keeping saved ones.
 */
#include "game/fuel_wash/gas_station_data.h"

void GasStationData::Repair(int fillingPoints) {
    if (fuelMachinesRv.size() < std::size_t(fillingPoints)) {
        fuelMachinesRv.resize(std::size_t(fillingPoints), 0);
    }
}
