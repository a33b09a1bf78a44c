/*
 * Gathers in one shared object the settings, the facts and the work requested ahead of drawing.
 */
#pragma once

#include <memory>
#include <set>

#include "engine/render/graphics.h"
#include "engine/render/shader_variants.h"

class Texture;

/// What Graphics tells, as the renderer writes it.
struct GraphicsState {
    static GraphicsState& Current();

    Graphics::Settings settings;
    Graphics::Device device;
    Graphics::FrameStats frame;
    std::set<ShaderVariant> shadersToWarm;
    // Ordered by owner, so an expired entry keeps its place in the set.
    std::set<std::weak_ptr<Texture>, std::owner_less<>> texturesToPrepare;
    bool worldToPrepare = false;
};
