#pragma once

#include <vector>

#include "game/base/saved_record.h"
#include "game/business/business.h"
#include "game/leisure/laundary_records.h"

class AudioSource;
class DirtyClothCounter;
class LaundaryBucket;
class LaundaryCleanClothRack;
class LaundaryCustomerManager;
class LaundaryMachines;
class LaundryStaffManager;
class LaundryWorker;

/// The laundry: bought for cash or videos, made ready with a counter, a washer, a dryer and a rack, and opened. It
/// keeps the registries of what stands in it, through which customers and staff find their way.
class LaundaryManager : public Business {
public:
    static inline Ref<LaundaryManager> instance;

    SavedRecord<LaundarySavableData> laundarySaveableData{LaundarySavableData::kFileName, OldFile::OnDesert};

    /// What one order costs the customer.
    int washingProcessCost = 25;
    Ref<LaundaryCustomerManager> laundaryCustomerManager;
    Ref<Object> laundaryTrashContainer;
    Ref<Object> laundaryDustContainer;
    /// A customer's new bucket, and the one a served customer carries away.
    Prefab defaultBucketPrefab;
    Prefab cleanClothsBucket;
    Ref<AudioSource> laundaryMusicAudioSource;
    /// The machines' shared chime at the end of a cycle.
    Ref<AudioSource> laundaryTimerAudioSource;
    std::string customerServedSound = "laundry_paid";
    Ref<LaundryStaffManager> laundrymanManager;
    Ref<LaundryStaffManager> receptionistManager;
    /// Passengers who ask for a laundry.
    std::vector<Ref<Object>> askingForLaundary;

    /// The next order number; 1 after every load.
    int totalOrderServed = 1;
    std::vector<Ref<LaundaryBucket>> laundaryBuckets;
    std::vector<Ref<DirtyClothCounter>> dirtyClothCounters;
    std::vector<Ref<LaundaryMachines>> laundaryMachines;
    std::vector<Ref<LaundaryCleanClothRack>> cleanClothRacks;

    LaundaryManager();
    void OnCreate() override;

    bool IsGameStarted() const { return gameStarted; }
    bool IsPurchased() const override { return laundarySaveableData->isLaundaryPurchased; }
    bool IsBusinessOpend() const override { return laundarySaveableData->openStatus; }
    bool IsReadyForStaff() const override { return laundarySaveableData->isLaundaryReady; }
    int ServedCustomerCount() const override { return laundarySaveableData->customerServed; }
    CctvRecord& Cctv() override { return *laundarySaveableData; }
    bool CanOpen() override;
    std::optional<int> CatchUpCount(std::string_view taskId) const override;
    void Open(bool open) override;
    void SetPlayerAround(bool around, int areaId = 0) override;
    void OnTrashRemoved(int areaId = 0) override;
    void OnDustRemoved(int areaId = 0) override;
    void CullInterior() override;
    /// Its staff's workplaces open with the player's level, at every level-up too.
    void RefreshLocks() override;

    // Registries.

    void AddNewBucket(LaundaryBucket& bucket);
    /// Its customer has taken it: one more customer served.
    void RemoveBucket(LaundaryBucket& bucket);
    /// A worker has taken up a bucket that the player left, thrown or put down or in a machine: the player is told
    /// so once, at once while they are about the laundry, or else when they next come in.
    void OnPlayersBucketTakenOn(LaundaryBucket& bucket, bool byReceptionist);
    void AddNewDirtyClothCounter(DirtyClothCounter& counter);
    void AddSavedDirtyClothCounter(DirtyClothCounter& counter);
    void RemoveDirtyClothCounter(DirtyClothCounter& counter);
    void AddNewMachine(LaundaryMachines& machine);
    void AddSavedMachine(LaundaryMachines& machine);
    void RemoveMachine(LaundaryMachines& machine);
    void AddNewCleanClothRack(LaundaryCleanClothRack& rack);
    void AddSavedCleanClothRack(LaundaryCleanClothRack& rack);
    void RemoveCleanClothRack(LaundaryCleanClothRack& rack);

