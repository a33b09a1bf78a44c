#pragma once

#include <vector>

#include "engine/scene/object.h"

class Drone;
class PlayerVechicle;

/// Runs the offers that roam the map: the hoverboards to rent for videos, and the drone with its money boxes.
class MonetizationManager : public Component {
public:
    /// One route of the drone, from where it appears to where it lets go.
    struct DroneWavePoints {
        std::vector<Vec3> wavepoints;
        bool isPathUsed = false;
    };

    static inline Ref<MonetizationManager> instance;

    std::vector<Ref<PlayerVechicle>> hoverboardlist;
    /// The long wait for the boards after the third has been rented.
    float reSpawnTimerVehicle = 300;
    /// Boards rented since the last long wait; the vehicles count it.
    int totalHoverBoardsAdsWatched = 0;
    Ref<Object> hoverboardInstructionPanel;

    Ref<Drone> deliveryDrone;
    std::vector<DroneWavePoints> droneSpawnPoints;
    /// The wait between two batches of three boxes.
    float reSpawnDroneTimer = 300;
    Prefab briefcase;
    Prefab safe;

    void InitilizeMonetizationManager();

    void DisableAllHoverBoardsVehicle();
    void RideAnyHoverboard();
    /// Brings the boards back after a wait.
    void StartResponeTimer();
    /// Shows how to ride, once to a visit.
    void DisplayHoverBoardInstruction();

    Routine StartDroneDelivery();
    void SpawnMoneyBox(Vec3 point);
    void OnDroneReturned();
    void OnMoneyBoxOpened();

    void OnCreate() override { instance = this; }

private:
    Routine EnableAllVehicle();
    /// One of the paths that this batch has not used; null when there is none.
    DroneWavePoints* GetEmptySpotForSpawning();
    void ResetDroneMechanism();
    void StartNextDroneDeliveryTimer(float seconds);

    bool hoverboardInstructionDisplayed = false;
    bool isCarryingSafe = false;
    int totalDroneArrived = 0;
    int totalMoneyBoxesAdsWatched = 0;
};
