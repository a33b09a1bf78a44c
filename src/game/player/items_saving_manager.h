#pragma once

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/player/item_saving_props.h"

struct PurchasedItemsData {
    std::vector<std::shared_ptr<ItemSavingProps>> savedItems;

    void Fields(Archive& archive);
};

/// Keeps the record of every bought object on the map, and rebuilds the objects when the map starts.
class ItemsSavingManager : public Component {
public:
    static inline Ref<ItemsSavingManager> instance;

    /// Where new and returned objects appear.
    Ref<Object> itemsSpawnPoint;
    /// Handed out in turn to restored objects that have no place of their own.
    std::vector<Ref<Object>> spawnPoints;
    /// The objects rebuilt at load, boxes excepted.
    std::vector<Ref<Object>> spawnedItems;

    Routine LoadAndSpawnItems();
    const std::vector<std::shared_ptr<ItemSavingProps>>& SavedItems() const { return saveData->savedItems; }

    /// With `defaultPosition`, the record gets a spot near the spawn point.
    void AddPurchasedItem(const std::shared_ptr<ItemSavingProps>& item, bool defaultPosition);
    void OnRemoveItem(const std::shared_ptr<ItemSavingProps>& item);
    Routine RemoveRoomItems(int roomIndex);
    Routine RemoveAllItems();
    /// Outlines and returns the first rebuilt object with this category name, sub-category id and item id.
    Ref<Object> GetItemById(const std::vector<std::string>& ids) const;

    void OnCreate() override;

private:
    /// Leaves out the entries that cannot be used, and keeps the record as it was found in the Damaged folder.
    void SetAsideUnusable();
    void Rebuild(const std::shared_ptr<ItemSavingProps>& entry);
    Vec3 NextSpawnPosition();
    Routine RemoveSpawnedItems(std::optional<int> onlyInRoom);

    SavedRecord<PurchasedItemsData> saveData{"PurchasedItems", OldFile::OnDesert};
    bool isDataInitialized = false;
    size_t spawnPointsCounter = 0;
    /// Rebuilt at the spawn points, having no place of their own.
    size_t looseItems = 0;
};
