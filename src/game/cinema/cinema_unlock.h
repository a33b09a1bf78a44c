#pragma once

#include "game/base/interactable_objects.h"
#include "game/business/unlock_points.h"

/// The cinema's entrance board. It sells the cinema once the ship's first cleaning is done.
class CinemaUnlockCollider : public PremisesUnlockCollider {
public:
    CinemaUnlockCollider() : PremisesUnlockCollider("Unlock Cruise Cinema!") {}

    void OnInteract() override;
};

/// A board that names a hall or the open-air screen as one to unlock. Every hall comes with the cinema, so it sells
/// nothing: it only says what the cinema waits for.
class CinemaScreenUnlockCollider : public Component, public InteractableObjects {
public:
    int screenId = 0;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};
