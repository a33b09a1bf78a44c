#pragma once

#include <string>
#include <string_view>

struct Material;

/// A shader as it is compiled for one set of features.
struct ShaderVariant {
    /// A literal, such as "mesh" or "sky".
    std::string_view name;
    std::string defines;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The variant that draws a mesh. Only what reaches as far as the fog begins needs to work it out.
ShaderVariant MeshShaderVariant(const Material& material, bool jointed, bool hasShadows, bool reachesFog);

/// Has the variant compiled at the start of the next frame that is drawn, rather than when it is first needed.
void WarmUpShader(ShaderVariant variant);
