#pragma once

#include "content/core/core_content.h"
#include "support/player.h"

/// The managers that last for a whole run, with no menu and no map.
inline Player PlayRunManagers() {
    return Player::InScene([](Object& root) { BuildRunManagers(root.AddChild("Managers"), false); });
}
