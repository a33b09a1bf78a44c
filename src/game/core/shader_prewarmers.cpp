/*
 * Gathers the shader variants that the scene's mesh renderers can ask for, and passes each to
 * WarmUpShader when a component is created. Both components rely on the same scan, whose sets keep
 * a variant used by many renderers from being warmed more than once. One component scans at every
 * creation, the other only if it was given no list.
 */
#include "game/core/shader_prewarmers.h"

#include <set>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

struct SceneShaders {
    std::set<const Material*> materials;
    std::set<ShaderVariant> variants;
};

SceneShaders FindSceneShaders() {
    const Material plain;
    SceneShaders found;
    for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>(Search::All)) {
        const Material* material = renderer->material.get();
        found.materials.insert(material);
        for (const bool reachesFog : {false, true}) {
            // Each renderer asks for both fog states: three renderers with equal materials and no
            // joints add two variants, not six.
            found.variants.insert(
                MeshShaderVariant(material ? *material : plain, !renderer->joints.empty(), true, reachesFog));
        }
    }
    return found;
}

} // namespace

void ShaderAutoPrewarmer::OnCreate() {
    const SceneShaders found = FindSceneShaders();
    std::ranges::for_each(found.variants, WarmUpShader);
    if (!logProgress) {
        return;
    }
    Log::Info(
        fmt::format("Found {} materials. Unique shaders to warm: {}", found.materials.size(), found.variants.size()));
    for (const ShaderVariant& variant : found.variants) {
        Log::Info(fmt::format("Prewarming shader: {} {}", variant.name, variant.defines));
    }
    Log::Info("Automatic shader prewarming complete.");
}

void ShaderPrewarmer::OnCreate() {
    if (variants.empty()) {
        std::ranges::for_each(FindSceneShaders().variants, WarmUpShader);
    } else {
        std::ranges::for_each(variants, WarmUpShader);
    }
    if (logProgress) {
        Log::Info("Shader prewarming completed.");
    }
}
