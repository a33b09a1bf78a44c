#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/business/counter_point.h"
#include "game/business/model_pool.h"
#include "game/motel/vehicle.h"

class CustomerMovement;
class Employee;
class Room;

/// Sends the guests' cars, and keeps the car park and the queue at the reception.
class CustomerManager : public Component {
public:
    static inline Ref<CustomerManager> instance;

    /// Mean seconds between two cars.
    float appproxCustomerSpawnDelay = 7;
    ModelPool customersPool;
    ModelPool vehiclesPool;
    std::vector<VehicleEnteringRoute> vehicleRoutePoints;
    std::vector<VehicleParkingPoint> parkingPoints;
    CounterQueue counterQueue;
    std::vector<Prefab> suitCases;
    /// Where guests step out of their cars, and where those who leave walk to.
    Ref<Object> CustomerSpawnPointCruise;
    /// The receptionist's hire-by-ads station.
    Ref<Object> ReceptionistRV;

    /// Every guest, from leaving the car until they set out for it again.
    std::vector<Ref<CustomerMovement>> customersList;
    Ref<Employee> receptionist;
    /// The most guests of one boarding. It also caps the supermarket's shoppers.
    int totalCustomersSpawnedLimit = 0;
    int totalCustomerSpawned = 0;
    int totalAllotedCustomers = 0;
    int totalDeclinedCustomers = 0;

    void OnCreate() override;
    void OnUpdate() override;

    void InitializeCustomerSpawning();
    /// Lets cars come or stops them. On the ship it obeys only while the cruise is boarding.
    void StartBoarding(bool open);
    /// Begins the count of a new boarding.
    void ResetSpawnCustomerLimits();
    /// Counts guests towards the limit, or frees their places with a negative count.
    void SetCustomerSpawned(int count);

    /// Lets a parked car's guest out into the queue; false when no slot is free.
    bool ReleaseGuest(Vehicle& vehicle);
    /// Brings back a saved guest, in the room, with the car in its bay.
    CustomerMovement& SpawnSavedCustomer(Visit visit, Room& room);
    void ReturnCustomer(CustomerMovement& guest);
    void ReturnVehicle(Vehicle& vehicle);
    /// The first free bay, or -1.
    int GetEmptyParkingSpot() const;
    bool IsAnyParkingPointOccupied() const;
    void ReleaseParkingSpot(int parkingIndex);

    /// Opens more of the queue as more rooms are made ready.
    void UpdateCounterQueueLocking();
    void OnRemoveCustomerFromQueue(CustomerMovement& guest);
    void UpdateCustomersInWait(int change);
    Ref<CustomerMovement> GetCustomerAtCounter() const;
    /// Whether anybody is at the counter, in the queue or walking to it.
    bool IsCustomerAtCounter() const;
    /// How many are at the counter, in the queue or walking to it.
    int CountCustomersAtCounter() const;
    /// Whether the slot at the desk is held.
    bool HasCustomerToServe() const;
    /// The first guest who is in their room and free to shop. See CustomerMovement::LendToShop.
    Ref<CustomerMovement> GetCustomerToLend() const;

    void OnAllotRoom();
    void OnDeclineRoom();
    /// Whether a guest was ever given a room on this device.
    bool IsCustomerServed() const;

    /// Shows the receptionist's hire station when one may be hired.
    void EnableReceptionistRV();
    void DisableReceptionistRV();

private:
    Routine StartBoardingOnceLoaded(bool open);
    void TrySpawn();
    void CountGuest();
    CustomerMovement& GetCustomer(int index, Pose pose);
    Vehicle& GetVehicle(int index);

    bool startSpawning = false;
    bool allQueueSpotsUnlocked = false;
    float spawningTimer = 0;
    int spawnedCustomerIndex = 0;
    int spawnedVehicleIndex = 0;
    int customersInWaiting = 0;
    RoutineHandle pendingBoarding;
};
