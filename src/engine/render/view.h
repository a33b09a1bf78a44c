#pragma once

#include <array>

#include "engine/render/frustum.h"

class Camera;

/// One look at the world, as a picture of some size.
struct View {
    View(const Camera& camera, Vec2 pixels);
    View(Pose pose, float fieldOfView, float nearPlane, float farPlane, Vec2 pixels);

    /// Half the width and height of a picture of these pixels, one metre ahead.
    static Vec2 HalfViewOf(float fieldOfView, Vec2 pixels);

    bool Shows(int layer) const { return layers >> layer & 1; }
    /// Whether something is near enough for its layer's limit and its own; a limit of 0 is none.
    bool IsInRange(float distance, int layer, float ownLimit) const;
    /// The window pixels that a metre covers at this distance.
    float PixelsPerMetre(float distance) const { return pixels.y / (2 * halfView.y * std::max(distance, 0.05f)); }

    Vec3 eye;
    Quat rotation;
    Vec2 pixels;
    /// Half the picture's width and height, one metre ahead.
    Vec2 halfView;
    Mat4 viewProjection;
    Frustum frustum;
    uint32_t layers = ~0u;
    std::array<float, 32> layerCullDistances{};
};
