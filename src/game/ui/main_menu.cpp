/*
 * Runs the menu scene, from starting the boot to opening a map. OnFirstFrame starts the loading of
 * game data, and InitializeMenu then fills the menu and either waits for the player or plays the
 * last map at once, depending on GameManager's hasStartedMap. The chosen map lives in the
 * profile's lastSelectedEnv, which the map cards write and OnPressPlay reads. Maps that come as
 * downloads go through the download manager, the others load their scene directly. Rewarded videos
 * answer through callbacks that may arrive after the menu is gone.
 */
#include "game/ui/main_menu.h"

#include "engine/ui/controls.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/store_manager.h"
#include "game/base/saved_record.h"
#include "game/core/game_data.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/sound_controller.h"
#include "game/ui/addressable_assets_download_manager.h"
#include "game/ui/pop_up_queue.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace {

/// Long enough to read a failure's two sentences.
constexpr float kResponseSeconds = 4;
// Names the pending hide so that a newer message can cancel it. With a message at second 0 and
// another at second 3, the second one stays until second 7.
constexpr std::string_view kHideResponse = "HideResponse";
constexpr int kHighestTier = 3;
constexpr int kMemoryForHigherTiersMb = 2600;
constexpr int kTestGroups = 5;
constexpr std::string_view kBeachUnlockedKey = "beachModeBtnState";
constexpr std::string_view kSignInDeclinedKey = "IsAuthCancelShow";

PlayerData& Profile() {
    return PlayerDataManager::instance->playerData;
}

// Without a saved Beach record this gives 0, the same as a map on which nothing was earned yet.
int CheckBeachModeXp() {
    const auto beach = FetchRecord<GameData>(GameData::kRecordName, NameOf(GameEnvironment::Beach));
    return beach ? beach->mapXP : 0;
}

GameEnvironment LastMapPlayed() {
    // Any stored value other than 1 means Desert, so an unexpected index still gives a playable
    // map.
    return Profile().lastSelectedEnv == 1 ? GameEnvironment::Beach : GameEnvironment::Desert;
}

// False when there is no download manager, so after a true result callers may use the manager
// without checking it.
bool ComesThroughDownload(GameEnvironment map) {
    const auto& downloads = AddressableAssetsDownloadManager::instance;
    return downloads && downloads->IsAddressable(int(map));
}

} // namespace

void MainMenu::OnCreate() {
    instance = this;
}

void MainMenu::OnFirstFrame() {
    if (AddressableAssetsDownloadManager::instance) {
        // Comes before the game data, because MapOpenedByBoot refuses a downloadable map as long
        // as the manager's data is not initialized.
        AddressableAssetsDownloadManager::instance->InitializeMapsData();
    }
    GameManager::instance->InitializeGameData();
}

void MainMenu::InitializeMenu() {
    GameManager& game = *GameManager::instance;
    CashText->text = fmt::format("{}$", Profile().playerCash);
    UpdateRVCashAmount(StoreManager::Instance->GetCashRVAmount());
    EnableServicesSignInBtn();
    ShowSelectedEnv();
    selectedSidebarBtnIndex = 0;
    // Selected directly, since OnSelectSidebarButton ignores a press on the index that is already
    // current and would leave the buttons as they were.
    SelectOnly(menuSideBarButtons, selectedSidebarBtnIndex);
    // The ship can be chosen without it, so a player would watch the video for nothing.
    beachModeRvBtn->SetActive(GameManager::instance->inDebugMode && ShowBeachModeRV());
    debugControls->SetActive(game.inDebugMode);
    AdsMediationManager::instance->RemoveBannerAd();
    isMenuInitialized = true;
    GameManager::CallGoogleAnalytic("App_Loaded");

    // False only until a map was started or StayInMenu was called, so a later return to the menu
    // waits for the player.
    if (game.hasStartedMap) {
        WaitForPlayer();
    } else {
        OnPressPlay();
    }
}

/// The panels that show only once are kept for a menu that stays on the screen.
void MainMenu::WaitForPlayer() {
    GameManager::instance->EnableLoadingScreen(false);
    if (!Profile().qualityPnlDisplayed) {
        DisplayInitialQualityPanel();
    }
    CheckPlayerAccountUpdate();
}

std::optional<GameEnvironment> MainMenu::MapOpenedByBoot() const {
    const GameEnvironment map = LastMapPlayed();
    const auto& downloads = AddressableAssetsDownloadManager::instance;
    // The order of the tests matters: ComesThroughDownload proves that the manager exists, and
    // NeedsDownload is asked only once its data is initialized. Until then the map counts as not
    // ready.
    if (GameManager::instance->hasStartedMap ||
        (ComesThroughDownload(map) && (!downloads->isDataInitialized || downloads->NeedsDownload(int(map))))) {
        return std::nullopt;
    }
    return map;
}

