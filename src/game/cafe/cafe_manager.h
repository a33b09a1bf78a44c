#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/base/motel_types.h"
#include "game/base/saved_record.h"
#include "game/business/business.h"
#include "game/cafe/cafe_records.h"

class AudioSource;
class CafeCashCounter;
class CafeChef;
class CafeCustomer;
class CafeDeliveryCounter;
class CafeFurniture;
class CafeMachine;
class CafeMachineItemDeliveryRack;
class CafeTray;
class CafeWaiter;
class GrillMachine;

/// What the cafe's scene sets and the rules read, and what a load starts again from.
struct CafeProperties {
    /// Parent of placed tables and machines, and where a dropped tray falls back to.
    Ref<Object> placedItemParent;
    /// The must-place slots first; further placed items are appended while playing.
    std::vector<DynamicPlacedItems> cafePlacedItems;
    int mustPlacedItemsCount = 0;
    Ref<Object> trashContainer;
    Ref<Object> dustContainer;
    Ref<Object> floorTilesParent;
    Ref<Object> ceilTilesParent;
    Ref<AudioSource> cafeMusicAudioSource;
    std::string paintToolSound = "paint";
    /// Since the map was loaded.
    int totalSpawnedCustomers = 0;
};

/// The cafe: bought at its board, furnished with tables and machines, stocked, opened, and the meeting point of its
/// machines, customers and staff.
class CafeManager : public Business {
public:
    enum class CafeStatus { Locked, NotPurchased, NotReady, Ready };

    static inline Ref<CafeManager> instance;

    CafeProperties cafeProperties;
    SavedRecord<CafeSavableData> cafeSaveableData{CafeSavableData::kFileName};

    std::vector<Recipe> allRecipes;
    std::vector<ProcessingPipeline> processingPipelines;
    std::vector<int> pattyContainingRecipeIds;
    /// The bun halves that the burger machine stacks, and the customers' takeaway bag.
    Prefab lowerBun;
    Prefab upperBun;
    Prefab deliverProdutPrefab;
    Ref<CafeCashCounter> cafeCashCounter;
    Ref<CafeDeliveryCounter> cafeDeliveryCounter;
    /// Passengers who ask for the cafe to open.
    std::vector<Ref<Object>> cafeeDemandingPeople;

    std::vector<Ref<CafeFurniture>> sittingTables;
    std::vector<Ref<CafeMachine>> cafeMachines;
    std::vector<Ref<CafeMachineItemDeliveryRack>> cafeDeliveredItems;
    std::vector<int> cafeDeliverableRecipes;
    /// The machine whose cooking-mode button is offered.
    Ref<CafeMachine> playerTriggerWithMachine;
    int newSpawnedMachineId = -1;
    int inactiveCountofFloorTiles = 0;
    int inactiveCountofCeilTiles = 0;

    CafeManager();
    void OnCreate() override;

    CafeStatus Status() const { return CafeStatus(cafeSaveableData->cafeStatus); }
    bool IsReady() const { return Status() == CafeStatus::Ready; }

    // The frame.

    bool IsPurchased() const override { return Status() >= CafeStatus::NotReady; }
    bool IsBusinessOpend() const override { return cafeSaveableData->openStatus; }
    bool IsReadyForStaff() const override { return IsReady(); }
    int ServedCustomerCount() const override { return cafeSaveableData->totalServedCustomers; }
    CctvRecord& Cctv() override { return *cafeSaveableData; }
    void RefreshLocks() override;
    bool CanOpen() override;
    /// Closing always works; opening needs a ready cafe.
    void Open(bool open) override;
    void OpenCafe(bool open) { Open(open); }
    void SetPlayerAround(bool around, int areaId = 0) override;
    bool OpenGameStore() override;
    void OnTrashRemoved(int areaId = 0) override;
    void OnDustRemoved(int areaId = 0) override;
    bool IsGameStarted() const { return gameStarted; }
    void EnableCafeDemandingPeople(bool isEnable);
    void CheckForCafeOpeningDemandingPeople();
    /// The captain has asked for the cafe: its lesson picks up where the player is.
    void OnAskingCaptionRead();
    std::optional<int> CatchUpCount(std::string_view taskId) const override;

    // What is placed.

