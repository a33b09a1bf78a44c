#include "game/business/traffic.h"

#include <limits>

#include "engine/scene/roster.h"

namespace {

// In metres.
constexpr float kStopGap = 1;
/// Closer than this beyond the stopping gap, a vehicle slows down.
constexpr float kSlowingGap = 5;
/// Between two bodies that pass side by side.
constexpr float kSideMargin = 0.3f;
/// Slower than this part of its speed, a vehicle stops instead of creeping.
constexpr float kCrawl = 0.1f;
/// After this long held back, a vehicle drives on through, so that a ring of vehicles that wait for each other,
/// or one that stopped across a lane, cannot jam the road.
constexpr float kPatienceSeconds = 8;

/// The cosine of the widest angle between two vehicles that go the same way, one behind the other.
constexpr float kSameWay = 0.7f;

constexpr float kOpenRoad = std::numeric_limits<float>::max();

} // namespace

void RoadUser::OnEnable() {
    Roster<RoadUser>::Join(this);
}

void RoadUser::OnDisable() {
    Roster<RoadUser>::Leave(this);
    for (RoadUser* other : Roster<RoadUser>::All()) {
        if (other->givingWayTo == this) {
            other->givingWayTo = nullptr;
        }
    }
    Stand();
}

void RoadUser::Stand() {
    heldBack = pushingThrough = false;
    waitedSeconds = 0;
    givingWayTo = nullptr;
}

void RoadUser::KnowPose() const {
    if (!known.isKnown) {
        known.position = Position();
        known.forward = GetObject().Forward();
        known.isKnown = true;
    }
}

Vec3 RoadUser::Forward() const {
    KnowPose();
    return known.forward;
}

Vec3 RoadUser::Middle() const {
    KnowPose();
    return known.position + known.forward * middle;
}

float RoadUser::FreeRoad(Vec3 from, Vec3 direction, const RoadUser& other) const {
    const Vec3 middleOfOther = other.Middle();
    const Vec3 between = Flat(middleOfOther - from);
    // One whose middle is behind this one's is left to look out for itself, so that two that met where one set out
    // drive apart.
    const float lookAhead = halfLength + other.halfLength + kStopGap + kSlowingGap;
    if (Dot(between, direction) <= 0 || Dot(between, between) > lookAhead * lookAhead) {
        return kOpenRoad;
    }
    const Vec3 along = Flat(other.Forward());
    const float reach = halfWidth + other.halfWidth + kSideMargin;
    // The other's body as a row of discs no further apart than they are wide.
    const float spine = std::max(0.0f, other.halfLength - other.halfWidth);
    const int discs = int(std::ceil(spine / std::max(other.halfWidth, 0.1f)));
    float free = kOpenRoad;
    for (int i = -discs; i <= discs; ++i) {
        const float at = discs > 0 ? spine * float(i) / float(discs) : 0;
        const Vec3 offset = between + along * at;
        const float ahead = Dot(offset, direction);
        if (ahead > 0 && Length(offset - direction * ahead) < reach) {
            free = std::min(free, ahead - halfLength - other.halfWidth);
        }
    }
    return free;
}

float RoadUser::Allow(Vec3 direction, float step) {
    if (Length(Flat(direction)) < 1e-4f) {
        return step;
    }
    direction = Normalized(Flat(direction));

    const Vec3 from = Middle();
    float closest = kOpenRoad;
    const RoadUser* blocker = nullptr;
    for (const RoadUser* other : Roster<RoadUser>::All()) {
        if (other == this) {
            continue;
        }
        // Of two in each other's way, the first to look gives way, and the other goes on.
        const float free = FreeRoad(from, direction, *other);
        if (free < closest && free < kStopGap + kSlowingGap && other->givingWayTo != this) {
            closest = free;
            blocker = other;
        }
    }

    if (!blocker) {
        pushingThrough = heldBack = false;
        waitedSeconds = 0;
        givingWayTo = nullptr;
        return step;
    }
    givingWayTo = blocker;
    if (pushingThrough) {
        heldBack = false;
        return step;
    }
    float part = std::clamp((closest - kStopGap) / kSlowingGap, 0.0f, 1.0f);
    if (part < kCrawl) {
        part = 0;
    }
    heldBack = part == 0;
    // One that waits behind another going its way, itself held back, waits its turn: the one ahead drives on first.
    const bool queued = blocker->heldBack && Dot(Flat(blocker->Forward()), direction) > kSameWay;
    waitedSeconds = heldBack && !queued ? waitedSeconds + Time::Delta() : 0;
    if (waitedSeconds >= kPatienceSeconds) {
        pushingThrough = true;
        heldBack = false;
        return step;
    }
    return std::min(step * part, std::max(0.0f, closest - kStopGap));
}
