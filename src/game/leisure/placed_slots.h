#pragma once

#include <string>
#include <vector>

#include "game/base/game_types.h"
#include "game/base/motel_types.h"

/// The display name of a catalogue sub-category, such as "Machines".
std::string SubCategoryName(CategoryName category, int subCatId);

/// What a gym or a pool must have placed before it is ready: its first `mustPlacedItemsCount` entries are slots that
/// stay, the rest come and go with the extra items.
struct PlacedSlots {
    std::vector<DynamicPlacedItems> items;
    int mustPlacedItemsCount = 0;

    /// The first empty slot of that kind takes the item; without one the item is listed after the slots.
    void Place(CategoryName category, int subCatId, int itemId);
    /// The last entry of that item: a slot is emptied, an extra entry removed. False when none matches.
    bool Remove(CategoryName category, int subCatId, int itemId);
    /// The first empty slot, or -1.
    int FirstMissing() const;
};
