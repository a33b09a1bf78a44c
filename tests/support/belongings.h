#pragma once

#include <vector>

#include "game/core/game_types.h"
#include "support/prepared_save.h"

struct Belonging {
    ItemKey item;
    /// The paint left in a can.
    int units = 1;
};

/// Adds unpacked items to a save. The game puts them in the inventory, in this order.
PreparedSave WithBelongings(PreparedSave save, const std::vector<Belonging>& belongings);
