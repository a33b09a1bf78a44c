/*
 * Paints the kit's patterns as textures, and makes the materials and simple meshes that go with
 * them. A pattern maps a point of the unit square to a brightness of at most about 1, often by
 * combining Noise for grain with Laid for rows of pieces. kPatterns ties each pattern to its name
 * and its Surface; SurfaceTexture paints one in a finish's colour, and SurfaceMaterial puts it on
 * a tinted material. Results are kept through Memo or SceneMemo under a key of their inputs,
 * except for the water material, which is new at each call.
 */
#include "content/kit/surfaces.h"

#include <array>
#include <tuple>

#include "content/kit/memo.h"
#include "content/kit/shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace kit {
namespace {

constexpr int kTextureSize = 256;
constexpr float kWaterSpan = 22;

// A pattern gives the brightness at a point of the unit square, and joins up with itself on all sides.
using Pattern = float (*)(Vec2 at);

// Scrambles a lattice cell into a value from 0 to 1. A cell gives the same value every time, which
// lets neighbouring points and opposite edges agree. The arithmetic is unsigned so that overflow
// wraps round instead of being undefined.
float Hash(Vec2 cell) {
    uint32_t bits = uint32_t(int(cell.x)) * 374761393u + uint32_t(int(cell.y)) * 668265263u + 12345u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return float((bits ^ bits >> 16) & 0xffff) / 0xffff;
}

// From -1 to 1, with this many bumps across the square.
float Noise(Vec2 at, Vec2 bumps) {
    const Vec2 cell = glm::floor(at * bumps);
    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), at * bumps - cell);
    // Wrapping the corners makes the far edge reuse the heights of the near one: with 6 bumps, the
    // corner at x = 6 is hashed as 0. This joins up only if `bumps` is a whole number.
    const auto corner = [&](float x, float y) { return Hash(glm::mod(cell + Vec2(x, y), bumps)); };
    return 2 * glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y) - 1;
}

float Noise(Vec2 at, float bumps) {
    return Noise(at, Vec2(bumps));
}

// 1 where `distance` is within `reach`, falling softly to 0 over `blur`.
float Within(float distance, float reach, float blur) {
    return 1 - glm::smoothstep(reach, reach + blur, distance);
}

// Rows of equal pieces across the unit square. `count` must be whole for the pattern to join up,
// and count.y times `stagger` should be whole for the bond to carry on over the seam: 12 rows of
// bricks shifted by 0.5 come to 6.
struct Courses {
    Vec2 count;
    float stagger = 0;    // how far each row is shifted, in pieces
    float jointDepth = 0; // how much darker the joints are
    float variation = 0;  // how much the pieces differ
};

float Laid(Vec2 at, const Courses& courses) {
    Vec2 place = at * courses.count;
    place.x += std::floor(place.y) * courses.stagger;
    // Dividing by `count` brings the distance back from pieces to the unit square, so that joints
    // are equally wide on the long and the short sides of a piece: solid up to 0.002 from the edge
    // and gone by 0.006.
    const Vec2 toEdge = (0.5f - glm::abs(glm::fract(place) - 0.5f)) / courses.count;
    const float joint = Within(std::min(toEdge.x, toEdge.y), 0.002f, 0.004f);
    // Each piece is darkened by its own hash. The modulo gives a piece that is cut by the right
    // edge the same shade where it goes on at the left.
    return 1 - courses.variation * Hash(glm::mod(glm::floor(place), courses.count)) - courses.jointDepth * joint;
}

float Plain(Vec2) {
    return 1;
}

float Plaster(Vec2 at) {
    return 0.975f + 0.01f * Noise(at, 6) + 0.015f * Noise(at, 48);
}

float Planks(Vec2 at) {
    // With 4 bumps along and 96 across, the noise stretches into grain that runs the length of the
    // boards.
    return Laid(at, {{1, 8}, 0.375f, 0.22f, 0.1f}) - 0.03f + 0.03f * Noise(at, {4, 96});
}

float Parquet(Vec2 at) {
    const Vec2 square = glm::floor(at * 4.0f);
    // Every other square swaps x and y, so its strips run the other way. Four squares across is an
    // even number, which keeps the alternation going over the seam.
    const Vec2 turned = int(square.x + square.y) % 2 == 0 ? at : Vec2(at.y, at.x);
    return Laid(turned, {{4, 16}, 0, 0.18f, 0.14f}) - 0.02f + 0.02f * Noise(turned, {8, 96});
}

