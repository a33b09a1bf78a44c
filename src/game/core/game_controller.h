#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "game/base/business_types.h"
#include "game/base/game_types.h"
#include "game/core/game_data.h"

class Camera;
class EnvironmentInitializer;
class Material;
class Text;
enum class SaveOutcome;

/// Runs a map: starts it, keeps its record, counts its timers and saves it. `instance` is empty in the menu.
class GameController : public Component {
public:
    /// Told whether the player is leaving the map or the game.
    using SavingAction = std::function<void(bool savingOnLeaving)>;

    static inline Ref<GameController> instance;

    /// Real minutes to a game day; at 24 the clock shows a second as a minute.
    int dayCycleMinutes = 24;
    float autoSaveTimeInterval = 180;
    Ref<EnvironmentInitializer> envInitializer;

    // Assigned by the player's content.
    Ref<Camera> gameMainCamera;
    std::shared_ptr<Material> invalidPlacerMaterial;
    Ref<Object> parentOFPickedObj;
    Ref<Object> FurnitureParent;
    Ref<Object> toolParent;
    /// Inactive until the map's start wakes it, when the themes are offered.
    Ref<Object> externalThemeManager;

    // Assigned by the motel's content.
    std::vector<ItemKey> CabintwoRewardedItems;

    // Assigned by the security content.
    Ref<Camera> cctvMainCam;

    /// The game-started signal, raised once when the map's start-up is all but done.
    Signal<bool> changeGameStatus;
    /// Raised when the unlock-price test group arrives while the map runs.
    Signal<bool> purchaseFlowActions;
    bool gameStarted = false;
    /// The start-up has finished; no save happens before.
    bool isDataInitialized = false;

    // The map's record. None of these tells the HUD; wallet.h does both.
    GameData gameData;

    void UpdateCash(int val);
    void UpdatePlayerSpending(int val);
    void UpdateBlitz(int val);
    void UpdateXP(int val, bool useXpBooster);
    void UpdateLevel(int val) { gameData.playerLevel += val; }
    void UpdateSpecialCurrency(int val) { gameData.specialCurrency = AddClamped(gameData.specialCurrency, val); }
    int GetSpecialCurrency() const { return gameData.specialCurrency; }
    void UpdateFastDeliveriesCount(int val);
    int GetRemainingFastDeliveries() const { return gameData.fastDeliveriesCount; }
    void UpdatePlayerCashWithRemote();
    void ResetPlayerData();
    void ResetPlayerXps();
    void UpdateMotelName(const std::string& name);
    bool CanPurchaseSellMachine() const { return !gameData.sellmachinePurchased; }
    void OnPurchaseSellMachine();
    void OnMotelCustomerServed();
    void SaveUTC();
    float SecondsPerDay() const { return float(dayCycleMinutes) * 60; }

    // Saving. A manager's record registers itself through SavedRecord.
    void AddSavingAction(Entity* owner, SavingAction action);
    /// A leaving save is on disk when this returns, shows nothing and is never dropped. Any other save shows its
    /// notice, also goes to the account's snapshot, and is dropped while one is running.
    void SaveData(bool savingOnLeaving);
    bool IsSavingInProgress() const { return isSavingData; }

    // What the player holds.
    Ref<Object> currentPicketItem;
    Ref<Object> currentPickedTool;
    bool canPickItem = true;
    bool isMountedOnTrolley = false;

    void UpdateCurrentPickedItem(Ref<Object> item) { currentPicketItem = item; }
    void UpdateCurrentPickedTool(Ref<Object> tool) { currentPickedTool = tool; }
    void CanPickItem(bool allowed) { canPickItem = allowed; }
    bool IsAlreadyPickedItem() const { return currentPicketItem || !canPickItem; }
    void SetTrolleyMounting(bool mounted) { isMountedOnTrolley = mounted; }
    bool IsMountedOnTrolley() const { return isMountedOnTrolley; }

    // Cameras.
    void EnablePlayerMainCam(bool enable);
    /// Applies the drawing distances of the player's graphics tier.
    void SetDefaultPlayerCamSetting();
    void SetDefaultCullDistance(float cullDistance);
    void EnableCctvCam(Ref<Object> mount, float fieldOfView);
    void DisableCctvCam();

    /// The one open switch of every business: the business keeps its flags in step. A kind the map lacks is skipped.
    void SetOpen(BusinessKind kind, bool open);
    void OnOpenMotel(bool open) { SetOpen(BusinessKind::Reception, open); }
    void OnOpenSuperStore(bool open) { SetOpen(BusinessKind::SuperStore, open); }
    void OnOpenClothStore(bool open) { SetOpen(BusinessKind::ClothStore, open); }

    // Ads.
    bool InterstitialConditionsMet() const;
    void ShowInGameInterstitial();
    void ResetAdsTimer();
    /// How many videos pay a price.
    static int CalculateAdsRequired(int totalCost);

    /// What follows whenever no tutorial is on screen.
    Routine OnTutorialComplete();
    Routine AddGiftItemsForCabin2();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    struct OwnedAction {
        Ref<Entity> owner;
        SavingAction action;
    };

    Routine InitilizeGame();
    Routine LoadGameData();
    void SaveGameData();
    void RunSavingActions(bool savingOnLeaving);
    Routine SaveWithNotice();
    Routine OnAfterSaveCallback(SaveOutcome outcome);
    void UpdateAdsTimer();
    void UpdatePlayTimeEvents();
    void UpdateAutoSave();
    void ShowPreviewPanels(bool show);

    std::vector<OwnedAction> savingActions;
    bool isSavingData = false;
    float adsTimer = 0;
    float firebaseTimer = 0;
    int firebaseQuarter = 0;
    float autoSaveTimer = 0;
    float defaultFieldOfView = 0;
    bool initializationComplete = false;
};

/// The running map's level.
inline int PlayerLevel() {
    return GameController::instance->gameData.playerLevel;
}
