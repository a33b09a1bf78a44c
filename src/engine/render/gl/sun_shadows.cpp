/*
 * Keeps two depth maps of the scene as the sun sees it: one is shown while the other is redrawn
 * over several frames. Update checks now and then whether the eye, the sun or the casters have
 * changed. FindCasters lists what to draw and sums it up in a fingerprint, BeginRedrawing clears
 * the hidden map, and Redraw works the list off within a budget and swaps the maps when it is
 * empty. Casters and instances go by the same index, so they must be filled together.
 */
#include "engine/render/gl/sun_shadows.h"

#include "engine/render/gl/visible_set.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kTexels = 2048;
/// The outermost texels stay clear, so that whatever lies beyond the picture is lit.
constexpr int kBorder = 2;
/// Metres from the middle of the sun's view to its sides, and to its top and bottom.
constexpr float kReach = 72;
constexpr float kDepth = 100;
// Limits the shadows' length to about 5 metres for each metre of height when the sun is low.
constexpr float kLowestSun = 0.2f;
// Well below kReach, so the map still extends 72 - 22 = 50 metres beyond the eye just before it
// moves.
constexpr float kRecenterDistance = 22;
constexpr float kSunStepDegrees = 0.6f;
constexpr int kFramesBetweenChecks = 40;
constexpr size_t kIndicesPerFrame = 3 * 5000;
/// Smaller things have a soft shadow of their own, and what lies flat on the ground shades nothing.
constexpr float kSmallestCaster = 1.2f;
constexpr float kLowestTop = 0.15f;

/// Slides every point along the sun's rays onto the level of `center`, with its height as depth. The shadows of roofs
/// and rails that run along the world's axes then follow the rows of texels, and stay straight.
Mat4 SunView(Vec3 center, Vec3 sunDirection) {
    const Vec2 slant = Vec2(sunDirection.x, sunDirection.z) / std::max(sunDirection.y, kLowestSun);
    // Moving by whole texels keeps the shadows' edges where they were.
    constexpr float kTexel = 2 * kReach / (kTexels - 2 * kBorder);
    // Taking off the slant at the center's height puts the center itself in the middle of the map,
    // to within half a texel of about 7 centimetres.
    const Vec2 middle = glm::round((Vec2(center.x, center.z) - slant * center.y) / kTexel) * kTexel;
    return glm::transpose(Mat4(Vec4(1, -slant.x, 0, -middle.x) / kReach, Vec4(0, -slant.y, 1, -middle.y) / kReach,
                               Vec4(0, -1, 0, center.y) / kDepth, Vec4(0, 0, 0, 1)));
}

// A map stays in use for many frames, so whatever moves or bends would leave its shadow behind.
bool CastsShadow(const MeshRenderer& renderer) {
    return renderer.mesh && renderer.joints.empty() && (renderer.isStatic || !renderer.HasMoved()) &&
           MaterialOf(renderer).blend == Material::Blend::Opaque && !MaterialOf(renderer).decal;
}

} // namespace

SunShadows::SunShadows(GpuStore& store) : store(store) {
    for (Map& map : maps) {
        BindTexture(kShadowUnit, map.depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kTexels, kTexels);
        SetFiltering(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth, 0);
    }
}

Mat4 SunShadows::WorldToMap() const {
    // Leaves out the same border as the viewport in Redraw: the view's edge at 1 lands on 0.5 +
    // 0.499, which is texel 2046 of 2048.
    constexpr float kHalfSpan = 0.5f - float(kBorder) / kTexels;
    return Compose(Vec3(0.5f), {}, {kHalfSpan, kHalfSpan, 0.5f}) * maps[shown].viewProjection;
}

void SunShadows::Update(Vec3 eye, Vec3 sunDirection, bool atOnce) {
    const bool isNewScene = scene.Get() != &Scene::Root();
    atOnce = atOnce || isNewScene;
    // While a redraw is under way there is no regular check, because FindCasters would replace the
    // list being drawn.
    if (atOnce || (!isRedrawing && ++framesSinceCheck >= kFramesBetweenChecks)) {
        framesSinceCheck = 0;
        const bool hasShifted =
            isNewScene || Distance(eye, center) > kRecenterDistance || Angle(sunDirection, sun) > kSunStepDegrees;
        if (hasShifted) {
            scene = Scene::Root();
            center = eye;
            sun = Normalized(sunDirection);
        }
        const size_t found = FindCasters(SunView(center, sun));
        // The exchange stands first so that the new fingerprint is always stored. A redraw cut
        // short by `atOnce` has to start over, as its list has just been refilled.
        if (std::exchange(fingerprint, found) != found || hasShifted || isRedrawing) {
            BeginRedrawing();
        }
    }
    if (isRedrawing) {
        Redraw(atOnce ? SIZE_MAX : kIndicesPerFrame);
    }
}

