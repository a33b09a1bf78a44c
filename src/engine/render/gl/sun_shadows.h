#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/gl/gpu_store.h"

/// The shadows that buildings and other still things cast in the sun, around the eye.
///
/// Drawing them takes as long as a frame or two, so the picture of the sun's view is kept, and redrawn only when the
/// sun, the eye or the things have changed: a little in each frame, into a second picture that then takes its place.
class SunShadows {
public:
    explicit SunShadows(GpuStore& store);

    /// With `atOnce`, the shadows are up to date when this returns. It changes the bound framebuffer.
    void Update(Vec3 eye, Vec3 sunDirection, bool atOnce);

    GLuint DepthTexture() const { return maps[shown].depth; }
    /// From the world to that texture's coordinates and depth.
    Mat4 WorldToMap() const;

private:
    struct Map {
        GlTexture depth;
        GlFramebuffer framebuffer;
        Mat4 viewProjection{1};
    };
    struct Caster {
        std::shared_ptr<const GpuMesh> mesh;
        IndexRange range;
    };

    /// Lists what casts shadows in the sun's view, and returns a number that changes when that does.
    size_t FindCasters(const Mat4& viewProjection);
    void BeginRedrawing();
    void Redraw(size_t indexBudget);

    GpuStore& store;
    std::array<Map, 2> maps;
    int shown = 0;

    // What the latest picture was begun for.
    Ref<Object> scene;
    Vec3 center;
    Vec3 sun = kUp;
    size_t fingerprint = 0;
    int framesSinceCheck = 0;

    /// Still to be drawn, each with its instance.
    std::vector<Caster> casters;
    std::vector<Instance> instances;
    GlBuffer instanceBuffer;
    bool isRedrawing = false;
};
