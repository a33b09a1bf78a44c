/*
 * Builds simple solids as lists of corners and triangles and writes them into meshes. The builders
 * push corners with their normals first and then join them through AddTriangle, which settles the
 * winding from those normals, so a triangle's corners may be named in either order. Corners are
 * shared where a surface should look smooth and doubled where an edge should look sharp. Shapes
 * can be moved, merged, tapered or faceted before AddToMesh copies them out, while soft patches
 * and shadows skip Shape and write their vertices straight into the mesh.
 */
#include "content/kit/shapes.h"

#include <array>
#include <numeric>

#include "content/kit/surfaces.h"
#include "engine/render/mesh.h"

namespace kit {
namespace {

constexpr float kCreaseCosine = 0.6f; // a lathe's profile is shaded smoothly across bends of up to 53 degrees
constexpr int kRingTubeSides = 6;
constexpr float kSheetThickness = 0.005f; // the edge of anything thinner is never seen

// Positive where b is turned anticlockwise from a: (1, 0) and (0, 1) give 1. Zero means they are
// parallel.
float CrossZ(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Hands a zero vector back unchanged instead of dividing by zero; TubeShape relies on this at the
// two ends of its path.
Vec3 Unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

// Takes whole turns, not radians: 0.25 gives (0, 1), give or take rounding.
Vec2 OnCircle(float turns) {
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

// Joins two loops of `sides` corners each, which start at these indices.
void JoinLoops(Shape& shape, uint32_t first, uint32_t second, int sides) {
    // The last corner joins back to the first. Where one loop has shrunk to a point, as at the
    // pole of a ball, AddTriangle drops the half of each quad that has no area.
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        shape.AddTriangle(first + i, first + next, second + next);
        shape.AddTriangle(first + i, second + next, second + i);
    }
}

void CloseLoop(Shape& shape, uint32_t first, int sides, Vec3 outward) {
    // The positions are copied into new corners with a flat normal of their own, which keeps the
    // rim sharp. AddFace fans out from the first corner, so the loop has to be convex.
    std::vector<Vec3> outline;
    for (int i = 0; i < sides; ++i) {
        outline.push_back(shape.corners[first + i].position);
    }
    shape.AddFace(outline, outward);
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& left, std::array<uint32_t, 3> ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // A negative turn is a dent in an anticlockwise outline and cannot be cut off. A straight
    // corner passes; its flat triangle is dropped later by AddTriangle.
    if (CrossZ(b - a, c - b) < 0) {
        return false;
    }
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vec2 p = outline[index];
        // Compares positions rather than indices, so a second point at the same place as an ear's
        // corner does not block it. A point lying on the ear's edge does.
        return p != a && p != b && p != c && CrossZ(b - a, p - a) >= 0 && CrossZ(c - b, p - b) >= 0 &&
               CrossZ(a - c, p - c) >= 0;
    });
}

// Ear clipping, of an anticlockwise outline.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    // Clipping leaves `at` where it is, since the next corner has moved into that place. A square
    // gives (3, 0, 1) and then (3, 1, 2); n corners make n - 2 triangles, and fewer than three
    // make none.
    for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        // An outline that crosses itself has no ear; clipping any corner still ends.
        if (IsEar(outline, left, ear) || ++misses > left.size()) {
            triangles.push_back(ear);
            left.erase(left.begin() + std::ptrdiff_t(at));
            misses = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

Shape SharpBox(Vec3 half) {
    Shape shape;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 out, u, v;
            out[axis] = side;
            // u and v are half-edges along the two other axes, so middle plus or minus them gives
            // the face's four corners. No corners are shared between faces, which keeps the edges
            // hard.
            u[(axis + 1) % 3] = half[(axis + 1) % 3];
            v[(axis + 2) % 3] = half[(axis + 2) % 3];
            const Vec3 middle = out * half;
            shape.AddFace({middle - u - v, middle + u - v, middle + u + v, middle - u + v}, out);
        }
    }
    return shape;
}

