#pragma once

#include "engine/scene/scene.h"

class Charactercontroller;
class Controllerinputmanager;
class FloatingJoystick;
class Joystick;
class PlayervehicleInteraction;
class PlayerWeaponsInteraction;
class Touchpad;

/// The hub through which the game shows, hides, stops, speeds up and teleports the player. Its object's first child is
/// the player's body and its second the player's camera.
class Controlsmanager : public Component {
public:
    static inline Ref<Controlsmanager> instance;
    static constexpr float kWalkingSpeed = 6.5f;

    Ref<Charactercontroller> charactercontroller;
    Ref<Controllerinputmanager> inputManager;
    Ref<PlayervehicleInteraction> playervehicleInteraction;
    Ref<PlayerWeaponsInteraction> weaponsInteraction;
    Ref<Touchpad> touchpad;
    Ref<FloatingJoystick> joystick;
    /// The stick that steers the ship; empty on land.
    Ref<Joystick> cruiseControls;
    Ref<Object> crosshair;
    Ref<Object> fastTravelFx;
    float characterStoppingSpeed = 1;
    float characterMoveSpeed = kWalkingSpeed;

    /// The player's body, whose position is at the feet.
    Object& Player() const;
    /// The player's camera.
    Object& View() const;

    /// Shows or hides the crosshair, joystick and touchpad, and sets the walking speed unless a timed ride runs.
    void ActivateControls(bool state, float speed);
    void ActivateTouchPad(bool state);
    void UpdateSensitivity(float sensitivity);
    /// Lets go of the joystick and the touchpad.
    void StopMovementAndRotation();

    void ChangePlayerPosition(const Object& place);
    /// Faces the world's forward direction.
    void ChangePlayerPositionOnly(const Object& place);
    void Teleport(Pose pose);

    void UpdateCharacterSpeed(float speed);
    /// Sets this speed, or the speed booster's while that is active.
    void UpdateSpeedUnlessBoosted(float speed);
    void StopPlayer() { UpdateCharacterSpeed(characterStoppingSpeed); }
    void MovePlayer() { UpdateCharacterSpeed(characterMoveSpeed); }

    void AddToIgnoreCollision(Collider& collider);
    /// Collides again with the collider added last.
    void RemoveItemToIgnoreCollision();
    void PlayFastTravelFx();

    void OnCreate() override;
    void OnFirstFrame() override;
};
