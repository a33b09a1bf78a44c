#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/base/interactable_objects.h"
#include "game/progression/booster_type.h"

/// A booster standing in the world. Looking at it offers it for one video.
class Booster : public Component, public InteractableObjects {
public:
    BoosterType boosterType = BoosterType::XP;
    std::string description;
    Sprite icon;
    /// How long it lasts, in game days.
    float acquireTime = 1;

    void OnHoverItems() override;
    void OnInteract() override {}
    void TurnOffOutline() override;

private:
    void OnSuccessRV();
};
