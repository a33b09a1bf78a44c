#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

class Texture;
namespace sprites {
struct Model;
}

/// Four channels of a byte each, as the graphics card takes them.
using PackedColor = std::array<uint8_t, 4>;

inline PackedColor Pack(Vec4 channels) {
    const Vec4 bytes = glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)};
}

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// All blending is of colours that have been multiplied by their alpha; one with alpha 0 then simply adds.
inline Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// Unlit, blended triangles in the order they are drawn: the interface, words in the world, particles and lines.
struct DrawList {
    /// What a texel does to a vertex's colour.
    struct Ink {
        /// Coverage is the texel's alpha times `gain`, plus `bias`.
        float gain = 0;
        float bias = 1;
        /// 1 multiplies by the whole texel instead.
        float picture = 0;
    };
    static constexpr Ink kSolid{0, 1, 0};
    static constexpr Ink kPicture{0, 0, 1};

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        PackedColor color;
        Ink ink;
    };

    /// Where the texels come from; nowhere when nothing is set.
    struct Source {
        bool glyphs = false;
        std::shared_ptr<Texture> texture;
        const sprites::Model* model = nullptr;

        bool operator==(const Source&) const = default;
    };

    struct Batch {
        Source source;
        size_t indexCount = 0;
    };

    /// Call before adding this many indices.
    void Extend(const Source& source, size_t indexCount) {
        if (batches.empty() || batches.back().source != source) {
            batches.push_back({source});
        }
        batches.back().indexCount += indexCount;
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};
