// The places that both maps have: the hall, the forecourt and the pool.

#include <fmt/core.h>

#include "content/kit/signs.h"
#include "content/scenes/scenery_parts.h"

namespace scenery {
namespace {

using kit::Surface;

// In the hall's coordinates. The lifts' shafts stand between x = -8 and 0, from z = 4 to 8.
constexpr Area kHallFloors[] = {{-8, 8, 0, 2}, {-8, 5, 2, 4}, {0, 5, 4, 8}, {-8, 5, 8, 10}, {-8, 8, 10, 13}};

constexpr kit::Finish kAsphalt{Surface::Asphalt, Color::Hex(0x85838a)};
constexpr kit::Finish kRoad{Surface::Asphalt, Color::Hex(0x676771)};
// Both are measured from the kerb's level. Markings lie 0.015 m above the asphalt, enough to show
// without flickering, and still below the pavement.
constexpr float kAsphaltLevel = -0.02f;
constexpr float kMarkingLevel = -0.005f;

// The two sides are longer by one line's width, so they fill the corners where the ends meet them.
void Outline(kit::Batch& batch, const Spot& spot, Vec2 size, Color colour) {
    for (const float side : {-0.5f, 0.5f}) {
        batch.Patch(spot.At({side * size.x, kMarkingLevel, 0}), {0.16f, size.y + 0.16f}, Paint(colour), spot.yaw);
        batch.Patch(spot.At({0, kMarkingLevel, side * size.y}), {size.x, 0.16f}, Paint(colour), spot.yaw);
    }
}

// Needs at least two bays, since the distance between the first two sets the width of all. The
// first bay gets a line on both sides and the others one on the far side only, so neighbours share
// a line: three bays get four lines.
void MarkBays(kit::Batch& batch, const MapPlots& plots) {
    const float pitch = Distance(plots.parkingBays[0].car.position, plots.parkingBays[1].car.position);
    const auto line = [&](const Spot& bay, float x) {
        batch.Patch(bay.At({x, kMarkingLevel, 0.1f}), {0.13f, 5.6f}, Paint(palette::kWhite));
    };
    line(plots.parkingBays.front().car, pitch / 2);
    for (const ParkingBay& bay : plots.parkingBays) {
        line(bay.car, -pitch / 2);
        batch.Prop("wheel_stop", bay.car.At({0, kAsphaltLevel, 2.6f}), Unreachable());
    }
    Outline(batch, plots.deliveryBay, {3.8f, 9.5f}, palette::kYellow);
    Outline(batch, plots.collectionBay, {3.8f, 9.5f}, palette::kYellow);
    // Seven stripes, from -3.6 to 3.6. The limit of 4 leaves room for rounding, so the last one is
    // not lost.
    for (float z = -3.6f; z < 4; z += 1.2f) {
        batch.Patch(plots.deliveryBay.At({0, kMarkingLevel, z}), {3.9f, 0.12f}, Paint(palette::kMustard), -70);
    }
}

// Arrows along the aisle, and the stains that parked cars leave.
void Wear(kit::Batch& batch, const MapPlots& plots) {
    // The outline's tip is at x = -1.6, and it is placed without a turn, so the arrows point
    // towards negative x.
    const std::vector<Vec2> arrow{{-1.6f, 0},    {-0.2f, 0.7f},  {-0.2f, 0.2f}, {1.6f, 0.2f},
                                  {1.6f, -0.2f}, {-0.2f, -0.2f}, {-0.2f, -0.7f}};
    const Vec3 aisle = plots.parkingBays.front().aisle;
    for (const float x : {-24.0f, -4.0f, 21.0f, 44.0f}) {
        batch.Add(kit::SlabShape(arrow, kAsphaltLevel, kMarkingLevel), Paint(palette::kLinen),
                  Compose(aisle + kRight * x));
    }
    // A fixed seed keeps the stains the same in each run.
    RandomStream random(3);
    for (const ParkingBay& bay : plots.parkingBays) {
        batch.Shadow(bay.car.At({random.Range(-0.5f, 0.5f), kAsphaltLevel, random.Range(0.0f, 1.6f)}),
                     {random.Range(0.3f, 0.7f), random.Range(0.4f, 0.9f)}, random.Range(0.0f, 90.0f));
    }
}

void Kerb(kit::Batch& batch, const Area& island, float y) {
    const Vec3 middle = island.Middle(y);
    const Vec2 size = island.Size();
    for (const float side : {-0.5f, 0.5f}) {
        batch.Box(middle + kForward * side * size.y, {size.x + 0.25f, 0.14f, 0.25f}, Paint(palette::kLinen));
        batch.Box(middle + kRight * side * size.x, {0.25f, 0.14f, size.y - 0.25f}, Paint(palette::kLinen));
    }
}

// A board hung from the ceiling at the hall's mouth, pointing along the walkway.
void Pointer(const Site& site, kit::Batch& batch, Vec3 floor, std::string_view words, Color colour) {
    const Vec3 at = floor + kUp * 3.15f;
    // The arrow points away from the hall's middle, to the left for x = -5 and to the right for 5.
    // At x = 0 the sign is 0 and the arrow would have no width, so `floor` must lie to one side.
    const float way = glm::sign(floor.x);
    kit::Sign(site.parent, {at, 180}, words, {2.5f, 0.56f}, colour);
    batch.Add(kit::PrismShape({{1.3f * way, 0.28f}, {1.7f * way, 0}, {1.3f * way, -0.28f}}, 0.08f),
              Paint(palette::kCoral), Compose(at));
    for (const float x : {-1.0f, 1.0f}) {
        batch.Box(at + Vec3(x, 0.36f, 0), {0.04f, 0.2f, 0.04f}, Paint(palette::kSlate));
    }
}

void Road(kit::Batch& batch, Vec3 middle, float reach) {
    constexpr float kWidth = 9;
    constexpr float kDashReach = 200;
    batch.Patch(middle + kUp * kAsphaltLevel, {2 * reach, kWidth}, kRoad);
    // The dashes stop 200 m either side of the middle, however far the road itself reaches.
    for (float x = -kDashReach; x < kDashReach; x += 7) {
        batch.Patch(middle + Vec3(x, kMarkingLevel, 0), {3.4f, 0.2f}, Paint(palette::kYellow));
    }
    for (const float side : {-1.0f, 1.0f}) {
        batch.Patch(middle + Vec3(0, kMarkingLevel, side * (kWidth / 2 - 0.4f)), {2 * reach, 0.14f},
                    Paint(palette::kLinen));
    }
    for (float z = -3.3f; z < 3.5f; z += 1.1f) {
        // Raised a little above the other markings, because the yellow dash centred on x = 10 runs
        // on to 11.7 and the crossing starts at 11.
        batch.Patch(middle + Vec3(12.5f, kMarkingLevel + 0.003f, z), {3, 0.55f}, Paint(palette::kWhite));
    }
}

} // namespace

// `floor` is an index into the plots' floor heights. All is placed from `front`, the middle of the
// hall's front at that height, so the storeys line up and each flight ends where the next floor's
// slab begins.
void HallFloor(const Site& site, kit::Batch& batch, int floor, const kit::Finish& finish, Color rail) {
    const MapPlots& plots = site.map.plots;
    const Vec3 front{0, plots.floorHeights[floor], plots.rooms.front().origin.position.z};
    const bool isTop = floor + 1 == int(plots.floorHeights.size());
    if (floor > 0) {
        // The pieces leave out the stairwell and the lifts' shafts, so a change to either needs
        // new pieces.
        for (const Area& area : kHallFloors) {
            Slab(batch, area.Moved(front), front.y, finish);
        }
        // The guard runs along the open side of the stairwell and leaves the far end free, where
        // the flight from below arrives. On the top floor no flight leads on, so it also closes
        // the near end and the right side.
        const float edge = kStairwell.left - 0.05f;
        std::vector guard{front + Vec3(edge, 0, kStairwell.far), front + Vec3(edge, 0, kStairwell.near - 0.05f)};
        if (isTop) {
            guard.push_back(front + Vec3(kStairwell.right, 0, kStairwell.near - 0.05f));
            guard.push_back(front + Vec3(kStairwell.right, 0, kStairwell.far));
        }
        kit::Railing(batch, guard, rail);
    }
    if (!isTop) {
        const Vec3 foot = front + Vec3(kStairwell.Middle(0).x, 0, kStairwell.near);
        kit::Stairs(batch, {foot}, {kStairwell.Size().x - 0.04f, kStoreyHeight, kStairwell.Size().y},
                    {Surface::Carpet, site.map.isBeach ? palette::kBlue : palette::kTeal}, rail);
    }
    // Compares with the last room's floor, which relies on the rooms being listed in order of
    // floor. Floor 0 is signed from 101, floor 1 from 201.
    if (floor <= plots.rooms.back().floor) {
        const int hundreds = 100 * (floor + 1);
        Pointer(site, batch, front + Vec3(-5, 0, 0.3f), fmt::format("{} - {}", hundreds + 1, hundreds + kRoomsPerFloor),
                rail);
    }
    if (floor == 0) {
        Pointer(site, batch, front + Vec3(5, 0, 0.3f), "RECEPTION", rail);
    }
    for (const float z : {0.0f, 12.3f}) {
        batch.Box(front + Vec3(0, kCeilingHeight - 0.07f, z), {16, 0.14f, 0.3f}, Paint(palette::kOak));
    }
    for (const float z : {3.75f, 8.25f}) {
        // These beams run from x = -8 to 5, stopping at the stairwell, and lie just clear of the
        // lifts' shafts, which fill z = 4 to 8.
        batch.Box(front + Vec3(-1.5f, kCeilingHeight - 0.07f, z), {13, 0.14f, 0.3f}, Paint(palette::kOak));
    }
    for (const Vec3& lamp : {Vec3(-4, 0, 1.5f), Vec3(2.5f, 0, 1.5f), Vec3(2.5f, 0, 6), Vec3(2.5f, 0, 11)}) {
        batch.Prop("ceiling_lamp", front + lamp + kUp * kCeilingHeight, Unreachable());
    }
}

// Lays everything out from the kerb towards negative z: the car park, a strip of islands and
// drives, then the road. The road's middle is 23 m out and its edge 18.5 m, so `carPark.near` must
// be above -18.5; the harbour's -14 leaves a strip of 4.5 m.
void Forecourt(const Site& site, Vec3 kerb, const Area& carPark, float roadReach) {
    kit::Batch batch(site.parent, "Forecourt");
    const float y = kerb.y + kAsphaltLevel;
    Pave(batch, carPark.Moved(kerb), y, kAsphalt);
    for (const Area& drive : {Area{-7, 11, -18.5f, carPark.near}, Area{40, 54, -18.5f, carPark.near}}) {
        Pave(batch, drive.Moved(kerb), y, kAsphalt);
    }
    Road(batch, kerb + Vec3(0, 0, -23), roadReach);
    MarkBays(batch, site.map.plots);
    Wear(batch, site.map.plots);
    // A crossing to the hall, or to the gangway.
    for (float z = -0.9f; z > carPark.near; z -= 1.2f) {
        batch.Patch(kerb + Vec3(2.5f, kMarkingLevel, z), {2.8f, 0.6f}, Paint(palette::kLinen));
    }
    // The islands fill the strip between the drives, which take x = -7 to 11 and 40 to 54. The gap
    // from 11 to 14 is left for the path that meets the road's crossing.
    for (const Vec2& span : {Vec2(carPark.left, -7), Vec2(14, 40), Vec2(54, carPark.right)}) {
        Kerb(batch, Area{span.x, span.y, -18.5f, carPark.near}.Moved(kerb), kerb.y);
    }
    Pave(batch, Area{carPark.left, carPark.right, -0.25f, 0.05f}.Moved(kerb), kerb.y + 0.012f, Paint(palette::kWhite));
    // These positions all miss the drives and the path, so the lamps stand on the islands.
    for (const float x : {-46.0f, -28.0f, -10.0f, 24.0f, 38.0f, 58.0f}) {
        StreetLamp(site, batch, {kerb + Vec3(x, 0, carPark.near - 0.7f)});
    }
}

// Works in the plot's own coordinates, so the batch must belong to an object placed at the plot,
// as in ClosedPool. The railing's last point repeats the first to close the ring, 0.1 m inside the
// plot's edge.
void FenceOff(Object& grounds, kit::Batch& batch, const Plot& plot, std::string_view sign, Color colour) {
    const float half = plot.size.width / 2 - 0.1f, depth = plot.size.depth - 0.1f;
    kit::Railing(batch, {{-half, 0, 0.1f}, {half, 0, 0.1f}, {half, 0, depth}, {-half, 0, depth}, {-half, 0, 0.1f}},
                 colour);
    for (const float x : {-1.7f, 1.7f}) {
        batch.Box({x, 1.6f, 0.1f}, {0.24f, 3.2f, 0.24f}, Paint(palette::kWhite));
    }
    kit::Sign(grounds, {{0, 3.1f, -0.08f}, 180}, sign, {4.2f, 0.9f}, colour);
    kit::Sign(grounds, {{0, 0.85f, -0.02f}, 180}, "Opening soon", {1.9f, 0.5f}, colour);
}

void ClosedPool(Object& parent, const Plot& plot, Color rail) {
    constexpr float kRim = 0.5f;
    Object& grounds = kit::PlotObject(parent, plot);
    kit::Batch batch(grounds, "Pool");
    batch.SetLamplight(0.2f);
    FenceOff(grounds, batch, plot, "POOL", rail);
    batch.Patch({0, 0.015f, plot.size.depth / 2}, {plot.size.width, plot.size.depth},
                {Surface::Tiles, palette::kCream});
    const Vec3 middle{0, kRim / 2, 9.5f};
    // The end pieces are 7 m wide and fit exactly between the long sides, whose inner faces are at
    // x = -3.5 and 3.5.
    for (const float side : {-1.0f, 1.0f}) {
        batch.Box(middle + Vec3(side * 3.8f, 0, 0), {0.6f, kRim, 12.6f}, {Surface::Tiles, palette::kWhite});
        batch.Box(middle + Vec3(0, 0, side * 6), {7, kRim, 0.6f}, {Surface::Tiles, palette::kWhite});
        batch.Prop("parasol", {side * 6.2f, 0, 9.5f}, {.solid = false});
        for (const float z : {5.5f, 7.7f, 11.3f, 13.5f}) {
            batch.Prop("deck_chair", {side * 6.1f, 0, z}, {.yaw = -90 * side, .solid = false});
        }
    }
    // Set after the rest has been added, so that only the water is this bright. It fills the rim's
    // inside exactly and lies at 0.4 m, 0.1 m below the rim's top.
    batch.SetLamplight(0.8f);
    batch.Patch(middle + kUp * 0.15f, {7, 11.4f}, {Surface::Water, Color::Hex(0x5fe3f5)});
}

} // namespace scenery
