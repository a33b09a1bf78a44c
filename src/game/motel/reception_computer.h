#pragma once

#include "game/base/interactable_objects.h"
#include "game/business/counter_camera.h"

/// The view from behind the reception desk.
class ReceptionCamera : public CounterCamera {};

/// The computer on the reception desk. Using it puts the player behind the desk, with the room panel open.
class ReceptionComputer : public Component, public InteractableObjects {
public:
    Ref<ReceptionCamera> receptionCamScript;
    /// The player is behind the desk and the panel is open.
    bool isAtReception = false;

    void PlayerEntersCounter();
    /// Does nothing when the player is not at the counter.
    void PlayerLeavesCounter();

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};

/// The desk serves as its computer does, and may also be used with a trolley.
class Receptiondesk : public Component, public InteractableObjects {
public:
    Ref<ReceptionComputer> receptionComputer;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};
