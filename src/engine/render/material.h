#pragma once

#include <memory>

#include "engine/math/math.h"

class Texture;

/// How a surface looks: vertex colour x `color` x texture, lit. Changing a shared material changes all that wear it.
struct Material {
    enum class Blend { Opaque, Transparent, Additive };

    Color color;
    std::shared_ptr<Texture> texture;
    Vec2 tiling{1};
    Vec2 offset;
    /// Texture lengths a second, as for water.
    Vec2 scroll;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    bool fog = true;
    /// Drawn over a surface in the same plane without flicker: shadows, stains, road marks.
    bool decal = false;
    /// Added after lighting, by day and night.
    Color emission{0, 0, 0};

    /// A second look that covers the first within `spreadRadius` of a point in the world, as spreading paint does.
    std::shared_ptr<const Material> spread;
    Vec3 spreadCenter;
    float spreadRadius = 0;
};
