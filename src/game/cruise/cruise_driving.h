#pragma once

// What moves on the sea of CruiseDrivingSimulation.

#include <vector>

#include "engine/scene/scene.h"

/// The ship under the player's hand: the stick gives throttle and rudder. It keeps to its keel and does not skid.
class CruiseDrivingController : public Component {
public:
    /// Metres a second, and how fast they are gained at full throttle.
    float maxSpeed = 12;
    float engineForce = 5;
    float linearDamping = 0.2f;
    float accelerationSmooth = 2;
    float turnResponsiveness = 2;
    /// Radians a second: the rate that full rudder works towards, and the limit of it.
    float turnTorque = 0.6f;
    float maxTurnSpeed = 0.45f;

    float floatAmplitude = 0.25f;
    float floatFrequency = 0.5f;
    float tiltAmount = 5;
    float tiltSmooth = 2;

    /// Shown at speed, and otherwise.
    Ref<Object> windAndSmoke;
    Ref<Object> lightSmoke;
    float vfxEnableSpeed = 5;

    void OnUpdate() override;
    void Halt();

private:
    float currentThrottle = 0;
    float currentTurn = 0;
    float speed = 0;
    float yawRate = 0;
    float heading = 0;
};

/// Trails the steered ship.
class CruiseCameraFollow : public Component {
public:
    Ref<Object> followPoint;
    /// Both are in the ship's level axes.
    Vec3 positionOffset;
    Vec3 lookOffset;
    float followSmooth = 5;
    float rotationSmooth = 5;

    void OnEnable() override { Follow(1, 1); }
    void OnLateUpdate() override { Follow(followSmooth * Time::Delta(), rotationSmooth * Time::Delta()); }

private:
    void Follow(float moveFraction, float turnFraction);
};

/// Sends other vessels past the steered ship, in a lane to either side.
class CruiseDrivingItemsSpawn : public Component {
public:
    Ref<Object> cruise;
    std::vector<Prefab> trafficPrefabs;
    float laneOffset = 35;
    float spawnBehindDistance = 150;
    float spawnInterval = 6;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SpawnTraffic(float distanceAhead);
};

/// Sails straight on until it is far from the steered ship.
class SeaTrafficMover : public Component {
public:
    float speed = 20;
    float destroyDistance = 450;

    /// Heads the way the ship does at this moment.
    void SetDirection(Ref<Object> ship);
    void OnUpdate() override;

private:
    Ref<Object> cruise;
};

/// Keeps its sheet of water under the steered ship, moving it by whole tiles so that the ripples seem to stay put.
class ScrollWaterCruiseDrive : public Component {
public:
    Ref<Object> player;
    float tileLength = 22;

    void OnLateUpdate() override;
};
