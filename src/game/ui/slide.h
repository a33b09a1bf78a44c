#pragma once

#include "engine/scene/scene.h"

/// Slides a rectangle in from aside and out again, fading it on the way. Its object needs a Fade, and its parent is
/// where it comes to rest. It starts out of sight.
class Slide : public Component {
public:
    void SlideIn();
    void SlideOut() { isIn = false; }
    /// Puts it in place at once.
    void Show();

    void OnCreate() override { Apply(); }
    void OnUpdate() override;

    /// Where it waits while it is out.
    Vec2 away;

private:
    void Apply();

    float fraction = 0;
    bool isIn = false;
};
