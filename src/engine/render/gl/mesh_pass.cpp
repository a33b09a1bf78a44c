/*
 * Turns lists of draw items into instanced draws on the graphics card. Begin uploads the frame's
 * uniforms and keeps the fog's start, the presence of shadows and the view's pixels, which the
 * later calls read, so it has to come first. DrawSolid takes the solid items out of the list and
 * draws them roughly from near to far; DrawSeenThrough then draws the rest from far to near. Both
 * end in DrawInOrder, which merges neighbours into one draw and changes the material's state only
 * between runs. DrawOutline refills the same instance list and buffer for itself.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/render/shader_variants.h"
#include "engine/scene/time.h"

namespace {

/// In software the rasterisers start on the solid things a part at a time, while the main thread sets up the rest of
/// the frame: setting a frame up and rasterising it then run side by side rather than one after the other.
constexpr size_t kSolidItemsAPart = 32;

/// The block Frame of common.glsl.
struct FrameUniforms {
    // Matrices and four-part vectors alone leave no gaps between the members. A new member has to
    // go at the same place in the shader's block.
    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 sunDirection;
    Vec4 sunColor;
    Vec4 skyAmbient;
    Vec4 groundAmbient;
    Vec4 indoorAmbient;
    Vec4 fogColor;
    Vec4 shadowTint;
    /// The fog's growth with depth and its value at the eye, and the lamps' glow.
    Vec4 air;
};

/// How much of each channel a shadow takes, relative to the others: it takes the warm sun and leaves the blue sky.
Vec4 ShadowTint(const Lighting& lighting) {
    const Vec3 sun = ToVec4(lighting.sunColor);
    // As vectors, a sun of (1, 1, 0.5) and a sky of (0.3, 0.3, 0.65) give a share of (1, 1, 0.5),
    // and over its mean of 0.83 a tint of (1.2, 1.2, 0.6). The two floors keep a black sun or sky
    // from dividing by zero.
    const Vec3 share = sun / glm::max(Vec3(ToVec4(lighting.skyAmbient)) + 0.7f * sun, 0.01f);
    return {share / std::max((share.r + share.g + share.b) / 3, 0.001f), 0};
}

bool IsSeenThrough(const DrawItem& item) {
    return item.material->blend != Material::Blend::Opaque && !item.material->decal;
}

// Joints are uniforms, set once a draw, so a jointed item shares with nothing, not even with
// itself. Loops that call this must move on by themselves.
bool ShareADraw(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.material == b.material && a.mirrored == b.mirrored && a.renderer->joints.empty() &&
           b.renderer->joints.empty();
}

/// Hidden pixels cost next to nothing, so small things come first, then scenery from the smallest to the ground.
/// Within those, draws with the same state stay together.
auto SolidState(const DrawItem& item) {
    // 0 is opaque, 1 an opaque decal and 2 a blended one, so decals come after the surfaces they
    // lie on.
    const int stage = item.material->blend == Material::Blend::Opaque ? item.material->decal : 2;
    const float scenerySize = item.ranges.empty() ? 0 : item.size;
    return std::tuple(stage, scenerySize, !item.renderer->joints.empty(), item.material);
}

/// How near its nearest part may come to the eye.
float NearEdge(const DrawItem& item) {
    return item.distance - item.size / 2;
}

/// Into the order of SolidState; the states' groups, and the draws within each, each from the nearest to the
/// farthest, so that the depth test turns away what the nearer ones hide before it is shaded.
void SortFrontToBack(std::span<DrawItem> items) {
    struct Key {
        size_t item;
        float groupNear;
        float drawNear;
    };
    // This first sort only brings equal states and equal draws next to each other, so that the
    // nearest edge of each run can be measured below.
    std::ranges::sort(items, {}, [](const DrawItem& item) {
        return std::tuple_cat(SolidState(item), std::tuple(item.mesh, item.mirrored, item.distance));
    });
    std::vector<Key> keys(items.size());
    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        const auto state = SolidState(items[first]);
        float groupNear = NearEdge(items[first]);
        while (end < items.size() && SolidState(items[end]) == state) {
            groupNear = std::min(groupNear, NearEdge(items[end++]));
        }
        for (size_t draw = first, next = first; draw < end; draw = next) {
            float drawNear = NearEdge(items[draw]);
            while (next < end && ShareADraw(items[draw], items[next])) {
                drawNear = std::min(drawNear, NearEdge(items[next++]));
            }
            // A jointed item does not match itself, which leaves `next` at `draw`; without this
            // step the loop would never end.
            next = std::max(next, draw + 1);
            for (size_t item = draw; item < next; ++item) {
                keys[item] = {item, groupNear, drawNear};
            }
        }
    }
    // The group's nearest edge goes before the material: a group that starts 3 away is drawn
    // before one that starts 5 away. Material and mesh still follow, so that groups or draws at
    // equal distances don't mix. Being stable, the sort keeps the items of one draw from near to
    // far.
    std::ranges::stable_sort(keys, {}, [&](const Key& key) {
        const auto [stage, scenerySize, jointed, material] = SolidState(items[key.item]);
        return std::tuple(stage, scenerySize, jointed, key.groupNear, material, key.drawNear, items[key.item].mesh,
                          items[key.item].mirrored);
    });
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (const Key& key : keys) {
        sorted.push_back(std::move(items[key.item]));
    }
    std::ranges::move(sorted, items.begin());
}

void SetJoints(const MeshRenderer& renderer, Program& program) {
    std::vector<Vec4> rows;
    // Joints beyond kMaxJoints are dropped. Each one takes three rows, so joint 2 starts at row 6.
    for (size_t joint = 0; joint < std::min<size_t>(renderer.joints.size(), MeshRenderer::kMaxJoints); ++joint) {
        const Instance pose(renderer.Carrier(joint).WorldMatrix(), {}, 0);
        rows.insert(rows.end(), pose.rows.begin(), pose.rows.end());
    }
    program.Set("joints", rows);
}

Vec4 Mapping(const Material& material) {
    // Whole lengths of a repeating texture look the same, so only the fraction is kept, and the
    // offset stays precise as time grows: a scroll of 0.3 after 12 seconds is 3.6, and becomes
    // 0.6.
    return {material.tiling, material.offset + glm::fract(material.scroll * Time::Now())};
}

} // namespace

MeshPass::MeshPass(GpuStore& store) : store(store), white(Texture::Painted(1, 1, [](Vec2) { return Color(); })) {}

void MeshPass::Begin(const View& view, const Lighting& lighting, const SunShadows* shadows) {
    // Fog from 20 to 120 has a depth of 100, so it grows by 0.01 from -0.2 at the eye: 0 at 20 and
    // 1 at 120. The floor keeps equal ends from dividing by zero.
    const float fogDepth = std::max(lighting.fogEnd - lighting.fogStart, 0.01f);
    const FrameUniforms frame[] = {{.viewProjection = view.viewProjection,
                                    .worldToShadow = shadows ? shadows->WorldToMap() : Mat4(1),
                                    .eye = {view.eye, 1},
                                    .sunDirection = {Normalized(lighting.sunDirection), 0},
                                    .sunColor = ToVec4(lighting.sunColor),
                                    .skyAmbient = ToVec4(lighting.skyAmbient),
                                    .groundAmbient = ToVec4(lighting.groundAmbient),
                                    .indoorAmbient = ToVec4(lighting.indoorAmbient),
                                    .fogColor = ToVec4(lighting.fogColor),
                                    .shadowTint = ShadowTint(lighting),
                                    .air = {1 / fogDepth, -lighting.fogStart / fogDepth, lighting.glow, 0}}};
    Fill(GL_UNIFORM_BUFFER, frameUniforms, frame, GL_STREAM_DRAW);
    // The binding outlasts this call, and so the other passes see the same frame. Another MeshPass
    // that begins takes its place until this buffer is bound again.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, frameUniforms);
    hasShadows = shadows != nullptr;
    fogStart = lighting.fogStart;
    if (shadows) {
        BindTexture(kShadowUnit, shadows->DepthTexture());
    }
    pixels = view.pixels;
}

void MeshPass::DrawSolid(std::vector<DrawItem>& items) {
    // The solid items end up at the back, so erasing them later moves none of those that stay.
    const auto solid = std::ranges::partition(items, IsSeenThrough);
    SortFrontToBack(solid);
    DrawInOrder(solid, kSolidItemsAPart);
    items.erase(solid.begin(), solid.end());
}

void MeshPass::DrawSeenThrough(std::vector<DrawItem>& items) {
    // Ordered by the far edge: 10 away with a size of 6 reaches 13, and is drawn before 12 away
    // with a size of 1, which reaches 12.5.
    std::ranges::stable_sort(items, std::greater(), [](const DrawItem& item) { return item.distance + item.size / 2; });
    DrawInOrder(items);
}

void MeshPass::DrawInOrder(std::span<const DrawItem> items, size_t itemsAPart) {
    // Instance i belongs to item i, so a run's first index is also its place in the buffer.
    instances.clear();
    std::ranges::transform(items, std::back_inserter(instances), &DrawItem::instance);
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);

    Program* program = nullptr;
    bool wasJointed = false;
    bool wasFogged = false;
    // `first` takes the old end and `end` moves one past it, so each draw has at least one item.
    // After a run of items 0 to 2, `first` is 3 and `end` is 4.
    for (size_t first = 0, end = 1; first < items.size(); first = end++) {
        const DrawItem& item = items[first];
        bool reachesFog = ReachesFog(item);
        while (end < items.size() && ShareADraw(item, items[end])) {
            // The call has to stand before the `||`: behind it, it would be skipped once one item
            // reaches the fog, and `end` would stop moving. One such item gives the whole draw the
            // shader with fog.
            reachesFog = ReachesFog(items[end++]) || reachesFog;
        }
        const bool jointed = !item.renderer->joints.empty();
        // The test for no program comes first, since item 0 has none before it.
        if (!program || item.material != items[first - 1].material || jointed != wasJointed ||
            reachesFog != wasFogged) {
            const ShaderVariant variant = MeshShaderVariant(*item.material, jointed, hasShadows, reachesFog);
            program = &store.Use(variant.name, variant.defines);
            Apply(*item.material, *program);
            wasJointed = jointed;
            wasFogged = reachesFog;
        }
        if (jointed) {
            SetJoints(*item.renderer, *program);
        }
        // Mirroring turns the triangles' winding round, and culling would then remove the faces
        // that should be seen.
        SetCapability(GL_CULL_FACE, !item.material->doubleSided && !item.mirrored);
        item.mesh->Bind(instanceBuffer, first);
        if (item.ranges.empty()) {
            DrawTriangles(0, item.mesh->indexCount, end - first);
        }
        for (const IndexRange& range : item.ranges) {
            DrawTriangles(range.first, range.count);
        }
        // With 32 items a part, a run from 30 to 35 crosses a boundary and is flushed, while one
        // from 32 to 40 is not. Zero must be ruled out before the division.
        if (itemsAPart > 0 && (first / itemsAPart != end / itemsAPart || end == items.size())) {
            glFlush();
        }
    }
    SetDecal(false);
}

void MeshPass::Apply(const Material& material, Program& program) {
    const bool opaque = material.blend == Material::Blend::Opaque;
    SetCapability(GL_BLEND, !opaque);
    SetDecal(material.decal);
    // Blended things are still tested against the depth but leave none, so they don't hide what is
    // drawn after them.
    glDepthMask(opaque);
    program.Set("baseColor", ToVec4(material.color));
    program.Set("emission", ToVec4(material.emission));
    program.Set("switches", Vec4(material.unlit, material.blend != Material::Blend::Additive, 0, 0));
    program.Set("mapping", Mapping(material));
    if (material.emissionTexture) {
        store.Bind(kEmissionUnit, material.emissionTexture);
    }
    // An overlay with its mask wins over a spread, and a plain texture comes last. The first two
    // fill a missing texture with `white`, as a unit otherwise keeps what an earlier material
    // bound.
    if (material.overlay && material.overlayMask) {
        program.Set("overlayColor", ToVec4(material.overlay->color));
        program.Set("spreadMapping", Mapping(*material.overlay));
        program.Set("highlight", Vec4(Vec3(ToVec4(material.highlight)), Clamp01(material.highlightAmount)));
        store.Bind(kMaskUnit, material.overlayMask);
        BindOrWhite(kSpreadUnit, material.overlay->texture);
        BindOrWhite(kColorUnit, material.texture);
    } else if (material.spread && material.spreadRadius > 0) {
        program.Set("spreadColor", ToVec4(material.spread->color));
        program.Set("spreadMapping", Mapping(*material.spread));
        program.Set("spreadSphere", Vec4(material.spreadCenter, material.spreadRadius));
        BindOrWhite(kSpreadUnit, material.spread->texture);
        BindOrWhite(kColorUnit, material.texture);
    } else if (material.texture) {
        store.Bind(kColorUnit, material.texture);
    }
}

bool MeshPass::ReachesFog(const DrawItem& item) const {
    // The fog grows with the depth in the view, which is nowhere more than the distance.
    return item.reach > fogStart;
}

void MeshPass::BindOrWhite(int unit, const std::shared_ptr<Texture>& texture) {
    store.Bind(unit, texture ? texture : white);
}

// Every shape is marked before any is grown, so overlapping renderers get one line round the
// group. The stencil must be clear beforehand, as nothing here wipes it.
void MeshPass::DrawOutline(std::span<const MeshRenderer* const> renderers, Color color, float width) {
    instances.clear();
    for (const MeshRenderer* renderer : renderers) {
        instances.emplace_back(renderer->GetObject().WorldMatrix(), color, 0);
    }
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    const auto drawGrown = [&](float growth) {
        for (size_t i = 0; i < renderers.size(); ++i) {
            const bool jointed = !renderers[i]->joints.empty();
            Program& program = store.Use("outline", jointed ? "JOINTED" : "");
            // The view is 2 wide in clip space, so 3 pixels of 1920 make 6 / 1920, or about 0.003.
            program.Set("growth", Vec4(2 * growth / pixels, 0, 0));
            if (jointed) {
                SetJoints(*renderers[i], program);
            }
            const GpuMesh& hull = store.HullOf(renderers[i]->mesh);
            hull.Bind(instanceBuffer, i);
            DrawTriangles(0, hull.indexCount);
        }
    };

    // The shape itself goes into the stencil, and the grown shape is drawn wherever that is clear.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawGrown(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawGrown(width);
    // Blending, culling and depth writes stay off; DrawInOrder and Apply set them anew for their
    // own draws.
    glDisable(GL_STENCIL_TEST);
}
