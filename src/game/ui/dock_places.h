#pragma once

#include "engine/scene/scene.h"

/// Keeps the buttons of a dock where the player has learnt to find them. A button that comes up later, such as the
/// guard's offer while a thief is about, takes the first free place after those shown rather than pushing them along.
class DockPlaces : public Component {
public:
    void OnFirstFrame() override;
};

/// A button of a dock that goes to the dock's end whenever it comes up after being hidden itself.
class DockPlace : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Its own flag was off when it last left the screen, or before it first came up, rather than its dock's.
    bool wasHidden = false;

private:
    /// It moves once its dock has done with showing what it holds, before the dock is laid out.
    bool isMoving = false;
};
