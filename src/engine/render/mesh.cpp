/*
 * Builds triangle lists in place: boxes are made of quads, and each addition numbers its new
 * vertices from the count already there, so earlier triangles stay valid.
 */
#include "engine/render/mesh.h"

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // The cross product of the diagonals still gives a normal when two neighbouring corners
    // coincide.
    const Vec3 normal = Normalized(Cross(c - a, d - b));
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {{a, normal, {0, 0}, color},
                                     {b, normal, {0, 1}, color},
                                     {c, normal, {1, 1}, color},
                                     {d, normal, {1, 0}, color}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddBox(Vec3 center, Vec3 size, Color color) {
    const Vec3 half = size * 0.5f;
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The second axis must not be parallel to the normal, or the cross product below would be
        // zero and the face would collapse.
        const Vec3 upward = normal.y == 0 ? kUp : kForward;
        const Vec3 middle = center + normal * half;
        const Vec3 up = upward * half;
        const Vec3 right = Cross(normal, upward) * half;
        AddQuad(middle - right - up, middle - right + up, middle + right + up, middle + right - up, color);
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const auto first = uint32_t(vertices.size());
    // The inverse transpose keeps normals square to their faces under uneven scale; it needs a
    // transform that can be inverted, so no scale of 0.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turnNormal * vertex.normal);
        vertex.color = vertex.color * tint;
        vertices.push_back(vertex);
    }
    // A mirror image turns the triangles inside out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        // With 8 vertices already here, index 0 of the other mesh becomes 8.
        indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                                       first + other.indices[i + (mirrored ? 1 : 2)]});
    }
}

Bounds Mesh::GetBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}
