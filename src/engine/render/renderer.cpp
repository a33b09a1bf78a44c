/*
 * Gives a renderer that draws nothing, and answers the graphics calls from one shared state that
 * also holds requests to prepare things.
 */
#include "engine/render/renderer.h"

#include "engine/render/graphics_state.h"
#include "engine/render/material.h"

namespace {

class BlankRenderer : public Renderer {
public:
    // The frame before must still be shown, as DrawFrame promises to make that call once.
    void DrawFrame(const std::function<void()>& showLast) override { showLast(); }
    Pixels Capture() override { return {}; }
};

} // namespace

std::unique_ptr<Renderer> Renderer::Blank() {
    return std::make_unique<BlankRenderer>();
}

GraphicsState& GraphicsState::Current() {
    // Made at the first call and shared by every later one.
    static GraphicsState state;
    return state;
}

Graphics::Settings& Graphics::CurrentSettings() {
    return GraphicsState::Current().settings;
}

const Graphics::Device& Graphics::CurrentDevice() {
    return GraphicsState::Current().device;
}

Graphics::FrameStats Graphics::LastFrame() {
    return GraphicsState::Current().frame;
}

void Graphics::PrepareWorld() {
    GraphicsState::Current().worldToPrepare = true;
}

void Graphics::PrepareLook(const Material& look) {
    for (const bool reachesFog : {false, true}) {
        WarmUpShader(MeshShaderVariant(look, false, true, reachesFog));
    }
    std::set<std::weak_ptr<Texture>, std::owner_less<>>& textures = GraphicsState::Current().texturesToPrepare;
    // The set holds textures weakly, so it keeps none alive; expired ones are cleared out here so
    // that they do not pile up. Ordering by owner stays valid even once a texture has expired.
    std::erase_if(textures, [](const std::weak_ptr<Texture>& texture) { return texture.expired(); });
    for (const std::shared_ptr<Texture>& texture :
         {look.texture, look.emissionTexture, look.overlayMask, look.overlay ? look.overlay->texture : nullptr}) {
        if (texture) {
            textures.insert(texture);
        }
    }
}