float Tiles(Vec2 at) {
    return Laid(at, {{3, 3}, 0, 0.16f, 0.035f});
}

float Checker(Vec2 at) {
    const Vec2 square = glm::floor(at * 4.0f);
    return int(square.x + square.y) % 2 == 0 ? 1 : 0.68f;
}

float Marble(Vec2 at) {
    // Noise passes through zero along winding lines. The absolute value is smallest there, so
    // Within picks those lines out as veins.
    const float vein = std::abs(Noise(at, 3) + 0.4f * Noise(at, 9) + 0.12f * Noise(at, 27));
    return Laid(at, {{2, 2}, 0, 0.12f, 0.03f}) - 0.05f * Within(vein, 0, 0.35f);
}

float Carpet(Vec2 at) {
    return 0.93f + 0.05f * Noise(at, 128) + 0.02f * Noise(at, 16);
}

float Stripes(Vec2 at) {
    return 1 - 0.13f * Within(std::abs(glm::fract(at.x * 6) - 0.5f), 0.23f, 0.03f);
}

float Dots(Vec2 at) {
    Vec2 place = at * 8.0f;
    place.x += std::floor(place.y) / 2;
    return 0.87f + 0.13f * Within(glm::length(glm::fract(place) - 0.5f), 0.17f, 0.04f);
}

float Diamonds(Vec2 at) {
    // Measured from the cell's middle, off.x + off.y is constant along a diamond. At 0.5 the
    // outline touches the middles of the cell's sides, where it meets its neighbours; below 0.1
    // lies the small filled diamond.
    const Vec2 off = glm::abs(glm::fract(at * Vec2(6, 4)) - 0.5f);
    return 0.86f +
           0.14f * (Within(std::abs(off.x + off.y - 0.5f), 0.025f, 0.025f) + Within(off.x + off.y, 0.1f, 0.03f));
}

float Waves(Vec2 at) {
    // Five whole sine waves fit across, so each row leaves the square at the height where it came
    // in.
    const float row = at.y * 8 + 0.2f * std::sin(2 * kPi * 5 * at.x);
    return 0.86f + 0.14f * Within(std::abs(glm::fract(row) - 0.5f), 0.13f, 0.05f);
}

float Bricks(Vec2 at) {
    return Laid(at, {{5, 12}, 0.5f, 0.22f, 0.13f}) - 0.02f + 0.02f * Noise(at, 64);
}

float Panels(Vec2 at) {
    return Laid(at, {{1, 1}, 0, 0.07f, 0});
}

float Concrete(Vec2 at) {
    return Laid(at, {{1, 1}, 0, 0.12f, 0}) - 0.04f + 0.02f * Noise(at, 5) + 0.02f * Noise(at, 80);
}

float Paving(Vec2 at) {
    return Laid(at, {{2, 4}, 0.5f, 0.15f, 0.07f}) - 0.015f + 0.015f * Noise(at, 64);
}

float Asphalt(Vec2 at) {
    return 0.93f + 0.05f * Noise(at, 110) + 0.012f * Noise(at, 7);
}

float Sand(Vec2 at) {
    const float ripple = std::sin(2 * kPi * (at.y * 7 + at.x + 0.6f * Noise(at, 3)));
    return 0.95f + 0.016f * ripple + 0.018f * Noise(at, 120) + 0.014f * Noise(at, 4);
}

float Water(Vec2 at) {
    const float crest = std::abs(Noise(at, {4, 7}) + 0.45f * Noise(at, {9, 16}));
    return 0.78f + 0.04f * Noise(at, 3) + 0.18f * Within(crest, 0.02f, 0.16f) * (0.55f + 0.45f * Noise(at, 6));
}

