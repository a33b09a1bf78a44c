#pragma once

#include "engine/scene/scene.h"

/// Floats its object upwards for a second, then destroys it.
class Moveup : public Component {
public:
    void OnFirstFrame() override;
    void OnUpdate() override;

    float speed = 0.8f;
};

/// Turns an element of the screen, such as the rays behind a reward.
class Rotaterays : public Component {
public:
    void OnUpdate() override;

    float rotationSpeed = 50;
};

/// Turns its object about its own vertical axis.
class Rotatereward : public Component {
public:
    void OnUpdate() override;

    float rotationSpeed = 50;
};

/// Lights its children, a trail of footprints, one after another.
class AnimateFootSteps : public Component {
public:
    void OnEnable() override;

    float stepDelay = 0.3f;
    bool loop = true;

private:
    Routine Walk();
};

/// The menu's backdrop: a ship that rocks on a passing sea.
class CruiseMenuMotion : public Component {
public:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Object> ship;
    Ref<Object> ocean;
    float oceanSpeed = 5;
    float oceanTileLength = 200;
    float floatHeight = 0.2f;
    float floatSpeed = 1;
    float tiltAmountZ = 2;
    float tiltAmountX = 1;

private:
    Vec3 shipStartPos;
    Quat shipStartRot;
};
