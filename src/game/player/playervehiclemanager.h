#pragma once

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/player/vehicle_types.h"

class PlayerVechicle;

struct SavedVehicle {
    VehicleType vehicleType = VehicleType::Walk;
    int spawnPointIndex = 0;

    void Fields(Archive& archive) {
        archive("vehicleType", vehicleType);
        archive("spawnPointIndex", spawnPointIndex);
    }
};

struct VehiclesSaveableData {
    std::vector<SavedVehicle> savedVehicles;

    void Fields(Archive& archive) { archive("savedVehicles", savedVehicles); }
};

/// The vehicles that the player owns on this map, and those granted for this visit.
class Playervehiclemanager : public Component {
public:
    static inline Ref<Playervehiclemanager> Instance;

    struct VehicleSpawnPoints {
        Ref<Object> spawnPoint;
        bool isOccupied = false;
    };
    /// A kind that can be owned, once for each of its spawn points.
    struct Vehicles {
        VehicleType vehicleType = VehicleType::Walk;
        Prefab vehiclePrefab;
        std::vector<VehicleSpawnPoints> spawnPoint;
    };
    std::vector<Vehicles> vehicles;

    bool usingTrolley = false;
    bool usingHoverBoard = false;
    /// Free of videos until the map is left.
    bool hoverboardForSession = false;
    bool trolleyForSession = false;

    /// Loads and spawns the owned vehicles, and then offers the trolleys if none is owned.
    Routine InitializeVehicleData();
    /// Grants a vehicle for good.
    void SpawnNewVehicle(VehicleType type);
    bool CanPurchaseVehicle(VehicleType type) const { return GetSpawnPointIndex(type) >= 0; }
    bool IsVehiclePurchased(VehicleType type) const;
    void SetTrolleyForSession() { trolleyForSession = true; }
    void SetHoverBoardForSession();

    void OnCreate() override;

private:
    /// The kind's first free spawn point, or -1.
    int GetSpawnPointIndex(VehicleType type) const;
    /// A vehicle stands at its spawn point already.
    bool IsSpawnPointTaken(const SavedVehicle& vehicle) const;
    /// Empty when the kind or its spawn point does not exist.
    Ref<PlayerVechicle> SpawnOwned(const SavedVehicle& vehicle);

    SavedRecord<VehiclesSaveableData> saveData{"VehiclesData", OldFile::OnDesert};
    std::vector<Ref<PlayerVechicle>> spawnedVehciles;
};
