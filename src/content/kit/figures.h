#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
struct AnimationGraph;
class Mesh;

namespace kit {

/// The guests' names, which are also the names of their looks.
const std::vector<std::string>& GuestLooks();

/// Makes an object a person, 1.8 m tall, standing on its origin and facing forward: one draw, with an Animator on the
/// object itself. Colliders and agents are the caller's to add.
///
/// Looks are in assets/figures.json: the guests; "Captain", "Thief", "Driver", "DJ"; and "Receptionist", "Cleaner",
/// "Cashier", "ClothCashier", "Restocker" and "Guard", each followed by 0, 1 or 2.
///
/// Things can be put under the parts "RightHand", "LeftHand", "Carry" (before the chest) and "Head".
///
/// The legs walk and run by how fast the object really moves. The states, chosen by Play or by the parameters in
/// figure_clips.cpp, are Idle, Walk, Run, Sit, Carry, Work, Sweep, PickUp, Strike (event "Hit"), TakeKey, Give, Angry,
/// Talk, Wave, Confused, Sick, Cheer, Dance1, Dance2, Dance3, hit0 to hit5 and Fall. "AnimationState" 2 and 3 hold the
/// states "Working" and "Handling", which play Work and Carry unless their clips are overridden. A figure with a graph
/// of its own gestures plays that instead; a gesture whose name begins with "Sit" seats its legs.
Animator& Figure(Object& person, std::string_view look, std::shared_ptr<const AnimationGraph> gestureGraph = nullptr);

/// The mesh that a look gives a figure, for a figure that changes its clothes: its joints are the same in every look.
std::shared_ptr<const Mesh> FigureMesh(std::string_view look);

/// Head and shoulders.
Sprite Portrait(std::string_view look);

} // namespace kit
