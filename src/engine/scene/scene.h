#pragma once

// Everything that a rule needs of the scene: objects, components, references, routines, signals, tweens and time.

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace Scene {

/// Scenes are numbered in the order they are registered. `build` fills an inactive root, which is then activated: the
/// creation callbacks run in the order of the tree.
void Register(std::string name, std::function<void(Object& root)> build);
/// Replaces the current scene at the end of the frame.
void Load(int index);
/// Builds a scene now and throws it away unstarted, so that what its building makes once for good (models read,
/// meshes made) is ready when it loads; for a wait that keeps the player waiting anyway. It draws no number from the
/// game's random stream, and does nothing for a scene that has been built or rehearsed before.
void Rehearse(int index);
/// -1 before the first scene.
int CurrentIndex();
std::string CurrentName();
/// Fires with the scene's index after its creation callbacks.
Signal<int>& Loaded();

Object& Root();
/// The parent of the current scene's root and of the objects that outlive scenes.
Object& Everything();
/// A new, active object under the root.
Object& Create(std::string_view name);

template <class T>
Ref<T> Find(Search search = Search::Active) {
    return Everything().GetInChildren<T>(search);
}

template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    return Everything().GetAllInChildren<T>(search);
}

/// Ends the game after this frame, as closing the window does.
void Quit();

} // namespace Scene
