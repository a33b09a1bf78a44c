#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/ui/paint/ui_painter.h"

/// Draws all that one camera sees.
class WorldPass {
public:
    WorldPass(GpuStore& store, UiPainter& painter, FlatPass& flat);

    void Draw(const Camera& camera, const RenderTarget& target, const SunShadows& shadows) {
        Draw(camera, target.framebuffer, target.size, shadows);
    }
    /// Into a framebuffer of that size, which has depth and stencil. What it shows is found before `beforeTarget` is
    /// called and the framebuffer is first touched. Its colour is cleared where the camera has a background, or
    /// everywhere with `clearsColor`.
    void Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size, const SunShadows& shadows,
              const std::function<void()>& beforeTarget = {}, bool clearsColor = false);

    /// Draws all that the camera could come to see into a single pixel of the framebuffer, so that its meshes,
    /// textures, signs and shaders are ready before it is first seen. The pixel is left as it comes out.
    void Prepare(const Camera& camera, GLuint framebuffer, glm::ivec2 size, const SunShadows& shadows);

private:
    void DrawLayers(const View& view, std::vector<DrawItem> items, const Lighting* sky);
    void DrawOutlines(const View& view);
    /// Those that walls hide, or else those that are seen through walls.
    DrawList PaintCanvases(const View& view, bool seenThroughWalls);

    GpuStore& store;
    UiPainter& painter;
    FlatPass& flat;
    VisibleSet visible;
    MeshPass meshes;
    SkyPass skyPass;
    std::shared_ptr<Texture> particleSheet;
};
