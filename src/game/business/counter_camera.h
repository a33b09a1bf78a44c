#pragma once

#include <functional>

#include "engine/scene/scene.h"

/// The view over a counter. It glides there from the player's eye and back, and is active only in between. Its object
/// has the Camera, starts inactive, and stands where the view is to be. The views in use are on their roster.
class CounterCamera : public Component {
public:
    /// A glide takes 1 / this many seconds.
    float transitionSpeed = 1.6f;

    /// Each does nothing, and does not call `done`, when the view is there already or on its way.
    void Enter(std::function<void()> done);
    void Exit(std::function<void()> done);
    /// From Enter until the glide back has ended.
    bool IsInUse() const { return IsActive(); }
    bool IsGliding() const { return bool(transition); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct View {
        Pose pose;
        float fieldOfView = 0;
    };

    static View PlayerView();
    void Show(const View& view);
    Routine Glide(View target, std::function<void()> done);

    View counterView;
    bool isEntered = false;
    RoutineHandle transition;
};
