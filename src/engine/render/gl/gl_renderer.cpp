#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/format.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/graphics_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"

namespace {

constexpr int kSmoothSamples = 4;
constexpr float kLeastRenderScale = 0.25f;

Graphics::Device DescribeDevice() {
    const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string lower = ToLower(name);
    return {name, Contains(lower, "llvmpipe") || Contains(lower, "softpipe") || Contains(lower, "swiftshader") ||
                      Contains(lower, "software")};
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

    void DrawFrame() override {
        const RenderTarget& picture = Compose(false);
        picture.CopyTo(0, picture.size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    Pixels Capture() override {
        const glm::ivec2 size = Compose(true).size;
        Pixels pixels{size.x, size.y, std::vector<uint8_t>(size_t(4) * size.x * size.y)};
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
        return pixels;
    }

private:
    /// Leaves the finished picture bound. A still has no later frames to catch up in.
    const RenderTarget& Compose(bool isStill) {
        store.BeginFrame();
        atlas.MakeRoom();
        const UiTree interface = UiTree::OfScreen(UiTree::Purpose::Look);
        const Ref<Camera> camera = UiPainter::HidesTheWorld(interface) ? nullptr : Camera::Main();
        std::vector<Camera*> watchers;
        std::ranges::copy_if(Roster<Camera>::All(), std::back_inserter(watchers),
                             [](const Camera* candidate) { return candidate->target != nullptr; });

        GraphicsState::Current().frame = {};
        if (camera || !watchers.empty()) {
            shadows.Update((camera ? *camera : *watchers.front()).Position(), Lighting::Current().sunDirection,
                           isStill);
        }
        if (isStill) {
            // Frames share the redrawing of the shadows between them, so a still does not count it.
            GraphicsState::Current().frame = {};
        }
        for (const Camera* watcher : watchers) {
            world.Draw(*watcher, store.TargetOf(watcher->target), shadows);
        }

        const RenderTarget& picture = Fitted(screen, glm::max(glm::ivec2(Screen::Size()), 1));
        if (camera) {
            DrawWorld(*camera, picture);
        }
        picture.Bind();
        if (!camera) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        DrawList list;
        painter.Paint(interface, {}, list);
        flat.Draw(list, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y), FlatPass::Depth::Ignored);
        return picture;
    }

    void DrawWorld(const Camera& camera, const RenderTarget& picture) {
        const Graphics::Settings& settings = Graphics::CurrentSettings();
        const float scale = std::clamp(settings.renderScale, kLeastRenderScale, 1.0f);
        const glm::ivec2 size = glm::max(glm::ivec2(Vec2(picture.size) * scale), 1);
        const RenderTarget& plain = size == picture.size ? picture : Fitted(scaled, size);
        if (settings.quality >= (Graphics::CurrentDevice().isSoftware ? 2 : 1)) {
            world.Draw(camera, Fitted(smooth, size, kSmoothSamples), shadows);
            smooth->CopyTo(plain.framebuffer, size);
        } else {
            smooth.reset();
            world.Draw(camera, plain, shadows);
        }
        if (&plain != &picture) {
            plain.CopyTo(picture.framebuffer, picture.size);
        }
    }

    GpuStore store;
    GlyphAtlas atlas;
    UiPainter painter{atlas};
    FlatPass flat{store, atlas};
    SunShadows shadows{store};
    WorldPass world{store, painter, flat};
    std::optional<RenderTarget> screen;
    std::optional<RenderTarget> scaled;
    std::optional<RenderTarget> smooth;
};

} // namespace

std::unique_ptr<Renderer> Renderer::OpenGl() {
    return std::make_unique<GlRenderer>();
}
