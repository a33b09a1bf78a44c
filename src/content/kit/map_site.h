#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "content/kit/plots.h"
#include "engine/scene/object.h"

/// A map while it is being built: what each folder's builder is handed. The scene is still inactive.
struct MapSite {
    Object& root;
    /// The ship at its quay (Beach), or else the motel (Desert).
    const bool isBeach;
    const MapPlots& plots;

    // The screen's layers, from back to front. Each is a full-screen UiRect of the one canvas.
    Object& hud;
    Object& panels;
    Object& computer;
    Object& dialogs;
    Object& tutorial;
    Object& system;

    // Beach only: what a voyage leaves behind.
    Ref<Object> harbour; // the quay, the gangway and the town
    Ref<Object> stillWater;

    /// A component that an earlier builder added; throws when there is none.
    template <class T>
    T& Find() const {
        if (const Ref<T> found = root.GetInChildren<T>(Search::All)) {
            return *found;
        }
        throw std::logic_error(std::string("No earlier builder has added a ") + typeid(T).name());
    }
};
