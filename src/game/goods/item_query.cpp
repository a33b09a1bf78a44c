/*
 * Turns a list of text ids into a query and tests item keys against it.
 */
#include "game/goods/item_query.h"

#include "engine/data/format.h"
#include "engine/data/log.h"

std::optional<ItemQuery> ItemQuery::Parse(const std::vector<std::string>& ids) {
    if (ids.size() < 2) {
        return std::nullopt;
    }
    int category = 0;
    // The bound is tested first, so NameOf is not called with kCategoryCount, which marks that no
    // name matched.
    while (category < kCategoryCount && NameOf(CategoryName(category)) != ids[0]) {
        ++category;
    }
    const std::optional<int> subCatId = ParseInt(ids[1]);
    // A missing third id becomes -1, which matches any item, while an unreadable one stays empty
    // and is refused below.
    const std::optional<int> itemId = ids.size() > 2 ? ParseInt(ids[2]) : -1;
    if (category == kCategoryCount) {
        Log::Error("Invalid SubCat Id");
    } else if (!subCatId) {
        Log::Error("Invalid SubCat Id!");
    } else if (!itemId) {
        Log::Error("Invalid Item Id");
    } else {
        return ItemQuery{CategoryName(category), *subCatId, *itemId};
    }
    return std::nullopt;
}

bool ItemQuery::Matches(ItemKey key) const {
    return key.category == category && key.subCatId == subCatId && (itemId < 0 || key.itemId == itemId);
}
