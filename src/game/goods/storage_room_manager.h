#pragma once

#include <memory>
#include <vector>

#include "game/base/saved_record.h"
#include "game/business/business.h"

class StorageRack;
struct ItemSavingProps;

struct StorageRoomSavableData : CctvRecord {
    static constexpr const char* kFileName = "_StorageData";

    bool isStoragePurchased = false;
    std::vector<int> activeExpansionIndex;
    /// The boxes on racks; each one's `itemUniqueId` is its rack's.
    std::vector<std::shared_ptr<ItemSavingProps>> rackPlacedItems;
    bool canUseStorage = false;
    int trashCount = 0;

    void Fields(Archive& archive);
};

/// The motel's storage room, where closed boxes are kept on racks.
class StorageRoomManager : public Business {
public:
    static inline Ref<StorageRoomManager> instance;

    /// The litter that comes with the room; the room is of use once it is cleared.
    Litter trash;

    SavedRecord<StorageRoomSavableData> storageData{StorageRoomSavableData::kFileName, OldFile::OnDesert};
    std::vector<Ref<StorageRack>> storageRacks;

    StorageRoomManager();
    void OnCreate() override;

    /// Whether this map has a storage room and the player is in it. Boxes leave the inventory closed there.
    static bool IsAtStorage() { return instance && instance->IsPlayerAround(); }

    bool IsPurchased() const override { return storageData->isStoragePurchased; }
    CctvRecord& Cctv() override { return *storageData; }
    void SetPlayerAround(bool around, int areaId = 0) override;
    void OnTrashRemoved(int areaId = 0) override;

    /// Registers a rack that the player has set down in the room, and returns its id.
    int OnNewRackPlaced(StorageRack& rack);
    void OnPlacedRackSpawned(StorageRack& rack);
    void RemoveRack(StorageRack& rack);
    void AddRackPlacedItem(const std::shared_ptr<ItemSavingProps>& record);
    void RemoveRackPlacedItem(const std::shared_ptr<ItemSavingProps>& record);

private:
    Routine Load() override;
    bool MayPurchase() override;
    void OnUnlocked(bool paidCash) override;
    std::vector<int>& BoughtExpansions() override { return storageData->activeExpansionIndex; }
    /// Puts a saved box back on its rack; false when it went to the inventory instead.
    bool RestoreBox(const std::shared_ptr<ItemSavingProps>& record);
    void UpdateGameProgressBar() const;

    int spawnedRackIndexes = 0;
};
