#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color;
    /// How much it shines by itself when the lighting's `glow` is up, from 0 to 1.
    float glow = 0;
    /// Which of the renderer's joints moves it.
    int joint = 0;
};

/// Triangles that face the side from which `Cross(b - a, c - a)` points. Share it as shared_ptr<const Mesh> once done.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// The corners go round the edge; the normal follows from their order, as for triangles.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {});
    void AddBox(Vec3 center, Vec3 size, Color color = {});
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {});
    Bounds GetBounds() const;
    int TriangleCount() const { return int(indices.size() / 3); }
};
