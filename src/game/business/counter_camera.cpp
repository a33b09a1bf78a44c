/*
 * Moves one camera object between the player's eye and its own resting view. Enter and Exit flip
 * `isEntered` and replace the running glide, which starts from wherever the camera is.
 */
#include "game/business/counter_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "game/core/game_controller.h"

void CounterCamera::OnCreate() {
    // Show() moves this same object, so the resting view must be saved before the first glide.
    counterView = {GetObject().GetPose(), Get<Camera>()->fieldOfView};
}

void CounterCamera::OnEnable() {
    Roster<CounterCamera>::Join(this);
}

void CounterCamera::OnDisable() {
    Roster<CounterCamera>::Leave(this);
}

CounterCamera::View CounterCamera::PlayerView() {
    const Camera& eye = *GameController::instance->gameMainCamera;
    return {eye.GetObject().GetPose(), eye.fieldOfView};
}

void CounterCamera::Show(const View& view) {
    GetObject().SetPose(view.pose);
    Get<Camera>()->fieldOfView = view.fieldOfView;
}

void CounterCamera::Enter(std::function<void()> done) {
    if (std::exchange(isEntered, true)) {
        return;
    }
    SetActive(true);
    Show(PlayerView());
    transition.Stop();
    transition = Start(Glide(counterView, std::move(done)));
}

void CounterCamera::Exit(std::function<void()> done) {
    if (!std::exchange(isEntered, false)) {
        return;
    }
    transition.Stop();
    transition = Start(Glide(PlayerView(), std::move(done)));
}

// Target and callback are taken by value because the routine runs on after the caller has
// returned.
Routine CounterCamera::Glide(View target, std::function<void()> done) {
    // Each frame covers a growing part of what is left, so the glide slows towards its end.
    for (float t = 0; t < 1; t += Time::Delta() * transitionSpeed) {
        Show({{Lerp(Position(), target.pose.position, t), Slerp(Rotation(), target.pose.rotation, t)},
              Lerp(Get<Camera>()->fieldOfView, target.fieldOfView, t)});
        co_await NextFrame();
    }
    // The loop ends without a step at t = 1, so this lands exactly on the target.
    Show(target);
    // After Exit the flag is false, which switches the camera off.
    SetActive(isEntered);
    done();
}
