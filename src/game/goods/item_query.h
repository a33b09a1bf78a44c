#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/game_types.h"

/// An item as tutorial steps name it: a category name, a sub-category id and perhaps an item id.
struct ItemQuery {
    CategoryName category{};
    int subCatId = 0;
    /// Below 0 for any item of the sub-category.
    int itemId = -1;

    /// None for fewer than two ids, and, with a line in the log, for one that cannot be read.
    static std::optional<ItemQuery> Parse(const std::vector<std::string>& ids);
    bool Matches(ItemKey key) const;
};
