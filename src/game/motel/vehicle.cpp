/*
 * Drives a guest's car along one list of points, forward to the bay and backward to the road. The
 * index traverseCount names the current target, and OnUpdate moves it up or down as DriveToTarget
 * reports each point reached. On arrival the car parks and keeps trying to let its guest out;
 * OnVehicleLeavingArea later starts the way back, which ends with the car handed to
 * CustomerManager.
 */
#include "game/motel/vehicle.h"

#include "engine/audio/audio_source.h"
#include "game/business/traffic.h"
#include "game/motel/customer_manager.h"

namespace {

constexpr float kMetresPerSpeedUnit = 10;
constexpr float kReachedDistance = 1;
/// The last stretch into the bay, and the way back out of it, are driven at this part of the speed.
constexpr float kManoeuvreFactor = 0.4f;
constexpr float kWheelDegreesPerMetre = 160;
constexpr float kGetOutSeconds = 1;
constexpr float kQueueRetrySeconds = 0.5f;

} // namespace

void Vehicle::Plan(const Visit& newVisit, const VehicleEnteringRoute& route) {
    visit = newVisit;
    const VehicleParkingPoint& bay = CustomerManager::instance->parkingPoints.at(visit.parkingIndex);
    vehicleRoute = route.routePoints;
    vehicleRoute.push_back(bay.parkingReversePoint->Position());
    vehicleRoute.push_back(bay.parkingPoint->Position());
}

// With three route points the list has five entries, the aisle at 3 and the bay at 4. A first car
// starts at 2 and heads for 3, so it needs at least one route point; other cars start at 0 and
// head for 1.
void Vehicle::OnSpawnNewVehicle(const Visit& newVisit, const VehicleEnteringRoute& route, bool firstVehicle) {
    Plan(newVisit, route);
    const int start = firstVehicle ? int(route.routePoints.size()) - 1 : 0;
    traverseCount = start + 1;
    GetObject().SetPosition(vehicleRoute[start]);
    GetObject().LookAt(vehicleRoute[traverseCount]);
    vehicleStatus = VehicleStatus::MovingIn;
}

// Parks without calling SpawnCustomer, so a restored car lets no guest out.
void Vehicle::OnSpawnSavedVehicle(const Visit& savedVisit, const VehicleEnteringRoute& route) {
    Plan(savedVisit, route);
    GetObject().PlaceAt(*CustomerManager::instance->parkingPoints[visit.parkingIndex].parkingPoint);
    vehicleStatus = VehicleStatus::Parked;
}

// The bay is released at once, before the car has backed out of it.
void Vehicle::OnVehicleLeavingArea() {
    vehicleStatus = VehicleStatus::Reversed;
    traverseCount = ReversePointIndex();
    CustomerManager::instance->ReleaseParkingSpot(visit.parkingIndex);
}

void Vehicle::OnUpdate() {
    engineSound->SetEnabled(vehicleStatus != VehicleStatus::Parked);
    switch (vehicleStatus) {
        case VehicleStatus::Parked:
            road->Stand();
            break;
        case VehicleStatus::MovingIn:
            if (DriveToTarget() && ++traverseCount == int(vehicleRoute.size())) {
                OnVehicleReachedToParking();
            }
            break;
        case VehicleStatus::Reversed:
            // Out in the aisle, it turns for the route's last point.
            if (DriveToTarget()) {
                // From the aisle at index 3 the target becomes 2, then falls to 0; dropping below
                // 0 ends the trip.
                --traverseCount;
                if (traverseCount < 0) {
                    Log::Info("No Path Found!");
                    vehicleStatus = VehicleStatus::Parked;
                } else {
                    vehicleStatus = VehicleStatus::MovingOut;
                }
            }
            break;
        case VehicleStatus::MovingOut:
            if (DriveToTarget() && --traverseCount < 0) {
                vehicleStatus = VehicleStatus::Parked;
                CustomerManager::instance->ReturnVehicle(*this);
            }
            break;
    }
}

bool Vehicle::DriveToTarget() {
    Object& car = GetObject();
    const Vec3 target = vehicleRoute[traverseCount];
    const bool isReversing = vehicleStatus == VehicleStatus::Reversed;
    const bool isParking = traverseCount == int(vehicleRoute.size()) - 1;
    const float speed = moveSpeed * kMetresPerSpeedUnit * (isReversing || isParking ? kManoeuvreFactor : 1);
    const float fullStep = speed * Time::Delta();
    // The road may grant less than the full step, or nothing, and then the car waits with its
    // target unchanged.
    const float step = road->Allow(target - car.Position(), fullStep);
    if (step <= 0) {
        return false;
    }

    if (!isReversing) {
        const Quat heading = LookRotation(target - car.Position());
        // Turning shrinks with the step: a car held to half its pace turns at 110 degrees a second
        // instead of 220. Reversing skips this, so the car backs out without swinging round.
        car.SetRotation(RotateTowards(car.Rotation(), heading, rotationSpeed * Time::Delta() * step / fullStep));
    }
    car.SetPosition(MoveTowards(car.Position(), target, step));
    for (const Ref<Object>& wheel : wheels) {
        wheel->Rotate(kRight * step * (isReversing ? -kWheelDegreesPerMetre : kWheelDegreesPerMetre));
    }
    // Corners may be cut, but a car that stopped short of its bay would jump into it.
    return Distance(car.Position(), target) < (isParking ? 0.05f : kReachedDistance);
}

void Vehicle::OnVehicleReachedToParking() {
    GetObject().PlaceAt(*CustomerManager::instance->parkingPoints[visit.parkingIndex].parkingPoint);
    vehicleStatus = VehicleStatus::Parked;
    SpawnCustomer(kGetOutSeconds);
}

void Vehicle::SpawnCustomer(float waitTime) {
    // Each failed try schedules the next half a second later, until ReleaseGuest succeeds.
    After(waitTime, [this] {
        // The quay is gone during a voyage, and the guest stays in the car until it is back.
        if (!IsRunning() || !CustomerManager::instance->ReleaseGuest(*this)) {
            SpawnCustomer(kQueueRetrySeconds);
        }
    });
}
