/*
 * Tracks cleared litter as a bare count against the children of a container, and ticks a tutorial
 * step when the last piece goes.
 */
#include "game/business/litter.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/core/notices.h"

int Litter::Total() const {
    return container ? container->ChildCount() : 0;
}

int Litter::Remaining(int cleared) const {
    return std::max(0, Total() - cleared);
}

void Litter::Restore(int cleared) const {
    if (container) {
        HideFirstChildren(*container, cleared);
    }
}

bool Litter::OnCleared(int& cleared) const {
    // Without a container the total is 0, so this returns early and the count never passes the
    // total.
    if (Remaining(cleared) == 0) {
        return false;
    }
    // Of three pieces, only the call that raises the count from 2 to 3 gets past here.
    if (++cleared < Total()) {
        return false;
    }
    if (!tutorialTask.empty()) {
        TickTutorialStep(tutorialArea, tutorialTask, tutorialStep);
    }
    return true;
}

void HideFirstChildren(const Object& container, int count) {
    for (int i = 0; i < std::min(count, container.ChildCount()); ++i) {
        container.Child(i).SetActive(false);
    }
}
