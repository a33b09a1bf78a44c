/*
 * Shows slides in turn on two images: one holds the resting slide, the other brings in the next.
 * Each transition sets both from a pair of looks, then Rest hands the new slide to the first image
 * and hides the second.
 */
#include "game/ui/smooth_canvas_slideshow.h"

#include "engine/ui/graphic.h"

namespace {

/// How much smaller a dissolving slide ends, and how much larger the next one starts.
constexpr float kDissolveZoom = 0.2f;

void Apply(Image& image, const SlideLook& look) {
    UiRect& rect = *image.Get<UiRect>();
    image.color.a = look.opacity;
    // The shift is a share of the slide's own size: -0.5 on a width of 800 moves it 400 to the
    // left.
    rect.place.offset = look.shift * rect.Size();
    image.GetObject().SetLocalScale({look.scale, 1});
}

} // namespace

std::pair<SlideLook, SlideLook> TransitionLooks(TransitionEffect effect, float progress) {
    const float left = 1 - progress;
    switch (effect) {
        case TransitionEffect::Fade:
            return {{.opacity = left}, {.opacity = progress}};
        case TransitionEffect::SlideHorizontal:
            return {{.shift = {-progress, 0}}, {.shift = {left, 0}}};
        case TransitionEffect::SlideVertical:
            return {{.shift = {0, -progress}}, {.shift = {0, left}}};
        case TransitionEffect::Scale:
            return {{.scale = Vec2(left)}, {.scale = Vec2(progress)}};
        case TransitionEffect::Flip:
            // The leaving slide narrows to nothing by the middle, and only then does the next one
            // widen: at 0.25 the widths are 0.5 and 0, at 0.75 they are 0 and 0.5.
            return {{.scale = {Clamp01(1 - 2 * progress), 1}}, {.scale = {Clamp01(2 * progress - 1), 1}}};
        case TransitionEffect::Dissolve:
            return {{.opacity = left, .scale = Vec2(1 - kDissolveZoom * progress)},
                    {.opacity = progress, .scale = Vec2(1 + kDissolveZoom * left)}};
    }
    return {};
}

void SmoothCanvasSlideshow::StartSliding() {
    if (!slides.empty()) {
        Rest(slides.front());
    }
    if (slides.size() > 1) {
        Start(Play());
    }
}

Routine SmoothCanvasSlideshow::Play() {
    co_await Seconds(startDelay);
    // Slide 0 is already showing, so three slides go 1, 2, 0, 1.
    for (size_t next = 1;; next = (next + 1) % slides.size()) {
        co_await Seconds(displayDuration);
        co_await TransitionTo(slides[next]);
    }
}

Routine SmoothCanvasSlideshow::TransitionTo(Sprite slide) {
    nextImage->sprite = slide;
    nextImage->SetActive(true);
    for (float elapsed = 0; elapsed < transitionDuration; elapsed += Time::Delta()) {
        const auto [leaving, coming] =
            TransitionLooks(transitionEffect, glm::smoothstep(0.0f, transitionDuration, elapsed));
        Apply(*currentImage, leaving);
        Apply(*nextImage, coming);
        co_await NextFrame();
    }
    // The loop ends short of full progress, and does not run at all for a duration of 0; this sets
    // the final state either way.
    Rest(slide);
}

void SmoothCanvasSlideshow::Rest(const Sprite& slide) {
    currentImage->sprite = slide;
    Apply(*currentImage, {});
    nextImage->SetActive(false);
}
