#pragma once

#include "engine/scene/component.h"

/// Keeps the Text on its object showing the name that the player gave the motel or the ship.
class BusinessNameSign : public Component {
public:
    void OnUpdate() override;
};
