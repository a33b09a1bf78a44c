#pragma once

#include "engine/scene/scene.h"

/// Sits on the player's camera, whose forward direction items are thrown in, and glides it to a counter.
class PlayerController : public Component {
public:
    static inline Ref<PlayerController> instance;

    Ref<Object> CameraLockAtCounter;
    float moveSpeed = 5;

    void LockAtCounter();
    bool IsGliding() const { return shouldMove; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool shouldMove = false;
};
