/*
 * Builds flat shapes as points and triangle indices, then cuts them. The Add methods append, so
 * several shapes can share a patch, and their indices start from the number of points already
 * there. Rounded shapes, shadows and surrounds are all rings of contours from AddContours, which
 * differ in insets and coverage; polygons are cut into ears. The Keep methods replace the indices
 * but leave unused points behind. `shadedAcross` must be set before a shape is added, and Clear
 * resets it.
 */
#include "engine/ui/paint/patch.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float kFarAway = 20000;

// Above 0 when `b` points anticlockwise of `a`, with y upwards.
float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Enough for a quarter circle to stay within a quarter of a pixel of its true course.
int SegmentsPerCorner(float radiusInPixels) {
    // A radius of 25 pixels gives 5.5, so 6 segments. At least 1, as AddContours divides by it.
    return std::clamp(CeilToInt(1.1f * std::sqrt(radiusInPixels)), 1, 20);
}

/// Whether the triangle at a corner of a polygon lies wholly inside it. `winding` is 1 for anticlockwise, or -1.
bool IsEar(std::span<const Vec2> outline, Vec2 before, Vec2 corner, Vec2 after, float winding) {
    // A point on the closing edge counts as inside, as the cut would run through it; points on the
    // other two edges don't. The ends are compared by position, so a corner that repeats one of
    // them doesn't block the ear.
    const auto isInside = [&](Vec2 point) {
        return Cross2(corner - before, point - before) * winding > 0 &&
               Cross2(after - corner, point - corner) * winding > 0 &&
               Cross2(before - after, point - after) * winding >= 0 && point != before && point != after;
    };
    return Cross2(corner - before, after - corner) * winding >= 0 && std::ranges::none_of(outline, isInside);
}

} // namespace

void Patch::Clear() {
    points.clear();
    indices.clear();
    shadedAcross = false;
}

