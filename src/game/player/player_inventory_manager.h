#pragma once

#include <tuple>

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/core/item_data.h"

struct InventorySavable {
    int unlockedRowsCount = 1;
    /// The mini inventory stays on screen while an item is carried.
    bool pinInventory = true;
    /// How many different objects have ever been taken out.
    int accessedItemCount = 0;

    void Fields(Archive& archive) {
        archive("unlockedRowsCount", unlockedRowsCount);
        archive("pinInventory", pinInventory);
        archive("accessedItemCount", accessedItemCount);
    }
};

/// An index, by catalogue item, of the objects that the player owns and has not placed. The objects stay in the world,
/// and the index is rebuilt from them at each start.
class PlayerInventoryManager : public Component {
public:
    static inline Ref<PlayerInventoryManager> instance;

    /// An entry for each object added before the game started; the panel builds its grid from these.
    std::vector<const ItemData*> savedSpawnedItems;

    void InitializeInventoryData();

    void OnAddItem(const ItemData& data, Object& item, bool updateUI);
    void OnRemoveItem(const ItemData& data, Object& item, bool updateUI);
    void OnReplaceItem(const ItemData& data, Object& item, Object& newItem);
    // These do nothing when the catalogue lacks the item.
    void OnAddItem(CategoryName category, int subCatId, int itemId, Object& item, bool updateUI);
    void OnRemoveItem(CategoryName category, int subCatId, int itemId, Object& item, bool updateUI);
    void OnReplaceItem(CategoryName category, int subCatId, int itemId, Object& item, Object& newItem);
    /// The one that was added first; empty when there is none.
    Ref<Object> GetItem(const ItemData& data) const;
    int CountOf(const ItemData& data) const;
    void RemoveAllItems();

    int GetUnlockedRowsCount() const { return savedData.unlockedRowsCount; }
    void OnUnlockRows(int rows) { savedData.unlockedRowsCount += rows; }
    bool IsInventoryPinned() const { return isDataInitialized && savedData.pinInventory; }
    void SetInventoryPin(bool onScreen) { savedData.pinInventory = onScreen; }
    int GetAccessedItemCount() const { return savedData.accessedItemCount; }
    void UpdateAccessedItemCount(int added) { savedData.accessedItemCount += added; }

    void OnCreate() override;

private:
    using Key = std::tuple<CategoryName, int, int>;
    static Key KeyOf(const ItemData& data);

    InventorySavable savedData;
    std::map<Key, std::vector<Ref<Object>>> items;
    bool isDataInitialized = false;
    bool gameStarted = false;
};