// In the order of Surface.
constexpr std::pair<std::string_view, Pattern> kPatterns[] = {
    {"plain", Plain},       {"plaster", Plaster}, {"planks", Planks}, {"parquet", Parquet}, {"tiles", Tiles},
    {"checker", Checker},   {"marble", Marble},   {"carpet", Carpet}, {"stripes", Stripes}, {"dots", Dots},
    {"diamonds", Diamonds}, {"waves", Waves},     {"bricks", Bricks}, {"panels", Panels},   {"concrete", Concrete},
    {"paving", Paving},     {"asphalt", Asphalt}, {"sand", Sand},     {"water", Water},
};
// This checks the number of entries but not their order. FindSurface and SurfaceTexture both rely
// on the order, so a new pattern must go at the same position in both lists.
static_assert(std::size(kPatterns) == size_t(Surface::Water) + 1);

auto KeyOf(const Finish& finish) {
    return std::tuple(finish.surface, finish.colour.r, finish.colour.g, finish.colour.b);
}

} // namespace

std::optional<Surface> FindSurface(std::string_view name) {
    const auto found = std::ranges::find(kPatterns, name, [](const auto& entry) { return entry.first; });
    return found == std::end(kPatterns) ? std::nullopt : std::optional(Surface(found - kPatterns));
}

std::shared_ptr<Texture> SurfaceTexture(const Finish& finish) {
    return Memo(KeyOf(finish), [&] {
        const Pattern pattern = kPatterns[size_t(finish.surface)].second;
        const int size = finish.surface == Surface::Plain ? 1 : kTextureSize;
        return Texture::Painted(size, size, [pattern, colour = finish.colour](Vec2 at) {
            // The patterns peak at about 1, and the cap stops rounding from pushing the factor
            // above it.
            return colour.Shaded(std::min(pattern(at), 1.0f));
        });
    });
}

std::shared_ptr<Material> SurfaceMaterial(const Finish& finish) {
    return SceneMemo(KeyOf(finish), [&] {
        const bool isPatterned = finish.surface != Surface::Plain;
        // The texture is requested with a default colour whatever the finish, and the material
        // carries the tint. Finishes that differ only in colour therefore share one texture.
        return std::make_shared<Material>(
            Material{.color = finish.colour, .texture = isPatterned ? SurfaceTexture({finish.surface, {}}) : nullptr});
    });
}

std::shared_ptr<Material> GlassMaterial() {
    return SceneMemo(0, [] {
        return std::make_shared<Material>(
            Material{.color = Color{}.WithAlpha(0.3f), .blend = Material::Blend::Transparent});
    });
}

std::shared_ptr<Material> ShadowMaterial() {
    return SceneMemo(
        0, [] { return std::make_shared<Material>(Material{.blend = Material::Blend::Transparent, .decal = true}); });
}

std::shared_ptr<Material> LightMaterial() {
    return SceneMemo(0, [] {
        return std::make_shared<Material>(Material{.blend = Material::Blend::Additive, .unlit = true, .decal = true});
    });
}

std::shared_ptr<const Mesh> BoxMesh(Vec3 size) {
    return Memo(std::tuple(size.x, size.y, size.z), [&] {
        auto mesh = std::make_shared<Mesh>();
        AddToMesh(*mesh, BoxShape(size), {});
        return mesh;
    });
}

std::shared_ptr<const Mesh> SeaMesh(float size) {
    return Memo(size, [&] {
        const float half = size / 2;
        Shape square;
        square.AddFace({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}}, kUp);
        auto mesh = std::make_shared<Mesh>();
        AddToMesh(*mesh, square, {});
        // A whole number of repeats, so that squares laid side by side join up.
        const float repeats = std::max(1.0f, std::round(size / kWaterSpan));
        for (Vertex& vertex : mesh->vertices) {
            // Replaces the coordinates by the metre that AddToMesh gave. A square of 100 m has 100
            // / 22 = 4.5, so 5 repeats of 20 m, with coordinates from -2.5 to 2.5; opposite edges
            // differ by a whole number and so match.
            vertex.uv = Vec2(vertex.position.x, vertex.position.z) / size * repeats;
        }
        return mesh;
    });
}

std::shared_ptr<Material> NewWaterMaterial(Color colour) {
    // Made afresh and not memoised, so that recolouring one sea leaves the others alone. The
    // texture is still shared.
    return std::make_shared<Material>(Material{.color = colour,
                                               .texture = SurfaceTexture({Surface::Water, {}}),
                                               .scroll = {0.012f, 0.02f},
                                               .emission = {0.01f, 0.05f, 0.1f}});
}

} // namespace kit
