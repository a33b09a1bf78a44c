#pragma once

#include "engine/render/graphics.h"

/// What Graphics tells, as the renderer writes it.
struct GraphicsState {
    static GraphicsState& Current();

    Graphics::Settings settings;
    Graphics::Device device;
    Graphics::FrameStats frame;
};