// A chamfered box whose chamfers borrow the normals of the faces beside them, and so look round.
Shape RoundedBox(Vec3 half, float rounding) {
    Shape shape;
    for (uint32_t corner = 0; corner < 8; ++corner) {
        // The bits of the corner number choose the signs of x, y and z: corner 5, binary 101, lies
        // at +x, -y, +z.
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = sign[axis];
            // Every box corner is stored three times, once for each axis, at index corner * 3 +
            // axis. The copy for an axis lies on that axis's face and is drawn in by the rounding
            // along the other two. The quads below depend on this numbering.
            shape.corners.push_back({sign * (half - rounding) + normal * rounding, normal});
        }
        shape.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    const auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        shape.AddTriangle(a, b, c);
        shape.AddTriangle(a, c, d);
    };
    for (uint32_t axis = 0; axis < 3; ++axis) {
        const uint32_t u = (axis + 1) % 3, v = (axis + 2) % 3;
        const uint32_t along = 1 << axis, alongU = 1 << u, alongV = 1 << v;
        // The two faces across this axis use only the copies that carry this axis's normal, so
        // they stay evenly shaded.
        for (const uint32_t face : {0u, along}) {
            quad(face * 3 + axis, (face | alongU) * 3 + axis, (face | alongU | alongV) * 3 + axis,
                 (face | alongV) * 3 + axis);
        }
        // The four edges running along this axis. Each strip joins the u copies to the v copies,
        // and the change of normal between them gives the round look.
        for (const uint32_t edge : {0u, alongU, alongV, alongU | alongV}) {
            quad(edge * 3 + u, edge * 3 + v, (edge | along) * 3 + v, (edge | along) * 3 + u);
        }
    }
    return shape;
}

} // namespace

// The three corners must already be in the list with their normals. The triangle is turned so that
// it faces the way those normals point on the whole.
void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 facing =
        glm::cross(corners[b].position - corners[a].position, corners[c].position - corners[a].position);
    // The length is twice the triangle's area. Such slivers have no usable direction, and some
    // builders make them on purpose, at poles and fully rounded boxes.
    if (glm::length(facing) < 1e-9f) {
        return;
    }
    if (glm::dot(facing, corners[a].normal + corners[b].normal + corners[c].normal) < 0) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

// `outward` only picks the side; the normal itself comes from the outline, so a rough direction of
// any length will do. The outline should be flat and convex, because its triangles fan out from
// the first point.
void Shape::AddFace(std::span<const Vec3> outline, Vec3 outward) {
    Vec3 normal;
    for (size_t i = 2; i < outline.size(); ++i) {
        // Summing over the whole fan still gives a direction when the first three points lie on
        // one line.
        normal += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    normal = Unit(glm::dot(normal, outward) < 0 ? -normal : normal);
    const auto first = uint32_t(corners.size());
    for (const Vec3& point : outline) {
        corners.push_back({point, normal});
    }
    for (uint32_t i = 2; i < outline.size(); ++i) {
        AddTriangle(first, first + i - 1, first + i);
    }
}

void Shape::AddFace(std::initializer_list<Vec3> outline, Vec3 outward) {
    AddFace(std::span(outline.begin(), outline.size()), outward);
}

void Shape::Append(const Shape& other, const Mat4& placement) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
    // doubling x turns a normal along (1, 1, 0) into one along (0.5, 1, 0). The placement must be
    // invertible, so no axis may be scaled to 0.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
    // Mirroring reverses the winding, and the indices are copied without AddTriangle, so the
    // second and third are swapped here instead.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    const auto first = uint32_t(corners.size());
    for (const Corner& corner : other.corners) {
        corners.push_back({placement * Vec4(corner.position, 1), Unit(turnNormal * corner.normal), corner.shade});
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                                       first + other.indices[i + (mirrored ? 1 : 2)]});
    }
}

Shape Shape::Transformed(const Mat4& placement) const {
    Shape moved;
    moved.Append(*this, placement);
    return moved;
}

Shape Shape::Faceted() const {
    Shape faceted;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Corner &a = corners[indices[i]], &b = corners[indices[i + 1]], &c = corners[indices[i + 2]];
        // Each triangle gets three corners of its own and one flat normal; the old normals only
        // tell which side is out. Shades are not carried over, as AddFace takes positions alone.
        faceted.AddFace({a.position, b.position, c.position}, a.normal + b.normal + c.normal);
    }
    return faceted;
}

Bounds Shape::GetBounds() const {
    Bounds bounds;
    for (const Corner& corner : corners) {
        bounds.min = glm::min(bounds.min, corner.position);
        bounds.max = glm::max(bounds.max, corner.position);
    }
    return bounds;
}

