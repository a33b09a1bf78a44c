/*
 * Moves a vehicle towards a point while turning it to face the way, and tells when it has arrived.
 */
#include "game/fuel_wash/route_driving.h"

#include "engine/scene/object.h"

namespace route {

void Drive(Object& vehicle, Vec3 target, float speed, float turnSpeed, float deltaTime, float share) {
    const Vec3 from = vehicle.Position();
    const Vec3 offset = target - from;
    const float distance = Length(offset);
    const float step = speed * deltaTime * share;
    vehicle.SetPosition(MoveTowards(from, target, step));

    const Vec3 flat = Flat(offset);
    // A target straight above or below gives no heading, so the rotation is kept.
    if (Length(flat) < 1e-4f) {
        return;
    }
    const Quat wanted = LookRotation(Normalized(flat), kUp);
    // Distance quickens the turn slightly: 120 degrees a second, 5 away and a 0.02 frame allow
    // (120 + 1) * 0.02 = 2.42 degrees.
    const float maxDegrees = (turnSpeed + distance * deltaTime * 10) * deltaTime;
    vehicle.SetRotation(RotateTowards(vehicle.Rotation(), wanted, maxDegrees));
}

bool IsReached(const Object& vehicle, const Object& point) {
    return Distance(vehicle.Position(), point.Position()) <= kReachedDistance;
}

} // namespace route
