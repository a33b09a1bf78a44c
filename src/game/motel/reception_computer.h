#pragma once

#include "game/player/interactable_objects.h"

class CounterCamera;

/// The reception desk with its computer. Using it puts the player behind the desk, with the room panel open.
class ReceptionComputer : public Component, public InteractableObjects {
public:
    Ref<CounterCamera> receptionCamScript;
    /// The player is behind the desk and the panel is open.
    bool isAtReception = false;

    void PlayerEntersCounter();
    /// Does nothing when the player is not at the counter.
    void PlayerLeavesCounter();

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};
