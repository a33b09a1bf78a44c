#pragma once

#include "engine/math/math.h"

/// Which detail is worth drawing. Businesses ask every kPeriod seconds, not every frame.
namespace Culling {

constexpr float kPeriod = 0.5f;
/// At the lowest quality; higher tiers see further.
constexpr float kDefaultDisableDistance = 15;

float DistanceToPlayer(Vec3 point);
bool IsInRange(Vec3 point);
/// Within 60 degrees of the view; indoors, anything that is not almost straight behind.
bool IsFacing(Vec3 point, bool indoors);
bool IsCameraViewOn();

} // namespace Culling
