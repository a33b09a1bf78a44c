#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "game/base/business_types.h"
#include "game/business/business_record.h"
#include "game/business/double_earning.h"
#include "game/business/litter.h"
#include "game/business/lock_board.h"

class DoorOpen;
class Text;
enum class ObjectRelavance;
struct BusinessRow;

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
    /// For its parts; a business without parts leaves it empty.
    ExpansionWording part{};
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
    /// What it sells of itself besides expansions, each at its own board; the record keeps them by index.
    std::vector<BusinessPart> parts;
    DoubleEarningBoost doubleEarning;
    /// Boosts beside the business-wide one, such as one for each machine; see Boost().
    std::vector<DoubleEarningBoost> boosters;
    /// False for a business that is the player's from the start and has no board to buy it at.
    bool hasPremisesBoard = true;

    /// A customer paid: the cash, after any boost.
    Signal<int> served;
    /// It was bought: true for cash, false for videos.
    Signal<bool> unlocked;
    /// A part was bought: its index.
    Signal<int> partBought;

    int cctvInstallationCost = 2000;
    std::vector<CctvCameraDetails> cameras;
    Ref<Object> camerasObject;
    /// The station that offers the cameras for videos.
    Ref<Object> cctvRV;

    /// Loads the record, restores the business and registers its saving action. The map's start-up runs it.
    Routine Initialize();
    bool IsDataInitialized() const { return isDataInitialized; }

    const BusinessRow& Row() const;

    /// Bought; always so without a premises board. By default the common record says.
    virtual bool IsPurchased() const;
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

    /// The one switch: keeps the map's flag and the record's status in step, and opens or closes the business. The
    /// HUD's switches, the start-up, the voyage and GameController::SetOpen all come here. Returns whether it is open
    /// now, for a business may refuse.
    bool SetOpen(bool open);
    /// Tells the player why when it cannot.
    virtual bool CanOpen() { return false; }
    /// What opening or closing does to the business itself; SetOpen() has kept the flags.
    virtual void Open(bool open) {}
    /// Whether its open switch is on, so that it takes customers.
    virtual bool IsOpen() const { return IsBusinessOpend(); }
    /// Whether a thief may come for its cash: its switch, but for the gas station, whose cash is there to take once
    /// a pump is bought, open or not.
    virtual bool IsBusinessOpend() const;
    /// A voyage opens every business that is bought, in both records. One not yet bought stays shut, so that the
    /// tutorial does not take it for switched on, and waits for its switch.
    virtual void OnVoyageStarts();
    virtual void OnVoyageEnds() { SetOpen(false); }
    virtual bool IsReadyForStaff() const { return IsPurchased(); }
    /// Opens the computer on the shop's page of what the business needs next, for a player inside it; false for a
    /// business that has no such page.
    virtual bool OpenGameStore() { return false; }

    // The counts that objectives, the voyage's earnings and the league read.
    virtual int ServedCustomerCount() const { return 0; }
    /// Cash taken since the map was loaded.
    virtual int EarnedCash() const { return earnedCash; }
    virtual int UnitsSold() const { return 0; }
    /// How far the business already is with an objective's task, for an objective that counts what came before it;
    /// empty for a task that is not its own.
    virtual std::optional<int> CatchUpCount(std::string_view taskId) const { return std::nullopt; }

    /// Counts a paying customer and raises `served`. The business has paid the cash into the wallet.
    void ReportServed(int cash);
    /// The amount as the running boosts make it: the business-wide one, and the one of `booster` if given.
    int Boosted(int amount, int booster = -1) const;
    /// 0 is the business-wide boost, then the others in order.
    DoubleEarningBoost& Boost(int index) { return index == 0 ? doubleEarning : boosters.at(index - 1); }

    void OnSuccessDoubleEarning() { doubleEarning.Begin(); }

    // Parts.
    bool IsPartBought(int index) const;
    int PartPrice(int index);
    /// Buys a part for cash, or tells the player why not.
    bool BuyPart(int index);
    /// Counts one video toward a part; the last one buys it.
    void OnPartVideoWatched(int index);

    virtual CctvRecord& Cctv();
    /// Shows the cameras, or else the station that offers them.
    void ActiveCctvCams(bool installed);
    /// Decides at once which detail is drawn. It is also decided twice a second.
    virtual void CullInterior();

    /// The player walked into or out of one of its area volumes.
    virtual void SetPlayerAround(bool around, int areaId = 0);
    bool IsPlayerAround() const { return isPlayerAround; }
    /// Whether work that the player began here goes on by itself while they wait at hand, as a load of theirs in a
    /// machine: a card that nobody asked for waits for it, as for work in hand.
    virtual bool IsPlayersWorkUnderWay() const { return false; }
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
    /// Marks the record as bought, and does whatever else comes with the business. By default the common record.
    virtual void OnUnlocked(bool paidCash);
    virtual void OnExpansionUnlocked() {}
    /// The record's count of unlock videos; null for a business that videos cannot unlock.
    virtual int* UnlockVideosWatched();
    /// The record's list of bought expansions.
    virtual std::vector<int>& BoughtExpansions();
    /// The record of a business built on the common one; the older stores keep their own and answer null.
    virtual BusinessRecord* CommonRecord() { return nullptr; }
    const BusinessRecord* CommonRecord() const { return const_cast<Business*>(this)->CommonRecord(); }
    /// Whatever else comes with a bought part.
    virtual void OnPartBought(int index) {}
    /// The price test, for what the business sells besides itself; by default its expansions.
    virtual void ApplyPriceTestToParts();
    /// A price as the player's test group sees it.
    static int TestedPrice(int price);
    /// Says again where the next customer waits, twice a second while the player is around: customers come and go
    /// without a word to the line that guides the player.
    virtual void RefreshGuidance() {}

    const BusinessWording& wording;
    bool gameStarted = false;

private:
    void ApplyPurchaseFlowABTest();
    void Unlock(bool paidCash);
    bool AreVideosOffered();
    void RestoreCameras();

    void BuyPartOutright(int index);
    BusinessRecord& RequireRecord();

    bool isDataInitialized = false;
    bool isPriceTestApplied = false;
    int earnedCash = 0;
    bool isPlayerAround = false;
    float guidanceTimer = 0;
};

/// The businesses of the current map. Whoever deals with businesses in general asks here, and skips what is missing.
class Businesses {
public:
    /// Empty when this map has none of that kind.
    static Ref<Business> Find(BusinessKind kind);
    static Ref<Business> Find(ObjectRelavance relation);
    /// In the order of their kinds.
    static std::vector<Business*> All();

    /// Switches one business of this map; a kind the map lacks is skipped.
    static void SetOpen(BusinessKind kind, bool open);
    /// Whether the map's business of this kind is open; false where the map lacks it.
    static bool IsOpen(BusinessKind kind);

    static void OnLevelUp();
    static bool IsVoyageUnderWay() { return isVoyageUnderWay; }
    static void OnVoyageStarts();
    static void OnVoyageEnds();
    /// For when a camera view opens or closes, or the player has been moved.
    static void CullInteriors();
    /// Cameras are offered in the world once the supermarket has served a few shoppers.
    static bool AreCamerasOffered();

private:
    friend class Business;
    static inline std::array<Ref<Business>, kBusinessKindCount> byKind;
    static inline bool isVoyageUnderWay = false;
};
