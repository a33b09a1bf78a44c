#include "engine/render/gl/sky_pass.h"

#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace {

constexpr int kCloudTexels = 256;
/// Lengths of the cloud texture a second.
constexpr Vec2 kWind{0.0011f, 0.0004f};

/// Round puffs scattered one to a cell, repeating after `cells`: 1 in a puff's middle, about 0 between them.
float Puffs(Vec2 at, int cells) {
    const Vec2 point = at * float(cells);
    float nearest = 1;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
        const glm::ivec2 wrapped = (cell + cells) % cells;
        RandomStream scatter(uint64_t(cells) << 32 | wrapped.y << 16 | wrapped.x);
        const Vec2 way = Vec2(cell) + Vec2{scatter.Fraction(), scatter.Fraction()} - point;
        nearest = std::min(nearest, glm::dot(way, way) * scatter.Range(1.0f, 2.2f));
    }
    return 1 - nearest;
}

/// Red is the thickness of the clouds; green is the same without the small puffs, which shades their middles.
Color CloudsAt(Vec2 at) {
    const float body = 0.62f * Puffs(at, 5) + 0.24f * Puffs(at, 13);
    return {body + 0.14f * Puffs(at, 31), body, 0};
}

} // namespace

SkyPass::SkyPass(GpuStore& store) : store(store), clouds(Texture::Painted(kCloudTexels, kCloudTexels, CloudsAt)) {
    glBindVertexArray(array);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::array<uint32_t, 3>{0, 1, 2}, GL_STATIC_DRAW);
}

void SkyPass::Draw(const View& view, const Lighting& lighting) {
    Program& program = store.Use("sky", lighting.stars > 0 ? "STARS" : "");
    program.Set("toWorld", Compose({}, view.rotation, Vec3(view.halfView, 1)));
    program.Set("zenith", ToVec4(lighting.zenith));
    program.Set("horizon", ToVec4(lighting.horizon));
    program.Set("cloudColor", ToVec4(lighting.cloudColor));
    program.Set("weather", Vec4(glm::fract(kWind * Time::Now()), lighting.cloudCover, lighting.stars));
    store.Bind(kColorUnit, clouds);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(array);
    DrawTriangles(0, 3);
}
