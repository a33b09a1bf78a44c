#pragma once

// Where the laundry, the gym and the pool are bought: only once the first voyage's story is over.

#include "game/business/unlock_points.h"

class LeisureUnlockCollider : public PremisesUnlockCollider {
public:
    void OnInteract() override;

protected:
    LeisureUnlockCollider(std::string_view label, std::string_view tooEarly)
        : PremisesUnlockCollider(label), tooEarly(tooEarly) {}

private:
    const std::string_view tooEarly;
};

class LaundryUnlockCollider : public LeisureUnlockCollider {
public:
    LaundryUnlockCollider() : LeisureUnlockCollider("Unlock Laundry!", "Complete First Voyage to unlock Laundry!") {}
};

class GymUnlockCollider : public LeisureUnlockCollider {
public:
    GymUnlockCollider() : LeisureUnlockCollider("Unlock Gym!", "Complete First Voyage to unlock Gym!") {}
};

class PoolUnlockCollider : public LeisureUnlockCollider {
public:
    PoolUnlockCollider() : LeisureUnlockCollider("Unlock Pool!", "Complete First Voyage to unlock pool!") {}
};
