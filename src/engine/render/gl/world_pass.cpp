#include "engine/render/gl/world_pass.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/render/effect_shapes.h"
#include "engine/scene/roster.h"

namespace {

/// Outlines are given for a picture of this many lines.
constexpr float kReferenceLines = 720;
constexpr float kFarthestOutline = 60;
/// A canvas that would be fewer pixels across cannot be read.
constexpr float kFewestCanvasPixels = 10;
/// The sky is asked about as a picture this far off that fills the view.
constexpr float kSkyDistance = 400;

/// What the view shows of the sky, as a flat box far off.
Bounds FarPicture(const View& view) {
    Bounds far;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        far.Include(view.eye + view.rotation * (Vec3(corner * view.halfView, 1) * kSkyDistance));
    }
    return far;
}

/// From a world canvas's units to the world.
Mat4 CanvasToWorld(const Canvas& canvas, const View& view) {
    const Object& object = canvas.GetObject();
    const Mat4 pose =
        canvas.faceCamera ? Compose(object.Position(), view.rotation, object.WorldScale()) : object.WorldMatrix();
    return pose * Compose({}, {}, Vec3(1 / canvas.unitsPerMetre));
}

/// The first of the items with each material, as drawn with or without joints.
std::vector<DrawItem> OneOfEachLook(const std::vector<DrawItem>& items) {
    std::set<std::pair<const Material*, bool>> seen;
    std::vector<DrawItem> samples;
    std::ranges::copy_if(items, std::back_inserter(samples), [&](const DrawItem& item) {
        return seen.emplace(item.material, !item.renderer->joints.empty()).second;
    });
    return samples;
}

} // namespace

WorldPass::WorldPass(GpuStore& store, UiPainter& painter, FlatPass& flat)
    : store(store),
      painter(painter),
      flat(flat),
      visible(store),
      meshes(store),
      skyPass(store),
      particleSheet(MakeParticleSheet()) {}

void WorldPass::Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size, const SunShadows& shadows,
                     const std::function<void()>& beforeTarget, bool clearsColor) {
    View view(camera, size);
    view.layers = camera.layers & ~camera.overlayLayers;
    std::vector<DrawItem> items = visible.Collect(view);
    if (beforeTarget) {
        beforeTarget();
    }

    const Lighting& lighting = Lighting::Current();
    const Color ground = camera.background.value_or(lighting.fogColor);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClearColor(ground.r, ground.g, ground.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (camera.background || clearsColor ? GL_COLOR_BUFFER_BIT : 0));
    meshes.Begin(view, lighting, &shadows);
    DrawLayers(view, std::move(items), camera.background ? nullptr : &lighting);

    if (camera.overlayLayers != 0) {
        // Squeezed into the nearest sliver of depth, they lie over everything without the cost of a second clearing.
        view.layers = camera.overlayLayers;
        glDepthRangef(0, 0.05f);
        DrawLayers(view, visible.Collect(view), nullptr);
        glDepthRangef(0, 1);
    }
}

void WorldPass::Prepare(const Camera& camera, GLuint framebuffer, glm::ivec2 size, const SunShadows& shadows) {
    View view(camera, size);
    std::vector<DrawItem> items = visible.CollectAll(view);
    const std::vector<DrawItem> samples = OneOfEachLook(items);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, 1, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    meshes.Begin(view, Lighting::Current(), &shadows);
    meshes.DrawSolid(items);
    skyPass.Draw(view, Lighting::Current());
    meshes.DrawSeenThrough(items);
    // What works out the fog, and what goes without, are shaders of their own: each look needs both ready.
    for (const float distance : {0.0f, std::numeric_limits<float>::max()}) {
        std::vector<DrawItem> placed = samples;
        for (DrawItem& sample : placed) {
            sample.distance = distance;
            sample.size = 0;
            sample.reach = distance;
            // Of scenery, a piece is enough.
            sample.ranges.resize(std::min<size_t>(sample.ranges.size(), 1));
        }
        meshes.DrawSolid(placed);
        meshes.DrawSeenThrough(placed);
    }
    store.Bind(kColorUnit, particleSheet);

    DrawList signs;
    for (Canvas* canvas : Roster<Canvas>::All()) {
        if (canvas->inWorld && view.Shows(canvas->GetObject().Layer())) {
            // As the sign is seen face on, from as far as it is now.
            const Mat4 toWorld = CanvasToWorld(*canvas, view);
            const float pixelsPerUnit =
                Length(Vec3(toWorld[1])) * view.PixelsPerMetre(Distance(canvas->Position(), view.eye));
            painter.Paint(UiTree::OfWorldCanvas(*canvas), {toWorld, pixelsPerUnit}, signs);
        }
    }
    flat.Draw(signs, view.viewProjection, FlatPass::Depth::Tested);
    glViewport(0, 0, size.x, size.y);
}

