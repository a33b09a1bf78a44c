#pragma once

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/base/item_data.h"
#include "game/base/saved_ranges.h"
#include "game/base/saved_record.h"

struct InventorySavable {
    int unlockedRowsCount = 1;
    /// The mini inventory stays on screen while an item is carried.
    bool pinInventory = true;
    /// How many different objects have ever been taken out.
    int accessedItemCount = 0;

    void Fields(Archive& archive) {
        archive("unlockedRowsCount", unlockedRowsCount, 0, kMostCount);
        archive("pinInventory", pinInventory);
        archive("accessedItemCount", accessedItemCount, 0, kMostCount);
    }
};

/// An index of the objects that the player owns and has not placed. The objects stay in the world, and the index is
/// rebuilt from them at each start.
class PlayerInventoryManager : public Component {
public:
    static inline Ref<PlayerInventoryManager> instance;

    /// All the objects of one catalogue item, oldest first; never empty.
    struct InventoryItems {
        const ItemData* data = nullptr;
        std::vector<Ref<Object>> items;
    };

    void InitializeInventoryData() { savedData.Load(this); }

    // Without `updateUI` the panel catches up in the next frame, once for all changes.
    void OnAddItem(const ItemData& data, Object& item, bool updateUI);
    void OnRemoveItem(const ItemData& data, Object& item, bool updateUI);
    void OnReplaceItem(const ItemData& data, Object& item, Object& newItem);
    // These do nothing when the catalogue lacks the item.
    void OnAddItem(CategoryName category, int subCatId, int itemId, Object& item, bool updateUI);
    void OnRemoveItem(CategoryName category, int subCatId, int itemId, Object& item, bool updateUI);
    void OnReplaceItem(CategoryName category, int subCatId, int itemId, Object& item, Object& newItem);
    void RemoveAllItems();

    /// The one that was added first; empty when there is none.
    Ref<Object> GetItem(const ItemData& data) const;
    int CountOf(const ItemData& data) const;
    /// In the order of the panel's cells.
    const std::vector<InventoryItems>& Stacks() const { return stacks; }
    /// Moves up to `count` stacks forward from one place to another, keeping their order.
    void MoveStacks(int from, int count, int to);

    int GetUnlockedRowsCount() const { return savedData->unlockedRowsCount; }
    void OnUnlockRows(int rows) { savedData->unlockedRowsCount += rows; }
    bool IsInventoryPinned() const { return savedData.IsLoaded() && savedData->pinInventory; }
    void SetInventoryPin(bool onScreen) { savedData->pinInventory = onScreen; }
    int GetAccessedItemCount() const { return savedData->accessedItemCount; }
    void UpdateAccessedItemCount(int added) { savedData->accessedItemCount += added; }

    void OnCreate() override { instance = this; }

private:
    void TellPanel(bool atOnce);

    SavedRecord<InventorySavable> savedData{"InventoryData"};
    std::vector<InventoryItems> stacks;
};
