#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

/// Marks the card of a dialog, which the toasts keep clear of.
class DialogCard : public Component {
public:
    /// Its dialog shades all that is drawn under it, which then need not keep clear of it.
    bool shadesWhatIsUnder = false;

    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps a toast where it was put, until a dialog's card or an earlier toast lies there. Then it takes the nearest
/// place up or down that is clear of both, keeping the toasts' order where it can. A place that only lays out others,
/// such as the HUD's column of notices, takes the room of what it shows.
class ClearOfDialogs : public Component {
public:
    /// Off for what lies under the toasts and the dialogs, such as the HUD's notices: it keeps clear of the cards
    /// alone, and of no dialog's card, since the dialog shades it; the toasts pass over it.
    bool amongToasts = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Its offset as it was put.
    Vec2 home;
    /// The offset it was moved to, while it is out of its place.
    std::optional<Vec2> movedTo;
};
