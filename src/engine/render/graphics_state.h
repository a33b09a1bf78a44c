#pragma once

#include <set>

#include "engine/render/graphics.h"
#include "engine/render/shader_variants.h"

/// What Graphics tells, as the renderer writes it.
struct GraphicsState {
    static GraphicsState& Current();

    Graphics::Settings settings;
    Graphics::Device device;
    Graphics::FrameStats frame;
    std::set<ShaderVariant> shadersToWarm;
    bool worldToPrepare = false;
};
