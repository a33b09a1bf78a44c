// GameController's sequences that call everybody: a map's start-up, and what follows the tutorial. A map need not have
// every manager, so each is asked only if it exists.

#include "game/ads/ads_mediation_manager.h"
#include "game/ads/iap_ui_manager.h"
#include "game/ads/milestone_ads_ui_manager.h"
#include "game/ads/monetization_manager.h"
#include "game/ads/rewarded_ad_milestone_manager.h"
#include "game/ads/sequential_ad_reward_manager.h"
#include "game/ads/sequential_ad_reward_ui_manager.h"
#include "game/ads/welcomebackreward.h"
#include "game/business/business.h"
#include "game/business/business_reports.h"
#include "game/contest/challenges_manager.h"
#include "game/contest/contest_manager.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/rendering_helpers.h"
#include "game/core/settings_panel.h"
#include "game/core/startup/environment_initializer.h"
#include "game/cruise/caption_mascot_manager.h"
#include "game/cruise/start_cut_scene_video.h"
#include "game/environment/environment_manager.h"
#include "game/goods/box_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/leagues/league_manager.h"
#include "game/leagues/league_ui_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/playervehiclemanager.h"
#include "game/player/tools_manager.h"
#include "game/progression/env_specific_tutorial.h"
#include "game/progression/game_boosters_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/level_up_ui_manager.h"
#include "game/progression/special_event_manager.h"
#include "game/progression/special_event_ui_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// The fifth guest is enough: with 4 served the daily reward is not looked at, with 5 it is.
constexpr int kGuestsBeforeDailyReward = 5;

/// Shows a loading text, and gives it a frame to be seen.
Routine Stage(std::string_view text, float fill) {
    GameManager::instance->EnableLoadingScreen(true, text, fill);
    co_await NextFrame();
}

/// Runs one manager's step to its end, if the map has that manager.
template <class Manager, class Result, class... Args>
Routine Step(Ref<Manager> manager, Result (Manager::*step)(Args...), std::type_identity_t<Args>... args) {
    // The test is made here so that callers can await a step without asking whether their map has
    // the manager. A missing one ends the step at once, without a frame's delay.
    if (!manager) {
        co_return;
    }
    // A step that returns nothing is done when the call returns. Whatever else a step returns must
    // be awaitable, and the caller goes on only when it has finished; a value that it yields is
    // dropped.
    if constexpr (std::is_void_v<Result>) {
        (manager.Get()->*step)(args...);
    } else {
        co_await (manager.Get()->*step)(args...);
    }
}

// Brings back what the player owns and then the rooms, with guests last, so that customer spawning
// starts after the room properties have been loaded. It needs the map's record, which
// InitilizeGame loads just before.
Routine RestoreItemsAndRooms() {
    co_await Stage("Loading Purchased Items Data", 0.2f);
    co_await Step(PlayerInventoryManager::instance, &PlayerInventoryManager::InitializeInventoryData);
    co_await Step(ItemsSavingManager::instance, &ItemsSavingManager::LoadAndSpawnItems);
    co_await NextFrame();
    co_await Step(GameTutorialManager::instance, &GameTutorialManager::InitializeTutorial);

    co_await Stage("Loading Cabins Data", 0.5f);
    co_await Step(RoomManager::instance, &RoomManager::InitlizeLoadingRoomProperties);
    co_await NextFrame();
    co_await Step(CustomerManager::instance, &CustomerManager::InitializeCustomerSpawning);
}

