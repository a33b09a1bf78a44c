#pragma once

#include <vector>

#include "game/base/interactable_objects.h"
#include "game/base/saved_record.h"
#include "game/business/business.h"
#include "game/leisure/leisure_status.h"
#include "game/leisure/placed_slots.h"
#include "game/leisure/pool_records.h"

class AudioSource;
class PaintTile;
class Material;
class PoolCustomerManager;
class PoolWaterPump;
class Text;

/// The pool: bought, drained of its dirty water, given its loungers and its counter, and filled with clean water. On
/// the ship it opens only under way.
class PoolManager : public Business {
public:
    static inline Ref<PoolManager> instance;

    SavedRecord<PoolSavableData> poolSaveableData{PoolSavableData::kFileName, OldFile::OnDesert};
    PlacedSlots poolPlacedItems;
    Ref<PoolCustomerManager> poolCustomerManager;
    Ref<Object> innerTilesParent;
    Ref<Object> outerTilesParent;
    Ref<Object> poolTrashContainer;
    Ref<Object> poolDustContainer;
    Ref<Object> poolWoodsContainer;
    /// The water's surface, and how it looks and stands.
    Ref<Object> waterObj;
    std::shared_ptr<Material> dirtyWaterMaterial;
    std::shared_ptr<Material> cleanWaterMaterial;
    Ref<Object> waterFilledPos;
    Ref<Object> waterEmptyPos;
    Ref<PoolWaterPump> waterFillPump;
    Ref<PoolWaterPump> waterOutPump;
    int counterPrice = 800;
    Ref<Object> poolCounterLockObj;
    std::vector<Ref<Object>> counterLockIcons;
    std::vector<Ref<Text>> counterPriceTexts;
    std::vector<Ref<AudioSource>> poolMusicAudioSource;
    Ref<AudioSource> waterFillingAudioSource;
    std::vector<Ref<Object>> askingPoolCustomers;
    std::string paintToolSound = "paint";

    PoolManager();
    void OnCreate() override;

    bool IsGameStarted() const { return gameStarted; }
    LeisureStatus Status() const { return LeisureStatus(poolSaveableData->poolStatus); }
    PoolWaterStatus Water() const { return PoolWaterStatus(poolSaveableData->poolWaterStatus); }
    bool IsPurchased() const override { return Status() >= LeisureStatus::NotReady; }
    bool IsBusinessOpend() const override { return poolSaveableData->openStatus; }
    bool IsReadyForStaff() const override { return Status() == LeisureStatus::Ready; }
    CctvRecord& Cctv() override { return *poolSaveableData; }
    bool CanOpen() override;
    std::optional<int> CatchUpCount(std::string_view taskId) const override;
    void Open(bool open) override;
    void RefreshLocks() override;
    void SetPlayerAround(bool around, int areaId = 0) override;
    void OnTrashRemoved(int areaId = 0) override;
    void OnDustRemoved(int areaId = 0) override;
    void OnWoodRemoved() override;

    /// Swimmers come only while it is ready, and on the ship only under way.
    bool MayServe() const;
    void ClosePool();
    void OnCounterPurchase();
    void DoFillThePool();
    void DoEmptyThePool();
    void CheckPoolProgress(bool isPreparingPool);
    /// The line of a ready pool, while the player is there: how it earns while open, and where it opens while shut.
    void ShowReadyLine() const;
    int AnyRemainingItemToPlace() const { return poolPlacedItems.FirstMissing(); }
    void OnPlaceItemInPool(CategoryName category, int subCatId, int itemId);
    void OnRemoveItem(CategoryName category, int subCatId, int itemId);
    void SetInnerTileItemId(int indicaterId, int itemId);
    void SetOuterTileItemId(int indicaterId, int itemId);
    void EnableAskingPool();
    void DisableAskingPool();

protected:
    Routine Load() override;
    void OnUnlocked(bool paidCash) override;
    int* UnlockVideosWatched() override { return &poolSaveableData->totalAdsWatchedForUnlockPool; }
    std::vector<int>& BoughtExpansions() override { return noExpansions; }
    void ApplyPriceTestToParts() override;

private:
    void ShowWater();
    void PlayPoolMusic();
    void StopPoolMusic();
    void PlayWaterSound();
    void StopWaterSound();
    Routine PlayPoolWaterAnimation(std::string message, Vec3 start, Vec3 end);
    void LoadSavePaintTiles(Object& parent, std::vector<int>& ids);
    void StoreTilePaint(std::vector<int>& ids, int indicaterId, int itemId);

    RoutineHandle waterAnimation;
    std::vector<int> noExpansions;
};

/// A valve beside the pool: one lets dirty water out, the other clean water in.
class PoolWaterPump : public Component, public InteractableObjects {
public:
    bool isThisWaterFillPump = false;
    /// Points the player to the valve that is due.
    Ref<Object> pointerArrow;
    /// The wheel that turns.
    Ref<Object> wheel;

    void PlayTriggerAnim(bool on);
    void Turn(float fromZAngle, float toZAngle);

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

private:
    Routine RotateToAngle(float fromZAngle, float toZAngle);
};

/// The counter where swimmers pay; the player buys it once the pool is bought.
class PoolCounter : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};
