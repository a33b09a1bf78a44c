#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

class Image;

enum class TransitionEffect { Fade, SlideHorizontal, SlideVertical, Scale, Flip, Dissolve };

/// How a slide is drawn at one moment.
struct SlideLook {
    float opacity = 1;
    /// In its own widths and heights.
    Vec2 shift{0};
    Vec2 scale{1};

    bool operator==(const SlideLook&) const = default;
};

/// The slide that leaves and the one that comes, when a transition has gone this far, from 0 to 1.
std::pair<SlideLook, SlideLook> TransitionLooks(TransitionEffect effect, float progress);

/// Shows its pictures one after another, round and round, for as long as it is on the screen.
class SmoothCanvasSlideshow : public Component {
public:
    void OnEnable() override { StartSliding(); }

    std::vector<Sprite> slides;
    float transitionDuration = 1.5f;
    float displayDuration = 3;
    float startDelay = 1;
    TransitionEffect transitionEffect = TransitionEffect::Fade;
    /// Both fill the same rectangle.
    Ref<Image> currentImage;
    Ref<Image> nextImage;

private:
    void StartSliding();
    Routine Play();
    Routine TransitionTo(Sprite slide);
    void Rest(const Sprite& slide);
};
