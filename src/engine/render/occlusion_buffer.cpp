/*
 * Draws occluding triangles into a small grid of nearness, then asks that grid whether other
 * things lie behind them. Begin must come first, as it sizes and clears the grid; the occluders
 * follow, and the questions come last, since an answer covers only what has been drawn by then.
 * Both sides go through clip space and ToCell. A question widens its area by a cell and its
 * nearness by a margin, so that doubtful things count as visible.
 */
#include "engine/render/occlusion_buffer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNearDepth = 0.15f;
/// A thing must be this much farther than a wall to count as behind it, or what hangs on the wall would flicker.
constexpr float kDepthMargin = 1.03f;

bool AllOutsideOneEdge(const Vec4& a, const Vec4& b, const Vec4& c) {
    // Comparing with w instead of dividing by it works for corners behind the eye too. All three
    // must be past the same edge, as a triangle with corners past different edges can still cross
    // the picture.
    return (a.x < -a.w && b.x < -b.w && c.x < -c.w) || (a.x > a.w && b.x > b.w && c.x > c.w) ||
           (a.y < -a.w && b.y < -b.w && c.y < -c.w) || (a.y > a.w && b.y > b.w && c.y > c.w);
}

/// The first cell whose centre is at or past the coordinate, within 0 to `count`.
int FirstCell(float coordinate, int count) {
    // Cell n has its centre at n + 0.5, so 3.2 gives 3 and 3.6 gives 4. Clamping before the cast
    // keeps huge coordinates within the range of int.
    return static_cast<int>(std::clamp(std::ceil(coordinate - 0.5f), 0.0f, static_cast<float>(count)));
}

} // namespace

void OcclusionBuffer::Begin(const Mat4& viewProjection) {
    toClip = viewProjection;
    nearness.assign(kWidth * kHeight, 0.0f);
}

Vec3 OcclusionBuffer::ToCell(const Vec4& clip) {
    const float inverse = 1 / clip.w;
    // An x / w of 0.5 lands on column 144 of 192, and a depth of 4 gives a nearness of 0.25.
    return {(clip.x * inverse + 1) * (kWidth / 2.0f), (clip.y * inverse + 1) * (kHeight / 2.0f), inverse};
}

void OcclusionBuffer::AddOccluders(std::span<const Vec3> corners) {
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        const Vec4 clip[] = {toClip * Vec4(corners[first], 1), toClip * Vec4(corners[first + 1], 1),
                             toClip * Vec4(corners[first + 2], 1)};
        if (AllOutsideOneEdge(clip[0], clip[1], clip[2])) {
            continue;
        }
        Vec3 kept[4];
        const int count = ToCells(clip, kept);
        // A cut triangle with four corners is filled as a fan of two; with no corners left the
        // loop does nothing.
        for (int i = 2; i < count; ++i) {
            Fill(kept[0], kept[i - 1], kept[i]);
        }
    }
}

int OcclusionBuffer::ToCells(const Vec4 (&clip)[3], Vec3 (&kept)[4]) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec4& from = clip[i];
        const Vec4& to = clip[(i + 1) % 3];
        if (from.w >= kNearDepth) {
            kept[count++] = ToCell(from);
        }
        if ((from.w >= kNearDepth) != (to.w >= kNearDepth)) {
            // The two ends lie on different sides of the cut, so the divisor is not 0: from a w of
            // 1.15 to one of -0.85 the share is -1 / -2, halfway.
            kept[count++] = ToCell(glm::mix(from, to, (kNearDepth - from.w) / (to.w - from.w)));
        }
    }
    return count;
}

void OcclusionBuffer::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const float area = ab.x * ac.y - ab.y * ac.x;
    // Clockwise triangles have a negative area here, so backs and edge-on ones are dropped. The
    // area must be taken before the corners are sorted, which can turn their order round.
    if (area >= 0) {
        return;
    }
    const float perColumn = (ab.z * ac.y - ac.z * ab.y) / area;
    const float perRow = (ac.z * ab.x - ab.z * ac.x) / area;

    const auto order = [](Vec3& low, Vec3& high) {
        if (high.y < low.y) {
            std::swap(low, high);
        }
    };
    order(a, b);
    order(b, c);
    order(a, b);
    const auto crossing = [](const Vec3& low, const Vec3& high, float y) {
        return low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y);
    };
    const int endRow = FirstCell(c.y, kHeight);
    for (int row = FirstCell(a.y, kHeight); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longEdge = crossing(a, c, y);
        // The rows' centres run from a.y up to but not including c.y, and b.y chooses the edge, so
        // neither crossing divides by 0.
        const float shortEdge = y < b.y ? crossing(a, b, y) : crossing(b, c, y);
        const int endColumn = FirstCell(std::max(longEdge, shortEdge), kWidth);
        const float atLeft = a.z + perRow * (y - a.y) + perColumn * (0.5f - a.x);
        float* cells = &nearness[row * kWidth];
        for (int column = FirstCell(std::min(longEdge, shortEdge), kWidth); column < endColumn; ++column) {
            // The nearest occluder wins, so the order in which they are added does not matter.
            cells[column] = std::max(cells[column], atLeft + perColumn * static_cast<float>(column));
        }
    }
}

