#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/sun_shadows.h"
#include "engine/render/gl/visible_set.h"
#include "engine/render/lighting.h"

/// Draws lit meshes into the bound framebuffer, those with the same mesh and material in one draw.
class MeshPass {
public:
    explicit MeshPass(GpuStore& store);

    /// Sets the view and the light for all that is drawn from now on, by the other passes too. Shadows are optional.
    void Begin(const View& view, const Lighting& lighting, const SunShadows* shadows);

    /// Sorts the items, draws the opaque ones and what lies on them, and leaves only those that are seen through.
    void DrawSolid(std::vector<DrawItem>& items);
    /// From the farthest to the nearest.
    void DrawSeenThrough(std::vector<DrawItem>& items);
    /// A line of this many pixels round all of the renderers together.
    void DrawOutline(std::span<const MeshRenderer* const> renderers, Color color, float width);

private:
    /// With `itemsAPart`, what is drawn so far goes to the rasterisers each time that many more items are drawn, and
    /// once the last is.
    void DrawInOrder(std::span<const DrawItem> items, size_t itemsAPart = 0);
    void Apply(const Material& material, Program& program);
    void BindOrWhite(int unit, const std::shared_ptr<Texture>& texture);
    bool ReachesFog(const DrawItem& item) const;

    GpuStore& store;
    GlBuffer frameUniforms;
    GlBuffer instanceBuffer;
    std::vector<Instance> instances;
    std::shared_ptr<Texture> white;
    bool hasShadows = false;
    float fogStart = 0;
    Vec2 pixels;
};
