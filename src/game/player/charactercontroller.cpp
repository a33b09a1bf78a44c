#include "game/player/charactercontroller.h"

#include "engine/physics/physics_system.h"
#include "game/player/layers.h"

namespace {

constexpr float kEyeSharpness = 14;
constexpr float kNever = 1e9f;
/// How near the eyes may come to a wall ahead before they lean back inside the body.
constexpr float kWallComfort = 0.7f;
/// How far back inside the body the eyes may lean.
constexpr float kMostLean = 0.3f;
/// How near the eyes may come to anything above them, such as the underside of a flight of stairs.
constexpr float kHeadroom = 0.3f;
/// The least room kept behind the eyes when they lean back.
constexpr float kBackRoom = 0.15f;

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
    const float standing = isCrouching ? eyeHeight * CrouchedCapsuleHeight / standingHeight : eyeHeight;
    const auto [height, lean] = EyesClearOfWalls(standing);
    const float ease = EaseFraction(kEyeSharpness, Time::Delta());
    Vec3 eyes = CameraFollowPoint->LocalPosition();
    eyes.y = Lerp(eyes.y, height, ease);
    eyes.z = Lerp(eyes.z, -lean, ease);
    CameraFollowPoint->SetLocalPosition(eyes);
}

std::pair<float, float> Charactercontroller::EyesClearOfWalls(float height) const {
    const auto isSolid = [this](const Collider& collider) {
        // What is in hand and the people about are no walls.
        const uint32_t layer = layers::Bit(collider.GetObject().Layer());
        return !collider.IsTrigger() && !collider.GetObject().IsWithin(GetObject()) && CollidesWith(collider) &&
               (layer &
                (layers::Bit(layers::kPlayer) | layers::Bit(layers::kFigure) | layers::Bit(layers::kIgnoreRay))) == 0;
    };
    const Vec3 feet = GetObject().Position();
    const Vec3 ahead = Normalized(Flat(GetObject().Forward()));
    // The eyes stay below whatever hangs over the head, but never drop below the middle of the body. Facing a wall,
    // they lean back inside the body, so the wall never fills the view. Seldom does anything hang low enough to lower
    // them, so the walls ahead and behind are looked for in the same search as the room overhead, from the eyes as they
    // stand, and once more only when the eyes drop.
    const Ray rays[] = {{feet + kUp * (height / 2), kUp}, {feet + kUp * height, ahead}, {feet + kUp * height, -ahead}};
    const float most[] = {height / 2 + kHeadroom, kWallComfort, kMostLean + kBackRoom};
    std::vector<std::optional<RayHit>> hits = PhysicsSystem::RaycastEachWhere(rays, most, isSolid);
    const float above = hits[0] ? hits[0]->distance : most[0];
    if (const float lowered = std::min(height, std::max(height / 2, height / 2 + above - kHeadroom));
        lowered != height) {
        height = lowered;
        const Ray walls[] = {{feet + kUp * height, ahead}, {feet + kUp * height, -ahead}};
        std::ranges::copy(PhysicsSystem::RaycastEachWhere(walls, std::span(most).last(2), isSolid), hits.begin() + 1);
    }
    const float room = hits[1] ? hits[1]->distance : most[1];
    const float behind = hits[2] ? hits[2]->distance : most[2];
    const float lean = std::clamp(kWallComfort - room, 0.0f, std::max(0.0f, behind - kBackRoom));
    return {height, std::min(lean, kMostLean)};
}

bool Charactercontroller::CollidesWith(const Collider& collider) const {
    return std::ranges::none_of(IgnoredColliders,
                                [&](const Ref<Collider>& ignored) { return ignored.Get() == &collider; });
}