bool OcclusionBuffer::Hides(const Bounds& box) const {
    Vec3 least(1e9f);
    Vec3 most(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = toClip * Vec4(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                        corner & 4 ? box.max.z : box.min.z, 1);
        // A corner this close or behind the eye has no usable place in the picture, so the box
        // counts as seen.
        if (clip.w < kNearDepth) {
            return false;
        }
        least = glm::min(least, ToCell(clip));
        most = glm::max(most, ToCell(clip));
    }
    // A cell only tells of its centre, so the cells all round the box are asked too.
    const int firstColumn = FirstCell(least.x - 1, kWidth);
    const int endColumn = FirstCell(most.x + 1, kWidth);
    const int endRow = FirstCell(most.y + 1, kHeight);
    // The whole box is judged by its nearest corner: at a depth of 10 the cells must reach 0.103,
    // a wall at about 9.7 or nearer. A box outside the picture meets no cells and counts as
    // hidden.
    const float limit = most.z * kDepthMargin;
    for (int row = FirstCell(least.y - 1, kHeight); row < endRow; ++row) {
        const float* cells = &nearness[row * kWidth];
        if (std::any_of(cells + firstColumn, cells + endColumn, [limit](float cell) { return cell < limit; })) {
            return false;
        }
    }
    return true;
}

bool OcclusionBuffer::HidesTriangles(std::span<const Vec3> corners, bool backsUnseen) const {
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        const Vec4 clip[] = {toClip * Vec4(corners[first], 1), toClip * Vec4(corners[first + 1], 1),
                             toClip * Vec4(corners[first + 2], 1)};
        if (AllOutsideOneEdge(clip[0], clip[1], clip[2])) {
            continue;
        }
        Vec3 kept[4];
        // Unlike a box, a triangle that passes the eye is cut, and only the rest of it is asked
        // about.
        const int count = ToCells(clip, kept);
        for (int i = 2; i < count; ++i) {
            if (!HidesCells(kept[0], kept[i - 1], kept[i], backsUnseen)) {
                return false;
            }
        }
    }
    return true;
}

bool OcclusionBuffer::HidesCells(Vec3 a, Vec3 b, Vec3 c, bool backsUnseen) const {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (backsUnseen && area > 0) {
        return true;
    }
    // Its nearness can be had at any cell from its plane, but no nearer than its nearest corner; a cell's worth
    // more covers the rest of the cell.
    const float nearest = std::max({a.z, b.z, c.z});
    // An edge-on triangle has no usable slope, as the divisor is close to 0. Its nearest corner
    // then stands for all of it, which makes it harder to hide.
    const bool isEdgeOn = std::abs(area) < 1e-3f;
    const float perColumn = isEdgeOn ? 0 : (ab.z * ac.y - ac.z * ab.y) / area;
    const float perRow = isEdgeOn ? 0 : (ac.z * ab.x - ab.z * ac.x) / area;
    const float slack = std::abs(perColumn) + std::abs(perRow);

    // The triangle's cells and those all round it, as for a box: a cell only tells of its centre.
    const Vec3 least = glm::min(a, glm::min(b, c));
    const Vec3 most = glm::max(a, glm::max(b, c));
    const int endRow = FirstCell(most.y + 1, kHeight);
    for (int row = FirstCell(least.y - 1, kHeight); row < endRow; ++row) {
        // Where the triangle crosses the band of rows that this cell and its neighbours reach.
        const float low = float(row) - 0.5f;
        // Row 10 has its centre at 10.5, so its band runs from 9.5 to 11.5.
        const float high = float(row) + 1.5f;
        float left = 1e9f;
        float right = -1e9f;
        const auto include = [&](Vec3 from, Vec3 to) {
            if (to.y < from.y) {
                std::swap(from, to);
            }
            const float rise = to.y - from.y;
            if (std::max(from.y, low) > std::min(to.y, high)) {
                return;
            }
            // A level edge lies wholly in the band.
            for (const float y : {std::max(from.y, low), std::min(to.y, high)}) {
                const float x = rise > 0 ? from.x + (to.x - from.x) * (y - from.y) / rise : from.x;
                left = std::min({left, x, rise > 0 ? x : to.x});
                right = std::max({right, x, rise > 0 ? x : to.x});
            }
        };
        include(a, b);
        include(b, c);
        include(c, a);
        if (left > right) {
            continue;
        }
        const int endColumn = FirstCell(right + 1, kWidth);
        const float* cells = &nearness[row * kWidth];
        for (int column = FirstCell(left - 1, kWidth); column < endColumn; ++column) {
            const float atCell =
                isEdgeOn ? nearest
                         : a.z + perColumn * (float(column) + 0.5f - a.x) + perRow * (float(row) + 0.5f - a.y) + slack;
            if (cells[column] < std::min(atCell, nearest) * kDepthMargin) {
                return false;
            }
        }
    }
    return true;
}

Bounds OcclusionBuffer::Uncovered() const {
    Bounds open;
    for (int row = 0; row < kHeight; ++row) {
        const float* cells = &nearness[row * kWidth];
        for (int column = 0; column < kWidth; ++column) {
            if (cells[column] <= 0) {
                // A cell only tells of its centre, so its neighbours are taken in too.
                open.Include(Vec3(column - 1, row - 1, 0));
                open.Include(Vec3(column + 2, row + 2, 0));
            }
        }
    }
    // This returns before the clamp, which would move the sides of an empty box into 0 to 1.
    if (open.IsEmpty()) {
        return open;
    }
    // A single open cell in column 10 gives 9 / 192 to 12 / 192 across; the 1 leaves z as it is.
    const Vec3 cells(kWidth, kHeight, 1);
    return {glm::clamp(open.min / cells, 0.0f, 1.0f), glm::clamp(open.max / cells, 0.0f, 1.0f)};
}
