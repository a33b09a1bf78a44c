#pragma once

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
    /// Into a framebuffer of that size, which has depth and stencil.
    void Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size, const SunShadows& shadows);

private:
    void DrawLayers(const View& view, const Lighting* sky);
    void DrawOutlines(const View& view);
    /// Those that walls hide, or else those that are seen through walls.
    DrawList PaintCanvases(const View& view, bool seenThroughWalls);

    UiPainter& painter;
    FlatPass& flat;
    VisibleSet visible;
    MeshPass meshes;
    SkyPass skyPass;
    std::shared_ptr<Texture> particleSheet;
};
