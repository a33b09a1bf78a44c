#pragma once

#include <string>
#include <vector>

#include "game/business/business.h"
#include "game/business/model_pool.h"
#include "game/retail/store_records.h"

class AudioSource;
class CheckoutCounter;
class ProductTray;
class Shopper;
class StoreRack;
struct StoreOptions;
struct AreaProgressTask;

/// A checkout counter and the terms on which it is bought. Its place in the store's list is its id.
struct PosCounters : LockBoard {
    std::string counterName;
    Sprite displayImg;
    Ref<CheckoutCounter> counter;
    int requiredLevelToUnlock = 1;
    int Cost = 0;
    bool isActive = false;
    /// Detail that is not drawn from afar.
    std::vector<Ref<Object>> counterMeshes;
};

/// A rack that old saves are owed with the store.
struct InitialRacksData {
    ItemKey item;
    int rackId = 0;
    Ref<Object> rackPlacingPoint;
};

/// A shop with racks, shoppers and checkout counters: all that the supermarket and the clothing store share.
class Store : public Business {
public:
    const StoreOptions& options;

    float appproxCustomerSpawnDelay = 12;
    std::vector<PosCounters> posCounters;
    std::vector<InitialRacksData> initialRacks;
    ModelPool customersPool;
    /// Their children are the planks, the litter and the dust that come with the store.
    Ref<Object> storeWoodsLockContainer;
    Ref<Object> storeTrashContainer;
    Ref<Object> storeDustContainer;
    /// Where restockers fetch the boxes that wait, unseen, in the inventory.
    Ref<Object> stockPoint;
    Ref<AudioSource> counterSoundPlayer;
    std::vector<Ref<AudioSource>> marketMusicAudioSource;

    std::vector<Ref<StoreRack>> storeRacks;
    /// The opened boxes of this store's products, wherever they lie.
    std::vector<Ref<ProductTray>> storeDeliveredItems;

    /// The supermarket or the clothing store; empty for any other relation.
    static Ref<Store> Of(ObjectRelavance relation);
    /// The counter of either store that the player is working, if any. The counter panel's buttons go there.
    static Ref<CheckoutCounter> PlayersCounter();

    virtual StoreSavableData& Record() = 0;
    const StoreSavableData& Record() const { return const_cast<Store*>(this)->Record(); }

    bool IsPurchased() const override { return Record().isStorePurchased; }
    bool IsBusinessOpend() const override { return Record().openStatus; }
    int ServedCustomerCount() const override { return Record().servedCustomerCount; }
    CctvRecord& Cctv() override { return Record(); }
    bool CanOpen() override;
    void Open(bool open) override;
    void RefreshLocks() override;
    void SetPlayerAround(bool around, int areaId = 0) override;
    void OnTrashRemoved(int areaId = 0) override;
    void OnDustRemoved(int areaId = 0) override;
    void OnWoodRemoved() override;
    void CullInterior() override;
    void OnUpdate() override;

    // Counters.

    CheckoutCounter& Counter(int id) const { return *posCounters.at(id).counter; }
    bool UnlockCashCounter(int counterIndex);
    bool IsAllCashCountersUnlocked() const;
    /// Hides a counter's hire-by-ads station.
    void DisableCashierRV(int id);
    bool IsAtCounter() const { return bool(CounterInUse()); }
    /// A checkout that serves the store's shoppers from elsewhere, such as the cafe's, whose panel the player works
    /// as the store's own.
    void AddOtherCounter(CheckoutCounter& counter);

    // Racks and stock.

    /// Registers a rack that the player has set down in the store, and returns its id.
    int OnNewRackPlaced(StoreRack& rack);
    void OnPlacedRackSpawned(StoreRack& rack);
    void RemoveRack(StoreRack& rack);
    Ref<StoreRack> GetRack(int rackId) const;
    void AddStoreDeliveredItem(ProductTray& tray);
    void RemoveStoreDeliveredItem(ProductTray& tray);
    void OnAddItem(const Product& item);
    /// Takes sold products off their racks.
    void RemoveItemsFromStore(const ProductList& items);
    bool IsOutOfItems() const { return Record().placedItems.empty(); }

    // Shoppers.

    void UpdateCustomersInWait(int change);
    void OnCustomerReachedToCounter();
    /// Counts a shopper who has paid, at a counter or not. The shopper raises `served` once the sale is done.
    void OnCustomerServed();
    virtual void ReturnCustomer(Shopper& shopper);
    /// Shows an interstitial, at most one for every 150 seconds that the store has been open.
    void DisplayInterstitialAd();

    /// Shows the store's next task on the HUD, while the player is in the store.
    void UpdateGameProgressBar();
    /// A shopper whom the player began to serve and left has paid the cashier, or paid and gone home. Should the
    /// store have shut in port by the time that the player is in it again, its line says so for a moment.
    void NoteLeftShopper(const Shopper& shopper, bool paidTheCashier);

protected:
    /// Shoppers come to the counters whenever they are done, so the line is looked at again.
    void RefreshGuidance() override { UpdateGameProgressBar(); }
    Store(BusinessKind kind, const StoreOptions& options);

    /// Everything of the load that follows the fetching of the record.
    Routine RestoreStore();
    void OnUnlocked(bool paidCash) override;
    void OnExpansionUnlocked() override;
    std::vector<int>& BoughtExpansions() override { return Record().activeExpensionIndex; }
    void ApplyPriceTestToParts() override;

    /// Whether another shopper may come just now.
    virtual bool HasRoomForShopper() const { return true; }
    /// A shopper standing where its trip begins, and knowing where it ends; null when nobody can come.
    virtual Shopper* GetCustomer() = 0;
    virtual void ReportNewRack(const StoreRack& rack) = 0;

    /// What the store needs, in the order it is to be done.
    virtual std::vector<AreaProgressTask> ProgressTasks() const = 0;

    /// Everybody between leaving the pool and coming back to it.
    std::vector<Ref<Shopper>> shoppers;

private:
    Ref<CheckoutCounter> CounterInUse() const;
    void GiveInitialRacks();
    Routine RestoreProducts();
    void SetCountersIds();
    void ActivateCounter(int id);
    void ReportCount(std::string_view event, int count) const;
    void SpawnNewCustomer();
    ProductList CreateCustomersWishList();
    void StartTellingOfLeftShopper();
    /// A till where a shopper whom the player began to serve waits, with nobody at work there.
    Ref<CheckoutCounter> TillLeftHalfDone() const;
    /// While it is being told; empty otherwise.
    std::string_view LeftShopperNews() const;

    std::vector<Ref<CheckoutCounter>> otherCounters;
    /// The products on the racks that no shopper has set out for yet.
    ProductList storeItemsList;
    int newSpawnedRackId = 0;
    float spawningTimer = 0;
    float storeAdsTimer = 0;
    int customersInWaiting = 0;
    int customerReachedAtCounter = 0;
    /// Since the map was loaded.
    int servedCustomerCount = 0;
    bool startSpawning = false;
    std::string leftShopperLine;
    float leftShopperToldSince = -1;
};
