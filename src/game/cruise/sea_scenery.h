#pragma once

// The ship's map never moves: at sea, the scenery drifts past it towards -x.

#include "engine/scene/scene.h"

/// Drifts astern, and hides once out of sight so that it can be used again.
class AutoDisableAfterTime : public Component {
public:
    float moveSpeed = 10;
    float goneAtX = -520;

    void OnUpdate() override;
};

/// The wake. Its object's children are patches of foam that take turns to appear at its origin, drift and fade.
class WaterFoamFInal : public Component {
public:
    float moveSpeed = 10;
    float lifeTime = 12;
    float fadeInTime = 0.6f;

    void SetSpawning(bool value) { SetActive(value); }
    void OnUpdate() override;
};
