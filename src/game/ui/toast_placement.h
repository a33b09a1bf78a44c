#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

/// Marks the card of a dialog, which the toasts keep clear of.
class DialogCard : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps a toast where it was put, until a dialog's card or an earlier toast lies there. Then it takes the nearest
/// place up or down that is clear of both, keeping the toasts' order where it can.
class ClearOfDialogs : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Its offset as it was put.
    Vec2 home;
    /// The offset it was moved to, while it is out of its place.
    std::optional<Vec2> movedTo;
};
