#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

/// A vertex as the graphics card takes it.
struct PackedVertex {
    explicit PackedVertex(const Vertex& vertex);
    void SetNormal(Vec3 unit);

    Vec3 position;
    Vec2 uv;
    std::array<int8_t, 4> normal;
    PackedColor color;
    uint8_t glow;
    uint8_t indoors = 0;
    uint8_t joint;
    uint8_t padding = 0;
};

struct PackedMesh {
    explicit PackedMesh(const Mesh& mesh)
        : vertices(mesh.vertices.begin(), mesh.vertices.end()), indices(mesh.indices) {}

    /// With one normal for all the vertices at a corner, so that pushing them outwards opens no cracks.
    static PackedMesh Hull(const Mesh& mesh);

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
};

/// A run of a mesh's indices.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};
