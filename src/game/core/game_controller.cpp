// GameController's main loop and cameras.

#include "game/core/game_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/business/business.h"
#include "game/core/analog_glitch.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_manager.h"
#include "game/core/graphics_quality.h"
#include "game/core/notices.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/env_interact.h"
#include "game/player/layers.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/themes/external_theme_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// From this many seconds before an ad the countdown shows, and time counts only while the
// conditions for the ad hold.
constexpr int kCountdownSeconds = 5;
constexpr float kAdRetrySeconds = 30;
constexpr float kPlayTimeEventSeconds = 240;

TierDistances PlayersDistances() {
    return DistancesOfTier(PlayerDataManager::instance->playerData.selectedQualitySettings);
}

/// -1 hides it.
void ShowAdCountdown(int seconds) {
    if (UIController::instance) {
        UIController::instance->UpdateAdsTimer(seconds);
    }
}

} // namespace

void GameController::OnFirstFrame() {
    Time::SetScale(1);
    Start(InitilizeGame());
}

void GameController::OnUpdate() {
    if (!gameStarted) {
        return;
    }
    UpdateAdsTimer();
    UpdatePlayTimeEvents();
    UpdateAutoSave();
    // A space typed into a text field must not trigger a save.
    if (Input::WasPressed(Key::Space) && !Input::IsTyping()) {
        SaveData(true);
        // A save of leaving shows nothing by itself, and it is kept on this device alone. A failure has said so.
        if (!isSavingData) {
            Start(OnAfterSaveCallback(SaveOutcome::DeviceOnly));
        }
    }
}

// Counts freely until five seconds remain, then goes on only while an ad may be shown. With an
// interval of 120 the free part ends at 115. If no ad is available there, the timer stands still
// and the countdown is hidden until one is.
void GameController::UpdateAdsTimer() {
    const float interval = GameManager::instance->inGameAdsTimer;
    const int remaining = CeilToInt(interval - adsTimer);
    int shown = -1;
    if (remaining > kCountdownSeconds) {
        adsTimer += Time::Delta();
    } else if (InterstitialConditionsMet()) {
        adsTimer += Time::Delta();
        shown = remaining;
    } else if (AdsMediationManager::instance->CanShowInterstitial()) {
        // An ad is available but the player's progress does not allow it yet. Setting 30 seconds
        // back gives about 25 of free counting before the conditions are asked again.
        adsTimer = interval - kAdRetrySeconds;
    }
    ShowAdCountdown(shown);
    if (remaining <= 0 && InterstitialConditionsMet()) {
        // Zeroed here as well, because ShowInGameInterstitial leaves the timer alone for a player
        // who has bought the removal of ads, and this block would then run again every frame.
        adsTimer = 0;
        ShowInGameInterstitial();
        EnvInteract::instance->OnInGameAd();
    }
}

// Besides an available ad this asks for some progress: two motel guests served in a top-tier
// region, a finished tutorial step elsewhere.
bool GameController::InterstitialConditionsMet() const {
    if (!AdsMediationManager::instance->CanShowInterstitial()) {
        return false;
    }
    if (GameManager::instance->isTopTierRegion) {
        return gameData.motelCustomerServed > 1;
    }
    return GameTutorialManager::instance && IsTutorialDone("boost_earning_caption_telling");
}

void GameController::ShowInGameInterstitial() {
    if (!PlayerDataManager::instance->IsRemoveAdsPurchased() && InterstitialConditionsMet()) {
        AdsMediationManager::instance->ShowInterstitial();
        ResetAdsTimer();
    }
}

void GameController::ResetAdsTimer() {
    adsTimer = 0;
    ShowAdCountdown(-1);
}

// Sends Q_1 after 240 seconds of play, Q_2 after 240 more, and so on. OnUpdate calls this only
// once the game has started, so loading time does not count.
void GameController::UpdatePlayTimeEvents() {
    firebaseTimer += Time::Delta();
    if (firebaseTimer >= kPlayTimeEventSeconds) {
        firebaseTimer = 0;
        FirebaseManager::instance->CallFirebasEventDefault(fmt::format("Q_{}", ++firebaseQuarter));
    }
}

void GameController::EnablePlayerMainCam(bool enable) {
    gameMainCamera->SetEnabled(enable);
}

void GameController::SetDefaultPlayerCamSetting() {
    SetDefaultCullDistance(PlayersDistances().cull);
}

// Sets one distance for all layers and then overrides those that must differ, so the fill has to
// come first.
void GameController::SetDefaultCullDistance(float cullDistance) {
    if (!gameMainCamera) {
        return;
    }
    auto& distances = gameMainCamera->layerCullDistances;
    distances.fill(cullDistance);
    // Land, sea and buildings make the horizon.
    distances[layers::kDefault] = 0;
    // Boxes and their labels keep the distance of the graphics tier whatever cullDistance was
    // passed, and share it so that a label goes out of sight with its box.
    distances[layers::kBox] = distances[layers::kBoxLabel] = PlayersDistances().box;
}

void GameController::EnableCctvCam(Ref<Object> mount, float fieldOfView) {
    if (!cctvMainCam) {
        return;
    }
    // Zero means not yet recorded. Only the first call may record it: when the view moves from one
    // mount straight to another, the camera already has the first mount's field of view, and
    // DisableCctvCam would later restore that.
    if (defaultFieldOfView == 0) {
        defaultFieldOfView = cctvMainCam->fieldOfView;
    }
    cctvMainCam->fieldOfView = fieldOfView;
    Object& camera = cctvMainCam->GetObject();
    camera.SetParent(mount);
    camera.PlaceAt(*mount);
    camera.SetActive(true);
    ShowPreviewPanels(false);
    if (const Ref<AnalogGlitch> glitch = camera.Get<AnalogGlitch>()) {
        glitch->Play();
    }
}

void GameController::DisableCctvCam() {
    // An inactive camera is left alone, so a call before the first EnableCctvCam does not give it
    // the unrecorded field of view of 0.
    if (!cctvMainCam || !cctvMainCam->IsActive()) {
        return;
    }
    cctvMainCam->fieldOfView = defaultFieldOfView;
    cctvMainCam->GetObject().SetParent(nullptr);
    cctvMainCam->SetActive(false);
    ShowPreviewPanels(true);
    Businesses::CullInteriors();
}

// Hides the panels by scaling them to 0, which leaves their objects active. A panel is touched
// only while its own preview mode is on.
void GameController::ShowPreviewPanels(bool show) {
    if (const Ref<ExternalThemeManager> themes = ExternalThemeManager::instance;
        themes && themes->isInThemePreviewMode) {
        themes->themePreviewPanel->SetLocalScale(show ? 1.0f : 0.0f);
    }
    if (RoomDecorUIManager::instance && RoomManager::instance->IsDecorThemePreviewModeEnabled()) {
        RoomDecorUIManager::instance->collectionPreviewPanel->SetLocalScale(show ? 1.0f : 0.0f);
    }
}
