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

private:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 108;

    /// Column, row and nearness of a point in front of the eye.
    static Vec3 ToCell(const Vec4& clip);
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 toClip{1};
    /// One over the depth, which is linear across a triangle's picture; 0 where nothing stands.
    std::vector<float> nearness;
};
