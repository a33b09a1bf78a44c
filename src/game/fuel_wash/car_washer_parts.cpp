/*
 * Works out how much of a car's surface each texel of a mask covers, split by part. The
 * constructor does the costly work once: it gives each triangle of the mesh to one part, spreads
 * its area over the texels that it is drawn with, and keeps what is not empty as patches. The
 * queries afterwards only add up those patches, so they never touch the mesh again.
 */
#include "game/fuel_wash/car_washer_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace {
/// Above this share of its height a car's top is its roof; below it, what faces up is a bonnet, a boot or a bed.
constexpr float kRoofLine = 0.8f;
/// Samples along a triangle's longest edge for each texel that it crosses, so that every texel it covers gets some.
constexpr float kSamplesPerTexel = 2;
// Bounds the work at 96 * 96 = 9216 samples a triangle; one whose longest edge crosses more than
// 48 texels is sampled more thinly than kSamplesPerTexel asks.
constexpr int kMostSamplesAlong = 96;

// Keeps the parts of one texel side by side: texel 2 and Back give 2 * 5 + 1 = 11, which the
// constructor splits again with / and %.
std::size_t Slot(int texel, CarPart part) {
    return std::size_t(texel) * kCarParts + std::size_t(part);
}
} // namespace

// Only the proportions of the normal count, so it need not have unit length. On a tie a side wins
// over an end, and an end over up or down.
std::optional<CarPart> PartOfSurface(Vec3 middle, Vec3 normal, const Bounds& car) {
    const Vec3 facing = glm::abs(normal);
    if (facing.x >= facing.y && facing.x >= facing.z) {
        return normal.x > 0 ? CarPart::RightSide : CarPart::LeftSide;
    }
    if (facing.z >= facing.y) {
        return normal.z > 0 ? CarPart::Front : CarPart::Back;
    }
    if (normal.y < 0) {
        return std::nullopt;
    }
    if (middle.y >= car.min.y + kRoofLine * car.Size().y) {
        return CarPart::Roof;
    }
    return middle.z >= car.Center().z ? CarPart::Front : CarPart::Back;
}

CarPartAreas::CarPartAreas(const Mesh& mesh, int width, int height) : width(width), height(height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const Bounds bounds = mesh.GetBounds();
    const Vec2 size{float(width), float(height)};
    std::vector<float> area(std::size_t(width * height) * kCarParts, 0);
    std::vector<Vec3> weighted(area.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 across = Cross(b.position - a.position, c.position - a.position);
        const float triangleArea = Length(across) / 2;
        // A triangle without area has no direction to choose a part by.
        if (triangleArea <= 0) {
            continue;
        }
        const std::optional<CarPart> part =
            PartOfSurface((a.position + b.position + c.position) / 3.0f, across, bounds);
        if (!part) {
            continue;
        }
        // The triangle is cut into k * k equal ones, whose middles fall on the texels that it is drawn with.
        const float longest =
            std::max({Length((b.uv - a.uv) * size), Length((c.uv - b.uv) * size), Length((a.uv - c.uv) * size)});
        // An edge 10 texels long gives k = 20, so 400 pieces.
        const int k = std::clamp(int(std::ceil(longest * kSamplesPerTexel)), 1, kMostSamplesAlong);
        const float share = triangleArea / float(k * k);
        const auto sample = [&](float u, float v) {
            const Vec2 uv = a.uv + (b.uv - a.uv) * u + (c.uv - a.uv) * v;
            const Vec3 at = a.position + (b.position - a.position) * u + (c.position - a.position) * v;
            // A coordinate of exactly 1 would land one past the last texel, so it is held to the
            // edge.
            const int x = std::clamp(int(uv.x * size.x), 0, width - 1);
            const int y = std::clamp(int(uv.y * size.y), 0, height - 1);
            const std::size_t slot = Slot(x + y * width, *part);
            area[slot] += share;
            weighted[slot] += at * share;
        };
        // Upright pieces number k(k + 1) / 2 and inverted ones k(k - 1) / 2, together k * k: for k
        // = 2, three and one. The shares therefore add up to the triangle's area.
        for (int along = 0; along < k; ++along) {
            for (int up = 0; along + up < k; ++up) {
                sample((float(along) + 1 / 3.0f) / float(k), (float(up) + 1 / 3.0f) / float(k));
                if (along + up + 1 < k) {
                    sample((float(along) + 2 / 3.0f) / float(k), (float(up) + 2 / 3.0f) / float(k));
                }
            }
        }
    }
    for (std::size_t slot = 0; slot < area.size(); ++slot) {
        if (area[slot] > 0) {
            patches.push_back(
                {int(slot / kCarParts), CarPart(slot % kCarParts), area[slot], weighted[slot] / area[slot]});
        }
    }
}

// Texels beyond the end of a shorter list count as clean.
CarPartAreas::Dirt CarPartAreas::DirtOn(const std::vector<bool>& isDirty) const {
    Dirt dirt;
    std::array<Vec3, kCarParts> weighted{};
    for (const Patch& patch : patches) {
        if (std::size_t(patch.texel) < isDirty.size() && isDirty[std::size_t(patch.texel)]) {
            dirt.area[std::size_t(patch.part)] += patch.area;
            weighted[std::size_t(patch.part)] += patch.middle * patch.area;
        }
    }
    // A part without dirt gets a zero middle, which means nothing unless its area is above 0.
    for (std::size_t part = 0; part < kCarParts; ++part) {
        dirt.middle[part] = dirt.area[part] > 0 ? weighted[part] / dirt.area[part] : Vec3{0};
    }
    return dirt;
}

std::vector<float> CarPartAreas::TexelAreas() const {
    std::vector<float> areas(std::size_t(width * height), 0);
    for (const Patch& patch : patches) {
        areas[std::size_t(patch.texel)] += patch.area;
    }
    return areas;
}

// Of equal areas, the part declared first wins.
std::optional<CarPart> CarPartAreas::Dirt::Most() const {
    const auto most = std::ranges::max_element(area);
    return *most > 0 ? std::optional(CarPart(most - area.begin())) : std::nullopt;
}
