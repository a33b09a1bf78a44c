#pragma once

#include "engine/scene/scene.h"

class Fade;

/// A veil of sea spray that comes and goes over the screen.
class CruiseSplashUI : public Component {
public:
    static inline Ref<CruiseSplashUI> instance;

    Ref<Fade> splashImage;
    float fadeDuration = 1;
    float visibleDuration = 1.5f;
    float waitDuration = 2;
    float maxAlpha = 0.4f;

    void OnCreate() override { instance = this; }

    void StartSplashLoop();
    void StopSplashLoop();

private:
    Routine SplashLoop();
    Routine FadeTo(float alpha);

    bool isRunning = false;
};
