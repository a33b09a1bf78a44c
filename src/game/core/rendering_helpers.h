#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;

/// On a weak device, draws the world smaller step by step while the frame rate stays low.
class ScreenResolutionAdjuster : public Component {
public:
    static inline Ref<ScreenResolutionAdjuster> instance;

    Ref<Text> frameRateText;
    /// How long the rate must stay low before a step.
    float timerForFPS_Low = 5;
    /// Shows the rate on any device.
    bool ShowFpsOnly = false;
    /// Caps the rate at 30 frames a second, which spares a phone's battery.
    bool setTargetFrameRate = false;

    void Initialize();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StepDownWhileSlow();

    bool isInitialized = false;
    float currentFrameRate = 60;
    float measuredSeconds = 0;
    int frames = 0;
    float timer = 0;
    size_t counter = 0;
};

/// Makes the lamps on its object's MeshRenderer blink, by going round a list of colours.
class LightBlinker : public Component {
public:
    std::vector<Color> colours;
    float switchInterval = 1;

    void OnFirstFrame() override;

private:
    size_t currentIndex = 0;
};

/// Hides a panel in the world while it is far from the player or outside the view.
class CanvasOptimizer : public Component {
public:
    /// The object that is switched; it must lie below this one, and nothing else may switch it.
    Ref<Object> canvasComponent;
    float defaultDisableDistance = 15;

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckVisibility();
};

/// Swaps one clip of a figure for another.
struct OverrideAnimationHelper {
    std::string animToReplace;
    std::string animationClip;
};

/// Gives one figure clips of its own, leaving alone the others that share its graph.
class OverrideAnimatorController : public Component {
public:
    /// A name that matches nothing changes nothing.
    std::vector<OverrideAnimationHelper> overrideAnimationClips;

    void OnCreate() override;
};
