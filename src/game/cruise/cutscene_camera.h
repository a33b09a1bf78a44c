#pragma once

#include <vector>

#include "engine/scene/scene.h"

struct CutscenePoint {
    Vec3 point;
    /// What the camera turns towards on the way there.
    Vec3 focusTarget;
    float targetFOV = 60;
    /// Seconds of rest once there.
    float waitTime = 0;
};

/// Flies its object's camera along the points once, from the moment it is shown.
class CutsceneCamera : public Component {
public:
    std::vector<CutscenePoint> points;
    /// A move takes 1 / (2 * moveSpeed) seconds, and the first half of that.
    float moveSpeed = 0.15f;
    float rotationSpeed = 3;

    void OnFirstFrame() override;
    void SkipCutscene();

private:
    Routine PlayCutscene();
    Routine MoveToPoint(CutscenePoint target, float pace);
};
