#include "engine/render/gl/sky_pass.h"

#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace {

constexpr int kCloudTexels = 384;
/// Lengths of the cloud texture a second.
constexpr Vec2 kWind{0.0011f, 0.0004f};

/// Round puffs, one to each cell of a grid that repeats with the texture.
class Puffs {
public:
    explicit Puffs(int cells) : cells(cells) {
        RandomStream scatter(cells);
        for (int i = 0; i < cells * cells; ++i) {
            puffs.push_back({scatter.Fraction(), scatter.Fraction(), scatter.Range(1.0f, 2.2f)});
        }
    }

    /// 1 in a puff's middle, and about 0 between them.
    float At(Vec2 place) const {
        const Vec2 point = place * float(cells);
        float nearest = 1;
        for (int row = int(point.y) - 1; row <= int(point.y) + 1; ++row) {
            for (int column = int(point.x) - 1; column <= int(point.x) + 1; ++column) {
                const Puff& puff = puffs[(row + cells) % cells * cells + (column + cells) % cells];
                const float x = float(column) + puff.x - point.x;
                const float y = float(row) + puff.y - point.y;
                nearest = std::min(nearest, (x * x + y * y) * puff.tightness);
            }
        }
        return 1 - nearest;
    }

private:
    struct Puff {
        float x, y, tightness;
    };

    int cells;
    std::vector<Puff> puffs;
};

/// Red is the thickness of the clouds; green is the same without the smallest puffs, which shades their middles.
std::shared_ptr<Texture> MakeClouds() {
    // Only the upper values ever make a cloud, so they get all of a byte's steps.
    const auto stretched = [](float thickness) { return (thickness - 0.5f) * 2; };
    return Texture::Painted(kCloudTexels, kCloudTexels,
                            [=, large = Puffs(7), medium = Puffs(19), small = Puffs(43)](Vec2 at) {
                                const float body = 0.62f * large.At(at) + 0.24f * medium.At(at);
                                return Color{stretched(body + 0.14f * small.At(at)), stretched(body + 0.1f), 0};
                            });
}

} // namespace

SkyPass::SkyPass(GpuStore& store) : store(store), clouds(MakeClouds()) {}

void SkyPass::Draw(const View& view, const Lighting& lighting) {
    Program& program = store.Use("sky", lighting.stars > 0 ? "STARS" : "");
    program.Set("toWorld", Compose({}, view.rotation, Vec3(view.halfView, 1)));
    program.Set("zenith", ToVec4(lighting.zenith));
    program.Set("horizon", ToVec4(lighting.horizon));
    program.Set("cloudColor", ToVec4(lighting.cloudColor));
    program.Set("weather", Vec4(glm::fract(kWind * Time::Now()), lighting.cloudCover, lighting.stars));
    store.Bind(kColorUnit, clouds);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    triangle.Draw();
}
