#pragma once

#include <functional>

#include "engine/scene/scene.h"

class CheckoutCounter;

/// The view from behind a counter. Its object is active only while the player works there, and turns taps into scans
/// and payments.
class Countercamera : public Component {
public:
    Ref<CheckoutCounter> counter;
    /// The pose of the view.
    Ref<Object> cameraTransforms;
    float transitionSeconds = 0.5f;

    /// Takes over from the player's camera and glides into the view.
    void Enter(const Object& playerView, std::function<void()> arrived);
    /// Stays for a moment, then hands back to the player's camera.
    void Leave(std::function<void()> left);
    bool IsGliding() const { return bool(glide); }

    void OnUpdate() override;

private:
    void GlideIntoView(std::function<void()> done);
    void Tap(Vec2 screenPoint) const;

    Tween glide;
};
