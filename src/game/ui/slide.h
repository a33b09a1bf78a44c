#pragma once

#include "engine/scene/scene.h"

/// Slides a rectangle in from aside and out again, fading it on the way. It starts out of sight.
class Slide : public Component {
public:
    void SlideIn();
    void SlideOut() { isIn = false; }
    /// Puts it in place at once.
    void Show();
    bool IsIn() const { return isIn; }

    void OnCreate() override { Apply(); }
    void OnUpdate() override;

    /// Where it waits while it is out, seen from its own place.
    Vec2 away;

private:
    void Apply();

    Vec2 shift;
    float fraction = 0;
    bool isIn = false;
};