    void OnPlaceItemInCafe(Object& object, CategoryName category, int subCatId, int itemId);
    void OnRemoveItem(Object& object, CategoryName category, int subCatId, int itemId);
    /// Registers a machine placed for the first time, and returns its unique id.
    int OnNewMachinePlaced(CafeMachine& machine);
    void SetNewSpawningMachineId();
    /// The next must-place slot to fill, or -1.
    int AnyRemainingItemToPlace();
    /// Whether every burger machine misses an ingredient, with what to do about it.
    std::pair<bool, std::string> IsAnyProductPlacedInBurgerMachine() const;
    /// Decides between NotReady and Ready, and shows what is still to do.
    void CheckCafeProgress();
    /// Reserves a seat: the table and the seat's index, or none.
    std::pair<Ref<CafeFurniture>, int> FindFreeSpaceAvailableAtTable();
    Ref<CafeMachine> GetMachine(int machineId) const;
    // Paint.
    /// Keeps a tile's paint in the record, counting a first paint, and plays the brush.
    void SetFloorTileItemId(int indicaterId, int itemId);
    void SetCeilTileItemId(int indicaterId, int itemId);
    bool AreAllFloorTilesPainted() const;
    bool AreAllCeilTilesPainted() const;
    static int PaintCount(const std::vector<int>& textureIds);
    void DonePaintCountToShowOnUI();

    // Orders.

    void AddMachineRecipes(const std::vector<int>& recipes);
    void RemoveMachineRecipes(const std::vector<int>& recipes);
    bool IsRecipeMachineAvailable() const { return !cafeDeliverableRecipes.empty(); }
    /// A new customer's recipe, or -1. It is one that the machines hold the ingredients of, over and above what the
    /// orders already taken will use, so that no customer waits for an order that cannot be made.
    int GetCustomerOrderOfRecipe() const;
    /// What no order can be taken for want of, such as "Buns", and is to be ordered; empty while some order can be, or
    /// will be once what waits in stock is put in the machines.
    std::vector<std::string> LackingIngredients() const;
    /// Tells the player once what to order when the cafe can take no order, and takes the notice down once it can.
    void ReportStock(bool canTakeOrders);
    const Recipe* GetRecipe(int recipeId) const;
    void OnAddFinalProduct(const FinalProduct& item);
    /// A customer took it: one more served customer.
    void OnRemoveFinalProduct(const FinalProduct& item);
    void OnRemoveGrillMachineFinalProduct(const FinalProduct& item);
    void OnCompleteServing(int recipeId);
    void OnAddItem(const CafeItem& item);
    void RemoveIngredientItem(const CafeItem& item);
    void AddCafeDeliveredItem(CafeMachineItemDeliveryRack& pack);
    void RemoveCafeDeliveredItem(CafeMachineItemDeliveryRack& pack);
    bool IsDoubleEarning() const { return doubleEarning.IsRunning(); }

    /// Finds a ready tray of the recipe for the waiter to carry; the last machine that has one wins.
    void CheckForRequiredRecipe(CafeWaiter& waiter, int requiredRecipeID, CafeCustomer& customer);
    /// Finds a machine that can make the customer's order now, or once the grill has given it patties.
    bool CheckSuitableMachine(CafeChef& chef, CafeCustomer& customer);
    /// Whether the player took this order at the counter and may still make it: while they are about the cafe, and for
    /// a while from the last step that they took for their orders.
    bool IsPlayersOrder(const CafeCustomer& customer) const;
    /// The player took a step for the orders that they took and are still to serve, such as walking up to a machine or
    /// tapping one of its containers: those orders, and the trays that they made and left on a machine, stay theirs
    /// for a while longer from now.
    void NotePlayersStep();
    /// The staff take on an order that the player took: it is theirs no longer, and the line says so, at once or when
    /// the player comes back.
    void StaffTakeOn(CafeCustomer& customer, bool isWaiter);
    /// Whether the machine is the player's to use now, with an order of their own to make: they are at it, or have
    /// begun a burger on it.
    bool IsPlayersTurnAt(const CafeMachine& machine) const;
    /// The cafe's line of what the player is to do next, and the place where it sends them.
    std::string ProgressText(bool isReady) const;
    Ref<Object> ProgressPlace() const;
    /// Whether an order that the player took waits for them to make it.
    bool HasPlayersOrderToMake() const;
    /// Whether the player made this tray and is still about to serve it: no waiter carries it off meanwhile.
    bool IsPlayersTray(const CafeTray& tray) const;
    /// Whether a tray just made is news to the player: theirs to carry, with no tray in hand and no other of theirs
    /// waiting on a machine, of which they were told already.
    bool IsMadeTrayNews(const CafeTray& made) const;
    /// Whether a made tray is the player's to carry: theirs, or any while no waiter is at work.
    bool IsTrayForThePlayer(const CafeTray& tray) const;
    /// The chef that holds the machine and could leave it to the player now; none while no chef could.
    Ref<CafeChef> ChefToStepAside(const CafeMachine& machine) const;
    Ref<GrillMachine> CheckForGrillMachine() const;
    bool InquireMachinesForRequiredProduct(int requiredRecipeID) const;
    Ref<CafeMachine> GetMachineForRequiredRecipe(int requiredRecipeID) const;
    const ProcessingPipeline* FindPipeline(int mainCategory, int subCategoryID, int itemID) const;
    bool IsValidProcessingStage(int mainCategory, int subCategoryID, int itemID, int currentStageValue) const;
    const Prefab* GetProcessedPrefab(int mainCategory, int subCategoryID, int itemID, int currentStageValue) const;

