// GameManager's boot: from the menu's first frame to the hand-over to the menu.

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/core/checkforupdate.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_manager.h"
#include "game/core/graphics_quality.h"
#include "game/core/localization_manager.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/remoteconfig.h"
#include "game/core/restore_data_manager.h"
#include "game/core/settings_panel.h"
#include "game/leagues/league_manager.h"
#include "game/ui/addressable_assets_download_manager.h"
#include "game/ui/main_menu.h"
#include "platform/services.h"

namespace {
/// A map should start with its configuration, but a slow server must not keep the player waiting for it.
constexpr float kConfigurationPatienceSeconds = 5;

/// Started as the league's start begins to wait, it builds the map that the boot goes on to open once for nothing, in
/// the frames after, so that the models and meshes that building makes are ready when the player waits for the map. A
/// map that comes as content is built from its package, which is made ready first, as its opening does. Without a
/// window nobody waits.
Routine RehearseOpenedMap() {
    co_await NextFrame();
    const std::optional<GameEnvironment> map = Graphics::CurrentDevice().name.empty() || !MainMenu::instance
                                                   ? std::nullopt
                                                   : MainMenu::instance->MapOpenedByBoot();
    if (!map) {
        co_return;
    }
    const Ref<AddressableAssetsDownloadManager> downloads = AddressableAssetsDownloadManager::instance;
    if (downloads && downloads->IsAddressable(int(*map)) &&
        !co_await Await(Services::Current().content.LoadScene(downloads->maps[size_t(*map)].sceneKey))) {
        co_return;
    }
    Scene::Rehearse(SceneOf(*map));
}

} // namespace

void GameManager::InitializeGameData() {
    if (!boot) {
        boot = Start(Boot());
    }
}

void GameManager::OnSignInBtnClicked() {
    if (!boot) {
        isServiceDataLoad = false;
        isSignInBtnClicked = true;
        InitializeGameData();
    }
}

Routine GameManager::Boot() {
    CallGoogleAnalytic("Loading_Starts");
    StartLoadingScreenSliding();
    EnableLoadingScreen(true);
    co_await NextFrame();

    EnableLoadingScreen(true, "Connecting With Remote..", 0.065f);
    FirebaseManager::instance->InitializeFirebase();
    // Fetched again, it would undo what has grown during the run, such as the bank's cash offer.
    if (!Remoteconfig::instance->IsFetched()) {
        Remoteconfig::instance->InitializeRemoteConfig();
    }
    const float configurationDeadline = Time::RealNow() + kConfigurationPatienceSeconds;
    co_await NextFrame();

    co_await LoadSavedGame();
    if (!AdsMediationManager::instance->IsAdsInitialized()) {
        EnableLoadingScreen(true, "Loading Game Ads..", 0.06f);
        AdsMediationManager::instance->InitializeMediationAds(std::nullopt);
        co_await NextFrame();
    }
    if (!isDataLoaded) {
        EnableLoadingScreen(true, "Loading Files", 0.07f);
        co_await LoadCatalogue();
    }
    quality->DecideQualitySettings();

    EnableLoadingScreen(true, "Loading Saved Data", 0.4f);
    LocalizationManager::instance->InitializeLocalization();
    settings->SetLocalizationDropdown();
    co_await NextFrame();
    if (const Ref<LeagueManager> league = LeagueManager::instance) {
        if (!league->isDataInitialized) {
            Start(RehearseOpenedMap());
        }
        co_await league->InitializLeague();
        co_await NextFrame();
    }
    co_await Until([=] { return !Remoteconfig::instance->IsFetching() || Time::RealNow() > configurationDeadline; });

    EnableLoadingScreen(true, "Loading Saved Data", 0.5f);
    co_await NextFrame();
    Checkforupdate::instance->Check();
    RestoreDataManager::instance->RecoverRestoredData();
    MainMenu::instance->InitializeMenu();
}

Routine GameManager::LoadSavedGame() {
    if (!isServiceDataLoad) {
        EnableLoadingScreen(true, "Loading Saved Data", 0.2f);
        co_await PlayServicesManager::instance->InitializeGooglePlay(std::exchange(isSignInBtnClicked, false));
        isServiceDataLoad = true;
    }
    PlayServicesManager::instance->AddUserDeviceID();
    co_await PlayerDataManager::instance->LoadPlayerDataAsync();
    EnableLoadingScreen(true, "Loading Saved Data", 0.3f);
}
