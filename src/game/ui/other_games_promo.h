#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"

/// A poster for another of our games, which opens that game's page in the browser.
class OtherGamesPromo : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

    std::string showMsg;
    std::string gameToPromote;
    std::string url;
};
