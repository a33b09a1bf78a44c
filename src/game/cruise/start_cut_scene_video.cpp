#include "game/cruise/start_cut_scene_video.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_splash_ui.h"
#include "game/cruise/cutscene_camera.h"
#include "game/cruise/voyage_manager.h"
#include "game/progression/game_tutorial_manager.h"

namespace {
/// Lets what has just been restored come to rest out of sight.
constexpr float kSettleSeconds = 1.5f;
constexpr float kTitleSeconds = 2;
// What multiplies the camera's speed on the way to its first point, and to each later one.
constexpr float kFirstLegPace = 4;
constexpr float kLaterLegPace = 2;
} // namespace

Routine StartCutSceneVideo::PlayVideo() {
    GameManager::CallGoogleAnalytic("Loading_Ends");
    const bool isFirstGame = cutSceneCamera && !IsTutorialDone("StartCutScene");
    // The first sight of the map is made ready behind the loading panel, rather than in the player's first frame.
    Graphics::PrepareWorld();
    co_await RealSeconds(isFirstGame ? 0 : kSettleSeconds);
    GameManager::instance->EnableLoadingScreen(false);
    GameController::instance->EnablePlayerMainCam(true);
    if (isFirstGame) {
        VideoFinished();
    }
}

void StartCutSceneVideo::VideoFinished() {
    ShowGameView(false);
    cutSceneCamera->SetActive(true);
    skipButton->SetActive(true);
    island->SetActive(true);
    voyageStatus->SetActive(true);
    After(kTitleSeconds, [this] { voyageStatus->SetActive(false); });
    VoyageManager::instance->EnableCutSceneEffect();
    CruiseSplashUI::instance->StartSplashLoop();
}

void StartCutSceneVideo::OnCutSeneEnd() {
    cutSceneCamera->SetActive(false);
    skipButton->SetActive(false);
    island->SetActive(false);
    voyageStatus->SetActive(false);
    VoyageManager::instance->DisableCutSceneEffect();
    CruiseSplashUI::instance->StopSplashLoop();
    ShowGameView(true);
    GameTutorialManager::instance->OnSubTaskComplete("StartCutScene_comp", "StartCutScene_comp_1");
}

void StartCutSceneVideo::ShowGameView(bool show) {
    // Faded, not deactivated: the screens' routines and animations must go on meanwhile.
    for (const Ref<Fade>& layer : mainGameCanvas) {
        layer->alpha = show ? 1 : 0;
        layer->blocksPresses = show;
    }
    cutSceneScreen->SetActive(!show);
    GameController::instance->EnablePlayerMainCam(show);
}

void CutsceneCamera::OnFirstFrame() {
    Start(PlayCutscene());
}

Routine CutsceneCamera::PlayCutscene() {
    for (const CutscenePoint& point : points) {
        co_await MoveToPoint(point, &point == &points.front() ? kFirstLegPace : kLaterLegPace);
        if (point.waitTime > 0) {
            co_await Seconds(point.waitTime);
        }
    }
    StartCutSceneVideo::instance->OnCutSeneEnd();
}

Routine CutsceneCamera::MoveToPoint(CutscenePoint target, float pace) {
    Object& rig = GetObject();
    Camera& camera = *Get<Camera>();
    const Vec3 start = rig.Position();
    const Quat startRotation = rig.Rotation();
    const float startFOV = camera.fieldOfView;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + Time::Delta() * moveSpeed * pace);
        rig.SetPosition(Lerp(start, target.point, t));
        const Vec3 toFocus = target.focusTarget - rig.Position();
        if (target.useFocus && Length(toFocus) > 1e-5f) {
            rig.SetRotation(Slerp(rig.Rotation(), LookRotation(toFocus), rotationSpeed * Time::Delta()));
        } else {
            rig.SetRotation(Slerp(startRotation, target.rotation, t));
        }
        camera.fieldOfView = Lerp(startFOV, target.targetFOV, t);
        co_await NextFrame();
    }
    // A slow frame may have carried t past the end; the leg ends on its point all the same.
    rig.SetPosition(target.point);
    camera.fieldOfView = target.targetFOV;
    if (!target.useFocus) {
        rig.SetRotation(target.rotation);
    }
}

void CutsceneCamera::SkipCutscene() {
    StartCutSceneVideo::instance->OnCutSeneEnd();
}
