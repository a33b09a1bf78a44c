/*
 * Opens the cinema's camera view over the game, switches between screens and restores normal play
 * on closing. Opening hides the banner and the fpsModePanel and stops the player; closing undoes
 * all three, so the two methods must change together.
 */
#include "game/ui/cctv_view_panel.h"

#include "game/ads/ads_mediation_manager.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/player/controlsmanager.h"
#include "game/ui/tabbed_page.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kRecordingNoticeSeconds = 3;
}

void CctvViewPanel::EnableCCTVTutorialPanel(bool state) {
    cctvTutorialPanel->SetActive(state);
    GameManager::CallFireBase("CCTVtutorialdisplay");
}

void CctvViewPanel::OnNextCCTVTutorialPressed() {
    EnableCCTVTutorialPanel(false);
    GameManager::CallFireBase("CCTVopendbytutorial");
    OpenCCTVCameraView();
}

void CctvViewPanel::OpenCCTVCameraView() {
    UIController& hud = *UIController::instance;
    // The other view methods use cameras without a check and rely on this one having passed.
    if (!cameras || !cameras->isFirstScreenUnlocked()) {
        Toast("Unlock Your Cinema Hall First!");
        return;
    }
    AdsMediationManager::instance->RemoveBannerAd();
    cameras->OnCCTVViewOpened();
    hud.fpsModePanel->SetActive(false);
    GameManager::CallFireBase("CCTVopend");
    CCTVPanel->SetActive(true);
    // Starts on screen 0, after OnCCTVViewOpened has run.
    SwitchCCTVView(0);
    recordingMovieText->SetActive(true);
    After(kRecordingNoticeSeconds, [this] { recordingMovieText->SetActive(false); });
    Controlsmanager::instance->StopPlayer();
}

void CctvViewPanel::SwitchCCTVView(int screenId) {
    // The highlighted button moves only if the cameras accept the screen, so it keeps matching the
    // view after a refusal.
    if (cameras->ShowCCTVView(screenId)) {
        SetCCTVSelectedButtonSprite(screenId);
    }
}

void CctvViewPanel::SetCCTVSelectedButtonSprite(int id) {
    for (int i = 0; i < int(cctvswitchButtons.size()); ++i) {
        cctvswitchButtons[i]->Select(i == id);
    }
}

void CctvViewPanel::CloseCCTVCameraView() {
    UIController::instance->fpsModePanel->SetActive(true);
    CCTVPanel->SetActive(false);
    cameras->CloseCCTVView();
    GameManager::CallFireBase("CCTVclosed");
    Controlsmanager::instance->MovePlayer();
    AdsMediationManager::instance->DisplayBanner();
}
