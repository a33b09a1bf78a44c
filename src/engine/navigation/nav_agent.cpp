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

/// A flat stretch reaches this far at most, so that the floor is looked at again now and then.
constexpr float kLongestStretch = 2.5f;
constexpr float kShortestStretch = 0.2f;
/// Room kept round a flat stretch, and the thinnest thing on a floor that counts.
constexpr float kStretchMargin = 0.02f;

std::optional<RayHit> HitUnder(Vec3 point, float below) {
    // A ray this short is answered sooner among the colliders round it than by a walk along it through the whole map.
    const Ray down[] = {{point + kUp * kHighestStep, -kUp}};
    const float distance[] = {kHighestStep + below};
    return PhysicsSystem::RaycastEachWhere(down, distance, PhysicsSystem::IsScenery)[0];
}

std::optional<float> FloorUnder(Vec3 point, float below) {
    const auto hit = HitUnder(point, below);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

/// How far from `from` toward `toward`, flat, stays over the top of an upright box; 0 when it is not on it.
float ReachOverTop(const Collider& box, Vec3 from, Vec3 toward, float most) {
    const Object& object = box.GetObject();
    const Vec3 start = object.ToLocal(from);
    const Vec3 step = object.ToLocal(from + toward * most) - start;
    const Vec3 low = box.Center() - box.Size() * 0.5f;
    const Vec3 high = box.Center() + box.Size() * 0.5f;
    float reach = 1;
    for (const int axis : {0, 2}) {
        if (start[axis] < low[axis] || start[axis] > high[axis]) {
            return 0;
        }
        if (step[axis] > 1e-6f) {
            reach = std::min(reach, (high[axis] - start[axis]) / step[axis]);
        } else if (step[axis] < -1e-6f) {
            reach = std::min(reach, (low[axis] - start[axis]) / step[axis]);
        }
    }
    return reach * most;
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

bool NavAgent::FlatStretch::Covers(Vec3 point, Vec3 corner) const {
    const Collider* box = floor.Get();
    if (!box || !box->IsRunning() || corner != this->corner || std::abs(point.y - height) > kStretchMargin ||
        Length(Flat(point - from)) > length) {
        return false;
    }
    const Object& object = box->GetObject();
    return object.Position() == floorPosition && object.Rotation() == floorRotation &&
           object.WorldScale() == floorScale;
}

/// The floor under the way at `onLine`, for feet now at the height `standing`.
std::optional<float> NavAgent::FloorAhead(float standing) {
    const Vec3 at{onLine.x, standing, onLine.z};
    const Vec3 corner = corners.back();
    if (flat.Covers(at, corner)) {
        return flat.height;
    }
    flat = {};
    const std::optional<RayHit> hit = HitUnder(at, kHighestStep);
    if (!hit) {
        return std::nullopt;
    }
    const Collider& box = *hit->collider;
    const Object& object = box.GetObject();
    const Vec3 ahead = Flat(corner - at);
    if (hit->normal.y < 0.9999f || box.GetShape().kind != Collider::Shape::Kind::Box || box.GetShape().mesh ||
        object.Up().y < 0.9999f || ahead == Vec3()) {
        return hit->point.y;
    }
    const Vec3 toward = Normalized(ahead);
    const Vec3 from{at.x, hit->point.y, at.z};
    const float length = ReachOverTop(box, from, toward, std::min(Length(ahead), kLongestStretch)) - kStretchMargin;
    if (length < kShortestStretch) {
        return hit->point.y;
    }
    // Anything solid within a step above the stretch could be stepped onto, or could hide the floor from the ray.
    const float clearance = kHighestStep + 2 * kStretchMargin;
    const Vec3 middle = from + toward * (length * 0.5f) + kUp * (kStretchMargin + clearance * 0.5f);
    const Vec3 size{2 * kStretchMargin, clearance, length + 2 * kStretchMargin};
    const auto couldHide = [&](const Collider& other) { return &other != &box && PhysicsSystem::IsScenery(other); };
    if (PhysicsSystem::OverlapsBoxWhere(middle, size, LookRotation(toward), couldHide)) {
        return hit->point.y;
    }
    flat = {hit->collider, object.Position(), object.Rotation(), object.WorldScale(), corner, from,
            length,        hit->point.y};
    return hit->point.y;
}

void NavAgent::ResetPath() {
    flat = {};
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

bool Navigation::Path::Leads(Vec3 from, Vec3 to, float step) const {
    return complete && !corners.empty() && std::abs(corners.back().y - to.y) <= step &&
           std::abs(corners.front().y - from.y) <= step;
}

void NavAgent::Plan(Vec3 from) {
    Navigation::Path path = Navigation::FindPath(from, destination, agentType);
    if (!path.Leads(from, destination, kHighestStep) && agentType != Navigation::kAllFloors) {
        path = Navigation::FindPath(from, destination);
    }
    corners = {destination};
    for (auto corner = path.corners.rbegin(); corner != path.corners.rend(); ++corner) {
        if (Length(Flat(*corner - corners.back())) > 0.05f && Length(Flat(*corner - from)) > 0.05f) {
            corners.push_back(*corner);
        }
    }
    onLine = from;
    flat = {};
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
    // Every figure looks at every other in every frame, so the products are worked out here rather than called for.
    for (const NavAgent* other : NavWorld::Current().agents) {
        const Vec3 offset = other->lastPosition - at;
        const float ahead = glm::dot(offset, heading);
        const float beside = glm::dot(offset, right);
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
            onLine.y = FloorAhead(start.y).value_or(onLine.y);
        }
        if (corners.size() > 1 && Length(Flat(corners.back() - onLine)) < 0.05f) {
            corners.pop_back();
        }
        shown = onLine + swerve;
    }
    // Its turn is worked out before it moves, and its pose read only after both, so that its parts are told once that
    // they have moved and its pose is worked out once.
    const bool turns = updateRotation && heading != Vec3();
    const Quat facing = turns ? RotateTowards(Rotation(), LookRotation(heading), angularSpeed * seconds) : Quat();
    GetObject().SetPosition(shown);
    if (turns) {
        GetObject().SetRotation(facing);
    }
    lastPosition = Position();
    velocity = (shown - start) / seconds;
    if (corners.empty()) {
        ResetPath();
    }
}
