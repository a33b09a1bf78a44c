#pragma once

#include "engine/physics/character_motor.h"
#include "engine/scene/scene.h"

struct PlayerCharacterInputs {
    float MoveAxisForward = 0;
    float MoveAxisRight = 0;
    Quat CameraRotation;
    bool JumpDown = false;
    bool CrouchHeld = false;
};

/// Walks, jumps and crouches the player: at each physics step it gives the motor a velocity.
class Charactercontroller : public Component, public MotorDriver {
public:
    static constexpr float kEyeHeight = 1.8f;

    Ref<CharacterMotor> Motor;
    Ref<Object> CameraFollowPoint;
    /// The walking speed, which counters, vehicles and boosters change.
    float MaxStableMoveSpeed = 6.5f;
    float StableMovementSharpness = 15;
    float MaxAirMoveSpeed = 6.5f;
    float AirAccelerationSpeed = 15;
    float Drag = 0.1f;
    float JumpUpSpeed = 6.5f;
    float JumpScalableForwardSpeed = 0;
    float JumpPreGroundingGraceTime = 0.1f;
    float JumpPostGroundingGraceTime = 0.1f;
    Vec3 Gravity{0, -30, 0};
    float CrouchedCapsuleHeight = 1;
    /// What the player walks through.
    std::vector<Ref<Collider>> IgnoredColliders;

    void SetInputs(const PlayerCharacterInputs& inputs);
    /// Turns the body to where the camera looks.
    void PostInputUpdate(Vec3 cameraForward);
    /// Sets the height of the eyes when standing.
    void SetFollwTargetPos(float y) { eyeHeight = y; }
    void setMaxSpeed(float speed) { MaxStableMoveSpeed = speed; }
    void AddVelocity(Vec3 velocity) { addedVelocity += velocity; }
    void RequestJump();
    void CancelJump() { jumpRequested = false; }

    void UpdateVelocity(Vec3& velocity, float seconds) override;
    void AfterMove(float seconds) override;
    bool CollidesWith(const Collider& collider) const override;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Vec3 WalkVelocity(Vec3 velocity, float seconds) const;
    Vec3 AirVelocity(Vec3 velocity, float seconds) const;
    Vec3 WithJump(Vec3 velocity, float seconds);
    /// The standing eyes' height and how far they lean back, to keep them clear of walls and ceilings.
    std::pair<float, float> EyesClearOfWalls(float height) const;

    Vec3 moveInput;
    Vec3 addedVelocity;
    bool jumpRequested = false;
    float timeSinceJumpRequested = 0;
    float timeSinceLastAbleToJump = 0;
    bool wantsToCrouch = false;
    bool isCrouching = false;
    float standingHeight = 0;
    float eyeHeight = kEyeHeight;
};
