#pragma once

#include "engine/physics/physics.h"

/// What steers a CharacterMotor; it is asked at each fixed step.
class MotorDriver {
public:
    virtual ~MotorDriver() = default;

    virtual void BeforeMove(float seconds) {}
    virtual void UpdateRotation(Quat& rotation, float seconds) {}
    /// Gravity is the driver's business too.
    virtual void UpdateVelocity(Vec3& velocity, float seconds) = 0;
    virtual void AfterMove(float seconds) {}
    virtual bool CollidesWith(const Collider& collider) const { return true; }
};

/// An upright capsule, with its feet at its object's origin, that slides along walls, climbs steps and slopes and rides
/// on what it stands on. It is the object's collider too. Between steps the object moves smoothly.
class CharacterMotor : public CapsuleCollider, public Mover {
public:
    explicit CharacterMotor(float radius = 0.35f, float height = 2) : CapsuleCollider(radius, height) {}

    /// A component on the same object, unless set.
    Ref<MotorDriver> driver;
    float stepHeight = 0.4f;
    float maxSlopeDegrees = 50;

    /// Standing on ground that is not too steep.
    bool IsGrounded() const { return grounded; }
    Vec3 GroundNormal() const { return groundNormal; }
    Ref<Collider> Ground() const { return ground; }
    Vec3 Velocity() const { return velocity; }
    float Radius() const { return Size().x / 2; }
    float Height() const { return Size().y; }

    /// At once, and standing still. Moving the object by hand does the same at the next step.
    void Teleport(Vec3 position, Quat rotation);
    /// Stops clinging to the ground for a moment, for a jump.
    void LeaveGround(float seconds = 0.1f);
    /// Whether the capsule would fit here at this height.
    bool HasRoomFor(float height) const;

    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    bool IsBlockedBy(const Collider& collider) const;
    bool IsWalkable(Vec3 normal) const;
    std::optional<Vec3> FindPush(float lift, float height) const;
    std::optional<RayHit> FindGround(float above, float below) const;
    void FollowOutsideMoves();
    void Move(Vec3 motion);
    void Land(float above, float below);
    void Show(Vec3 at);

    Vec3 position;
    Vec3 previousPosition;
    Vec3 shownLocalPosition;
    Vec3 velocity;
    bool grounded = false;
    Vec3 groundNormal = kUp;
    Ref<Collider> ground;
    Vec3 spotOnGround;
    Vec3 spotInWorld;
    float airborneSeconds = 0;
};
