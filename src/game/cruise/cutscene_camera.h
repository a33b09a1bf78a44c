#pragma once

#include <vector>

#include "engine/scene/scene.h"

struct CutscenePoint {
    Vec3 point;
    /// How the camera arrives, unless it keeps turning towards the focus.
    Quat rotation{1, 0, 0, 0};
    float targetFOV = 60;
    /// Seconds of rest once there.
    float waitTime = 2;
    bool useFocus = false;
    /// What the camera turns towards on the way there, with `useFocus`.
    Vec3 focusTarget{0};
};

/// Flies its object's camera along the points once, from the moment it is shown.
class CutsceneCamera : public Component {
public:
    std::vector<CutscenePoint> points;
    /// A move takes 1 / (2 * moveSpeed) seconds, and the first half of that: a swoop from one view to the next.
    float moveSpeed = 1.5f;
    float rotationSpeed = 3;

    void OnFirstFrame() override;
    void SkipCutscene();

private:
    Routine PlayCutscene();
    Routine MoveToPoint(CutscenePoint target, float pace);
};