// Makes two triangles fewer than there are corners, and none for fewer than three, which Keep
// relies on for a triangle cut away whole.
void Patch::AddFan(std::span<const uint32_t> corners) {
    for (size_t i = 2; i < corners.size(); ++i) {
        indices.insert(indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void Patch::AddQuad(const Rect& rect, const Rect& uv, Vec4 color) {
    const auto first = uint32_t(points.size());
    points.insert(points.end(), {{rect.min, uv.min, color},
                                 {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                                 {rect.max, uv.max, color},
                                 {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}});
    AddFan(std::array{first, first + 1, first + 2, first + 3});
}

// `pixel` only decides how many segments a corner gets. Each contour has the same number of
// points, so that point i of one ring joins point i of the next.
void Patch::AddContours(const Rect& rect, float radius, float pixel, std::initializer_list<Contour> contours) {
    const Vec2 half = rect.Size() * 0.5f;
    const float deepest = std::min(half.x, half.y);
    radius = std::min(radius, deepest);
    const int segments = SegmentsPerCorner(radius / pixel);
    // Each arc has both its ends, so a straight side is simply the step from one arc's last point
    // to the next arc's first.
    const uint32_t count = 4 * (segments + 1);
    const auto first = uint32_t(points.size());
    points.resize(first + count * contours.size());

    for (uint32_t i = 0; i < count; ++i) {
        const int corner = int(i) / (segments + 1);
        const float angle = (float(corner) + float(i % (segments + 1)) / float(segments)) * kPi / 2;
        const Vec2 outward(std::cos(angle), std::sin(angle));
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        uint32_t ring = first;
        for (const Contour& contour : contours) {
            const float inset = std::min(contour.inset, deepest);
            const float curve = std::max(radius - inset, 0.0f);
            // For a rectangle of 100 by 40 with radius 10, an inset of 4 leaves a curve of 6 about
            // a centre 40 to the right of the middle, so the side lies at 46, which is 50 - 4. An
            // inset beyond the radius gives a curve of 0, a sharp corner; a negative one grows the
            // shape.
            points[ring + i] = {.position = rect.Center() + side * (half - inset - curve) + outward * curve,
                                .color = Vec4(contour.coverage)};
            if (const uint32_t next = (i + 1) % count; ring != first) {
                AddFan(std::array{ring - count + i, ring - count + next, ring + next, ring + i});
            }
            ring += count;
        }
    }
    if (std::prev(contours.end())->coverage > 0) {
        AddFill(uint32_t(points.size()) - count, segments, rect.Size().x >= rect.Size().y);
    }
}

void Patch::AddFill(uint32_t first, int segments, bool wide) {
    const auto count = uint32_t(4 * (segments + 1));
    if (shadedAcross) {
        std::vector<uint32_t> outline(count);
        std::iota(outline.begin(), outline.end(), first);
        AddFan(outline);
        return;
    }
    // The arcs go anticlockwise from the right-hand end of the top right one. A tall shape is taken a quarter turn
    // on, so that the strips below lie along its short sides.
    const auto start = [&](int arc) { return first + uint32_t((arc + (wide ? 0 : 1)) % 4 * (segments + 1)); };
    const auto end = [&](int arc) { return start(arc) + uint32_t(segments); };
    for (int arc = 0; arc < 4; ++arc) {
        for (uint32_t i = 2; i <= uint32_t(segments); ++i) {
            indices.insert(indices.end(), {start(arc), start(arc) + i - 1, start(arc) + i});
        }
    }
    // What the arcs' ends enclose: a strip at each short end, then the middle in two triangles.
    AddFan(std::array{end(3), start(0), end(0)});
    AddFan(std::array{start(3), end(3), end(0)});
    AddFan(std::array{start(1), end(1), start(2)});
    AddFan(std::array{start(1), start(2), end(2)});
    AddFan(std::array{end(0), start(1), end(2), start(3)});
}

void Patch::AddRounded(const Rect& rect, float radius, float stroke, float pixel) {
    const float blend = pixel / 2;
    if (stroke <= 0) {
        AddContours(rect, radius, pixel, {{-blend, 0}, {blend, 1}});
        return;
    }
    // A line thinner than a pixel is drawn fainter instead.
    const float width = std::max(stroke, pixel);
    const float ink = stroke / width;
    AddContours(rect, radius, pixel, {{-blend, 0}, {blend, ink}, {width - blend, ink}, {width + blend, 0}});
}

void Patch::AddSoftShadow(const Rect& rect, float radius, float blur, float pixel) {
    // Nothing is sharp here, so the corners can be coarse.
    AddContours(rect, radius + blur, 4 * pixel,
                {{0, 0}, {0.35f * blur, 0.12f}, {0.8f * blur, 0.65f}, {1.3f * blur, 1}});
}

void Patch::AddSurround(const Rect& hole, float radius, float pixel) {
    // The last contour is clear, which leaves the hole unfilled. The outermost one lies far beyond
    // the screen, so the caller has to cut the result to size.
    AddContours(hole, radius, pixel, {{-kFarAway, 1}, {-pixel, 1}, {0, 0}});
}

void Patch::AddPolygon(std::span<const Vec2> outline, float pixel) {
    const auto first = uint32_t(points.size());
    const auto count = uint32_t(outline.size());
    float area = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // Sums to twice the signed area; only its sign is used, to accept outlines of either
        // direction.
        area += Cross2(outline[i], outline[(i + 1) % count]);
        points.push_back({.position = outline[i]});
    }
    const float winding = area < 0 ? -1 : 1;

    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        const Vec2 edge = outline[next] - outline[i];
        // The edge turned a quarter clockwise, which points out of an anticlockwise outline;
        // `winding` turns it round for the other kind. The fringe lies wholly outside the outline.
        const Vec2 outward = Vec2(Normalized({edge.y, -edge.x, 0})) * winding * pixel;
        const auto fringe = uint32_t(points.size());
        points.push_back({.position = outline[next] + outward, .color = Vec4(0)});
        points.push_back({.position = outline[i] + outward, .color = Vec4(0)});
        AddFan(std::array{first + i, first + next, fringe, fringe + 1});
    }

    std::vector<uint32_t> left(count);
    std::iota(left.begin(), left.end(), first);
    // Cuts off one ear at a time and looks again from the start, as each cut can make new ears. A
    // full round without an ear ends the loop, so a degenerate outline can't hang it.
    for (size_t at = 0; left.size() >= 3 && at < left.size(); ++at) {
        const std::array ear{left[at], left[(at + 1) % left.size()], left[(at + 2) % left.size()]};
        if (IsEar(outline, points[ear[0]].position, points[ear[1]].position, points[ear[2]].position, winding)) {
            AddFan(ear);
            std::erase(left, ear[1]);
            at = size_t(-1); // Starts over.
        }
    }
}

void Patch::Transform(const Affine& affine) {
    for (Point& point : points) {
        point.position = affine(point.position);
    }
}

// Cuts each triangle on its own. Corners at heights 3, 1 and -1 keep the first two and gain points
// halfway along the second edge and a quarter along the third: four corners, so two triangles.
// Four is the most that one cut can leave.
void Patch::Keep(Vec2 through, Vec2 normal) {
    const auto height = [&](const Point& point) { return glm::dot(point.position - through, normal); };
    if (std::ranges::all_of(points, [&](const Point& point) { return height(point) >= 0; })) {
        return;
    }
    const std::vector<uint32_t> before = std::exchange(indices, {});
    for (size_t triangle = 0; triangle < before.size(); triangle += 3) {
        std::array<uint32_t, 4> kept;
        size_t count = 0;
        for (size_t i = 0; i < 3; ++i) {
            // Copied, since the push_back below may move the points.
            const Point from = points[before[triangle + i]];
            const Point to = points[before[triangle + (i + 1) % 3]];
            if (height(from) >= 0) {
                kept[count++] = before[triangle + i];
            }
            if ((height(from) >= 0) != (height(to) >= 0)) {
                const float t = height(from) / (height(from) - height(to));
                kept[count++] = uint32_t(points.size());
                points.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                                  glm::mix(from.color, to.color, t)});
            }
        }
        AddFan({kept.data(), count});
    }
}

void Patch::KeepInside(const Rect& rect) {
    if (std::ranges::all_of(points, [&](const Point& point) { return rect.Contains(point.position); })) {
        return;
    }
    Keep(rect.min, {1, 0});
    Keep(rect.min, {0, 1});
    Keep(rect.max, {-1, 0});
    Keep(rect.max, {0, -1});
}

// A sector over half a turn is not convex, so no two straight cuts give it. It is then the whole
// right half plus a cut left half: 0.75 keeps the right half and the lower left quarter.
void Patch::KeepSector(Vec2 center, float fraction) {
    const float angle = fraction * 2 * kPi;
    const Vec2 behindTheHand(-std::cos(angle), std::sin(angle));
    Patch leftHalf = *this;
    Keep(center, {1, 0});
    if (fraction <= 0.5f) {
        Keep(center, behindTheHand);
        return;
    }
    leftHalf.Keep(center, {-1, 0});
    leftHalf.Keep(center, behindTheHand);
    for (const uint32_t index : leftHalf.indices) {
        // The shift is the number of points before the left half's are appended, so the indices
        // must go first.
        indices.push_back(uint32_t(points.size()) + index);
    }
    points.insert(points.end(), leftHalf.points.begin(), leftHalf.points.end());
}
