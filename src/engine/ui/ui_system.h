#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

/// Hands this frame's input to the controls. The engine owns one.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    /// Runs first in the frame, and also decides whether the cursor is captured.
    void ProcessInput();

    /// The object whose controls would get a press at this window pixel, or that would swallow it; empty for none.
    static Ref<Object> HitTest(Vec2 point);
    /// A window pixel at which a press reaches this object; none when it is hidden, covered or off screen.
    static std::optional<Vec2> ReachablePoint(const Object& object);
    /// Active, not faded out, and at least partly on screen and inside its masks.
    static bool IsShown(const Object& object);
};
