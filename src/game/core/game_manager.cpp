/*
 * Holds the choices and tuning that last for the whole run and passes each change on to whatever
 * scene objects exist at that moment. The update methods store their value first, so it is kept
 * even when nothing is there to receive it. The loading and settings calls are handed to their own
 * components. A reset of progress starts in OnClearDataBtnClicked and comes back through
 * OnDeleteDataSuccess or OnDeleteDataFailure.
 */
#include "game/core/game_manager.h"

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_controller.h"
#include "game/core/graphics_quality.h"
#include "game/core/loading_screen.h"
#include "game/core/localization.h"
#include "game/core/play_services_manager.h"
#include "game/core/restore_data_manager.h"
#include "game/core/settings_panel.h"
#include "game/core/sound_controller.h"
#include "game/motel/reception_ui_manager.h"
#include "platform/services.h"

namespace {
constexpr float kResetDelaySeconds = 0.2f;
constexpr const char* kDisplayExternalThemesKey = "DisplayExternalThemes";
constexpr int kNotStored = -1;
} // namespace

// A group of 0 or less is stored without an event. So is one that comes before the game's data is
// initialized.
void GameManager::OnPurchaseFlowFetched(int group) {
    purchaseFlowABTestGroup = group;
    if (group > 0 && GameController::instance && GameController::instance->isDataInitialized) {
        GameController::instance->purchaseFlowActions.Emit(true);
    }
}

void GameManager::UpdateRoomRent(float percentage) {
    roomRentPercentage = percentage;
    if (ReceptionUIManager::Instance) {
        ReceptionUIManager::Instance->UpdateRoomRent();
    }
}

// The match is exact: "US" counts as top tier, "us" does not.
void GameManager::UpdateRegion(const std::string& region) {
    isTopTierRegion = std::ranges::count(topTierRegions, region) > 0;
}

void GameManager::UpdateCustomNotification(const std::string& message) {
    Localize(notificationMsgText, message);
    notificationMsgText->GetObject().Parent()->SetActive(!message.empty());
}

void GameManager::OnCreate() {
    instance = this;
    Preferences& preferences = Preferences::Current();
    // Without a stored value the scene's own setting is written once. From then on the stored one
    // wins over the scene.
    if (preferences.GetInt(kDisplayExternalThemesKey, kNotStored) == kNotStored) {
        preferences.SetInt(kDisplayExternalThemesKey, displayExternalThemes ? 1 : 0);
    }
    displayExternalThemes = preferences.GetInt(kDisplayExternalThemesKey) == 1;
}

void GameManager::UpdateExternalThemeDisplay(int value) {
    displayExternalThemes = value == 1;
    Preferences::Current().SetInt(kDisplayExternalThemesKey, value);
}

void GameManager::SetCurrentSelectedEnv(GameEnvironment env) {
    selectedEnv = env;
}

// False while no map is selected, although GetSelectedEnvEnum already answers Desert then.
bool GameManager::IsSelectedATargetedEnv(TargetEnvironment targets) const {
    return selectedEnv && Targets(targets, *selectedEnv);
}

void GameManager::EnableLoadingScreen(bool enable, std::string_view msg, float fillVal) {
    if (enable) {
        loadingScreen->Show(msg, fillVal);
    } else {
        loadingScreen->Hide();
    }
}

bool GameManager::IsLoadingActive() const {
    return loadingScreen->IsShown();
}

void GameManager::StartLoadingScreenSliding() {
    loadingScreen->ShowNextPicture(GetSelectedEnvEnum());
}

void GameManager::OnPressSettings() {
    settings->Open();
}

void GameManager::OnCloseSetting() {
    settings->Close();
}

void GameManager::OnChangeQualityFromInitialPanel(int index) {
    quality->OnChangeQualityFromInitialPanel(index);
}

void GameManager::OnDiscordLinkPressed() {
    Device::Current().OpenUrl(Services::Current().addresses.community);
}

void GameManager::OnClearDataBtnClicked() {
    if (PlayServicesManager::instance->isResetting) {
        return;
    }
    EnableLoadingScreen(true, "Please Wait...");
    PlayClick();
    // The keep-list reads the store, which must know what was gained since the last save.
    if (GameController::instance) {
        GameController::instance->SaveData(true);
    }
    RestoreDataManager::instance->SaveDataForRestore();
    // Set before the delay, so that a second press within those 0.2 seconds returns at the top.
    PlayServicesManager::instance->isResetting = true;
    AfterReal(kResetDelaySeconds, [] { PlayServicesManager::instance->DeleteAllData(); });
}

// These fields outlive the scene, so they are put back before the menu loads. Otherwise the menu
// would still find the old map selected and a map already started.
void GameManager::OnDeleteDataSuccess() {
    settings->HideAll();
    // The next boot is as a run's first, but for the catalogue and the tuning.
    selectedEnv.reset();
    isServiceDataLoad = false;
    hasStartedMap = false;
    welcomeBackRewardDisplayed = false;
    Time::SetScale(1);
    Scene::Load(kMenuScene);
}

// The keep-list was written before the deletion was tried, so it is dropped here before the player
// gets the screen back.
void GameManager::OnDeleteDataFailure() {
    RestoreDataManager::instance->RemoveRestoredData();
    EnableLoadingScreen(false);
    settings->ShowResetFailure();
}

void GameManager::CallGoogleAnalytic(std::string_view eventName) {
    if (FirebaseManager::instance) {
        FirebaseManager::instance->CallFirebasEvent(eventName);
    }
}
