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
    /// Multiplies `emission` where it is set, on the same mapping as `texture`; an emission of white shows it as it is.
    std::shared_ptr<Texture> emissionTexture;

    /// A second look shown wherever the green channel of `overlayMask` is above 0, with the mask on the mesh's own
    /// texture coordinates (those a ray reports), and the look's texture on its own tiling: dirt over a car's paint.
    /// It takes the place of `spread`.
    std::shared_ptr<const Material> overlay;
    std::shared_ptr<Texture> overlayMask;
    /// Added to the light where the overlay shows, by `highlightAmount` from 0 to 1, to point out what is left of it.
    Color highlight{1, 1, 1};
    float highlightAmount = 0;

    /// A second look that covers the first within `spreadRadius` of a point in the world, as spreading paint does.
    std::shared_ptr<const Material> spread;
    Vec3 spreadCenter;
    float spreadRadius = 0;
};
