/*
 * Keeps a list that starts with fixed slots and ends with extras, an itemId below zero marking an
 * empty slot. Place and Remove change it, FirstMissing reads it.
 */
#include "game/leisure/placed_slots.h"

#include "game/core/game_manager.h"

std::string SubCategoryName(CategoryName category, int subCatId) {
    const auto& categories = GameManager::instance->categoriesUIData;
    if (int(category) >= int(categories.size())) {
        return {};
    }
    const auto& kinds = categories[int(category)].subCategoriesUIData;
    return subCatId >= 0 && subCatId < int(kinds.size()) ? kinds[subCatId].subName : std::string();
}

void PlacedSlots::Place(CategoryName category, int subCatId, int itemId) {
    for (DynamicPlacedItems& slot : items) {
        if (slot.mainCat == category && slot.subCatId == subCatId && slot.itemId < 0) {
            slot.itemId = itemId;
            return;
        }
    }
    items.push_back({category, subCatId, itemId});
}

bool PlacedSlots::Remove(CategoryName category, int subCatId, int itemId) {
    // Searching from the back takes an extra before a slot with the same item, so the slot stays
    // filled while a spare is listed.
    for (int index = int(items.size()) - 1; index >= 0; --index) {
        const DynamicPlacedItems& entry = items[index];
        if (entry.mainCat != category || entry.subCatId != subCatId || entry.itemId != itemId) {
            continue;
        }
        // With four fixed slots, a match at index 2 is set to -1, while one at index 5 is erased.
        if (index < mustPlacedItemsCount) {
            items[index].itemId = -1;
        } else {
            items.erase(items.begin() + index);
        }
        return true;
    }
    return false;
}

int PlacedSlots::FirstMissing() const {
    for (int index = 0; index < int(items.size()); ++index) {
        if (items[index].itemId < 0) {
            return index;
        }
    }
    return -1;
}
