#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/base/saved_record.h"
#include "game/goods/box_manager.h"
#include "game/goods/delivery_records.h"

class DeliveryTruck;

/// One kind of truck. Its id is its position in the table.
struct DeliveryTrucks {
    std::string truckname;
    int truckPrice = 0;
    /// Both are charged for each trip.
    int deliveryCharges = 0;
    int unloadingCharges = 0;
    int deliveryTruckCapacity = 1;
    Sprite deliveryTruckImage;
    Prefab deliveryTruckPrefab;
    /// The truck sets out this many seconds before the countdown ends.
    float remainingDeliveryTime = 5;
};

/// Cuts orders into trips, times them one after another, and knows which trucks the player owns.
class DeliveryTruckManager : public Component {
public:
    static inline Ref<DeliveryTruckManager> instance;

    std::vector<DeliveryTrucks> availabeDeliveryTruck;
    DeliveryTrucks collectionDeliveryTruck;
    /// Their children are the points of the routes. The entry route ends at the bay, where the exit route begins.
    Ref<Object> TruckEntryRouteParent;
    Ref<Object> TruckExitRouteParent;

    SavedRecord<DeliveryTruckSaveableData> truckData{DeliveryTruckSaveableData::kFileName, OldFile::OnDesert};
    /// The truck that is on its way or at the bay.
    Ref<DeliveryTruck> currentActiveTruck;

    void OnCreate() override;
    void OnUpdate() override;
    Routine InitializeDeliveryTruckData();

    // Orders. The caller has taken the money.

    void PlaceDelivery(const std::vector<BoxDataToSpawn>& items);
    /// `roomCollectionId` is -(collection index + 1).
    void PlaceRoomCollectionDelivery(const std::vector<BoxDataToSpawn>& items, int roomCollectionId);

    // Skipping the wait.

    void OnFastDelivery();
    void OnRVBtnPressed();
    void OnBlitzBtnPressed();

    // For the truck.

    void OnTruckReached();
    // Each drops goods from the saved trip, in the same step in which their boxes are saved.
    void RemovePlacedDelivery();
    void RemovePlacedDeliveryItem(int category, int subCatId, int itemId);
    void OnEndDelivery();
    /// Starts the next trip's countdown, unless one runs or a truck is out.
    void CheckForNextDelivery();

    // Owning and choosing trucks.

    bool IsVehiclePurchased(int id) const;
    bool OnPurchasedVehicle(int vehicleIndex);
    /// Grants a truck as a reward; false when there is no such truck.
    bool PurchaseVehicleByIdOnAd(int id);
    void SetActiveTruckData(int truckId);
    /// An unknown name leaves the choice as it is.
    void SetActiveTruck(std::string_view name);
    std::vector<std::string> GetPurchasedTruckNames() const;

    const DeliveryTrucks& GetActiveTruckData() const;
    const std::string& GetActiveTruckName() const { return GetActiveTruckData().truckname; }
    int GetActiveTruckLimitCount() const { return GetActiveTruckData().deliveryTruckCapacity; }
    int GetActiveTruckDeliveryCharges() const { return GetActiveTruckData().deliveryCharges; }
    int GetActiveTruckUnloadingPrice() const { return GetActiveTruckData().unloadingCharges; }
    /// Whether no truck at all, owned or not, carries more.
    bool IsMaxCapacityTruckSelected() const;
    bool IsAutoUnloadingEnabled() const { return truckData->autoDeliveryUnloading; }
    bool IsDeliverySettingsSaved() const { return truckData->saveDeliverySettings; }

private:
    const DeliveryTrucks& TruckOf(int deliveryTruckId) const;
    void QueueTrips(const std::vector<BoxDataToSpawn>& items, int deliveryTruckId, bool autoUnloading);
    void EnableTruckDeliveryTimer();
    void CheckForAvailableFastDeliveries();
    int GetBlitzCount(float seconds) const;
    void SpawnDeliveryTruck(bool instantSpawn);
    void ShowCountdown();

    bool isRouteOccupied = false;
    bool isDeliveryTruckInQueue = false;
    int truckSpeedMultiplier = 1;
    float deliveryTimer = 0;
    float deliveryTruckSpawnTime = 0;
    int deliveryTruckBlitzCount = 0;
    int truckSpawnCount = 0;
};
