#pragma once

#include <string_view>

#include "engine/scene/ref.h"

class Object;

/// The planks, rubbish or dust that come with a business, each a child of one container. The record keeps how many
/// the player has cleared; which ones is not saved, so the first ones go.
struct Litter {
    Ref<Object> container;
    /// The tutorial step that clearing the last piece ticks off; empty for none.
    std::string_view tutorialArea;
    std::string_view tutorialTask;
    std::string_view tutorialStep;

    int Total() const;
    int Remaining(int cleared) const;
    /// Hides the pieces that the record says were cleared.
    void Restore(int cleared) const;
    /// Counts one piece into the record's count. Returns whether that was the last, and then ticks the step.
    bool OnCleared(int& cleared) const;
};

/// Restores a count of cleared litter. Which pieces were cleared is not saved, so the first ones go.
void HideFirstChildren(const Object& container, int count);
