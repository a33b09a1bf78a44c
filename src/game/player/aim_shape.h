#pragma once

#include "engine/scene/component.h"

/// On an object whose solid box reaches past what is drawn of it, as a model's bounds do where a hose hangs at its
/// side: the player's aim passes its solid colliders and meets its triggers, laid in the shape that is drawn. Bodies,
/// people and the walkable area still meet the solid box alone.
class AimShape : public Component {
public:
    using Cloneable = void;
};