// Starts the managers that depend on neither the HUD nor the start signal. They run strictly one
// after another; the bare frames between the groups let the loading panel be drawn.
Routine StartRemainingManagers() {
    co_await Stage("Finalizing Data", 0.8f);
    co_await Step(ToolsManager::instance, &ToolsManager::UpdateSellMachineStatus,
                  GameController::instance->gameData.sellmachinePurchased);
    // Called directly, not through Step, because the controller itself is running this routine and
    // so exists.
    GameController::instance->SetDefaultPlayerCamSetting();
    // Step takes its parameter types from the member pointer alone, so the value passed is
    // converted just as in an ordinary call.
    co_await Step(Controlsmanager::instance, &Controlsmanager::UpdateSensitivity, SettingsPanel::Sensitivity());
    co_await Step(EnvironmentManager::instance, &EnvironmentManager::StartEnvironmentCycle);
    co_await Step(Playervehiclemanager::Instance, &Playervehiclemanager::InitializeVehicleData);
    co_await NextFrame();
    co_await Step(MonetizationManager::instance, &MonetizationManager::InitilizeMonetizationManager);
    // The themes need both an object in the map and the configuration's consent; if either is
    // lacking, the object keeps the state that it has.
    if (const Ref<Object> themes = GameController::instance->externalThemeManager;
        themes && GameManager::instance->displayExternalThemes) {
        themes->SetActive(true);
    }
    co_await Step(GameBoostersManager::Instance, &GameBoostersManager::InitializeGameBoosters);
    co_await Step(GameObjectiveManager::instance, &GameObjectiveManager::InitializeData);
    co_await NextFrame();
    co_await Step(DeliveryTruckManager::instance, &DeliveryTruckManager::InitializeDeliveryTruckData);
    co_await Step(NotificationManager::instance, &NotificationManager::InitializeNotification);
    co_await Step(SequentialAdRewardManager::instance, &SequentialAdRewardManager::InitializeData);
    co_await Step(RewardedAdMilestoneManager::instance, &RewardedAdMilestoneManager::InitializeData);
    co_await Step(IAPUiManager::Instance, &IAPUiManager::InitializeIAPPanel);
    co_await Step(RoomDecorUIManager::instance, &RoomDecorUIManager::InitializeCollection);
    co_await Step(SpecialEventManager::instance, &SpecialEventManager::InitializeEvent);
    co_await NextFrame();
}

// Builds the HUD before filling it: the controller is initialized first, and currency, level and
// experience are set two steps and a frame later, from a record that has long been loaded.
Routine StartHud() {
    co_await Stage("Updating Game UI", 0.85f);
    co_await Step(UIController::instance, &UIController::InitializeUIController);
    co_await Step(SequentialAdRewardUIManager::instance, &SequentialAdRewardUIManager::InitializeUI);
    co_await Step(MilestoneAdsUIManager::instance, &MilestoneAdsUIManager::InitializeMilestoneUI);
    co_await NextFrame();
    co_await Step(UIController::instance, &UIController::SetPlayerCurrency);
    co_await Step(UIController::instance, &UIController::UpdateMotelLevelAndXPBar);
    co_await NextFrame();
    co_await Step(ContestManager::instance, &ContestManager::InitializeContestData);
    co_await Step(ChallengesManager::instance, &ChallengesManager::InitializeChallenges);
}

void LiftLoadingPanel() {
    // With an opening video the panel is not lifted here. The video runs as a routine of its own
    // and is not awaited, so the start-up goes on to its last steps while it plays.
    if (const Ref<StartCutSceneVideo> opening = StartCutSceneVideo::instance) {
        opening->Start(opening->PlayVideo());
    } else {
        GameManager::instance->EnableLoadingScreen(false);
    }
}

} // namespace

// Takes a map from an empty scene to play. The order is the contract: the record is loaded before
// the stages that read it, businesses are initialized before the open ones are switched on, and
// the game is declared started only when managers and HUD are ready. Each stage is awaited, so a
// step that never finishes holds up all that follow.
Routine GameController::InitilizeGame() {
    // Without an initializer the start-up ends here: the panel stays up with the message, and
    // isDataInitialized is not set.
    if (!envInitializer) {
        Log::Error("Initializer Not Assigned!");
        GameManager::instance->EnableLoadingScreen(true, "Failed To Find Initializer");
        co_return;
    }
    // Connected before the signal is emitted further down, which is what turns gameStarted on.
    changeGameStatus.Connect(this, [this](bool started) { gameStarted = started; });
    // The map's record, the profile, the device's ID and the league are four separate actions.
    // Each ignores the flag that it is given, so it does the same whatever the reason for saving.
    AddSavingAction(this, [this](bool) { SaveGameData(); });
    AddSavingAction(this, [](bool) { PlayerDataManager::instance->SavePlayerData(); });
    AddSavingAction(this, [](bool) { PlayServicesManager::instance->AddUserDeviceID(); });
    AddSavingAction(this, [](bool) {
        if (LeagueManager::instance) {
            LeagueManager::instance->SaveLeagueData();
        }
    });
    ReportBusinessesToAnalytics();
    co_await Stage("Loading Game Data", 0.1f);

    AdsMediationManager::instance->DisplayBanner();
    co_await Stage("Loading Environment", 0.15f);
    co_await Step(EnvironmentManager::instance, &EnvironmentManager::SetEnvironmentLights);
    // May show a fill of 0.175 while it refunds an old profile, which fits between the 0.15 above
    // and the 0.2 of the next stage, so the bar doesn't run backwards.
    co_await LoadGameData();

    co_await RestoreItemsAndRooms();
    co_await envInitializer->InitializeEnvironment();
    co_await StartRemainingManagers();
    co_await StartHud();
    // Comes after the businesses' own initialization and the HUD's, but before the start signal,
    // so listeners find the saved businesses already switched on.
    envInitializer->SetActiveBusiness();
    co_await NextFrame();

    changeGameStatus.Emit(true);
    co_await Step(GameTutorialManager::instance, &GameTutorialManager::CheckToDisplayTutorial);
    co_await NextFrame();
    co_await NextFrame();

    FirebaseManager::instance->CallFirebasEventDefault("ActvtnEvnt_PrchsFlow");
    co_await Step(ScreenResolutionAdjuster::instance, &ScreenResolutionAdjuster::Initialize);
    co_await Step(GameObjectiveManager::instance, &GameObjectiveManager::SetNewObjective);
    co_await Step(ReceptionUIManager::Instance, &ReceptionUIManager::InitializeRoomManagement);
    // It measures the time since the last save, so it comes before saves are allowed.
    co_await Step(Welcomebackreward::instance, &Welcomebackreward::CheckForRewardPanel);
    LiftLoadingPanel();
    co_await Step(CaptionMascotManager::instance, &CaptionMascotManager::ShowCaptionMascot);
    // Set after the steps above have run to their end, and before the league hears that the map is
    // loaded.
    isDataInitialized = true;
    co_await Step(LeagueManager::instance, &LeagueManager::OnGameplayLoaded);
}

