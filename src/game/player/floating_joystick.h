#pragma once

#include "engine/scene/scene.h"

class Joystick;

/// The movement joystick's part in the tutorial: it reports the player's first walk.
class FloatingJoystick : public Component {
public:
    Ref<Joystick> stick;

    /// x is right and y forward.
    Vec2 Direction() const;
    void SimulatePointerUp();
    void ResetFirstMove() { firstMoved = false; }

    void OnUpdate() override;

private:
    bool firstMoved = false;
    float movementTimer = 0;
};
