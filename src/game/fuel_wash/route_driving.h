#pragma once

#include "engine/math/math.h"

class Object;

// How the station's cars and its fuel truck follow their routes.

namespace route {

/// A point counts as reached this close.
constexpr float kReachedDistance = 0.25f;

/// One frame's drive toward `target`: straight, by at most `speed` x `deltaTime` without overshooting, turning toward
/// it by at most (`turnSpeed` + distance x `deltaTime` x 10) x `deltaTime` degrees. `share` slows the step when the
/// road ahead is not clear.
void Drive(Object& vehicle, Vec3 target, float speed, float turnSpeed, float deltaTime, float share = 1);
bool IsReached(const Object& vehicle, const Object& point);

} // namespace route