void MainMenu::OnPressPlay() {
    GameManager& game = *GameManager::instance;
    const GameEnvironment map = LastMapPlayed();
    // InitializeMenu also calls this method, so the automatic start is counted as a play too.
    GameManager::CallFireBase(fmt::format("OnPlay_{}", int(map)), "Play");
    GameManager::CallFireBase("PlayPrsd", "Play");
    // A map that comes as content opens through its download; once it has come, it opens without a second press.
    if (ComesThroughDownload(map)) {
        const auto& downloads = AddressableAssetsDownloadManager::instance;
        downloads->openWhenDownloaded = true;
        PlaySceneClicked(int(map));
        return;
    }
    // Set before the scene changes, so that the menu waits when the player comes back. The
    // download branch above returns without setting it.
    game.hasStartedMap = true;
    game.SetCurrentSelectedEnv(map);
    game.EnableLoadingScreen(true, "Please Wait...", 0.01f);
    game.StartLoadingScreenSliding();
    Scene::Load(SceneOf(map));
}

void MainMenu::PlaySceneClicked(int sceneIndex) {
    if (AddressableAssetsDownloadManager::instance) {
        AddressableAssetsDownloadManager::instance->LoadSceneByIndex(sceneIndex);
    }
}

void MainMenu::OnPressMapCard(int index) {
    OnSelectEnv(index);
    const auto& downloads = AddressableAssetsDownloadManager::instance;
    // Checked even if OnSelectEnv returned early, so pressing the card that is already selected
    // can still start its download.
    if (downloads && downloads->NeedsDownload(index)) {
        PlaySceneClicked(index);
    }
}

void MainMenu::StayInMenu(std::string_view msg) {
    // Makes the next InitializeMenu wait as well, where it would otherwise try to open the same
    // map again.
    GameManager::instance->hasStartedMap = true;
    WaitForPlayer();
    DisplayResponseText(msg);
}

void MainMenu::OnSelectEnv(int index) {
    // A press on the current map makes no sound, sends no event and writes nothing.
    if (index == Profile().lastSelectedEnv) {
        return;
    }
    Profile().lastSelectedEnv = index;
    ShowSelectedEnv();
    PlayClick();
    GameManager::CallFireBase(fmt::format("Env_{}_slctd", index));
}

void MainMenu::ShowSelectedEnv() {
    for (int i = 0; i < int(menuEnvDisplays.size()); ++i) {
        // The cards must be listed in the order of the map indices, because the position in the
        // list is compared with the stored index.
        menuEnvDisplays[i].selectedEnvTickImage->SetActive(i == Profile().lastSelectedEnv);
    }
}

void MainMenu::OnSelectSidebarButton(int index) {
    if (index != selectedSidebarBtnIndex) {
        PlayClick();
        selectedSidebarBtnIndex = index;
        SelectOnly(menuSideBarButtons, index);
    }
}

void MainMenu::OnPressSettingBtn() {
    GameManager::instance->OnPressSettings();
}

void MainMenu::OrvikGameLink() {
    GameManager::CallFireBase("OrvikAdClicked");
    Device::Current().OpenUrl(Services::Current().addresses.otherGamePage);
}

void MainMenu::DisplayResponseText(std::string_view msg) {
    rvResponseContianer->SetActive(true);
    Localize(rvResponseText, msg);
    // Each answer gets its full time: the hide of an earlier one would cut a newer one short.
    CancelCalls(kHideResponse);
    AfterReal(
        kResponseSeconds, [this] { rvResponseContianer->SetActive(false); }, kHideResponse);
}

// The first-run choice of graphics.

void MainMenu::DisplayInitialQualityPanel() {
    // Set before the tier is checked, so a device on the highest tier is marked as done too and is
    // not asked later.
    Profile().qualityPnlDisplayed = true;
    const int tier = Profile().selectedQualitySettings;
    if (tier >= kHighestTier) {
        return;
    }
    OfferCard(*qualityPanel, [this, tier] {
        GameManager::CallFireBase("InitQltyPnlDsply");
        qualityPanel->SetActive(true);
        Localize(qltyInsText,
                 fmt::format("We recommend the {} quality settings for your device", tier == 2 ? "Medium" : "Low"));
        // Tiers count from 1 and toggles from 0: tier 2 ticks toggle 1, tier 1 ticks toggle 0. The
        // max keeps a tier of 0 on the first toggle.
        OnChooseQuality(std::max(tier - 1, 0));
    });
}

void MainMenu::OnChooseQuality(int index) {
    for (int i = 0; i < int(qltyToggles.size()); ++i) {
        qltyToggles[i]->SetOn(i == index);
    }
}

void MainMenu::OnCloseQltyPnael() {
    const auto isOn = [](const Ref<Toggle>& toggle) { return toggle->IsOn(); };
    const int chosen = int(std::ranges::find_if(qltyToggles, isOn) - qltyToggles.begin());
    // Only the lowest choice is open to devices below the memory limit. A refusal leaves the panel
    // open, so the player can pick again.
    if (chosen > 0 && Device::Current().facts.systemMemoryMb < kMemoryForHigherTiersMb) {
        DisplayResponseText("Your device doesn't support higher graphic settings");
        return;
    }
    PlayClick();
    qualityPanel->SetActive(false);
    GameManager::CallFireBase(fmt::format("InitQltyPnlCls_{}", chosen));
    // Converts the toggle back to a tier, so the settings are applied only on a real change:
    // toggle 1 with tier 2 stored does nothing.
    if (chosen + 1 != Profile().selectedQualitySettings) {
        GameManager::instance->OnChangeQualityFromInitialPanel(chosen);
    }
}

