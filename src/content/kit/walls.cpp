/*
 * Builds walls with doors and windows, railings and stairs into a Batch, keeping what is drawn
 * apart from the simpler solids that block or carry the player. Wall draws one FaceShape on both
 * sides, then walks its openings from left to right, with a WallBuilder adding solids, frames and
 * skirting in the wall's own coordinates. Railing pairs each drawn Handrail with a tall barrier.
 * Stairs draws steps over a sloping floor and ends with a Railing on either side.
 */
#include <array>
#include <set>

#include "content/kit/building.h"
#include "game/player/layers.h"

namespace kit {
namespace {

constexpr float kCornerReach = 0.8f; // how far the darkness of an edge spreads over a face
// Where two edges meet, the shades multiply: 0.87 * 0.87 is about 0.76.
constexpr float kCornerShade = 0.87f;
constexpr float kFrameWidth = 0.1f;
constexpr float kSkirtingHeight = 0.16f;
constexpr float kRailHeight = 1.1f;
constexpr float kPostSpacing = 3;
constexpr float kUnjumpableHeight = 2.9f;
// The rise that Stairs aims for; the real one is adjusted to fit a whole number of steps.
constexpr float kStepRise = 0.2f;

Finish Painted(Color colour) {
    return {Surface::Plain, colour};
}

// A line's middle, with x along it.
Spot Along(Vec3 from, Vec3 to) {
    // Only the level direction counts towards the yaw, so a sloping line gives an upright spot.
    // Swapping the ends turns the spot half round, which would swap a wall's inside and outside.
    return {(from + to) / 2.0f, -std::atan2(to.z - from.z, to.x - from.x) * kRadToDeg};
}

// The point is in the wall's coordinates: x from its middle, y from its foot.
bool Covers(const Opening& opening, Vec2 point) {
    return std::abs(point.x - opening.x) < opening.width / 2 && point.y > opening.bottom && point.y < opening.top;
}

// Builds in a wall's own coordinates: x along it, z towards its inside.
class WallBuilder {
public:
    WallBuilder(Batch& batch, const Spot& middle, const WallStyle& style)
        : batch(batch), middle(middle), style(style) {}

    // A full-height piece of wall between two places along it, with a skirting that stands out 4
    // cm on both sides.
    void Stretch(float left, float right) {
        const float x = (left + right) / 2;
        Solid({x, style.height / 2, 0}, {right - left, style.height, kWallThickness});
        Trim({x, kSkirtingHeight / 2, 0}, {right - left, kSkirtingHeight, kWallThickness + 0.08f});
    }

    void Frame(const Opening& opening) {
        const float depth = kWallThickness + 0.08f;
        const float height = opening.top - opening.bottom;
        const float y = opening.bottom + height / 2;
        // The frame laps 1 cm into the gap, hiding the wall's cut edges.
        const float lap = kFrameWidth / 2 - 0.01f;
        for (const float side : {-1.0f, 1.0f}) {
            Trim({opening.x + side * (opening.width / 2 + lap), y, 0}, {kFrameWidth, height, depth});
        }
        // The posts' outer edges lie 9 cm beyond the gap, so the extra 0.24 lets the head overhang
        // them by 3 cm at each end. Its greater depth keeps its faces from coinciding with theirs.
        Trim({opening.x, opening.top + lap, 0}, {opening.width + 0.24f, kFrameWidth, depth + 0.02f});
        // An opening that starts above the floor is a window, and gets a sill and a bar up its
        // middle. A door gets neither.
        if (opening.bottom > 0) {
            Trim({opening.x, opening.bottom - lap, 0}, {opening.width + 0.24f, kFrameWidth, depth + 0.08f});
            Trim({opening.x, y, 0}, {0.06f, height, 0.08f});
        }
    }

