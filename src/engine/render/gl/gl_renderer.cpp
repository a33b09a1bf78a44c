#include "engine/data/format.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/graphics_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"

namespace {

constexpr GLuint kWindow = 0;
constexpr int kSamples = 4;
constexpr float kLeastRenderScale = 0.25f;

Graphics::Device DescribeDevice() {
    const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string lower = ToLower(name);
    return {name, Contains(lower, "llvmpipe") || Contains(lower, "softpipe") || Contains(lower, "swiftshader") ||
                      Contains(lower, "software")};
}

glm::ivec2 ScreenPixels() {
    return glm::max(glm::ivec2(Screen::Size()), 1);
}

/// Multisampling makes software three times as slow, so there it is kept for the highest quality.
bool IsMultisampled() {
    return Graphics::CurrentSettings().quality >= (Graphics::CurrentDevice().isSoftware ? 2 : 1);
}

/// Blurring along edges reads six texels for every pixel of the window: the single dearest step of a frame in
/// software, so the lowest quality goes without it.
bool IsSmoothed() {
    return !IsMultisampled() && Graphics::CurrentSettings().quality >= 1;
}

/// The target in a slot, made anew when it has another size.
const RenderTarget& Fitted(std::optional<RenderTarget>& slot, glm::ivec2 size, int samples = 0) {
    return slot && slot->size == size && slot->samples == samples ? *slot : slot.emplace(size, samples);
}

class GlRenderer : public Renderer {
public:
    GlRenderer() {
        GraphicsState::Current().device = DescribeDevice();
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    ~GlRenderer() override { GraphicsState::Current().device = {}; }

    void DrawFrame(const std::function<void()>& showLast) override {
        bool shown = false;
        Draw(kWindow, false, [&] {
            if (!std::exchange(shown, true)) {
                showLast();
            }
        });
        // The rasterisers start on it now rather than when it is shown, after the next frame's updates.
        glFlush();
    }

    bool WouldRepeatLastFrame() override {
        const GraphicsState& state = GraphicsState::Current();
        if (!lastShown || state.worldToPrepare || !state.shadersToWarm.empty() || !state.texturesToPrepare.empty() ||
            lastShown->size != ScreenPixels()) {
            return false;
        }
        const UiTree interface = UiTree::OfScreen(UiTree::Purpose::Look);
        if ((Camera::Main() && !UiPainter::HidesTheWorld(interface)) ||
            std::ranges::any_of(Roster<Camera>::All(), [](const Camera* camera) {
                return camera->target && (!camera->onRequest || camera->redraw);
            })) {
            return false;
        }
        DrawList list;
        painter.Paint(interface, {}, list);
        return ShownPicture(list) == *lastShown;
    }

    Pixels Capture() override {
        const RenderTarget& picture = Fitted(still, ScreenPixels());
        Draw(picture.framebuffer, true, [] {});
        Pixels pixels{picture.size.x, picture.size.y,
                      std::vector<uint8_t>(size_t(4) * picture.size.x * picture.size.y)};
        glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
        return pixels;
    }

private:
    /// A still has no later frames to catch up in. `beforeTarget` is called before anything is drawn into the
    /// framebuffer.
    void Draw(GLuint framebuffer, bool isStill, const std::function<void()>& beforeTarget) {
        GraphicsState::Current().frame = {};
        store.BeginFrame();
        for (const ShaderVariant& variant : std::exchange(GraphicsState::Current().shadersToWarm, {})) {
            store.Use(variant.name, variant.defines);
        }
        for (const std::weak_ptr<Texture>& texture : std::exchange(GraphicsState::Current().texturesToPrepare, {})) {
            if (const std::shared_ptr<Texture> kept = texture.lock()) {
                store.Bind(kColorUnit, kept);
            }
        }
        atlas.MakeRoom();
        const UiTree interface = UiTree::OfScreen(UiTree::Purpose::Look);
        const Ref<Camera> main = Camera::Main();
        const bool hidden = UiPainter::HidesTheWorld(interface);
        const Ref<Camera> camera = hidden ? nullptr : main;
        DrawList list;
        painter.Paint(interface, {}, list);
        // Drawn unseen, it counts for nothing.
        if (std::exchange(GraphicsState::Current().worldToPrepare, false) && hidden && main) {
            beforeTarget();
            world.Prepare(*main, framebuffer, ScreenPixels(), shadows);
            DrawCameras(main, framebuffer, isStill, beforeTarget);
            GraphicsState::Current().frame = {};
        } else {
            DrawCameras(camera, framebuffer, isStill, beforeTarget);
        }

        beforeTarget();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, ScreenPixels().x, ScreenPixels().y);
        if (camera) {
            ShowWorld(framebuffer);
        } else {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        flat.DrawOverWindow(list, Screen::Size());
        lastShown.reset();
        if (!isStill && !camera) {
            lastShown = ShownPicture(list);
        }
    }

    /// What an interface that hides the world shows: its triangles, and the textures they read as they stand.
    struct Picture {
        glm::ivec2 size;
        std::vector<uint8_t> vertices;
        std::vector<uint32_t> indices;
        std::vector<std::pair<DrawList::Batch, uint64_t>> batches;

        bool operator==(const Picture& other) const {
            return size == other.size && vertices == other.vertices && indices == other.indices &&
                   std::ranges::equal(batches, other.batches, [](const auto& a, const auto& b) {
                       return a.first.source == b.first.source && a.first.indexCount == b.first.indexCount &&
                              a.second == b.second;
                   });
        }
    };

    static Picture ShownPicture(const DrawList& list) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(list.vertices.data());
        Picture picture{
            ScreenPixels(), {bytes, bytes + list.vertices.size() * sizeof(DrawList::Vertex)}, list.indices, {}};
        for (const DrawList::Batch& batch : list.batches) {
            picture.batches.emplace_back(batch, batch.source.texture ? batch.source.texture->ChangeCount() : 0);
        }
        return picture;
    }

