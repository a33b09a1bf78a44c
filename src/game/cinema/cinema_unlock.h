#pragma once

#include "game/business/unlock_points.h"

/// The cinema's entrance board. It sells the cinema once the ship's first cleaning is done.
class CinemaUnlockCollider : public PremisesUnlockCollider {
public:
    CinemaUnlockCollider() : PremisesUnlockCollider("Unlock Cruise Cinema!") {}

    void OnInteract() override;
};
