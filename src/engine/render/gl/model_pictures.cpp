/*
 * Draws a model into a texture the first time its key is asked for, and hands out the kept one
 * from then on. TextureOf saves the state that the work disturbs and puts it back. In between,
 * Photograph spawns the model, draws it at double size through a mesh pass of its own, with the
 * view from Framing and the light from StudioLight, and shrinks the result into the picture.
 */
#include "engine/render/gl/model_pictures.h"

#include "engine/data/log.h"

namespace {

constexpr float kFieldOfView = 24;
constexpr float kMargin = 1.04f;
/// Drawn this many times as large and then shrunk, for smooth edges.
constexpr int kOversize = 2;

View Framing(const Bounds& subject, const Sprite::Shot& shot) {
    const Vec2 pixels = Vec2(shot.width, shot.height) * float(kOversize);
    const Quat rotation = LookRotation(-shot.direction);
    const Vec2 halfView = pixels / pixels.y * std::tan(kFieldOfView * kDegToRad / 2) / kMargin;
    float distance = 0.05f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 seen = Inverse(rotation) * ((side - 0.5f) * subject.Size());
        // A corner fits if its sideways offset is within the half view times its depth. One 0.5
        // aside and 0.5 nearer than the middle, with a half view of 0.2, needs 0.5 / 0.2 + 0.5 =
        // 3.
        distance = std::max({distance, std::abs(seen.x) / halfView.x - seen.z, std::abs(seen.y) / halfView.y - seen.z});
    }
    return {{subject.Center() - rotation * kForward * distance, rotation},
            kFieldOfView,
            distance / 4,
            distance * 8,
            pixels};
}

/// An even, white light from over the photographer's shoulder.
Lighting StudioLight(const View& view) {
    return {.sunDirection = view.rotation * Vec3(-0.45f, 0.6f, -0.65f),
            .sunColor = {0.36f, 0.35f, 0.32f},
            .skyAmbient = {0.78f, 0.78f, 0.8f},
            .groundAmbient = {0.6f, 0.59f, 0.6f},
            .fogStart = 1e5f,
            .fogEnd = 2e5f,
            .glow = 1};
}

} // namespace

GLuint ModelPictures::TextureOf(const sprites::Model& model) {
    // The entry exists before the picture is taken, so a failed one is not tried again.
    const auto [entry, isNew] = pictures.try_emplace(model.key);
    if (isNew) {
        GLint framebuffer = 0;
        GLint frameUniforms = 0;
        GLint viewport[4] = {};
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        // The pictures' mesh pass binds its own block here; left in place, it would give later
        // draws the studio's view and light.
        glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, kFrameBlock, &frameUniforms);
        glGetIntegerv(GL_VIEWPORT, viewport);
        Guarded("the picture of " + model.key, [&] { Photograph(model, entry->second); });
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, frameUniforms);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    return entry->second;
}

void ModelPictures::Photograph(const sprites::Model& model, const GlTexture& picture) {
    Object& subject = Prefab{"Picture", model.build}.SpawnInactive();
    // Asked for at once, so that no way out leaves the subject behind; the code below relies on it
    // living a little longer.
    subject.Destroy();
    std::vector<DrawItem> items;
    Bounds whole;
    for (const MeshRenderer* renderer : ShownRenderers(subject)) {
        if (!MaterialOf(*renderer).decal) {
            items.push_back(WholeItem(*renderer, *store.MeshOf(renderer->mesh), 0));
            whole.Include(renderer->WorldBounds());
        }
    }

    const glm::ivec2 size(model.shot.width, model.shot.height);
    const RenderTarget large(size * kOversize);
    large.Bind();
    // Clearing obeys the depth mask, which blended draws leave off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!whole.IsEmpty()) {
        const View view = Framing(model.shot.frame.IsEmpty() ? whole : model.shot.frame, model.shot);
        meshes.Begin(view, StudioLight(view), nullptr);
        meshes.DrawSolid(items);
        meshes.DrawSeenThrough(items);
    }

    BindTexture(kColorUnit, picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetFiltering(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    const GlFramebuffer small;
    glBindFramebuffer(GL_FRAMEBUFFER, small);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    large.CopyTo(small, size);
    // The smaller levels are made from the finished copy, and the filter chosen above needs them.
    glGenerateMipmap(GL_TEXTURE_2D);
}