    void Solid(Vec3 centre, Vec3 size) { batch.Barrier(middle.At(centre), size, Turn()).tag = tags::kWall; }
    void Trim(Vec3 centre, Vec3 size) { batch.Box(middle.At(centre), size, Painted(style.trim), Turn()); }
    Quat Turn() const { return Euler(0, middle.yaw, 0); }

private:
    Batch& batch;
    Spot middle;
    const WallStyle& style;
};

void Handrail(Batch& batch, Vec3 from, Vec3 to, Color colour) {
    const auto bar = [&](Vec3 a, Vec3 b, float diameter, int sides, Color paint) {
        batch.Add(TubeShape(std::array{a, b}, diameter, sides), Painted(paint));
    };
    bar(from + kUp * kRailHeight, to + kUp * kRailHeight, 0.12f, 4, colour);
    for (const float height : {0.38f, 0.74f}) {
        bar(from + kUp * height, to + kUp * height, 0.05f, 3, palette::kWhite);
    }
    // A three-sided post. BandShape leaves its ends open, but the upper one stops at the centre
    // line of the top rail.
    const std::array foot{Vec3(0.045f, 0, 0), Vec3(-0.022f, 0, 0.04f), Vec3(-0.022f, 0, -0.04f)};
    const Vec3 up = kUp * kRailHeight;
    const Shape post = BandShape(foot, std::array{foot[0] + up, foot[1] + up, foot[2] + up});
    // Posts are spread evenly, with one at each end: 7 m / 3 rounds to 2 spans of 3.5 m, and so 3
    // posts. A short rail still has one span, which also avoids dividing by zero below.
    const int spans = std::max(1, int(std::round(Distance(from, to) / kPostSpacing)));
    for (int i = 0; i <= spans; ++i) {
        batch.Add(post, Painted(palette::kWhite), Compose(Lerp(from, to, float(i) / float(spans))));
    }
}

} // namespace

// Cuts the face into a grid whose lines include the edges of every opening, so that each cell lies
// wholly inside an opening or wholly outside. The sets sort the lines and merge equal ones, such
// as a door's foot and the floor.
Shape FaceShape(Vec2 size, const std::vector<Opening>& openings) {
    const float half = size.x / 2;
    // Capping the reach at half the size keeps the shading lines from crossing on a small face. If
    // it is 1 m wide, both inner columns fall on 0 and merge.
    const Vec2 reach = glm::min(Vec2(kCornerReach), size / 2.0f);
    std::set<float> columns{-half, reach.x - half, half - reach.x, half};
    std::set<float> rows{0, reach.y, size.y - reach.y, size.y};
    for (const Opening& opening : openings) {
        columns.insert({opening.x - opening.width / 2, opening.x + opening.width / 2});
        rows.insert({opening.bottom, opening.top});
    }
    Shape face;
    for (const float y : rows) {
        for (const float x : columns) {
            const float shade = Lerp(kCornerShade, 1.0f, (half - std::abs(x)) / reach.x) *
                                Lerp(kCornerShade, 1.0f, std::min(y, size.y - y) / reach.y);
            face.corners.push_back({{x, y, 0}, -kForward, shade});
        }
    }
    const auto across = uint32_t(columns.size());
    // Corners are stored row by row, so `corner + across` is the one directly above. The last row
    // and the last column start no cell.
    for (uint32_t corner = 0; corner + across < face.corners.size(); ++corner) {
        if (corner % across == across - 1) {
            continue;
        }
        const Vec2 middle = (face.corners[corner].position + face.corners[corner + across + 1].position) / 2.0f;
        if (std::ranges::none_of(openings, [&](const Opening& opening) { return Covers(opening, middle); })) {
            face.AddTriangle(corner, corner + 1, corner + across + 1);
            face.AddTriangle(corner, corner + across + 1, corner + across);
        }
    }
    return face;
}

void Wall(Batch& batch, Vec3 from, Vec3 to, const WallStyle& style, std::vector<Opening> openings) {
    const Spot middle = Along(from, to);
    const float length = Distance(from, to);
    WallBuilder wall(batch, middle, style);
    const Shape face = FaceShape({length, style.height}, openings);
    batch.Add(face, style.outside, Compose(middle.At({0, 0, -kWallThickness / 2}), wall.Turn()));
    // Scaling z by -1 turns the face round without moving anything along x, so its holes stay in
    // line with those outside. A half turn would mirror them.
    batch.Add(face, style.inside, Compose(middle.At({0, 0, kWallThickness / 2}), wall.Turn(), {1, 1, -1}));
    for (const float side : {-1.0f, 1.0f}) {
        batch.Pane(middle.At({side * length / 2, style.height / 2, 0}), {kWallThickness, style.height},
                   style.outside.colour.Shaded(kCornerShade), middle.yaw + side * 90);
    }

    // The loop below fills the wall from `left` onwards, so openings must come in order along it
    // and must not overlap.
    std::ranges::sort(openings, {}, &Opening::x);
    float left = -length / 2;
    for (const Opening& opening : openings) {
        wall.Frame(opening);
        const float height = opening.top - opening.bottom;
        if (opening.bottom > 0) {
            const Vec3 centre = middle.At({opening.x, opening.bottom + height / 2, 0});
            batch.Glass(centre, {opening.width, height, 0.02f}, wall.Turn());
            // `left` stays where it was, so the next stretch runs on behind the glass and a window
            // blocks the way like the wall around it.
            continue;
        }
        wall.Stretch(left, opening.x - opening.width / 2);
        // The piece over a door: in a wall 3 m high, a door of 2.2 m leaves 0.8 m, centred at 2.6
        // m.
        wall.Solid({opening.x, (height + style.height) / 2, 0}, {opening.width, style.height - height, kWallThickness});
        left = opening.x + opening.width / 2;
    }
    wall.Stretch(left, length / 2);
}

void Railing(Batch& batch, const std::vector<Vec3>& path, Color colour) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 from = path[i], to = path[i + 1];
        Handrail(batch, from, to, colour);
        const Spot middle = Along(from, to);
        const float height = kUnjumpableHeight + std::abs(to.y - from.y);
        // The added height is shared evenly above and below, so on a slope the barrier reaches
        // from the lower end's foot to 2.9 m above the higher end. For a climb from 0 to 4 m it is
        // 6.9 m high and centred at 3.45 m.
        batch.Barrier(middle.position + kUp * kUnjumpableHeight / 2.0f, {Length(Flat(to - from)) + 0.1f, height, 0.14f},
                      Euler(0, middle.yaw, 0));
    }
}

