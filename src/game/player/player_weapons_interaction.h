#pragma once

#include "engine/scene/scene.h"

/// Swings the broom that thieves are beaten with.
class PlayerWeaponsInteraction : public Component {
public:
    /// Has an Animator and an AudioSource.
    Ref<Object> Broom;

    void MakeBroomHit();

private:
    void DisableHit();
};
