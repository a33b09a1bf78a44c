#pragma once

#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/render/sprite.h"
#include "engine/scene/ref.h"
#include "game/base/business_types.h"
#include "game/base/saved_ranges.h"

class Object;

/// The gas station's save record, one per map.
struct GasStationData {
    static constexpr const char* kFileName = "_GasData";
    /// Far above any tank and any price per litre the station has.
    static constexpr float kMostLitres = 1e6f;
    static constexpr float kHighestPrice = 100;

    float maxReserve = 500;
    float reserveGas = 0;
    /// Litres paid for and not yet delivered; above 0 while an order is on its way.
    float inDeliveryFuel = 0;
    float gasPrice = 2;
    float gasPurchasingPrice = 1;
    int servedCustomers = 0;
    /// Videos watched toward buying each filling point, by index.
    std::vector<int> fuelMachinesRv;
    /// The bought filling points, in the order they were bought.
    std::vector<int> activeFillingPointsIndex;
    int currentTankCapacityLevel = 0;
    int totalAdsWatchedForTankUpgrade = 0;
    CctvRecord cctv;

    GasStationData() = default;
    explicit GasStationData(int fillingPoints) : fuelMachinesRv(std::size_t(fillingPoints), 0) {}

    /// Mends what older saves left short: a count of videos for every filling point, even past a short list.
    void Repair(int fillingPoints);
    bool IsOrderPending() const { return inDeliveryFuel > 0; }

    void Fields(Archive& archive) {
        // Sales and orders are paid by these, so a damaged one must never reach the cash.
        archive("maxReserve", maxReserve, 0.0f, kMostLitres);
        archive("reserveGas", reserveGas, 0.0f, kMostLitres);
        archive("inDeliveryFuel", inDeliveryFuel, 0.0f, kMostLitres);
        archive("gasPrice", gasPrice, 0.0f, kHighestPrice);
        archive("gasPurchasingPrice", gasPurchasingPrice, 0.0f, kHighestPrice);
        archive("servedCustomers", servedCustomers, 0, kMostCount);
        archive("fuelMachinesRv", fuelMachinesRv);
        archive("activeFillingPointsIndex", activeFillingPointsIndex, kDistinctNumbers);
        archive("currentTankCapacityLevel", currentTankCapacityLevel, 0, kMostCount);
        archive("totalAdsWatchedForTankUpgrade", totalAdsWatchedForTankUpgrade, 0, kMostCount);
        archive("cctvInstalledCount", cctv.cctvInstalledCount, 0, kMostCount);
        archive("cctvWatchedRVCount", cctv.cctvWatchedRVCount, 0, kMostCount);
    }
};

/// One size of the station's tank, bought in turn.
struct FuelTankCapacityLevel {
    int tankCapacityLevel = 0;
    float maxCapacity = 500;
    /// The listed price; what the panel asks is lowered by the videos watched toward it.
    int upgradePrice = 0;
    int requiredRVToUpgradeTank = 0;
    Sprite fuelTankImg;
    Ref<Object> fuelTankModel;
};
