#pragma once

#include "engine/scene/scene.h"

/// A button of a dock that comes and goes, such as the guard's offer while a thief is about. Whenever it comes up it
/// takes the dock's first free place, after the buttons shown, rather than pushing along those that the player has
/// learnt to find.
class DockPlace : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Its own flag was off when it last left the screen, or it has not come up yet, rather than its dock's.
    bool wasHidden = true;
    /// It moves once its dock has done with showing what it holds, before the dock is laid out.
    bool isMoving = false;
};
