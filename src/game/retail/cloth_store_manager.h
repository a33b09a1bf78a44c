#pragma once

#include "game/base/saved_record.h"
#include "game/retail/store.h"

/// The clothing store. Its shoppers come in off the street, whether or not the ship is under way.
class ClothStoreManager : public Store {
public:
    static inline Ref<ClothStoreManager> instance;

    /// Where shoppers appear, and where they walk back to.
    std::vector<Ref<Object>> customerSpawnPoints;

    SavedRecord<ClothStoreSavableData> storeData{ClothStoreSavableData::kFileName, OldFile::OnDesert};

    ClothStoreManager();
    void OnCreate() override;

    StoreSavableData& Record() override { return *storeData; }
    void Open(bool open) override;
    std::optional<int> CatchUpCount(std::string_view taskId) const override;

private:
    Routine Load() override;
    void OnUnlocked(bool paidCash) override;
    int* UnlockVideosWatched() override { return &storeData->totalAdsWatchedToUnlockStore; }
    Shopper* GetCustomer() override;
    void ReportNewRack(const StoreRack& rack) override;
    std::vector<AreaProgressTask> ProgressTasks() const override;

    int spawnedCustomerIndex = 0;
};
