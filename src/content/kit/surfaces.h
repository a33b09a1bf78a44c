#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "content/kit/palette.h"

struct Material;
struct Mesh;
class Texture;

namespace kit {

/// A generated, seamless pattern. Each is nearly white, and takes its colour from whatever wears it.
enum class Surface {
    Plain,
    Plaster,
    Planks,
    Parquet,
    Tiles,
    Checker,
    Marble,
    Carpet,
    Stripes,
    Dots,
    Diamonds,
    Waves,
    Bricks,
    Panels,
    Concrete,
    Paving,
    Asphalt,
    Sand,
    Water,
};

/// Reads a surface's name in lower case: "planks".
std::optional<Surface> FindSurface(std::string_view name);

/// What a wall or a floor looks like.
struct Finish {
    Surface surface = Surface::Plain;
    Color colour = palette::kWhite;
};

/// Every pattern repeats after this many metres; the kit's meshes have texture coordinates to match.
constexpr float kSurfaceSpan = 2.0f;

/// The pattern with the colour baked in, as a paint needs it.
std::shared_ptr<Texture> SurfaceTexture(const Finish& finish);

// Materials are shared within a scene, and made anew for the next: copy one before changing it for one object.
std::shared_ptr<Material> SurfaceMaterial(const Finish& finish);
std::shared_ptr<Material> GlassMaterial();
std::shared_ptr<Material> ShadowMaterial();
/// Adds a mesh's colours to whatever lies behind it.
std::shared_ptr<Material> LightMaterial();

/// A white box about the origin, textured by the metre.
std::shared_ptr<const Mesh> BoxMesh(Vec3 size);
/// A level square of sea about the origin, for a material from NewWaterMaterial.
std::shared_ptr<const Mesh> SeaMesh(float size);
/// Rippling water that is the caller's to recolour.
std::shared_ptr<Material> NewWaterMaterial(Color colour);

} // namespace kit