Shape BoxShape(Vec3 size, float rounding) {
    const Vec3 half = size / 2.0f;
    // The rounding is held to the smallest half-size, or the chamfers would cross: a box 0.1 thick
    // asked for 0.2 gets 0.05.
    return rounding > 0 ? RoundedBox(half, std::min({rounding, half.x, half.y, half.z})) : SharpBox(half);
}

// Expects a box centred on the origin and size.y high. The bottom stays put, the top takes on the
// size `top` and moves by `shift`, and everything between follows in proportion to its height.
Shape Tapered(const Shape& box, Vec3 size, Vec2 top, Vec2 shift) {
    const Vec2 growth = top / Vec2(size.x, size.z) - 1.0f;
    Shape tapered = box;
    for (Shape::Corner& corner : tapered.corners) {
        const Vec2 plan{corner.position.x, corner.position.z};
        const Vec2 slide = plan * growth + shift;
        const Vec2 moved = plan + slide * (corner.position.y / size.y + 0.5f);
        corner.position = {moved.x, corner.position.y, moved.y};
        // A side that leans in must face up a little. With size 2 by 1 high and a top 1 wide, the
        // wall at x = 1 slides by -0.5, so its normal (1, 0) becomes (1, 0.5) before scaling.
        corner.normal.y -= glm::dot(Vec2(corner.normal.x, corner.normal.z), slide) / size.y;
        corner.normal = Unit(corner.normal);
    }
    return tapered;
}

// The profile holds points of (radius, height) and is spun about the y axis. An outer wall must be
// listed from the bottom up, as the outward side is taken to be on the right of each segment.
Shape LatheShape(std::vector<Vec2> profile, int sides) {
    // Repeated neighbours would make a segment of no length, whose direction cannot be normalized.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    const auto outwardOf = [&](size_t segment) {
        const Vec2 along = profile[segment + 1] - profile[segment];
        return glm::normalize(Vec2(along.y, -along.x));
    };
    Shape shape;
    const auto addLoop = [&](Vec2 point, Vec2 normal, Vec2 neighbour) {
        // Both segments at a bend work out the same blended normal, which hides the seam. A bend
        // of 45 degrees has a cosine of 0.71 and is smoothed; a right angle has 0 and stays sharp.
        if (glm::dot(normal, neighbour) > kCreaseCosine) {
            normal = glm::normalize(normal + neighbour);
        }
        const auto first = uint32_t(shape.corners.size());
        for (int i = 0; i < sides; ++i) {
            const Vec2 out = OnCircle(float(i) / float(sides));
            shape.corners.push_back(
                {{out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x}});
        }
        return first;
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const bool isLast = i + 2 == profile.size();
        // The first and last segments pass themselves as the neighbour, which leaves their normal
        // as it is.
        const uint32_t lower = addLoop(profile[i], outwardOf(i), outwardOf(i == 0 ? i : i - 1));
        const uint32_t upper = addLoop(profile[i + 1], outwardOf(i), outwardOf(isLast ? i : i + 1));
        JoinLoops(shape, lower, upper, sides);
        // A profile that starts on the axis is closed already; any other start gets a flat cap,
        // and the same goes for the end.
        if (i == 0 && profile.front().x > 0) {
            CloseLoop(shape, lower, sides, -kUp);
        }
        if (isLast && profile.back().x > 0) {
            CloseLoop(shape, upper, sides, kUp);
        }
    }
    return shape;
}

Shape BallShape(int sides) {
    const int bands = std::max(3, (sides + 2) / 2);
    // The poles are written out because OnCircle may miss 0 by a rounding error, and a radius just
    // above 0 would make LatheShape add a cap.
    std::vector<Vec2> profile{{0, -0.5f}};
    for (int i = 1; i < bands; ++i) {
        profile.push_back(OnCircle(0.5f * float(i) / float(bands) - 0.25f) / 2.0f);
    }
    profile.push_back({0, 0.5f});
    Shape ball = LatheShape(profile, sides);
    for (Shape::Corner& corner : ball.corners) {
        // The ball is centred on the origin, so a corner's position is also its exact normal.
        corner.normal = Unit(corner.position);
    }
    return ball;
}

