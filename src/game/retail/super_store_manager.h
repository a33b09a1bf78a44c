#pragma once

#include "game/base/saved_record.h"
#include "game/retail/store.h"

/// The supermarket. Its shoppers run errands for guests, and it is part of the tutorial and of the ship's voyages.
class SuperStoreManager : public Store {
public:
    static inline Ref<SuperStoreManager> instance;

    std::vector<Ref<Text>> superStoreNameTxts;
    /// The ids, within sub-category 0, of the racks that objectives count as fruit racks.
    std::vector<int> fruitRackIds;
    /// Passengers who wait at the store during the story's first step, and become its first shoppers.
    std::vector<Ref<Object>> snacksPersons;

    SavedRecord<SuperStoreSavableData> storeData{SuperStoreSavableData::kFileName, OldFile::OnDesert};
    bool firstCustomerAnnouncementPlayed = false;

    SuperStoreManager();
    void OnCreate() override;
    void OnUpdate() override;

    StoreSavableData& Record() override { return *storeData; }
    void Open(bool open) override;
    /// Closes, and sends every shopper home.
    void OnVoyageEnds() override;
    void CullInterior() override;
    void OnTrashRemoved(int areaId = 0) override;
    void OnDustRemoved(int areaId = 0) override;
    void ReturnCustomer(Shopper& shopper) override;
    std::optional<int> CatchUpCount(std::string_view taskId) const override;

    void UpdateStoreName(std::string name);
    /// The store's name as its board and the computer show it: one that the player never named reads as every screen
    /// names the store.
    std::string_view ShownName() const;
    bool IsSuperStoreOutOfItems() const { return IsOutOfItems(); }
    void EnableSnackPerson(bool isEnable);

    // For the tutorial.

    /// The first placed rack with these ids (category name, sub-category, item), outlined.
    Ref<Object> GetRackById(const std::vector<std::string>& ids) const;
    /// The next thing to scan on a counter.
    Ref<Object> GetCounterCustomerItem(int counterId) const;
    /// The change button or keypad key that brings a counter's payment nearer to its end.
    Ref<Object> GetExpectedBtnToInteract(int counterIndex) const;
    /// Marks the tasks of the store's tutorial area that the saved state shows to be done.
    void CheckSuperStoreCompletedTasks(const std::string& areaId) const;

private:
    Routine Load() override;
    bool MayPurchase() override;
    void OnUnlocked(bool paidCash) override;
    int* UnlockVideosWatched() override { return &storeData->totalAdsWatchedForUnlockSuperStore; }
    void ApplyPriceTestToParts() override;
    bool HasRoomForShopper() const override;
    Shopper* GetCustomer() override;
    void ReportNewRack(const StoreRack& rack) override;
    std::vector<AreaProgressTask> ProgressTasks() const override;
    bool IsTrashCleared() const;
    bool IsDustCleared() const;
};