    // The player at a machine or the order counter.

    void PlayerTriggerWithMachine(CafeMachine& machine);
    void ResetPlayerTriggerWithMachine();
    void EnableCafeMachineCamera();
    void LeaveMachine();
    void LeaveCashCounter();

protected:
    Routine Load() override;
    bool MayPurchase() override;
    void OnUnlocked(bool paidCash) override;
    int* UnlockVideosWatched() override { return &cafeSaveableData->totalAdsWatchedForUnlockCafe; }
    std::vector<int>& BoughtExpansions() override { return noExpansions; }
    /// Customers come to the counter and wait for their orders while the player looks on.
    void RefreshGuidance() override;

private:
    void SetStatus(CafeStatus status);
    void PlayCafeMusic();
    void StopCafeMusic();
    void CheckTrashBoolInStart();
    void LoadSavedPaintTiles();
    void LoadSavedFloorTiles();
    void LoadSavedCeilTiles();
    /// Counts a first paint, stores the id and plays the brush; false for a tile the record does not have.
    bool SetTileItemId(std::vector<int>& ids, int indicaterId, int itemId, int& paintedCount);
    void MakeTutorialCompleteCafe();
    Ref<Object> BurgerMachinePlace() const;
    bool IsAnyoneToTakeOn() const;
    void GuideAtCounter(std::string_view text, Ref<Object> place) const;
    static bool HeldTray();
    bool IsAnyOrderToServe() const;
    bool IsKitchensWork() const;
    bool IsToTakeOnNext() const;
    bool IsTrayToCarry() const;
    Ref<Object> MadeTray() const;
    bool IsRestockersWork() const;
    bool IsPlayersStepBeforeStock() const;
    bool PlayersTrayWaits() const;
    Ref<CafeCustomer> TrayCustomer(const CafeTray& tray) const;
    std::string TrayLine(const CafeTray& tray, const char* step) const;
    Ref<CafeCustomer> CustomerComingForTray() const;
    const Recipe* OrderToMake() const;
    std::pair<std::string, Ref<Object>> PattyStep() const;
    /// The player coming a stride nearer to where the line sends them for their order than at their last step there
    /// is a step too: one plainly on the way to the machine keeps the order.
    void NoteWayToTheOrder(const Ref<Object>& place);
    /// What the staff last took on of the player's orders, while the line still tells it; empty otherwise.
    std::string_view TakenOverNews() const;

    std::vector<int> noExpansions;
    /// What the staff last took on of the player's orders, and since when the player has been about to read it: -1
    /// while they are away.
    std::string takenOverLine;
    float takenOverToldSince = -1;
    /// Every slot is filled and only an ingredient is missing from the burger machines.
    bool isShortOfIngredients = false;
    /// How far the player stood, along the ground, from the place that the line named for their order when they last
    /// came nearer to it; below 0 while they have no order to make.
    float stepDistance = -1;
};
