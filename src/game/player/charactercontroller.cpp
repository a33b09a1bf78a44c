#include "game/player/charactercontroller.h"

namespace {

constexpr float kEyeSharpness = 14;
constexpr float kNever = 1e9f;

} // namespace

void Charactercontroller::OnCreate() {
    standingHeight = Motor->Height();
}

void Charactercontroller::SetInputs(const PlayerCharacterInputs& inputs) {
    const Vec3 stick = ClampLength({inputs.MoveAxisRight, 0, inputs.MoveAxisForward}, 1);
    moveInput = LookRotation(Normalized(Flat(inputs.CameraRotation * kForward))) * stick;
    wantsToCrouch = inputs.CrouchHeld;
    if (inputs.JumpDown) {
        RequestJump();
    }
}

void Charactercontroller::PostInputUpdate(Vec3 cameraForward) {
    GetObject().SetRotation(LookRotation(Normalized(Flat(cameraForward))));
}

void Charactercontroller::RequestJump() {
    jumpRequested = true;
    timeSinceJumpRequested = 0;
}

void Charactercontroller::UpdateVelocity(Vec3& velocity, float seconds) {
    velocity = Motor->IsGrounded() ? WalkVelocity(velocity, seconds) : AirVelocity(velocity, seconds);
    velocity = WithJump(velocity, seconds) + std::exchange(addedVelocity, {});
}

Vec3 Charactercontroller::WalkVelocity(Vec3 velocity, float seconds) const {
    const auto alongGround = [this](Vec3 vector) {
        const Vec3 direction = Cross(Cross(kUp, vector), Motor->GroundNormal());
        return Normalized(direction) * Length(vector);
    };
    return Lerp(alongGround(velocity), alongGround(moveInput) * MaxStableMoveSpeed,
                EaseFraction(StableMovementSharpness, seconds));
}

Vec3 Charactercontroller::AirVelocity(Vec3 velocity, float seconds) const {
    // Steering may turn a fast flight, but never speeds it past the limit.
    const float limit = std::max(MaxAirMoveSpeed, Length(Flat(velocity)));
    const Vec3 level = ClampLength(Flat(velocity) + moveInput * AirAccelerationSpeed * seconds, limit);
    return (level + kUp * velocity.y + Gravity * seconds) / (1 + Drag * seconds);
}

Vec3 Charactercontroller::WithJump(Vec3 velocity, float seconds) {
    timeSinceJumpRequested += seconds;
    timeSinceLastAbleToJump = Motor->IsGrounded() ? 0 : timeSinceLastAbleToJump + seconds;
    if (!jumpRequested || timeSinceLastAbleToJump > JumpPostGroundingGraceTime) {
        jumpRequested = jumpRequested && timeSinceJumpRequested <= JumpPreGroundingGraceTime;
        return velocity;
    }
    jumpRequested = false;
    timeSinceLastAbleToJump = kNever;
    Motor->LeaveGround();
    return Flat(velocity) + kUp * JumpUpSpeed + moveInput * JumpScalableForwardSpeed;
}

void Charactercontroller::AfterMove(float seconds) {
    if (wantsToCrouch != isCrouching && (wantsToCrouch || Motor->HasRoomFor(standingHeight))) {
        isCrouching = wantsToCrouch;
        Motor->Resize(Motor->Radius(), isCrouching ? CrouchedCapsuleHeight : standingHeight);
    }
}

void Charactercontroller::OnUpdate() {
    const float height = isCrouching ? eyeHeight * CrouchedCapsuleHeight / standingHeight : eyeHeight;
    Vec3 eyes = CameraFollowPoint->LocalPosition();
    eyes.y = Lerp(eyes.y, height, EaseFraction(kEyeSharpness, Time::Delta()));
    CameraFollowPoint->SetLocalPosition(eyes);
}

bool Charactercontroller::CollidesWith(const Collider& collider) const {
    return std::ranges::none_of(IgnoredColliders,
                                [&](const Ref<Collider>& ignored) { return ignored.Get() == &collider; });
}
