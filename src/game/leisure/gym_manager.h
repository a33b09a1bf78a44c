#pragma once

#include <vector>

#include "game/base/saved_record.h"
#include "game/business/business.h"
#include "game/leisure/gym_records.h"
#include "game/leisure/leisure_status.h"
#include "game/leisure/placed_slots.h"

class GymCustomerManager;
class GymMachine;
class PaintTile;

/// The gym: bought, given its four machines, painted, expanded and opened. On the ship it opens only under way.
class GymManager : public Business {
public:
    static inline Ref<GymManager> instance;

    SavedRecord<GymSavableData> gymSaveableData{GymSavableData::kFileName, OldFile::OnDesert};
    /// The machines it must have, then any others.
    PlacedSlots gymPlacedItems;
    Ref<Object> placedItemParent;
    /// Its children are the floor tiles, in the order of the record's paint list.
    Ref<Object> floorTilesParent;
    Ref<Object> gymTrashContainer;
    Ref<Object> gymDustContainer;
    Ref<GymCustomerManager> gymCustomerManager;
    /// Shown while the receptionist stands at the counter.
    Ref<Object> receptionObstacle;
    /// Behind the counter, off its end: where the receptionist steps aside to while the player serves, along the back
    /// of the counter, out of the customers' way at its front.
    Ref<Object> receptionAside;
    /// The reception's computer, where the player serves.
    Ref<Object> receptionComputer;
    /// The counter's front under the computer: the place that the line leads the player to, on the customers' side,
    /// where the way from the door does not run through the queue.
    Ref<Object> receptionFront;
    std::vector<Ref<Object>> askingGymCustomers;
    std::string paintToolSound = "paint";
    int inactiveCountofFloorTiles = 0;

    GymManager();
    void OnCreate() override;

    bool IsGameStarted() const { return gameStarted; }
    LeisureStatus Status() const { return LeisureStatus(gymSaveableData->gymStatus); }
    bool IsPurchased() const override { return Status() >= LeisureStatus::NotReady; }
    bool IsBusinessOpend() const override { return gymSaveableData->openStatus; }
    bool IsReadyForStaff() const override { return gymSaveableData->isGymReady; }
    int ServedCustomerCount() const override { return gymSaveableData->customerServedCount; }
    CctvRecord& Cctv() override { return *gymSaveableData; }
    bool CanOpen() override;
    std::optional<int> CatchUpCount(std::string_view taskId) const override;
    void Open(bool open) override;
    void RefreshLocks() override;
    void SetPlayerAround(bool around, int areaId = 0) override;
    bool OpenGameStore() override;
    void OnTrashRemoved(int areaId = 0) override;
    void OnDustRemoved(int areaId = 0) override;

    /// Customers come only while it is ready, and on the ship only under way.
    bool MayServe() const;
    void ClsoeGym();
    void OnPlaceItemInGym(GymMachine& machine);
    void OnRemoveItem(GymMachine& machine);
    void CheckGymProgress(bool isPreparingGym);
    int AnyRemainingItemToPlace() const { return gymPlacedItems.FirstMissing(); }
    void OnServeCustomer();

    void SetFloorTileItemId(int indicaterId, int itemId);
    bool AreAllGymFloorTilesPainted() const;
    void DonePaintCountToShowOnUI();
    void EnableAskingGym();
    void DisableAskingPool();

protected:
    Routine Load() override;
    void OnUnlocked(bool paidCash) override;
    int* UnlockVideosWatched() override { return &gymSaveableData->totalAdsWatchedForUnlockGym; }
    std::vector<int>& BoughtExpansions() override { return gymSaveableData->activeExpensionIndex; }
    void OnExpansionUnlocked() override;

private:
    void LoadSavePaintTiles();
    std::vector<PaintTile*> Tiles() const;
};
