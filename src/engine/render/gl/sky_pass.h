#pragma once

#include "engine/render/gl/gpu_store.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

/// Fills whatever the world has left empty with the sky: its gradient, the sun or moon, drifting clouds and stars.
class SkyPass {
public:
    explicit SkyPass(GpuStore& store);

    void Draw(const View& view, const Lighting& lighting);

private:
    GpuStore& store;
    std::shared_ptr<Texture> clouds;
    CoveringTriangle triangle;
};