// Videos.

void MainMenu::UpdateRVCashAmount(int amount) {
    rvRewardText->text = fmt::format("+{}", amount);
}

void MainMenu::OnPressRV() {
    PlayClick();
    AskForVideo(&MainMenu::OnAdSuccess, &MainMenu::OnAdFailed);
    GameManager::CallFireBase("MainScrn_RV", "MainScrn_Rv");
}

void MainMenu::UnlockBeachModeRV() {
    PlayClick();
    AskForVideo(&MainMenu::UnlockBeachModeByRVSuccess, &MainMenu::UnlockBeachModeRVFail);
    GameManager::CallFireBase("Unlock_BCH_Mode_RV");
}

// The handlers are bound to whichever menu exists when the video ends, not to this one. If the
// game has left the menu by then, the answer is dropped, and with it the handler's effects.
void MainMenu::AskForVideo(VideoHandler onWatched, VideoHandler onFailed) {
    const auto whileInMenu = [](VideoHandler handler) {
        return [handler](const std::string& msg) {
            if (instance) {
                (*instance.*handler)(msg);
            }
        };
    };
    AdsMediationManager::instance->ShowRewardedVideo(whileInMenu(onWatched), whileInMenu(onFailed));
}

void MainMenu::OnAdSuccess(const std::string& msg) {
    PlayerDataManager::instance->UpdateCash(StoreManager::Instance->GetCashRVAmount());
    CashText->text = std::to_string(Profile().playerCash);
    DisplayResponseText(msg);
    GameManager::CallFireBase("successRVAd_main", "successRVAd");
}

void MainMenu::OnAdFailed(const std::string& msg) {
    DisplayResponseText(msg);
    GameManager::CallFireBase("failRVAd_main", "failRVAd");
}

void MainMenu::UnlockBeachModeByRVSuccess(const std::string&) {
    // Written to the preferences and to the profile, because CheckIfLocked accepts either one as
    // proof of the unlock.
    Preferences::Current().SetInt(kBeachUnlockedKey, 1);
    Profile().beachModeBtnState = 1;
    beachModeRvBtn->SetActive(false);
    OnSelectEnv(int(GameEnvironment::Beach));
}

void MainMenu::UnlockBeachModeRVFail(const std::string& msg) {
    beachModeRvBtn->SetActive(true);
    // Resets the profile's flag only. An unlock already stored in the preferences still counts.
    Profile().beachModeBtnState = 0;
    OnAdFailed(msg);
}

bool MainMenu::CheckIfLocked() const {
    return Profile().beachModeBtnState == 0 && Preferences::Current().GetInt(kBeachUnlockedKey) == 0;
}

bool MainMenu::ShowBeachModeRV() const {
    // Offers the video only to players without Beach experience, in group 0, who have not unlocked
    // the map in either store.
    return CheckBeachModeXp() <= 0 && GameManager::instance->beachModeBtnState == 0 && CheckIfLocked();
}

// The account.

void MainMenu::EnableServicesSignInBtn() {
    const PlayServicesManager& services = *PlayServicesManager::instance;
    signInBtn->SetActive(!services.isServicesAuthenticated);
    accountText->text = services.playerName;
    // The stored flag limits the event to the first menu that opens without a sign-in; later menus
    // only show the button.
    if (!services.isServicesAuthenticated && Preferences::Current().GetInt(kSignInDeclinedKey) == 0) {
        Preferences::Current().SetInt(kSignInDeclinedKey, 1);
        GameManager::CallFireBase("AuthCnclDsply");
    }
}

void MainMenu::CheckPlayerAccountUpdate() {
    // Reads the flag and clears it in one step, so one change of account offers the card once,
    // however often the menu opens.
    if (std::exchange(PlayServicesManager::instance->isAccountDifferent, false)) {
        OfferCard(*accountChangePanel, [this] { accountChangePanel->SetActive(true); });
    } else {
        accountChangePanel->SetActive(false);
    }
}

void MainMenu::SignInBtnClicked() {
    PlayClick();
    PlayServicesManager::instance->PlayServicesSignBtnClicked();
}

// Debug mode.

void MainMenu::DeleteServicesDataBtnClicked() {
    PlayClick();
    PlayServicesManager::instance->DeleteAllData();
}

void MainMenu::ShowBeachModeABData() {
    beachABText->text = std::to_string(GameManager::instance->beachModeBtnState);
    beachUnlockText->text = CheckIfLocked() ? "0" : "1";
}

void MainMenu::ABTestNow() {
    // Steps through 0, 1, 2, 3, 4 and back to 0.
    abTestNum = (abTestNum + 1) % kTestGroups;
    abTestText->text = std::to_string(abTestNum);
    GameManager::instance->purchaseFlowABTestGroup = abTestNum;
}
