#include "game/ui/dock_places.h"

#include <utility>

void DockPlaces::OnFirstFrame() {
    Object& dock = GetObject();
    for (int i = 0; i < dock.ChildCount(); ++i) {
        Object& button = dock.Child(i);
        if (!button.Get<DockPlace>()) {
            button.Add<DockPlace>().wasHidden = !button.IsActive();
        }
    }
}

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
