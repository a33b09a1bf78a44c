/*
 * Puts a button last among its parent's children, in the late update after its own active flag
 * brought it back.
 */
#include "game/ui/dock_places.h"

#include <utility>

void DockPlace::OnEnable() {
    isMoving = std::exchange(wasHidden, false);
}

void DockPlace::OnDisable() {
    wasHidden = !GetObject().IsActive();
}

void DockPlace::OnLateUpdate() {
    if (std::exchange(isMoving, false)) {
        Object& button = GetObject();
        button.SetSiblingIndex(button.Parent()->ChildCount() - 1);
    }
}