Shape DomeShape(int sides) {
    const int bands = std::max(2, sides / 3);
    std::vector<Vec2> profile;
    for (int i = 0; i < bands; ++i) {
        // A quarter circle from (0.5, -0.5) up towards the axis, stretched to make the dome 1 high
        // and 1 across. Its base has a radius, so LatheShape closes it underneath.
        profile.push_back(OnCircle(0.25f * float(i) / float(bands)) * Vec2(0.5f, 1) - Vec2(0, 0.5f));
    }
    profile.push_back({0, 0.5f});
    return LatheShape(profile, sides);
}

Shape RingShape(float diameter, float thickness, float arcDegrees, int sides) {
    Shape shape;
    // There is one more loop than there are sides. On a full ring the last lies on top of the
    // first, so no join has to wrap round.
    for (int i = 0; i <= sides; ++i) {
        const Vec2 plan = OnCircle(arcDegrees / 360 * float(i) / float(sides));
        const Vec3 out{plan.x, 0, plan.y};
        const auto first = uint32_t(shape.corners.size());
        for (int j = 0; j < kRingTubeSides; ++j) {
            const Vec2 round = OnCircle(float(j) / kRingTubeSides);
            const Vec3 normal = out * round.x + kUp * round.y;
            // The diameter is measured to the middle of the tube, so the ring is diameter +
            // thickness across on the outside.
            shape.corners.push_back({(out * diameter + normal * thickness) / 2.0f, normal});
        }
        if (i > 0) {
            JoinLoops(shape, first - kRingTubeSides, first, kRingTubeSides);
        }
    }
    if (arcDegrees < 360) {
        const Vec2 end = OnCircle(arcDegrees / 360);
        // This is the direction of travel at the end of the arc: after 90 degrees it is (-1, 0,
        // 0). The start is closed against its own direction of travel.
        CloseLoop(shape, uint32_t(sides * kRingTubeSides), kRingTubeSides, {-end.y, 0, end.x});
        CloseLoop(shape, 0, kRingTubeSides, -kForward);
    }
    return shape;
}

// The path needs at least two points, since the first segment sets the starting direction.
Shape TubeShape(std::span<const Vec3> path, float diameter, int sides) {
    Shape shape;
    const Vec3 setOut = Unit(path[1] - path[0]);
    // The starting side must not run along the path, or nothing would be left of it once the part
    // along the heading is taken away.
    Vec3 across = std::abs(setOut.y) < 0.9f ? kUp : kRight;
    Vec3 heading;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = i > 0 ? Unit(path[i] - path[i - 1]) : Vec3();
        const Vec3 out = i + 1 < path.size() ? Unit(path[i + 1] - path[i]) : Vec3();
        // At a bend the loop stands halfway between the two segments; at either end one of them is
        // zero and the other decides alone.
        heading = Unit(in + out);
        // Carrying one direction along the path keeps the tube from twisting.
        across = Unit(across - heading * glm::dot(across, heading));
        const auto first = uint32_t(shape.corners.size());
        for (int j = 0; j < sides; ++j) {
            const Vec2 round = OnCircle(float(j) / float(sides));
            const Vec3 normal = across * round.x + glm::cross(heading, across) * round.y;
            shape.corners.push_back({path[i] + normal * diameter / 2.0f, normal});
        }
        if (i > 0) {
            JoinLoops(shape, first - sides, first, sides);
        }
    }
    CloseLoop(shape, uint32_t(shape.corners.size()) - sides, sides, heading);
    CloseLoop(shape, 0, sides, -setOut);
    return shape;
}

Shape PrismShape(std::vector<Vec2> outline, float thickness) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += CrossZ(outline[i], outline[(i + 1) % outline.size()]);
    }
    // Twice the area, negative for a clockwise outline. Triangulate and the outward directions of
    // the sides both need it anticlockwise.
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    Shape shape;
    const float half = thickness / 2;
    // The outline may have dents. One set of triangles serves both faces, as AddTriangle turns
    // them over for the second.
    const auto triangles = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = uint32_t(shape.corners.size());
        for (const Vec2& point : outline) {
            shape.corners.push_back({{point, side * half}, kForward * side});
        }
        for (const auto& [a, b, c] : triangles) {
            shape.AddTriangle(first + a, first + b, first + c);
        }
    }
    for (size_t i = 0; thickness > kSheetThickness && i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        shape.AddFace({{a, -half}, {b, -half}, {b, half}, {a, half}}, {b.y - a.y, a.x - b.x, 0});
    }
    return shape;
}

