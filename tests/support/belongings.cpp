#include "support/belongings.h"

#include "game/player/items_saving_manager.h"

PreparedSave WithBelongings(PreparedSave save, const std::vector<Belonging>& belongings) {
    return save.Edit<PurchasedItemsData>("PurchasedItems", [&](PurchasedItemsData& data) {
        for (const auto& [item, units] : belongings) {
            data.savedItems.push_back(std::make_shared<ItemSavingProps>(ItemSavingProps{
                .mainCatId = item.category, .subCatId = item.subCatId, .itemId = item.itemId, .itemCount = units}));
        }
    });
}
