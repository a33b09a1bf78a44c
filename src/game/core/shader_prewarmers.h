#pragma once

#include <vector>

#include "engine/render/shader_variants.h"
#include "engine/scene/component.h"

/// Has the shaders of all its scene's meshes, hidden ones too, compiled while the loading panel is still up.
class ShaderAutoPrewarmer : public Component {
public:
    bool logProgress = true;

    void OnCreate() override;
};

/// Does the same for a list of variants, or for all of the scene's when the list is empty.
class ShaderPrewarmer : public Component {
public:
    std::vector<ShaderVariant> variants;
    bool logProgress = true;

    void OnCreate() override;
};