void Stairs(Batch& batch, const Spot& foot, Vec3 size, const Finish& treads, Color rail) {
    constexpr float kThickness = 0.3f;
    const Quat turn = Euler(0, foot.yaw, 0);
    const int steps = int(std::round(size.y / kStepRise));
    // x is the run and y the rise of one step. A height of 3.05 m gives 15 steps of about 20.3 cm.
    const Vec2 step = Vec2(size.z, size.y) / float(steps);
    std::vector<Vec2> side{{size.z, size.y - kThickness - step.y}, {2 * step.x, -step.y}, {0, -step.y}};
    for (int i = 0; i < steps; ++i) {
        // The treads straddle the ramp that is really walked on.
        const Vec2 nose = step * Vec2(float(i), float(i) + 0.5f);
        side.insert(side.end(), {nose, nose + Vec2(step.x, 0)});
        // Treads and risers stand 5 mm off the wooden body so that their surfaces don't coincide,
        // and are 12 mm oversized so that they meet at the nose.
        batch.Patch(foot.At({0, nose.y + 0.005f, nose.x + step.x / 2}), {size.x - 0.7f, step.x + 0.012f}, treads,
                    foot.yaw);
        batch.Pane(foot.At({0, nose.y - step.y / 2, nose.x - 0.005f}), {size.x - 0.7f, step.y + 0.012f},
                   treads.colour.Shaded(0.72f), foot.yaw + 180);
    }
    side.push_back({size.z, size.y});
    // The outline has the run as x, and the turn of -90 lays that along the stairs' z.
    batch.Add(PrismShape(side, size.x), Painted(palette::kPine), Compose(foot.position, turn * Euler(0, -90, 0)));

    // The ramp that is walked on reaches down to the drawn underside, so nothing is seen through from below.
    const Quat slope = turn * Euler(-std::atan2(size.y, size.z) * kRadToDeg, 0, 0);
    const float depth = kThickness + step.y;
    // Sinking the box by half its depth, along its own tilted up, puts its top surface exactly on
    // the line from the foot to the landing.
    batch.Floor(foot.At({0, size.y / 2, size.z / 2}) - slope * kUp * (depth / 2),
                {size.x, depth, std::hypot(size.y, size.z)}, slope);
    // 7 cm is half the thickness of a Railing barrier, so the barriers end flush with the sides of
    // the stairs.
    for (const float x : {0.07f - size.x / 2, size.x / 2 - 0.07f}) {
        Railing(batch, {foot.At({x, 0, 0}), foot.At({x, size.y, size.z})}, rail);
    }
}

} // namespace kit