void WorldPass::DrawLayers(const View& view, std::vector<DrawItem> items, const Lighting* sky) {
    // Both kinds of sign are laid out first, so that the letters new to this frame reach the graphics card together,
    // before this frame has drawn any: letters added to the picture that an earlier draw of the frame still reads
    // would hold the frame up until that draw had been rasterised.
    const DrawList signs = PaintCanvases(view, false);
    const DrawList signsThroughWalls = PaintCanvases(view, true);
    meshes.DrawSolid(items);
    // In a room the walls hide all of it, and its pixels, rejected one by one, still cost in software: elsewhere it
    // is drawn only over the part of the picture that the walls leave open.
    const Bounds open = sky ? visible.Uncovered() : Bounds();
    if (!open.IsEmpty() && !visible.Hides(FarPicture(view))) {
        const glm::ivec2 least = glm::floor(Vec2(open.min) * view.pixels);
        const glm::ivec2 most = glm::ceil(Vec2(open.max) * view.pixels);
        glEnable(GL_SCISSOR_TEST);
        glScissor(least.x, least.y, most.x - least.x, most.y - least.y);
        skyPass.Draw(view, *sky);
        glDisable(GL_SCISSOR_TEST);
    }
    DrawOutlines(view);
    flat.Draw(signs, view.viewProjection, items.empty() ? FlatPass::Depth::Tested : FlatPass::Depth::Written);
    meshes.DrawSeenThrough(items);

    DrawList effects;
    AddEffects(view, particleSheet, effects);
    flat.Draw(effects, view.viewProjection, FlatPass::Depth::Tested);
    flat.Draw(signsThroughWalls, view.viewProjection, FlatPass::Depth::Ignored);
}

void WorldPass::DrawOutlines(const View& view) {
    for (const Outline* outline : Roster<Outline>::All()) {
        if (Distance(outline->Position(), view.eye) > kFarthestOutline) {
            continue;
        }
        std::vector<const MeshRenderer*> renderers = ShownRenderers(outline->GetObject());
        std::erase_if(renderers, [&](const MeshRenderer* renderer) {
            const Bounds bounds = renderer->WorldBounds();
            return MaterialOf(*renderer).decal || !view.Shows(renderer->GetObject().Layer()) ||
                   !view.frustum.Touches(bounds) || visible.Hides(bounds);
        });
        if (!renderers.empty()) {
            meshes.DrawOutline(renderers, outline->color, outline->width * view.pixels.y / kReferenceLines);
        }
    }
}

DrawList WorldPass::PaintCanvases(const View& view, bool seenThroughWalls) {
    struct Shown {
        Canvas* canvas;
        float distance;
        UiPainter::Sheet sheet;
    };
    std::vector<Shown> shown;
    for (Canvas* canvas : Roster<Canvas>::All()) {
        const int layer = canvas->GetObject().Layer();
        if (!canvas->inWorld || canvas->seenThroughWalls != seenThroughWalls || !view.Shows(layer)) {
            continue;
        }
        const Vec3 way = canvas->Position() - view.eye;
        const float distance = Length(way);
        if (!view.IsInRange(distance, layer, canvas->cullDistance)) {
            continue;
        }
        const Mat4 toWorld = CanvasToWorld(*canvas, view);
        const Bounds bounds = Bounds::Around({}, Vec3(canvas->worldSize, 0)).Transformed(toWorld);
        const float facing = Dot(Normalized(toWorld[2]), way) / distance;
        const float pixelsPerUnit = Length(Vec3(toWorld[1])) * view.PixelsPerMetre(distance);
        if (facing > 0 && pixelsPerUnit * Length(canvas->worldSize) >= kFewestCanvasPixels &&
            view.frustum.Touches(bounds) && (seenThroughWalls || !visible.Hides(bounds))) {
            // Seen at a slant it is narrower, and needs softer edges.
            shown.push_back({canvas, distance, {toWorld, pixelsPerUnit * Lerp(0.55f, 1.0f, facing)}});
        }
    }
    std::ranges::stable_sort(shown, std::greater(), &Shown::distance);
    DrawList list;
    for (const Shown& item : shown) {
        painter.Paint(UiTree::OfWorldCanvas(*item.canvas), item.sheet, list);
    }
    return list;
}
