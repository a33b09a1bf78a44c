/*
 * Moves a rectangle between its place and a point aside by one fraction, which also sets its
 * opacity.
 */
#include "game/ui/slide.h"

#include "engine/ui/graphic.h"

namespace {
constexpr float kSlideSeconds = 0.3f;
}

void Slide::SlideIn() {
    isIn = true;
    fraction = 0;
    Apply();
}

void Slide::Show() {
    isIn = true;
    fraction = 1;
    Apply();
}

void Slide::OnUpdate() {
    const float target = isIn ? 1 : 0;
    if (fraction != target) {
        fraction = MoveTowards(fraction, target, Time::RealDelta() / kSlideSeconds);
        Apply();
    }
}

void Slide::Apply() {
    Vec2& offset = Get<UiRect>()->place.offset;
    // The last shift is taken off before the new one is added, so a move made by other code in
    // between is kept.
    offset -= shift;
    shift = away * (1 - Eased(Ease::OutCubic, fraction));
    offset += shift;

    Fade& fade = Get<Fade>() ? *Get<Fade>() : GetObject().Add<Fade>();
    fade.alpha = fraction;
    fade.blocksPresses = isIn;
}
