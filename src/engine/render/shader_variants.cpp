/*
 * Builds the list of defines that picks one compiled form of the mesh shader, and hands variants
 * to the graphics state to be warmed up.
 */
#include "engine/render/shader_variants.h"

#include "engine/render/graphics_state.h"
#include "engine/render/material.h"

ShaderVariant MeshShaderVariant(const Material& material, bool jointed, bool hasShadows, bool reachesFog) {
    const bool blended = material.blend != Material::Blend::Opaque;
    const bool overlays = material.overlay && material.overlayMask;
    const bool spreads = !overlays && material.spread && material.spreadRadius > 0;
    // The first match wins: a material with both a complete overlay and a spread gets only
    // TEXTURED OVERLAY.
    std::string features = overlays           ? "TEXTURED OVERLAY"
                           : spreads          ? "TEXTURED SPREAD"
                           : material.texture ? "TEXTURED"
                                              : "";
    features += material.emissionTexture ? " EMISSIVE" : "";
    features += material.fog && reachesFog ? " FOGGED" : "";
    // An unlit surface, such as a playing screen, takes no light from the sun, so no shadow either.
    features += blended ? " BLENDED" : hasShadows && !material.unlit ? " SHADOWED" : "";
    // Each later feature brings its own leading space, so an opaque, lit, jointed mesh with
    // shadows and nothing else gives " SHADOWED JOINTED".
    return {"mesh", features + (jointed ? " JOINTED" : "")};
}

void WarmUpShader(ShaderVariant variant) {
    GraphicsState::Current().shadersToWarm.insert(std::move(variant));
}