    /// Those that have targets, and then the main one, if any, for the framebuffer.
    void DrawCameras(Ref<Camera> main, GLuint framebuffer, bool isStill, const std::function<void()>& beforeTarget) {
        std::vector<Camera*> watchers = Roster<Camera>::All();
        std::erase_if(watchers,
                      [](const Camera* camera) { return !camera->target || (camera->onRequest && !camera->redraw); });
        if (!main && watchers.empty()) {
            return;
        }
        shadows.Update((main ? *main : *watchers.front()).Position(), Lighting::Current().sunDirection, isStill);
        if (isStill) {
            // Frames share the redrawing of the shadows between them, so a still does not count it.
            GraphicsState::Current().frame = {};
        }
        for (Camera* watcher : watchers) {
            world.Draw(*watcher, store.TargetOf(watcher->target), shadows);
            watcher->redraw = false;
        }
        if (main) {
            DrawWorld(*main, framebuffer, beforeTarget);
        }
    }

    void DrawWorld(const Camera& camera, GLuint framebuffer, const std::function<void()>& beforeTarget) {
        const float scale = std::clamp(Graphics::CurrentSettings().renderScale, kLeastRenderScale, 1.0f);
        const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size() * scale), 1);
        if (!IsMultisampled() && !IsSmoothed() && size == ScreenPixels()) {
            // A picture of its own would only be copied over the frame unchanged: a pass over every pixel, which
            // software pays for in full. What the world leaves uncovered shows its fog, as it would in the picture.
            worldPicture.reset();
            world.Draw(camera, framebuffer, size, shadows, beforeTarget, true);
            return;
        }
        const RenderTarget& picture = Fitted(worldPicture, size);
        if (IsMultisampled()) {
            world.Draw(camera, Fitted(multisampled, picture.size, kSamples), shadows);
            multisampled->CopyTo(picture.framebuffer, picture.size);
        } else {
            multisampled.reset();
            world.Draw(camera, picture, shadows);
        }
    }

    void ShowWorld(GLuint framebuffer) {
        if (!worldPicture) {
            return;
        }
        if (!IsSmoothed()) {
            worldPicture->CopyTo(framebuffer, ScreenPixels());
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            return;
        }
        Program& program = store.Use("present", "SMOOTHED");
        program.Set("texel", Vec4(1.0f / Vec2(worldPicture->size), worldPicture->size));
        BindTexture(kColorUnit, worldPicture->color);
        glDisable(GL_DEPTH_TEST);
        triangle.Draw();
    }

    GpuStore store;
    GlyphAtlas atlas;
    UiPainter painter{atlas};
    FlatPass flat{store, atlas};
    SunShadows shadows{store};
    WorldPass world{store, painter, flat};
    CoveringTriangle triangle;
    std::optional<RenderTarget> multisampled;
    std::optional<RenderTarget> worldPicture;
    std::optional<RenderTarget> still;
    /// The last frame in the window, while it showed only the interface.
    std::optional<Picture> lastShown;
};

} // namespace

std::unique_ptr<Renderer> Renderer::OpenGl() {
    return std::make_unique<GlRenderer>();
}
