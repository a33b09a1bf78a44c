#pragma once

#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "game/base/saved_ranges.h"

/// One box of a trip.
struct DeliveryTruckItems {
    int catId = 0;
    int subCatId = 0;
    int itemId = 0;
    int itemCount = 1;

    void Fields(Archive& archive) {
        archive("catId", catId);
        archive("subCatId", subCatId);
        archive("itemId", itemId);
        archive("itemCount", itemCount);
    }
};

/// One trip of one truck.
struct PlacedDelivery {
    /// For a room collection, -(collection index + 1).
    int deliveryTruckId = 0;
    bool fastDelivery = false;
    bool deliveryReached = false;
    bool autoUnloadingDelivery = true;
    /// Only kept for the format.
    float remainingDeliveryTime = 0;
    std::vector<DeliveryTruckItems> deliveryItems;

    void Fields(Archive& archive) {
        archive("deliveryTruckId", deliveryTruckId);
        archive("fastDelivery", fastDelivery);
        archive("deliveryReached", deliveryReached);
        archive("autoUnloadingDelivery", autoUnloadingDelivery);
        archive("remainingDeliveryTime", remainingDeliveryTime);
        archive("deliveryItems", deliveryItems);
    }
};

struct PurchasedTruck {
    int _purchaseTruckId = 0;

    void Fields(Archive& archive) { archive("_purchaseTruckId", _purchaseTruckId); }
};

struct DeliveryTruckSaveableData {
    static constexpr const char* kFileName = "_TruckData";
    /// Far more than the trucks that can be bought.
    static constexpr size_t kMostTrucks = 100;

    int deliveryCount = 0;
    bool autoDeliveryUnloading = true;
    bool saveDeliverySettings = true;
    int activeTruckId = 0;
    std::vector<PurchasedTruck> purchaseTruckIds{PurchasedTruck{}};
    /// Oldest first; the first is the trip being timed or driven.
    std::vector<PlacedDelivery> placedDeliveries;

    void Fields(Archive& archive) {
        archive("deliveryCount", deliveryCount, 0, kMostCount);
        archive("autoDeliveryUnloading", autoDeliveryUnloading);
        archive("saveDeliverySettings", saveDeliverySettings);
        archive("activeTruckId", activeTruckId);
        // Each truck is bought once.
        archive("purchaseTruckIds", purchaseTruckIds,
                {.most = kMostTrucks,
                 .identity = [](const PurchasedTruck& truck) { return std::to_string(truck._purchaseTruckId); }});
        archive("placedDeliveries", placedDeliveries);
    }
};
