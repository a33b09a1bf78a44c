/*
 * Switches the CCTV view between the cameras of the cinema's screens and pops faces up over an
 * audience. ShowCCTVView and CloseCCTVView share currentOpendCCTVCameraId, where -1 stands for no
 * open camera. Each newly shown picture starts with strong interference, which a routine calms
 * half a second later. VfxManager works apart from the cameras and spreads its faces over time
 * with a routine of its own. Both routines test their Refs again after waiting.
 */
#include "game/cinema/cinema_cctv.h"

#include "engine/audio/audio_source.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/core/analog_glitch.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr AnalogGlitch::Strength kSettled{.scanLineJitter = 0.1f, .verticalJump = 0.01f};
constexpr AnalogGlitch::Strength kStrong{.scanLineJitter = 0.7f, .verticalJump = 0.5f};
constexpr float kSettleSeconds = 0.5f;
constexpr float kReactionDelay = 2;
constexpr float kReactionGap = 0.5f;
constexpr float kReactionScale = 0.4f;

} // namespace

bool CCTVManager::isFirstScreenUnlocked() const {
    return CinemaManager::instance && CinemaManager::instance->IsPurchased() &&
           CinemaManager::instance->isFirstScreenUnlocked();
}

void CCTVManager::OnCCTVViewOpened() {
    CinemaManager::instance->cinemaData->isCCTVTutorialDisplayed = true;
}

bool CCTVManager::ShowCCTVView(int screenId) {
    if (screenId == currentOpendCCTVCameraId) {
        return false;
    }
    CinemaScreen* screen = CinemaManager::instance->Screen(screenId);
    if (!screen) {
        return false;
    }
    const ScreenState state = screen->GetCinemaScreenState();
    // A dirty screen only draws a notice and is still shown, while one that is not purchased ends
    // the call below.
    if (state == ScreenState::Dirty) {
        Toast(screen->IsOpenAir() ? "Clean the Open-Air Parking before selling tickets."
                                  : "Clean the hall before selling tickets.");
    }
    if (state == ScreenState::NotPurchased) {
        Toast(screen->IsOpenAir()
                  ? fmt::format("Open-Air Screen {} is locked!", screen->screenProperties.screenDisplayNumber)
                  : fmt::format("Hall {} is locked!", screenId + 1));
        return false;
    }
    PlayCameraSwitchSound();
    const Ref<AnalogGlitch> camera = screen->screenProperties.CCTV;
    if (camera) {
        camera->strength = kStrong;
        camera->GetObject().SetActive(true);
        Start(DisableJitter(camera));
    }
    // currentOpendCCTVCameraId still names the old screen here, so it may be overwritten only
    // after the old camera is switched off.
    if (CinemaScreen* shown = CinemaManager::instance->Screen(currentOpendCCTVCameraId)) {
        if (const Ref<AnalogGlitch> previous = shown->screenProperties.CCTV) {
            previous->strength = kStrong;
            previous->GetObject().SetActive(false);
        }
    }
    currentOpendCCTVCameraId = screenId;
    return true;
}

void CCTVManager::CloseCCTVView() {
    CinemaScreen* shown = CinemaManager::instance->Screen(currentOpendCCTVCameraId);
    if (!shown) {
        return;
    }
    if (const Ref<AnalogGlitch> camera = shown->screenProperties.CCTV) {
        camera->strength = kStrong;
        camera->GetObject().SetActive(false);
    }
    // Without this reset, ShowCCTVView would take the same screen for already open and refuse to
    // show it again.
    currentOpendCCTVCameraId = -1;
}

void CCTVManager::PlayCameraSwitchSound() {
    if (audioSource && SoundController::instance && SoundController::instance->isSoundOn) {
        audioSource->PlayOneShot(cameraSwitchSound);
    }
}

Routine CCTVManager::DisableJitter(Ref<AnalogGlitch> camera) {
    co_await Seconds(kSettleSeconds);
    if (camera) {
        camera->strength = kSettled;
    }
}

bool VfxManager::IsSadCheer(int cheeringClipIndex) {
    return cheeringClipIndex == 3 || cheeringClipIndex == 8 || cheeringClipIndex == 9;
}

void VfxManager::SpawnMovieReactionVFX(std::vector<Ref<CinemaCustomer>> customers) {
    Start(SpawnReactions(std::move(customers)));
}

Routine VfxManager::SpawnReactions(std::vector<Ref<CinemaCustomer>> customers) {
    co_await Seconds(kReactionDelay);
    for (const Ref<CinemaCustomer>& customer : customers) {
        if (!customer || !customer->headparent || !Random::Chance(0.5f)) {
            continue;
        }
        const std::vector<Prefab>& faces = IsSadCheer(customer->cheeringClipIndex) ? sadvfx : happyvfx;
        if (!faces.empty()) {
            Object& face = Random::Pick(faces).Spawn(customer->headparent);
            face.SetLocalScale(Vec3(kReactionScale));
        }
        co_await Seconds(kReactionGap);
    }
}