size_t SunShadows::FindCasters(const Mat4& viewProjection) {
    const Frustum frustum(viewProjection);
    const auto shades = [&](const Bounds& bounds) { return bounds.max.y > kLowestTop && frustum.Touches(bounds); };
    casters.clear();
    instances.clear();
    size_t sum = 0;
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        const Bounds bounds = CastsShadow(*renderer) ? renderer->WorldBounds() : Bounds();
        if (bounds.IsEmpty() || Length(bounds.Size()) < kSmallestCaster || !shades(bounds)) {
            continue;
        }
        const size_t before = casters.size();
        if (const std::shared_ptr<const GpuScenery> scenery = store.SceneryOf(*renderer, bounds)) {
            std::vector<IndexRange> ranges;
            for (const Scenery::Piece& piece : scenery->pieces) {
                if (!piece.isIndoors && shades(piece.bounds)) {
                    AddRange(ranges, piece.range);
                }
            }
            for (const IndexRange& range : ranges) {
                // The pointer leads to the mesh but shares ownership of the whole scenery, which
                // keeps it alive until the redraw is done.
                casters.push_back({{scenery, &scenery->mesh}, range});
                instances.emplace_back(Mat4(1), Color(), 0);
            }
        } else if (!store.CurrentIndoors().Contains(bounds.Center())) {
            const std::shared_ptr<const GpuMesh>& mesh = store.MeshOf(renderer->mesh);
            casters.push_back({mesh, {0, mesh->indexCount}});
            instances.emplace_back(renderer->GetObject().WorldMatrix(), Color(), 0);
        }
        // Adding makes the order of the renderers irrelevant, and one that added no caster doesn't
        // count.
        sum += casters.size() > before ? reinterpret_cast<size_t>(renderer) ^ renderer->mesh->indices.size() : 0;
    }
    return sum;
}

void SunShadows::BeginRedrawing() {
    isRedrawing = true;
    Map& hidden = maps[1 - shown];
    hidden.viewProjection = SunView(center, sun);
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STATIC_DRAW);
    glBindFramebuffer(GL_FRAMEBUFFER, hidden.framebuffer);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SunShadows::Redraw(size_t indexBudget) {
    constexpr size_t kIndicesADrawCosts = 3 * 150;
    const Map& hidden = maps[1 - shown];
    glBindFramebuffer(GL_FRAMEBUFFER, hidden.framebuffer);
    // Drawing stays inside the border, whose texels keep the cleared depth.
    glViewport(kBorder, kBorder, kTexels - 2 * kBorder, kTexels - 2 * kBorder);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    store.Use("shadow").Set("toSun", hidden.viewProjection);
    while (!casters.empty() && indexBudget > kIndicesADrawCosts) {
        Caster& caster = casters.back();
        // A caster may be spread over frames: 40000 indices at 15000 a frame go as 15000, 15000
        // and 10000. Budget and cost are multiples of three, so that a cut falls between
        // triangles.
        const auto count = uint32_t(std::min<size_t>(caster.range.count, indexBudget));
        // Casters are taken from the back, so the last one's index still matches its instance in
        // the buffer.
        caster.mesh->Bind(instanceBuffer, casters.size() - 1);
        DrawTriangles(caster.range.first, count);
        // The smaller of the two keeps the unsigned budget from wrapping below zero.
        indexBudget -= std::min(indexBudget, count + kIndicesADrawCosts);
        caster.range = {caster.range.first + count, caster.range.count - count};
        if (caster.range.count == 0) {
            casters.pop_back();
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Until the last caster is drawn, the old map stays shown with its own matrix. With no casters
    // at all, the cleared map is shown at once.
    if (casters.empty()) {
        isRedrawing = false;
        shown = 1 - shown;
    }
}
