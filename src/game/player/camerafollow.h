#pragma once

#include "engine/scene/scene.h"

/// Keeps the player's camera at the player's eyes and turns it by the look input.
class Camerafollow : public Component {
public:
    float MinVerticalAngle = -89;
    float MaxVerticalAngle = 89;

    /// Goes to the point at once, looking level along its forward direction.
    void SetFollowTransform(Object& point);
    /// `look` is in degrees, to the right and up.
    void UpdateWithInput(Vec2 look);

private:
    Ref<Object> followPoint;
    float yaw = 0;
    float pitch = 0;
};
