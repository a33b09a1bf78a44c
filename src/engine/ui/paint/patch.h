#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/ui_layout.h"

/// The triangles of one flat shape. Its edges are smoothed by a fringe that fades out over `pixel`, the length of a
/// window pixel, so that shapes stay crisp at any size and need no texture.
class Patch {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied. A new shape is white.
        Vec4 color{1};
    };

    void Clear();

    void AddQuad(const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}, Vec4 color = Vec4(1));
    /// Only its edge when `stroke` is above 0.
    void AddRounded(const Rect& rect, float radius, float stroke, float pixel);
    /// Fades out towards the rectangle's edge, over `blur`.
    void AddSoftShadow(const Rect& rect, float radius, float blur, float pixel);
    /// Everything around a rounded hole.
    void AddSurround(const Rect& hole, float radius, float pixel);
    /// The outline may be concave, but must not cross itself.
    void AddPolygon(std::span<const Vec2> outline, float pixel);

    void Transform(const Affine& affine);
    /// Keeps what lies on the side of a line that `normal` points to.
    void Keep(Vec2 through, Vec2 normal);
    void KeepInside(const Rect& rect);
    /// Keeps a fraction of the full turn, clockwise from the top.
    void KeepSector(Vec2 center, float fraction);

    std::vector<Point> points;
    std::vector<uint32_t> indices;
    /// Set when the colour will change across what is added next. The inside of a rounded shape is then a fan from
    /// one corner, as broader triangles would blend its corners' colours a shade otherwise; an inside of one colour is
    /// cut into a few broad triangles instead, as a long sliver costs software a pass over every block it crosses.
    bool shadedAcross = false;

private:
    /// One outline of a rounded rectangle, this far inside its edge.
    struct Contour {
        float inset;
        float coverage;
    };

    /// Joins the contours, given from the outside in, and fills the last one unless it is clear.
    void AddContours(const Rect& rect, float radius, float pixel, std::initializer_list<Contour> contours);
    void AddFan(std::span<const uint32_t> corners);
    /// Fills the contour of `count` points from `first`, of four arcs of `segments` each.
    void AddFill(uint32_t first, int segments, bool wide);
};
