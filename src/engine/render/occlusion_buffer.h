#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

/// A coarse picture of how near the walls, floors and ceilings of a view are, which tells what they hide.
class OcclusionBuffer {
public:
    void Begin(const Mat4& viewProjection);
    /// Draws opaque triangles, given by three world positions each, clockwise from their visible side.
    void AddOccluders(std::span<const Vec3> corners);
    /// True when no part of the box can be seen past the occluders added so far.
    bool Hides(const Bounds& box) const;
    /// The same for triangles, given as for AddOccluders: for a long one that passes the eye, whose box no wall can
    /// hide. With `backsUnseen`, those that turn their back to the eye count as hidden.
    bool HidesTriangles(std::span<const Vec3> corners, bool backsUnseen) const;
    /// The least rectangle outside which the occluders cover everything, as shares of the picture from its bottom left
    /// corner: its least x and y, then its greatest. Empty when they cover it all.
    Bounds Uncovered() const;

private:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 108;

    /// Column, row and nearness of a point in front of the eye.
    static Vec3 ToCell(const Vec4& clip);
    /// The triangle's corners as cells, cut off before the eye: three or four, or none.
    static int ToCells(const Vec4 (&clip)[3], Vec3 (&kept)[4]);
    void Fill(Vec3 a, Vec3 b, Vec3 c);
    bool HidesCells(Vec3 a, Vec3 b, Vec3 c, bool backsUnseen) const;

    Mat4 toClip{1};
    /// One over the depth, which is linear across a triangle's picture; 0 where nothing stands.
    std::vector<float> nearness;
};
