#pragma once

#include "engine/scene/scene.h"

class Line;

/// Brings an order of fuel: drives in along its route, connects its hose at the tank for a while, delivers, and drives
/// off to be gone at the end of its route.
class FuelTruck : public Component {
public:
    enum class TruckState { Stationary, MovingIn, AtDelivery, MovingOut };

    float truckSpeed = 8;
    float rotationSpeed = 90;
    float pipeConnectionTime = 5;
    /// The hose, drawn between its two ends while it is connected.
    Ref<Line> truckPipe;
    Ref<Object> pipeStartPosition;
    Ref<Object> pipeConnectionPoint;
    Ref<Object> truckRouteParent;
    Ref<Object> deliveryPoint;
    Ref<Object> targetPoint;
    int routePointsCounter = 0;
    TruckState truckState = TruckState::Stationary;

    void OnSpawnTruck(Ref<Object> route, Ref<Object> delivery, Ref<Object> hoseEnd);
    void OnUpdate() override;

private:
    void MoveTruck();
    void FollowRoute(bool deliverOnTheWay);
    void ShowHose(bool shown);
};