Shape SlabShape(std::vector<Vec2> outline, float bottom, float top) {
    // Swaps y and z and moves the slab to mid-height: from 1 to 3 it is 2 thick and centred at 2.
    // The swap is a mirroring, which Append allows for.
    const Mat4 layFlat{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, (bottom + top) / 2, 0, 1}};
    return PrismShape(std::move(outline), top - bottom).Transformed(layFlat);
}

Shape BandShape(std::span<const Vec3> lower, std::span<const Vec3> upper) {
    // Each wall is faced away from the average of the lower points, so the loops may run either
    // way round. Both need the same number of points in matching order; the top and bottom stay
    // open.
    const Vec3 middle = std::accumulate(lower.begin(), lower.end(), Vec3()) / float(lower.size());
    Shape shape;
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        const Vec3 along = lower[next] - lower[i];
        Vec3 outward{along.z, 0, -along.x};
        outward *= glm::dot(outward, lower[i] - middle) < 0 ? -1.0f : 1.0f;
        shape.AddFace({lower[i], lower[next], upper[next], upper[i]}, outward);
    }
    return shape;
}

void AddToMesh(Mesh& mesh, const Shape& shape, Color colour, float glow, Vec3 offset) {
    const auto first = uint32_t(mesh.vertices.size());
    for (const auto& [position, normal, shade] : shape.corners) {
        const Vec3 lean = glm::abs(normal);
        // The texture is laid on along the axis the normal leans to most, in metres, so its scale
        // does not depend on the shape's size. The offset is left out, so moving a shape does not
        // shift its pattern.
        const Vec2 metres = lean.y > std::max(lean.x, lean.z)
                                ? Vec2(position.x, position.z)
                                : Vec2(lean.x > lean.z ? position.z : position.x, position.y);
        mesh.vertices.push_back({position + offset, normal, metres / kSurfaceSpan, colour.Shaded(shade), glow});
    }
    for (const uint32_t index : shape.indices) {
        mesh.indices.push_back(first + index);
    }
}

void AddSoftPatch(Mesh& mesh, Vec2 inner, float fade, Color colour, const Mat4& placement) {
    const auto first = uint32_t(mesh.vertices.size());
    const auto add = [&](Vec2 plan, Color shade) {
        mesh.vertices.push_back({placement * Vec4(plan.x, 0, plan.y, 1), kUp, {}, shade});
    };
    const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        // Corners b and c are swapped because going from x towards z winds the triangle to face
        // down. The remainder by 16 leads the last quarter back to the first: 12 + 5 gives 1.
        mesh.indices.insert(mesh.indices.end(), {first + a % 16, first + c % 16, first + b % 16});
    };
    // Each corner of the rectangle is followed by the three points of the rim around it.
    for (uint32_t quarter = 0; quarter < 4; ++quarter) {
        const float turns = float(quarter) / 4;
        const Vec2 corner = glm::sign(OnCircle(turns + 0.125f)) * inner / 2.0f;
        add(corner, colour);
        for (const float further : {0.0f, 0.125f, 0.25f}) {
            add(corner + OnCircle(turns + further) * fade, colour.WithAlpha(0));
        }
        const uint32_t at = quarter * 4;
        triangle(at, at + 1, at + 2);
        triangle(at, at + 2, at + 3);
        // These two fill the straight side up to the next quarter, whose corner is at + 4 and
        // whose first rim point is at + 5.
        triangle(at, at + 3, at + 5);
        triangle(at, at + 5, at + 4);
    }
    triangle(0, 4, 8);
    triangle(0, 8, 12);
}

void AddShadow(Mesh& mesh, Vec2 size, const Mat4& placement) {
    constexpr Color kShadow{0.12f, 0.08f, 0.14f, 0.34f};
    constexpr float kLift = 0.022f; // clear of floor finishes
    // The fade follows the shorter side. For 2 by 1 it is 0.45, the full-strength part is 1.595 by
    // 0.595, and the rim ends about 0.25 outside the given size.
    const float fade = std::clamp(0.45f * std::min(size.x, size.y), 0.15f, 1.6f);
    Mat4 lifted = placement;
    // Added to the finished placement, so the lift is the same however the placement turns or
    // scales.
    lifted[3].y += kLift;
    // Very small shadows would get a negative inner size; at 0 only the fading rim is left.
    AddSoftPatch(mesh, glm::max(size - fade * 0.9f, 0.0f), fade, kShadow, lifted);
}

} // namespace kit
