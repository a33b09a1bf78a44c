#include "engine/physics/character_motor.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/stage.h"

// The capsule's lowest part does not collide. Rays find the ground and hold the feet on it, which is all that steps and
// slopes need; the rest of the capsule moves in hops shorter than its radius and is pushed out of whatever it enters.

namespace {

constexpr int kPushRounds = 4;
constexpr int kMostHops = 32;
/// How far from the middle the outer ground rays stand, as a fraction of the radius.
constexpr float kFootprint = 0.6f;
/// Keeps a step exactly `stepHeight` high from counting as a wall.
constexpr float kSkin = 0.02f;

} // namespace

void CharacterMotor::OnEnable() {
    CapsuleCollider::OnEnable();
    if (!driver) {
        driver = Get<MotorDriver>();
    }
    Teleport(Position(), Rotation());
}

void CharacterMotor::Teleport(Vec3 to, Quat rotation) {
    position = previousPosition = to;
    velocity = {};
    grounded = false;
    ground = nullptr;
    GetObject().SetRotation(rotation);
    Show(to);
}

void CharacterMotor::LeaveGround(float seconds) {
    airborneSeconds = seconds;
    grounded = false;
    ground = nullptr;
}

bool CharacterMotor::HasRoomFor(float height) const {
    const std::optional<Vec3> push = FindPush(stepHeight, height);
    return !push || push->y > -kSkin;
}

void CharacterMotor::OnFixedUpdate() {
    const float seconds = Time::kFixedStep;
    FollowOutsideMoves();
    previousPosition = position;
    if (ground) {
        position += ground->GetObject().ToWorld(spotOnGround) - spotInWorld;
    }
    if (driver) {
        Quat rotation = Rotation();
        driver->BeforeMove(seconds);
        driver->UpdateRotation(rotation, seconds);
        GetObject().SetRotation(rotation);
        driver->UpdateVelocity(velocity, seconds);
    }
    airborneSeconds -= seconds;

    const int hops = std::clamp(CeilToInt(Length(velocity) * seconds / (Radius() / 2)), 1, kMostHops);
    for (int hop = 0; hop < hops; ++hop) {
        Move(ClampLength(velocity * (seconds / float(hops)), Radius() / 2));
    }
    Show(position);
    if (driver) {
        driver->AfterMove(seconds);
    }
}

void CharacterMotor::OnUpdate() {
    FollowOutsideMoves();
    Show(Lerp(previousPosition, position, Stage::Current().FixedFraction()));
}

void CharacterMotor::Show(Vec3 at) {
    GetObject().SetPosition(at);
    shownLocalPosition = GetObject().LocalPosition();
}

void CharacterMotor::FollowOutsideMoves() {
    if (GetObject().LocalPosition() != shownLocalPosition) {
        Teleport(Position(), Rotation());
    }
}

void CharacterMotor::Move(Vec3 motion) {
    position += motion;
    for (int round = 0; round < kPushRounds; ++round) {
        std::optional<Vec3> push = FindPush(stepHeight + kSkin, Height());
        if (!push) {
            break;
        }
        // On its feet it is only pushed sideways: it neither rides up a ledge nor is pressed into the floor.
        if (grounded) {
            *push = Length(Flat(*push)) > 1e-3f * Length(*push) ? Normalized(Flat(*push)) * Length(*push) : Vec3();
        }
        position += *push;
        const Vec3 normal = Normalized(*push);
        velocity -= normal * std::min(Dot(velocity, normal), 0.0f);
    }
    if (airborneSeconds <= 0 && (grounded || velocity.y <= 0)) {
        Land(stepHeight + kSkin, grounded ? stepHeight : kSkin);
    } else {
        Land(stepHeight + kSkin, -kSkin);
    }
}

void CharacterMotor::Land(float above, float below) {
    const std::optional<RayHit> hit = FindGround(above, below);
    if (hit) {
        position.y = hit->point.y;
    }
    const bool wasGrounded = std::exchange(grounded, hit && airborneSeconds <= 0);
    ground = grounded ? hit->collider : nullptr;
    groundNormal = grounded ? hit->normal : kUp;
    if (!grounded) {
        return;
    }
    spotInWorld = position;
    spotOnGround = hit->object->ToLocal(position);
    if (!wasGrounded) {
        velocity.y = 0;
    }
    velocity.y = -Dot(Flat(velocity), groundNormal) / groundNormal.y;
}

bool CharacterMotor::IsBlockedBy(const Collider& collider) const {
    return !collider.IsTrigger() && !collider.GetObject().IsWithin(GetObject()) &&
           !PhysicsWorld::Current().Ignores(*this, collider) && (!driver || driver->CollidesWith(collider));
}

bool CharacterMotor::IsWalkable(Vec3 normal) const {
    return normal.y >= std::cos(maxSlopeDegrees * kDegToRad);
}

/// The way out of whatever the capsule, from `lift` up to `height`, is deepest in.
std::optional<Vec3> CharacterMotor::FindPush(float lift, float height) const {
    PhysicsWorld& world = PhysicsWorld::Current();
    const float span = std::max(height - lift, Radius() * 2);
    Probe probe;
    probe.Set(Solid::Capsule(position + kUp * (lift + span / 2), Radius(), span));
    std::optional<Vec3> deepest;
    for (ColliderProxy* proxy : world.Near(probe.solid.GetBounds())) {
        const std::optional<Vec3> push = IsBlockedBy(*proxy->collider) ? world.Separation(probe, *proxy) : std::nullopt;
        if (push && Length(*push) > (deepest ? Length(*deepest) : 1e-4f)) {
            deepest = push;
        }
    }
    return deepest;
}

/// The highest walkable ground under the feet, between these distances above and below them.
std::optional<RayHit> CharacterMotor::FindGround(float above, float below) const {
    const auto isBlocking = [this](const Collider& collider) { return IsBlockedBy(collider); };
    const Vec3 offsets[] = {Vec3(), kRight, -kRight, kForward, -kForward};
    std::array<Ray, std::size(offsets)> rays;
    std::array<float, std::size(offsets)> distances;
    for (size_t i = 0; i < rays.size(); ++i) {
        rays[i] = {position + offsets[i] * (Radius() * kFootprint) + kUp * above, -kUp};
        distances[i] = above + below;
    }
    std::optional<RayHit> highest;
    for (const std::optional<RayHit>& hit : PhysicsSystem::RaycastEachWhere(rays, distances, isBlocking)) {
        if (hit && IsWalkable(hit->normal) && (!highest || hit->point.y > highest->point.y + 1e-4f)) {
            highest = hit;
        }
    }
    return highest;
}
