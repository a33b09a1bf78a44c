/*
 * On update, the joystick, the camera's rotation and the two keys are packed into one struct for
 * the character. The late update then turns the camera by the touchpad, turns the body after the
 * camera and lays the sea's sway on top. The fixed update times footsteps and starts or stops the
 * vehicle's sound. The follower's pose is rebuilt from its yaw and pitch each time, so changes
 * made to the pose alone do not last.
 */
#include "game/player/controllerinputmanager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/player/camerafollow.h"
#include "game/player/controlsmanager.h"
#include "game/player/floating_joystick.h"
#include "game/player/player_controller.h"
#include "game/player/playervehicle_interaction.h"

namespace {

constexpr Key kJumpKey = Key::F;
constexpr Key kCrouchKey = Key::C;
constexpr float kSwayFollowRate = 2;
/// Keeps the lift's noise apart from the roll's.
constexpr float kLiftSeedOffset = 100;

// Stretches noise of about 0 to 1 into about -1 to 1, so 0.5 becomes 0 and the sway goes both ways
// around rest.
float SignedNoise(float seed, float time) {
    return 2 * PerlinNoise(seed, time) - 1;
}

} // namespace

// Takes the point's yaw but levels the pitch, then applies an empty look so that the camera is in
// place at once, not at the next late update.
void Camerafollow::SetFollowTransform(Object& point) {
    followPoint = point;
    yaw = point.WorldEuler().y;
    pitch = 0;
    UpdateWithInput({});
}

// Yaw wraps, so 350 plus a look of 20 becomes 10, while pitch stops at its two limits.
void Camerafollow::UpdateWithInput(Vec2 look) {
    yaw = Repeat(yaw + look.x, 360);
    pitch = std::clamp(pitch - look.y, MinVerticalAngle, MaxVerticalAngle);
    GetObject().SetPose({followPoint->Position(), Euler(pitch, yaw, 0)});
}

void Controllerinputmanager::OnFirstFrame() {
    ResetCamFollowPoint();
}

void Controllerinputmanager::ResetCamFollowPoint() {
    CharacterCamera->SetFollowTransform(*Character->CameraFollowPoint);
}

bool Controllerinputmanager::IsPlayerWalking() const {
    return characterInputs.MoveAxisForward != 0 || characterInputs.MoveAxisRight != 0;
}

void Controllerinputmanager::OnUpdate() {
    const Vec2 move = Controlsmanager::instance->joystick->Direction();
    // The keys are the character's only while the mouse is the view's, so never under a panel.
    const bool hasKeys = Input::IsCursorCaptured();
    characterInputs = {.MoveAxisForward = move.y,
                       .MoveAxisRight = move.x,
                       .CameraRotation = CharacterCamera->Rotation(),
                       .JumpDown = hasKeys && Input::WasPressed(kJumpKey),
                       .CrouchHeld = hasKeys && Input::IsDown(kCrouchKey)};
    Character->SetInputs(characterInputs);
}

void Controllerinputmanager::OnLateUpdate() {
    // During the glide neither the camera nor the body is turned here, and the sway keeps its last
    // values until the glide ends.
    if (PlayerController::instance->IsGliding()) {
        return;
    }
    const Touchpad& touchpad = *Controlsmanager::instance->touchpad;
    CharacterCamera->UpdateWithInput(touchpad.IsRunning() ? touchpad.Delta() : Vec2(0));
    // This must follow the camera's turn, or the body would face the previous frame's view.
    Character->PostInputUpdate(CharacterCamera->GetObject().Forward());
    if (voyageActive) {
        SwayWithTheSea();
    }
}

void Controllerinputmanager::SwayWithTheSea() {
    const float now = Time::Now();
    // The share of the remaining gap closed in this frame: at 60 frames a second it is 2 / 60,
    // about a thirtieth, so the sway builds up from rest without a jump.
    const float follow = kSwayFollowRate * Time::Delta();
    currentRoll = Lerp(currentRoll, rollAmplitude * SignedNoise(voyageSeed, now * rollSpeed), follow);
    currentVertical = Lerp(currentVertical,
                           verticalAmplitude * SignedNoise(voyageSeed + kLiftSeedOffset, now * verticalSpeed), follow);
    // The follower has just placed the camera afresh, so the sway never adds up.
    Object& camera = CharacterCamera->GetObject();
    camera.SetPose({camera.Position() + kUp * currentVertical, camera.Rotation() * Euler(0, 0, currentRoll)});
}

void Controllerinputmanager::OnFixedUpdate() {
    // Checked before the early return below, so that standing still on a vehicle silences it too.
    if (!IsPlayerWalking() || !Controlsmanager::instance->playervehicleInteraction->IsRiding()) {
        StopVehicleSound();
    }
    if (!IsPlayerWalking()) {
        return;
    }
    // The timer keeps its value while the player stands, so the first step after a pause may come
    // sooner than a full interval.
    footstepTimer += Time::Delta();
    if (footstepTimer >= footstepInterval) {
        footstepTimer = 0;
        PlayFootstep();
    }
}

void Controllerinputmanager::PlayFootstep() {
    const PlayervehicleInteraction& rider = *Controlsmanager::instance->playervehicleInteraction;
    if (!rider.IsRiding()) {
        audioSource->PlayOneShot(isFootstep1 ? footstep1 : footstep2);
        isFootstep1 = !isFootstep1;
    } else if (!std::exchange(vehicleSoundPlayed, true)) {
        // The flag lets the sound start once, not at each footstep interval; StopVehicleSound
        // clears it for the next start.
        rider.audioSource->Play();
    }
}

void Controllerinputmanager::StopVehicleSound() {
    if (std::exchange(vehicleSoundPlayed, false)) {
        Controlsmanager::instance->playervehicleInteraction->audioSource->Stop();
    }
}
