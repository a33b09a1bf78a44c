/*
 * Gives the security camera's picture a short burst of interference: Play rolls random strengths
 * on the camera and clears them within half a second, while the picture's late update reads them
 * through GameController and turns them into fresh offsets, tints and strip positions.
 */
#include "game/core/analog_glitch.h"

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"

namespace {
/// How far the picture moves, in canvas units, at a shake and a jump of 1.
constexpr Vec2 kFullShift{30, 6};
} // namespace

void AnalogGlitch::Play() {
    strength = {.scanLineJitter = random.Range(0.2f, 0.5f),
                .verticalJump = random.Range(0.05f, 1.5f),
                .horizontalShake = random.Range(0.1f, 0.3f),
                .colorDrift = random.Range(0.1f, 0.2f)};
    // Without this, the reset still pending from an earlier Play would cut the new burst short.
    CancelAllCalls();
    AfterReal(random.Range(0.2f, 0.45f), [this] { strength = {}; });
}

void GlitchedPicture::OnLateUpdate() {
    const AnalogGlitch::Strength glitch = GameController::instance->cctvMainCam->Get<AnalogGlitch>()->strength;
    const auto either = [this](float reach) { return random.Range(-reach, reach); };
    // Called once per colour channel; a drift of 0.2 leaves each between 0.6 and 1.
    const auto dimmed = [&] { return 1 - 2 * glitch.colorDrift * random.Fraction(); };

    Get<UiRect>()->place.offset = kFullShift * Vec2{either(glitch.horizontalShake), either(glitch.verticalJump)};
    Get<Image>()->color = {dimmed(), dimmed(), dimmed(), 1};
    for (const Ref<Image>& line : scanLines) {
        line->SetActive(glitch.scanLineJitter > 0);
        line->color.a = glitch.scanLineJitter;
        Place& place = line->Get<UiRect>()->place;
        place.anchorMin.y = place.anchorMax.y = random.Fraction();
    }
}