// Offers the player what is due after the tutorial, spaced by short waits so that the panels don't
// come all at once. The first call goes through the whole sequence; later ones just show the
// objectives again.
Routine GameController::OnTutorialComplete() {
    // The flag is set before the first wait, so a second call that comes during the sequence takes
    // the short way too and doesn't start it twice.
    if (std::exchange(initializationComplete, true)) {
        co_await Step(GameObjectiveUIManager::instance, &GameObjectiveUIManager::DisplayObjectives);
        co_return;
    }
    co_await NextFrame();
    co_await Step(EnvSpecificTutorial::instance, &EnvSpecificTutorial::CheckEnvSpecificTutorial);
    co_await Seconds(1);
    co_await Step(GameObjectiveManager::instance, &GameObjectiveManager::SetNewObjective);
    if (gameData.motelCustomerServed >= kGuestsBeforeDailyReward) {
        co_await Seconds(3);
        co_await Step(SpecialEventUIManager::instance, &SpecialEventUIManager::CheckToDeliverDailyReward);
    }
    co_await Seconds(0.5f);
    int& changesShown = PlayerDataManager::instance->playerData.newChangesToOldUser;
    if (changesShown == 0) {
        // Noted for every profile that gets here, and before the wait. A player at level 1 is
        // marked as well, so reaching level 2 later doesn't bring up the panel.
        changesShown = 1;
        if (gameData.playerLevel >= 2) {
            co_await Seconds(1);
            UIController::instance->EnableNewChangePanel(true);
        }
    }
    const Ref<LeagueManager> league = LeagueManager::instance;
    if (league && !league->IsLeagueJoined() && gameData.playerLevel >= league->GetReqLevel()) {
        co_await Seconds(1);
        co_await Step(LeagueUIManager::instance, &LeagueUIManager::InviteToLeague);
        // An invitation to the league ends the sequence, so that the contest's offer doesn't
        // follow on its heels. With a required level of 3, a player at level 3 who hasn't joined
        // is invited, and one at level 2 goes on to the contest.
        co_return;
    }
    // A motel that could join the contest is offered it once a visit.
    const Ref<ContestManager> contest = ContestManager::instance;
    if (contest && contest->UnmetPreReqs().empty()) {
        co_await Seconds(1);
        contest->CheckToDisplayContestPromo();
    }
}

Routine GameController::AddGiftItemsForCabin2() {
    std::vector<BoxDataToSpawn> gifts;
    for (const ItemKey& key : CabintwoRewardedItems) {
        // A key that the catalogue doesn't know is left out: three keys with one unknown give two
        // entries. A key listed twice gives two entries.
        if (const ItemData* item = GameManager::instance->GetItem(key)) {
            gifts.push_back({item, 1});
        }
    }
    BoxManager::instance->StartSpawnBoxes(gifts);
    co_await Step(LevelUpUiManager::Instance, &LevelUpUiManager::DisplayConfetti);
}
