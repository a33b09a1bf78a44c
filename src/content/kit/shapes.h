#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

struct Mesh;

namespace kit {

/// Bare triangles, without colour or texture.
struct Shape {
    struct Corner {
        Vec3 position;
        Vec3 normal;
        float shade = 1; // below 1 in corners that light hardly reaches
    };

    std::vector<Corner> corners;
    std::vector<uint32_t> indices;

    /// Winds the triangle to face the way its corners' normals do, and drops it if it has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// A flat convex face, turned towards `outward`.
    void AddFace(std::span<const Vec3> outline, Vec3 outward);
    void AddFace(std::initializer_list<Vec3> outline, Vec3 outward);
    void Append(const Shape& other, const Mat4& placement = Mat4(1));

    Shape Transformed(const Mat4& placement) const;
    Shape Faceted() const;
    Bounds GetBounds() const;
};

// All are centred on the origin unless their points say otherwise.

Shape BoxShape(Vec3 size, float rounding = 0);
/// Scales a box's top to `top` and slides it by `shift`, leaving its underside alone.
Shape Tapered(const Shape& box, Vec3 size, Vec2 top, Vec2 shift);
/// Turns a profile of (radius, height) about the y axis and closes its ends. Sharp bends in it stay sharp.
Shape LatheShape(std::vector<Vec2> profile, int sides);
/// Diameter 1.
Shape BallShape(int sides);
/// Diameter and height 1.
Shape DomeShape(int sides);
Shape RingShape(float diameter, float thickness, float arcDegrees, int sides);
Shape TubeShape(std::span<const Vec3> path, float diameter, int sides);
/// Extrudes an outline in x and y, which may be concave, along z.
Shape PrismShape(std::vector<Vec2> outline, float thickness);
/// Extrudes an outline in x and z between two heights.
Shape SlabShape(std::vector<Vec2> outline, float bottom, float top);
/// The flat faces between two closed loops of as many points, one above the other.
Shape BandShape(std::span<const Vec3> lower, std::span<const Vec3> upper);

/// Adds a shape to a mesh, textured by the metre.
void AddToMesh(Mesh& mesh, const Shape& shape, Color colour, float glow = 0, Vec3 offset = {});
/// Adds a level patch that fades out from an inner rectangle over `fade` metres.
void AddSoftPatch(Mesh& mesh, Vec2 inner, float fade, Color colour, const Mat4& placement);
/// The soft patch that lies under something of this size.
void AddShadow(Mesh& mesh, Vec2 size, const Mat4& placement);

} // namespace kit