    /// Reserves the first free spot of the counters, in the order they were placed; -1 and null when none is free.
    std::pair<int, Ref<DirtyClothCounter>> GetDirtyClothCounterPoint();

    // What the staff look for. Each fills the worker's matching field, and leaves it as it was when nothing fits.

    void CheckForDirtyBuckets(LaundryWorker& worker) const;
    void CheckForWetBuckets(LaundryWorker& worker) const;
    void CheckForWashingMachineWithSpace(LaundryWorker& worker) const;
    void CheckForWashingMachineWithBucket(LaundryWorker& worker) const;
    void CheckForDryerMachineWithSpace(LaundryWorker& worker) const;
    void CheckForDryerMachineWithBucket(LaundryWorker& worker) const;
    /// The rack placed last that has room wins.
    void CheckForCleanRacksWithSpace(LaundryWorker& worker) const;
    void CheckForCleanBuckets(LaundryWorker& receptionist, int customerBucketNumber) const;

    // Progress.

    /// Readiness, when preparing, and the line that tells the player what to do next; only while the player is in
    /// the bought laundry.
    void CheckLaundaryProgress(bool isPreparingLaundary);
    bool CheckForRequiredMachinesPlaced();
    void OnCustomerArrivedAtCounter() { CheckLaundaryProgress(false); }
    void OnClothesPlacedInMachine() { CheckLaundaryProgress(false); }
    void OnMachineTaskComplete() { CheckLaundaryProgress(false); }
    void PlayTimerSound();

    /// Shows the passengers who ask for a laundry, until there is a ready one.
    void PessengersAskingLaundary();
    void DisableAskingLaundary();
    /// Whether any laundryman is at work, not frozen.
    bool AreLaundrymenAtWork() const;
    /// A load of the player's is in a machine, and they are about the laundry.
    bool IsPlayersWorkUnderWay() const override;
    /// Whether a laundryman could take this finished machine's load on: a washer's to a free dryer, a dryer's to a rack
    /// with room.
    bool HasPlaceForLoadOf(const LaundaryMachines& machine) const;

protected:
    Routine Load() override;
    void OnUnlocked(bool paidCash) override;
    int* UnlockVideosWatched() override { return &laundarySaveableData->totalAdsWatchedForUnlockLaundry; }
    std::vector<int>& BoughtExpansions() override { return noExpansions; }
    /// Buckets are picked up and machines finish while the player looks on.
    void RefreshGuidance() override { CheckLaundaryProgress(false); }

private:
    /// A bucket of the player's that a worker took on, until the player has been told what became of it.
    struct TakenOnBucket {
        Ref<LaundaryBucket> bucket;
        int orderNumber = 0;
        bool byReceptionist = false;
        /// Its customer has it back.
        bool isHandedBack = false;
        /// When the line first told of it, on the game's clock; below zero until then.
        float toldAt = -1;
    };

    void CheckForLaundaryTutorialInstructions();
    /// What became of a bucket that the player left, while the line tells of it; false with nothing to tell.
    bool TellOfTakenOnBuckets();
    /// What became of it, as far as it has gone now.
    static std::string NoteOf(const TakenOnBucket& taken);
    /// Where the bucket in the player's hand goes next, with the line that says so; false with empty hands.
    bool GuideTheBucketInHand();
    /// Where the player's load that is not in their hand goes next, in a machine or where they put it down, with the
    /// line that says so; false when they have none.
    bool GuideThePlayersLoad();
    /// With laundrymen at work and no load of the player's, what the player may take on; false with none at work.
    bool IsShut() const;
    bool GuideBesideTheLaundrymen();
    /// Outside the laundry, the line is the way back in for the bucket in hand.
    void ShowProgress(std::string_view line, Ref<Object> place = nullptr);
    /// Says where the bucket in hand outside goes, or clears the laundry's line once there is none in hand; on
    /// `leaving` the laundry, whatever the line said.
    void GuideFromOutside(bool leaving);

    /// The line shows the way back in for a bucket carried out.
    bool isGuidingFromOutside = false;
    /// Oldest first.
    std::vector<TakenOnBucket> takenOnBuckets;

    std::vector<int> noExpansions;
};
