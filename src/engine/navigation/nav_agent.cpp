#include "engine/navigation/nav_world.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/time.h"

// An agent moves along its path at its own pace, whatever is in the way, and is shown a small step to the side when it
// meets another. That is why it always arrives.

namespace {

/// A destination that shifts less than this only moves the path's end.
constexpr float kReplanDistance = 0.6f;
/// A destination up to this far above the floor is taken as it is.
constexpr float kHighestStep = 0.5f;
constexpr float kDeepestDrop = 3;
constexpr float kWidestSwerve = 0.55f;
constexpr float kSwerveSpeed = 1.1f;
constexpr float kNoticeDistance = 1.8f;
constexpr float kSlowestPace = 0.6f;

std::optional<float> FloorUnder(Vec3 point, float below) {
    const auto hit =
        PhysicsSystem::RaycastWhere({point + kUp * kHighestStep, -kUp}, kHighestStep + below, PhysicsSystem::IsScenery);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

} // namespace

void NavAgent::OnEnable() {
    NavWorld::Current().agents.push_back(this);
    lastPosition = Position();
}

void NavAgent::OnDisable() {
    std::erase(NavWorld::Current().agents, this);
    ResetPath();
}

void NavAgent::SetDestination(Vec3 point) {
    if (walking && point == requested) {
        return;
    }
    requested = destination = point;
    if (const std::optional<float> floor = FloorUnder(point, kDeepestDrop); floor && point.y - *floor > kHighestStep) {
        destination.y = *floor;
    }
    if (walking && !corners.empty() && Distance(destination, plannedDestination) < kReplanDistance) {
        corners.front() = destination;
        return;
    }
    needsPath = true;
    walking = walking || Distance(Position(), destination) > 1e-3f;
}

void NavAgent::ResetPath() {
    walking = needsPath = false;
    corners.clear();
    velocity = swerve = {};
    pace = 0;
}

void NavAgent::Warp(Vec3 point) {
    ResetPath();
    GetObject().SetPosition(point);
    lastPosition = Position();
}

float NavAgent::RemainingDistance() const {
    if (!walking) {
        return 0;
    }
    if (needsPath) {
        return Distance(Position(), destination);
    }
    float length = 0;
    Vec3 from = onLine;
    for (auto corner = corners.rbegin(); corner != corners.rend(); ++corner) {
        length += Distance(std::exchange(from, *corner), *corner);
    }
    return length;
}

bool NavAgent::HasArrived() const {
    return !IsPathPending() && RemainingDistance() <= stoppingDistance;
}

void NavAgent::Plan(Vec3 from) {
    Navigation::Path path = Navigation::FindPath(from, destination, agentType);
    const bool endsShort = !path.complete || std::abs(path.corners.back().y - destination.y) > kHighestStep ||
                           std::abs(path.corners.front().y - from.y) > kHighestStep;
    if (endsShort && agentType != Navigation::kAllFloors) {
        path = Navigation::FindPath(from, destination);
    }
    corners = {destination};
    for (auto corner = path.corners.rbegin(); corner != path.corners.rend(); ++corner) {
        if (Length(Flat(*corner - corners.back())) > 0.05f && Length(Flat(*corner - from)) > 0.05f) {
            corners.push_back(*corner);
        }
    }
    onLine = from;
    plannedDestination = destination;
    meshVersion = NavWorld::Current().Version();
    needsPath = false;
}

/// Moves along the line, and returns the way it is heading.
Vec3 NavAgent::Advance(float distance) {
    Vec3 heading;
    while (distance > 0 && !corners.empty()) {
        const Vec3 corner = corners.back();
        const float gap = Distance(onLine, corner);
        heading = Normalized(Flat(corner - onLine));
        onLine = MoveTowards(onLine, corner, distance);
        if (gap <= distance) {
            corners.pop_back();
        }
        distance -= gap;
    }
    return heading;
}

/// How far off its line it would like to be, for the figures ahead.
Vec3 NavAgent::Sidestep(Vec3 at, Vec3 heading) const {
    const Vec3 right = Cross(kUp, heading);
    float shift = 0;
    for (const NavAgent* other : NavWorld::Current().agents) {
        const Vec3 offset = other->lastPosition - at;
        const float ahead = Dot(offset, heading);
        const float beside = Dot(offset, right);
        const float clearance = radius + other->radius;
        if (other == this || ahead < -clearance || ahead > kNoticeDistance || std::abs(beside) > clearance ||
            std::abs(offset.y) > 1) {
            continue;
        }
        // Head on, both keep to their right.
        const float side = beside > 0.05f ? -1.0f : 1.0f;
        const bool givesWay = !other->walking || avoidancePriority >= other->avoidancePriority;
        shift += side * (clearance - std::abs(beside)) * (givesWay ? 1.0f : 0.6f);
    }
    return right * std::clamp(shift, -kWidestSwerve, kWidestSwerve);
}

void NavAgent::OnUpdate() {
    const float seconds = Time::Delta();
    const Vec3 start = Position();
    if (Distance(start, lastPosition) > 1e-3f) {
        needsPath = true;
        swerve = {};
    }
    lastPosition = start;
    if (!walking || isStopped || seconds <= 0) {
        velocity = {};
        pace = seconds > 0 ? 0 : pace;
        return;
    }
    if (needsPath || meshVersion != NavWorld::Current().Version()) {
        Plan(start - swerve);
    }

    const float remaining = RemainingDistance();
    const float braking = std::max(std::sqrt(2 * acceleration * remaining), kSlowestPace);
    pace = std::min({pace + acceleration * seconds, speed, braking});
    const Vec3 heading = Advance(pace * seconds);
    swerve = ClampLength(MoveTowards(swerve, Sidestep(onLine, heading), kSwerveSpeed * seconds), remaining * 0.5f);
    if (swerve != Vec3()) {
        // Never into a wall.
        const Vec3 walkable = Navigation::Sample(onLine + swerve, kWidestSwerve).value_or(onLine);
        swerve = ClampLength(Flat(walkable - onLine), Length(swerve));
    }

    Vec3 shown = destination;
    if (!corners.empty()) {
        // The path knows heights only at its corners; between them the feet follow the floor.
        const bool isLastStep = corners.size() == 1 && Length(Flat(destination - onLine)) < kHighestStep;
        if (!isLastStep) {
            onLine.y = FloorUnder({onLine.x, start.y, onLine.z}, kHighestStep).value_or(onLine.y);
        }
        if (corners.size() > 1 && Length(Flat(corners.back() - onLine)) < 0.05f) {
            corners.pop_back();
        }
        shown = onLine + swerve;
    }
    GetObject().SetPosition(shown);
    lastPosition = Position();
    velocity = (shown - start) / seconds;
    if (updateRotation && heading != Vec3()) {
        GetObject().SetRotation(RotateTowards(Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
    if (corners.empty()) {
        ResetPath();
    }
}
