#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/scene/object.h"

class Texture;

/// Looks along its object's forward. Of the running cameras without a target, the highest `priority` (the latest
/// enabled among equals) fills the window; the others cost nothing.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.08f;
    float farPlane = 600;
    int priority = 0;
    uint32_t layers = ~0u;
    /// Layers drawn last, over everything else, so that what the hand holds never sinks into a wall.
    uint32_t overlayLayers = 0;
    /// How far each layer is drawn; 0 for as far as the far plane.
    std::array<float, 32> layerCullDistances{};
    std::shared_ptr<Texture> target;
    /// With a target: it is drawn only once `redraw` is set, which drawing clears, for pictures taken now and then.
    bool onRequest = false;
    bool redraw = false;
    /// Replaces the sky.
    std::optional<Color> background;

    /// The camera that fills the window; empty when all are off.
    static Ref<Camera> Main();

    // Screen points are window pixels from the bottom left.
    Ray ScreenToRay(Vec2 screenPoint) const;
    Ray CenterRay() const;
    /// z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    bool Sees(const Bounds& bounds) const;

    void OnEnable() override;
    void OnDisable() override;
};
