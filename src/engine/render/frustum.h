#pragma once

#include <array>

#include "engine/math/math.h"

/// The part of the world that a view can show.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        for (const Vec4& plane : planes) {
            const float deepest = plane.x * (plane.x > 0 ? box.max.x : box.min.x) +
                                  plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                                  plane.z * (plane.z > 0 ? box.max.z : box.min.z) + plane.w;
            if (deepest < 0) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};
