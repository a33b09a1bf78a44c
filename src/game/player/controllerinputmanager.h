#pragma once

#include "game/player/charactercontroller.h"

class AudioSource;
class Camerafollow;

/// Feeds the character and its camera from the joystick, the touchpad and the keys; plays footsteps; and sways the view
/// while the ship sails.
class Controllerinputmanager : public Component {
public:
    Ref<Charactercontroller> Character;
    Ref<Camerafollow> CharacterCamera;
    Ref<AudioSource> audioSource;
    std::string footstep1 = "footstep1";
    std::string footstep2 = "footstep2";
    float footstepInterval = 0.2f;

    bool voyageActive = false;
    float rollAmplitude = 1.2f;
    float rollSpeed = 0.3f;
    float verticalAmplitude = 0.05f;
    float verticalSpeed = 0.4f;
    float voyageSeed = 0.37f;

    /// Puts the camera back on the player, looking where the body does.
    void ResetCamFollowPoint();
    void EnableVoyageRollCamera(bool enable) { voyageActive = enable; }
    bool IsPlayerWalking() const;
    void MakePlayerJump() { Character->RequestJump(); }
    void StopJump() { Character->CancelJump(); }

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    void PlayFootstep();
    void StopVehicleSound();
    void SwayWithTheSea();

    PlayerCharacterInputs characterInputs;
    bool isFootstep1 = true;
    float footstepTimer = 0;
    bool vehicleSoundPlayed = false;
    float currentRoll = 0;
    float currentVertical = 0;
};
