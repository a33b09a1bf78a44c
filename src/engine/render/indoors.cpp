/*
 * Copies the running volumes into world boxes and answers from those copies. A volume that moves
 * later does not change an Indoors already taken; taking another and comparing the two shows the
 * difference.
 */
#include "engine/render/indoors.h"

#include <algorithm>

#include "engine/render/lighting.h"
#include "engine/scene/roster.h"

namespace {

constexpr float kDoorwayDepth = 0.45f;

/// How far outside a box a point lies, along the axis where that is most; negative inside.
float Outside(const Bounds& box, Vec3 point) {
    // The largest gap on one axis, not the straight distance: 0.3 off along both x and z counts as
    // 0.3.
    const Vec3 gaps = glm::max(box.min - point, point - box.max);
    return std::max({gaps.x, gaps.y, gaps.z});
}

} // namespace

Indoors Indoors::OfScene() {
    Indoors indoors;
    for (const IndoorVolume* volume : Roster<IndoorVolume>::All()) {
        indoors.rooms.push_back(Bounds::Around(volume->GetObject().ToWorld(volume->center), volume->size));
    }
    return indoors;
}

Indoors Indoors::Touching(const Bounds& box) const {
    Indoors near;
    std::ranges::copy_if(rooms, std::back_inserter(near.rooms),
                         [&](const Bounds& room) { return room.Intersects(box); });
    return near;
}

bool Indoors::Contains(Vec3 point) const {
    return std::ranges::any_of(rooms, [point](const Bounds& room) { return Outside(room, point) <= 0; });
}

float Indoors::At(Vec3 point) const {
    // Starting from the full depth makes the result 0 when there are no rooms.
    float nearest = kDoorwayDepth;
    for (const Bounds& room : rooms) {
        nearest = std::min(nearest, Outside(room, point));
    }
    // At 0.15 outside, 1 - 0.15 / 0.45 gives 0.67; inside, the negative distance gives 1 or more,
    // which is clamped.
    return Clamp01(1 - nearest / kDoorwayDepth);
}

bool Indoors::operator==(const Indoors& other) const {
    return std::ranges::equal(rooms, other.rooms,
                              [](const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; });
}
