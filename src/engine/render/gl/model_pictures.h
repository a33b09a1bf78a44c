#pragma once

#include <map>
#include <string>

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/sprite_source.h"

/// Photographs models for the interface, each once.
class ModelPictures {
public:
    explicit ModelPictures(GpuStore& store) : store(store), meshes(store) {}

    /// Takes the picture if it is new, and leaves the framebuffer and the view as they were.
    GLuint TextureOf(const sprites::Model& model);

private:
    void Photograph(const sprites::Model& model, const GlTexture& picture);

    GpuStore& store;
    MeshPass meshes;
    std::map<std::string, GlTexture> pictures;
};
