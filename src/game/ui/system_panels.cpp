/*
 * Opens and closes the HUD's system panels, fades the screen, and handles pausing and going back
 * to the menu. UIController's methods are the entry points for the rest of the game and work on
 * the objects that SystemPanels holds; the routines run on SystemPanels too. Pausing stops the
 * time scale, so both ways out of the pause, resuming and going home, set it back to 1.
 */
#include "game/ui/system_panels.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/review_request.h"
#include "game/core/settings_panel.h"
#include "game/ui/hud_messages.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"

void UIController::EnableNoCashPanel() {
    systemPanels->notEnoughCashPanel->SetActive(true);
}

void UIController::EnableNotEnoughBlitzPanel() {
    systemPanels->notEnoughBlitzPanel->SetActive(true);
}

// A player sent to the bank by need is not made the parting offer as well.

void SystemPanels::OnCloseNoCashPanel() {
    UIController::instance->OnPressCashContainer();
    UIController::instance->canDisplayIAPCloseRV = false;
    notEnoughCashPanel->SetActive(false);
}

void SystemPanels::OnCloseNoBlitzPanel() {
    UIController::instance->OnPressBlitzContainer();
    UIController::instance->canDisplayIAPCloseRV = false;
    notEnoughBlitzPanel->SetActive(false);
}

void UIController::OpenNoNetPanel() {
    systemPanels->turnInternetOnPanel->SetActive(true);
}

void SystemPanels::OpenOSInternetSettings() {
    Device::Current().OpenNetworkSettings();
}

// Closing takes effect at once. Opening is handed to OfferCard as a callback, so the panel is
// shown and the event sent only when that callback runs.
void UIController::EnableNewChangePanel(bool enable) {
    Object& panel = *systemPanels->newChangesPanel;
    if (!enable) {
        panel.SetActive(false);
        GameManager::CallFireBase("New_Chngs_Pnl_Cls");
        return;
    }
    OfferCard(panel, [&panel] {
        panel.SetActive(true);
        GameManager::CallFireBase("New_Chngs_Pnl_Opn");
    });
}

void UIController::EnableLeagueBtn(bool enable) {
    // The button may be unset, and then there is nothing to switch.
    if (leagueBtn) {
        leagueBtn->SetActive(enable);
    }
}

void UIController::Fade(FADE fadeDir, float fadeDuration, float startDelay) {
    // FadeOut takes the image from clear to opaque; the other direction starts opaque and ends
    // clear.
    const float to = fadeDir == FADE::FadeOut ? 1 : 0;
    systemPanels->Start(systemPanels->FadeScreen(1 - to, to, fadeDuration, startDelay));
}

Routine SystemPanels::FadeScreen(float from, float to, float seconds, float delay) {
    // The image is not touched until the delay is over.
    co_await Seconds(delay);
    fadeImg->SetActive(true);
    // A length of 0 skips the loop, and with it the division by it.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        fadeImg->color.a = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    // The loop stops short of the end, so the final opacity is set here. An image faded to 0 is
    // switched off, while an opaque one stays on and keeps covering the screen.
    fadeImg->color.a = to;
    fadeImg->SetActive(to > 0);
}

void UIController::OnPressPause() {
    // With time standing still, a toast would lie over the panel for good. The money news waits, to be read after.
    messages->TurnOffInstruction();
    messages->HideMoneyNews(true);
    systemPanels->pausePanel->SetActive(true);
    Time::SetScale(0);
    GameManager::instance->OnPressSettings();
    GameManager::instance->settings->ShareScreen(true);
    GameManager::CallFireBase("OnPausePrs", "Setting");
}

void SystemPanels::OnPressSetting() {
    GameManager::instance->OnPressSettings();
}

// Undoes what OnPressPause did: the panel, the settings, the time scale and the held-back money
// news.
void UIController::OnPressResume() {
    systemPanels->pausePanel->SetActive(false);
    GameManager::instance->OnCloseSetting();
    Time::SetScale(1);
    messages->HideMoneyNews(false);
    GameManager::CallFireBase("OnResumePrs", "Setting");
}

void SystemPanels::SaveGameData() {
    GameController::instance->SaveData(false);
}

void SystemPanels::CallRateUs() {
    ReviewRequest::reviewRequest->Request();
}

void UIController::OnPressHome() {
    // The pause left time standing still, so it is set going before the wait and the change of
    // scene.
    Time::SetScale(1);
    GameManager::instance->EnableLoadingScreen(true, "Saving Progress...", 0.01f);
    GameController::instance->SaveData(true);
    GameManager::instance->OnCloseSetting();
    GameManager::CallFireBase("OnHomePrs", "EndPanel");
    // The scene is not loaded here, as the save just started may still be running.
    systemPanels->Start(systemPanels->LoadMenuOnceSaved());
}

Routine SystemPanels::LoadMenuOnceSaved() {
    // Leaves a frame for the loading screen to appear. The menu is then loaded only after the save
    // has finished, so that leaving cannot overtake it.
    co_await NextFrame();
    co_await Until([] { return !GameController::instance->IsSavingInProgress(); });
    Scene::Load(kMenuScene);
}
