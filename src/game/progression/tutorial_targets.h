#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

/// What the names in the tutorial's files stand for. A name is a path in the scene, unless it begins with '@': then it
/// is looked up in the running game, as docs/tutorial.md lists. An unknown name is a FatalError.
namespace TutorialTargets {

/// Empty while a looked-up thing does not exist.
Ref<Object> FindObject(std::string_view name);
/// A looked-up name may stand for several buttons, in the order they are pressed.
std::vector<Ref<Object>> FindButtons(std::string_view name);
/// False for an empty condition.
bool IsMet(std::string_view condition);

/// The button would only say no, as the inventory's do while the hand is full: the player must stay free to empty it.
bool Refuses(const Object& button);
/// No panel lies over the view of the map.
bool IsWorldInView();
/// Takes into the hand an opened can that was restored with the map, if there is one of this key.
void TakeRestoredPaint(std::string_view key);

} // namespace TutorialTargets
