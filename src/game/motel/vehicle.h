#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/business/parking_bays.h"

class AudioSource;
class RoadUser;

/// A way from the road's end to the car park.
struct VehicleEnteringRoute {
    std::vector<Vec3> routePoints;
};

enum class VehicleStatus { MovingIn, Parked, Reversed, MovingOut };

/// Which guest came in which car, and where that car stands.
struct Visit {
    int customerIndex = -1;
    int vehicleIndex = -1;
    int parkingIndex = -1;
};

/// A guest's car: it drives in, waits in its bay for as long as the guest stays, backs out into the aisle and leaves
/// the way it came. It keeps its distance from the vehicles in its way.
class Vehicle : public Component {
public:
    /// In tens of metres a second.
    float moveSpeed = 1.1f;
    /// Degrees a second.
    float rotationSpeed = 220;
    std::vector<Ref<Object>> wheels;
    Ref<AudioSource> engineSound;
    Ref<RoadUser> road;

    Visit visit;
    VehicleStatus vehicleStatus = VehicleStatus::Parked;

    /// Sets out for the visit's bay. The scene's first car starts at the car park, so that nobody waits for it.
    void OnSpawnNewVehicle(const Visit& newVisit, const VehicleEnteringRoute& route, bool firstVehicle);
    /// Stands in the visit's bay, as it did when the game was saved.
    void OnSpawnSavedVehicle(const Visit& savedVisit, const VehicleEnteringRoute& route);
    /// Its guest is back: frees the bay and drives off.
    void OnVehicleLeavingArea();

    void OnUpdate() override;

private:
    void Plan(const Visit& newVisit, const VehicleEnteringRoute& route);
    /// One frame of driving; true once the current point is reached.
    bool DriveToTarget();
    void OnVehicleReachedToParking();
    /// Tries to let the guest out after this long, and again until the queue has a place.
    void SpawnCustomer(float waitTime);

    /// Where in the route the aisle behind the bay is: the point that the car backs out to.
    int ReversePointIndex() const { return int(vehicleRoute.size()) - 2; }

    /// The route's points, then the aisle behind the bay, then the bay.
    std::vector<Vec3> vehicleRoute;
    int traverseCount = 0;
};
