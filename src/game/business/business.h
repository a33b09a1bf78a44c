#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/business/business_types.h"
#include "game/business/double_earning.h"
#include "game/business/lock_board.h"

class DoorOpen;
class Text;
enum class ObjectRelavance;

/// What a business says of its expansions. The refusal is followed by a level, the events by an index.
struct ExpansionWording {
    std::string_view levelRefusal;
    std::string_view unlocked;
    std::string_view tooEarlyEvent;
    std::string_view noCashEvent;
    std::string_view boughtEvent;
};

/// How one business words what all of them say. The refusal is followed by a level.
struct BusinessWording {
    std::string_view levelRefusal;
    std::string_view unlocked;
    std::string_view unlockFirst;
    std::string_view tooEarlyEvent;
    std::string_view noCashEvent;
    ExpansionWording expansion;
};

/// What all businesses share: locked by level, bought for cash or videos, cleaned, opened, expanded and watched.
class Business : public Component {
public:
    const BusinessKind kind;

    /// Before the price test and watched videos; see Price().
    int basePrice = 0;
    int requiredLevel = 1;
    LockBoard lockBoard;
    std::vector<Ref<DoorOpen>> doors;
    /// The offers to unlock by videos, and their counts of videos to go.
    std::vector<Ref<Object>> unlockByAdsColliders;
    std::vector<Ref<Text>> totalAdsWatchedToUnlockStoreText;
    std::vector<Supermarketexpension> expansions;
    DoubleEarningBoost doubleEarning;

    int cctvInstallationCost = 2000;
    std::vector<CctvCameraDetails> cameras;
    Ref<Object> camerasObject;
    /// The station that offers the cameras for videos.
    Ref<Object> cctvRV;

    /// Loads the record, restores the business and registers its saving action. The map's start-up runs it.
    Routine Initialize();
    bool IsDataInitialized() const { return isDataInitialized; }

    virtual bool IsPurchased() const = 0;
    /// What the lock board asks now.
    int Price();
    /// Buys it for cash, or tells the player why not.
    bool Purchase();
    int RequiredVideos() const;
    /// Counts one video: the price falls, and the last one unlocks the business.
    void OnUnlockVideoWatched();
    bool UnlockExpansion(int index);
    bool IsAllExpansionsPurchased() const;
    /// Brings every lock board and offer in line with the player's level.
    virtual void RefreshLocks();

    /// Tells the player why when it cannot.
    virtual bool CanOpen() { return false; }
    virtual void Open(bool open) {}
    virtual bool IsBusinessOpend() const { return false; }
    virtual void OnVoyageEnds() { Open(false); }
    virtual bool IsReadyForStaff() const { return IsPurchased(); }
    virtual int ServedCustomerCount() const { return 0; }

    void OnSuccessDoubleEarning() { doubleEarning.Begin(); }

    virtual CctvRecord& Cctv() = 0;
    /// Shows the cameras, or else the station that offers them.
    void ActiveCctvCams(bool installed);
    /// Decides at once which detail is drawn. It is also decided twice a second.
    virtual void CullInterior();

    /// The player walked into or out of one of its area volumes.
    virtual void SetPlayerAround(bool around, int areaId = 0);
    bool IsPlayerAround() const { return isPlayerAround; }
    virtual void OnTrashRemoved(int areaId = 0) {}
    virtual void OnDustRemoved(int areaId = 0) {}
    virtual void OnWoodRemoved() {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

protected:
    /// `wording` must outlive the business.
    Business(BusinessKind kind, const BusinessWording& wording) : kind(kind), wording(wording) {}

    /// Fetches the record and rebuilds what it describes; the locks, expansions and cameras are restored afterwards.
    virtual Routine Load() = 0;
    /// Refuses a cash purchase that the tutorial does not allow yet.
    virtual bool MayPurchase() { return true; }
    /// Marks the record as bought, and does whatever else comes with the business.
    virtual void OnUnlocked(bool paidCash) = 0;
    virtual void OnExpansionUnlocked() {}
    /// The record's count of unlock videos; null for a business that videos cannot unlock.
    virtual int* UnlockVideosWatched() { return nullptr; }
    /// The record's list of bought expansions.
    virtual std::vector<int>& BoughtExpansions() = 0;
    /// The price test, for what the business sells besides itself; by default its expansions.
    virtual void ApplyPriceTestToParts();
    /// A price as the player's test group sees it.
    static int TestedPrice(int price);

    const BusinessWording& wording;
    bool gameStarted = false;

private:
    void ApplyPurchaseFlowABTest();
    void Unlock(bool paidCash);
    bool AreVideosOffered();
    void RestoreCameras();

    bool isDataInitialized = false;
    bool isPriceTestApplied = false;
    bool isPlayerAround = false;
};

/// Restores a count of cleared litter. Which pieces were cleared is not saved, so the first ones go.
void HideFirstChildren(const Object& container, int count);

/// The businesses of the current map. Whoever deals with businesses in general asks here, and skips what is missing.
class Businesses {
public:
    /// Empty when this map has none of that kind.
    static Ref<Business> Find(BusinessKind kind);
    static Ref<Business> Find(ObjectRelavance relation);
    /// In the order of their kinds.
    static std::vector<Business*> All();

    static void OnLevelUp();
    static void OnVoyageStarts();
    static void OnVoyageEnds();
    /// For when a camera view opens or closes, or the player has been moved.
    static void CullInteriors();
    /// Cameras are offered in the world once the supermarket has served a few shoppers.
    static bool AreCamerasOffered();

private:
    friend class Business;
    static inline std::array<Ref<Business>, kBusinessKindCount> byKind;
};
