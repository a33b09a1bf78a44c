/*
 * Other code reaches the player through this hub, which passes requests on to the motor, the
 * joystick, the touchpad and the camera. Speed changes end in UpdateCharacterSpeed and position
 * changes in Teleport, which also resets the camera. The joystick's first-move lesson, the glide
 * to the counter and the broom's hit are implemented here as well, each driven by its own timer or
 * flag.
 */
#include "game/player/controlsmanager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects.h"
#include "engine/ui/controls.h"
#include "game/player/controllerinputmanager.h"
#include "game/player/floating_joystick.h"
#include "game/player/player_controller.h"
#include "game/player/player_weapons_interaction.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/surroundings.h"
#include "game/progression/game_boosters_manager.h"
#include "game/progression/game_tutorial_manager.h"

namespace {

constexpr float kWakeUpSeconds = 0.2f;
constexpr float kFirstMoveSeconds = 0.75f;
constexpr float kGlideEndDistance = 0.1f;
constexpr float kBroomHitSeconds = 0.5f;

} // namespace

void Controlsmanager::OnCreate() {
    instance = this;
    // Keeps the speed set on the character before anything here changes it, for the wake-up call
    // and for MovePlayer to restore.
    characterMoveSpeed = charactercontroller->MaxStableMoveSpeed;
}

void Controlsmanager::OnFirstFrame() {
    // The name lets ActivateControls cancel this call, so controls hidden within the first 0.2
    // seconds are not shown again by it.
    After(
        kWakeUpSeconds, [this] { ActivateControls(true, characterMoveSpeed); }, "WakeUp");
}

Object& Controlsmanager::Player() const {
    return charactercontroller->GetObject();
}

Object& Controlsmanager::View() const {
    return GetObject().Child(1);
}

void Controlsmanager::ActivateControls(bool state, float speed) {
    CancelCalls("WakeUp");
    if (crosshair) {
        crosshair->SetActive(state);
    }
    // The stick is let go before it is shown or hidden, so a direction held at that moment is not
    // carried over.
    joystick->SimulatePointerUp();
    joystick->SetActive(state);
    ActivateTouchPad(state);
    // The speed is left alone only when the player is riding and acquireTime is above 0; a ride
    // with acquireTime 0 still takes the new speed.
    if (playervehicleInteraction->acquireTime <= 0 || !playervehicleInteraction->IsRiding()) {
        UpdateSpeedUnlessBoosted(speed);
    }
}

void Controlsmanager::ActivateTouchPad(bool state) {
    touchpad->SetActive(state);
}

void Controlsmanager::UpdateSensitivity(float sensitivity) {
    // At the setting's default, the touchpad keeps its own pace.
    constexpr float kSettingOfOwnPace = 8;
    // A setting of 8 gives 1, and a setting of 4 gives 0.5.
    touchpad->sensitivity = sensitivity / kSettingOfOwnPace;
}

void Controlsmanager::StopMovementAndRotation() {
    joystick->SimulatePointerUp();
    touchpad->SimulatePointerUp();
}

void Controlsmanager::ChangePlayerPosition(const Object& place) {
    Teleport(place.GetPose());
}

void Controlsmanager::ChangePlayerPositionOnly(const Object& place) {
    Teleport({place.Position()});
}

// Only the yaw of the pose is used, so a tilted place still leaves the body upright. The camera is
// reset after the move because it copies its position and yaw from the follow point.
void Controlsmanager::Teleport(Pose pose) {
    charactercontroller->Motor->Teleport(pose.position, Euler(0, EulerAngles(pose.rotation).y, 0));
    inputManager->ResetCamFollowPoint();
}

void Controlsmanager::UpdateCharacterSpeed(float speed) {
    charactercontroller->setMaxSpeed(speed);
}

void Controlsmanager::UpdateSpeedUnlessBoosted(float speed) {
    const Ref<GameBoostersManager> boosters = GameBoostersManager::Instance;
    // The booster's speed replaces the requested one and is not added to it; without a boosters
    // manager the requested speed applies.
    UpdateCharacterSpeed(boosters && boosters->isSpeedBoostActive ? boosters->speedBoostSpeed : speed);
}

void Controlsmanager::AddToIgnoreCollision(Collider& collider) {
    charactercontroller->IgnoredColliders.emplace_back(collider);
}

void Controlsmanager::RemoveItemToIgnoreCollision() {
    // The list works as a stack, so colliders must be removed in the reverse order of adding. An
    // empty list is left as it is.
    if (auto& ignored = charactercontroller->IgnoredColliders; !ignored.empty()) {
        ignored.pop_back();
    }
}

void Controlsmanager::PlayFastTravelFx() {
    for (Particles* effect : fastTravelFx->GetAllInChildren<Particles>()) {
        effect->Play();
    }
}

Vec2 FloatingJoystick::Direction() const {
    return stick->IsRunning() ? stick->Direction() : Vec2(0);
}

void FloatingJoystick::SimulatePointerUp() {
    stick->SimulatePointerUp();
}

void FloatingJoystick::OnUpdate() {
    // Time adds up over separate pushes, since letting go does not clear the timer: pushes of 0.3
    // and 0.45 seconds are enough. Once firstMoved is set, the lesson is not reported again.
    if (firstMoved || Length(Direction()) <= stick->deadZone || !IsTeachingControls()) {
        return;
    }
    movementTimer += Time::Delta();
    if (movementTimer >= kFirstMoveSeconds) {
        firstMoved = true;
        movementTimer = 0;
        GameTutorialManager::instance->OnSubTaskComplete("Control_T0", "Controls_T0_Move");
        SimulatePointerUp();
    }
}

void PlayerController::OnCreate() {
    instance = this;
}

void PlayerController::LockAtCounter() {
    // Without a lock point no glide starts, so OnUpdate can use the point whenever shouldMove is
    // set.
    shouldMove = bool(CameraLockAtCounter);
}

void PlayerController::OnUpdate() {
    if (shouldMove) {
        const Vec3 target = CameraLockAtCounter->Position();
        GetObject().SetPosition(MoveTowards(Position(), target, moveSpeed * Time::Delta()));
        // Tested after the step, so the glide ends in the first frame that leaves it less than 0.1
        // from the target.
        shouldMove = Distance(Position(), target) >= kGlideEndDistance;
    }
}

void PlayerWeaponsInteraction::MakeBroomHit() {
    Broom->SetActive(true);
    Broom->Get<Animator>()->SetBool("hit", true);
    Broom->Get<AudioSource>()->Play();
    // The hit flag and the broom stay on for half a second, then DisableHit clears both.
    After(kBroomHitSeconds, [this] { DisableHit(); });
}

void PlayerWeaponsInteraction::DisableHit() {
    Broom->Get<Animator>()->SetBool("hit", false);
    Broom->SetActive(false);
}
