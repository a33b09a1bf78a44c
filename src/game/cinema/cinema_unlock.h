#pragma once

#include "game/base/interactable_objects.h"
#include "game/business/unlock_points.h"

class CinemaCounter;

/// The cinema's entrance board. It sells the cinema once the ship's first cleaning is done.
class CinemaUnlockCollider : public PremisesUnlockCollider {
public:
    CinemaUnlockCollider() : PremisesUnlockCollider("Unlock Cruise Cinema!") {}

    void OnInteract() override;
};

/// The board at the rope across a hall's doorway, where the hall is bought once the cinema is bought and clean.
class CinemaScreenUnlockCollider : public Component, public InteractableObjects {
public:
    int screenId = 0;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};

/// The board before a ticket counter that is not bought yet.
class CinemaCounterUnlockCollider : public Component, public InteractableObjects {
public:
    Ref<CinemaCounter> counter;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};
