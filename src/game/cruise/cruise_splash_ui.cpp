/*
 * Fades an image in and out in an endless loop, by default 1 + 1.5 + 1 + 2 = 5.5 seconds a round.
 */
#include "game/cruise/cruise_splash_ui.h"

#include "engine/ui/graphic.h"

void CruiseSplashUI::StartSplashLoop() {
    if (!std::exchange(isRunning, true)) {
        // Ends a fade-out that StopSplashLoop may have left running, which would fight the loop
        // over the alpha.
        StopRoutines();
        Start(SplashLoop());
    }
}

void CruiseSplashUI::StopSplashLoop() {
    isRunning = false;
    StopRoutines();
    Start(FadeTo(0));
}

Routine CruiseSplashUI::SplashLoop() {
    while (true) {
        co_await FadeTo(maxAlpha);
        co_await Seconds(visibleDuration);
        co_await FadeTo(0);
        co_await Seconds(waitDuration);
    }
}

Routine CruiseSplashUI::FadeTo(float alpha) {
    // Starting from the present alpha lets an interrupted fade turn round without a jump.
    const float start = splashImage->alpha;
    for (float time = 0; time < fadeDuration; time += Time::Delta()) {
        splashImage->alpha = Lerp(start, alpha, time / fadeDuration);
        co_await NextFrame();
    }
    splashImage->alpha = alpha;
}
