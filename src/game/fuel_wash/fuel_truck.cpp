/*
 * Drives a fuel truck through its states: in along the route's child points, a timed stop at the
 * tank, then out along the rest of the route. OnSpawnTruck must come first, as it sets the route
 * and starts the drive; until then OnUpdate does nothing. The target and its index carry over the
 * stop, so the truck leaves from where it stood. The station receives its fuel when the hose time
 * runs out, not on arrival.
 */
#include "game/fuel_wash/fuel_truck.h"

#include "engine/data/log.h"
#include "engine/render/effects.h"
#include "game/business/traffic.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/route_driving.h"

void FuelTruck::OnSpawnTruck(Ref<Object> route, Ref<Object> delivery, Ref<Object> hoseEnd) {
    if (!route || route->ChildCount() == 0) {
        Log::Error("Truck Path Not Set!");
        return;
    }
    truckRouteParent = route;
    deliveryPoint = delivery;
    pipeConnectionPoint = hoseEnd;
    GetObject().SetPose(route->Child(0).GetPose());
    routePointsCounter = 1;
    // One point is enough to place the truck but not to drive, so it is left without a target.
    if (route->ChildCount() < 2) {
        Log::Error("Invalid Path Given To Truck!");
        return;
    }
    targetPoint = route->Child(1);
    truckState = TruckState::MovingIn;
    ShowHose(false);
}

void FuelTruck::OnUpdate() {
    switch (truckState) {
        case TruckState::MovingIn:
            FollowRoute(true);
            break;
        case TruckState::AtDelivery:
            // The countdown uses up pipeConnectionTime itself, and the state changes before the
            // delivery, so one stop delivers once.
            if ((pipeConnectionTime -= Time::Delta()) <= 0) {
                truckState = TruckState::MovingOut;
                ShowHose(false);
                GasStationManager::instance->OnDeliverFuel();
                if (const Ref<RoadUser> road = Get<RoadUser>()) {
                    road->SetEnabled(true);
                }
            }
            break;
        case TruckState::MovingOut:
            FollowRoute(false);
            break;
        case TruckState::Stationary:
            break;
    }
}

void FuelTruck::MoveTruck() {
    const Vec3 direction = Normalized(targetPoint->Position() - Position());
    const float step = truckSpeed * Time::Delta();
    float share = 1;
    // Traffic may allow less than the full step: at speed 8 a 0.02 s frame asks for 0.16, and 0.08
    // allowed gives a share of 0.5. A frame of no length skips this, as it would divide by zero.
    if (const Ref<RoadUser> road = Get<RoadUser>(); road && road->IsEnabled() && step > 0) {
        share = road->Allow(direction, step) / step;
    }
    route::Drive(GetObject(), targetPoint->Position(), truckSpeed, rotationSpeed, Time::Delta(), share);
}

void FuelTruck::FollowRoute(bool deliverOnTheWay) {
    // A target that has gone is looked up again by its index.
    if (!targetPoint && routePointsCounter < truckRouteParent->ChildCount()) {
        targetPoint = truckRouteParent->Child(routePointsCounter);
    }
    if (!targetPoint) {
        return;
    }
    MoveTruck();
    if (route::IsReached(GetObject(), *targetPoint)) {
        if (++routePointsCounter < truckRouteParent->ChildCount()) {
            targetPoint = truckRouteParent->Child(routePointsCounter);
        } else if (deliverOnTheWay) {
            Log::Warning("Invalide Route For Truck Given");
        } else {
            GetObject().Destroy();
            return;
        }
    }
    // Tested apart from the route points, so the tank may lie between two of them.
    if (deliverOnTheWay && deliveryPoint && route::IsReached(GetObject(), *deliveryPoint)) {
        truckState = TruckState::AtDelivery;
        if (const Ref<RoadUser> road = Get<RoadUser>()) {
            road->Stand();
        }
        ShowHose(true);
    }
}

void FuelTruck::ShowHose(bool shown) {
    if (!truckPipe) {
        return;
    }
    truckPipe->SetEnabled(shown);
    // The ends are read once, which is enough while the truck stands.
    if (shown && pipeStartPosition && pipeConnectionPoint) {
        truckPipe->points = {pipeStartPosition->Position(), pipeConnectionPoint->Position()};
    }
}
