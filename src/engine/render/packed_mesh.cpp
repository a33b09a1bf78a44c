/*
 * Packs vertices into small integers for the graphics card, and builds hulls whose vertices share
 * a normal at each corner.
 */
#include "engine/render/packed_mesh.h"

#include <map>

PackedVertex::PackedVertex(const Vertex& vertex)
    : position(vertex.position),
      uv(vertex.uv),
      color(Pack(ToVec4(vertex.color))),
      glow(uint8_t(std::clamp(vertex.glow, 0.0f, 1.0f) * 255)),
      joint(uint8_t(vertex.joint)) {
    SetNormal(vertex.normal);
}

void PackedVertex::SetNormal(Vec3 unit) {
    // Without the clamp a component of 1.01 would scale to 128, past what int8_t holds.
    const Vec3 scaled = glm::clamp(unit, -1.0f, 1.0f) * 127.0f;
    normal = {int8_t(scaled.x), int8_t(scaled.y), int8_t(scaled.z), 0};
}

PackedMesh PackedMesh::Hull(const Mesh& mesh) {
    const auto cornerOf = [](const Vertex& vertex) {
        // Rounding lets corners that differ by tiny errors meet: 1.0001 and 1.0004 both become
        // 1000.
        const glm::ivec3 millimetres(glm::round(vertex.position * 1000.0f));
        return std::array{millimetres.x, millimetres.y, millimetres.z, vertex.joint};
    };
    std::map<std::array<int, 4>, Vec3> sums;
    for (const Vertex& vertex : mesh.vertices) {
        sums[cornerOf(vertex)] += vertex.normal;
    }
    // A flat thing's normals all point one way, so they also lean away from its middle.
    constexpr float kLean = 0.5f;
    const Vec3 middle = mesh.GetBounds().Center();
    PackedMesh hull(mesh);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        // Vertices of other joints are given in their own space, where this middle means nothing,
        // so they get no lean.
        const Vec3 lean = vertex.joint == 0 ? Normalized(vertex.position - middle) * kLean : Vec3(0);
        hull.vertices[i].SetNormal(Normalized(Normalized(sums[cornerOf(vertex)]) + lean));
    }
    return hull;
}
