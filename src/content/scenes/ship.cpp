// The ship: hull, decks and deckhouses. The bow points to +x.

#include "content/scenes/ship.h"

#include "engine/render/lighting.h"

namespace scenery {
namespace {

using kit::Surface;

// Builds the hull, decks, deckhouses and walks of the ship under the site's parent object.
// BuildShip makes the decks first, then has the furniture placed, and adds the hull, the lifeboats
// and the hall's indoor volume last. PlanOf gives half of a deck's outline, and RoundEnd and
// Perimeter mirror it into full paths; hull, floors and railings are all drawn from these, so
// changing an outline moves all three. Lit windows go into site.night, apart from the batches.
// Negative z is the quay side, positive z the sea.
constexpr kit::Finish kTeak{Surface::Planks, Color::Hex(0xe0b57e)};
constexpr Color kRail = Color::Hex(0xa8703f);
constexpr Color kGlazing = Color::Hex(0x3d7fae);
constexpr Color kLitWindow = Color::Hex(0xffdf9a);

/// Half a deck's edge, as (x, distance from the centre line), from the side round to the stern or the bow.
using Edge = std::vector<Vec2>;

struct DeckPlan {
    Edge aft;
    Edge fore;
};

DeckPlan PlanOf(int deck) {
    if (deck == 0) {
        return {{{-56, kHalfBeam}, {-61, 17}, {-65.5f, 15.2f}, {-68.6f, 11.8f}, {-70, 6.5f}},
                {{42, kHalfBeam}, {50, 16.7f}, {58, 14.7f}, {66, 11.6f}, {73, 8.1f}, {80, 4}, {86, 0.3f}}};
    }
    const float stern = -57 + float(deck), bow = 55 - 3.5f * float(deck);
    return {{{-51, kHalfBeam}, {stern + 0.8f, 16}, {stern, 13}},
            {{40, kHalfBeam}, {Lerp(40.0f, bow, 0.5f), 16}, {Lerp(40.0f, bow, 0.82f), 11.5f}, {bow, 4.5f}}};
}

// From the quay side round one end of the ship to the sea side, starting and ending at `x`.
std::vector<Vec3> RoundEnd(const Edge& edge, float x, float y) {
    // The edge is walked forwards with z negated, then backwards with z as it stands, so an edge
    // of n points gives a path of 2n + 2.
    std::vector<Vec3> path{{x, y, -kHalfBeam}};
    for (const Vec2& point : edge) {
        path.push_back({point.x, y, -point.y});
    }
    for (auto point = edge.rbegin(); point != edge.rend(); ++point) {
        path.push_back({point->x, y, point->y});
    }
    path.push_back({x, y, kHalfBeam});
    return path;
}

// Right round a deck, starting and ending on the quay side.
std::vector<Vec3> Perimeter(const DeckPlan& plan, float y) {
    // Both ends are started at x = 0 only to be joined: their points there are dropped, and the
    // aft path is reversed so that it carries on from the sea side. The loop runs from the
    // foremost straight point on the quay, round the bow and the stern, and back to the quay. Its
    // first point is not repeated at the end.
    std::vector<Vec3> loop = RoundEnd(plan.fore, 0, y);
    const std::vector<Vec3> aft = RoundEnd(plan.aft, 0, y);
    loop.erase(loop.begin());
    loop.pop_back();
    loop.insert(loop.end(), aft.rbegin() + 1, aft.rend() - 1);
    return loop;
}

void Hull(const Site& site, kit::Batch& batch) {
    const float deck = site.map.plots.floorHeights[0];
    // Below the deck the bow and the stern draw in; the sides stay upright, to lie along the quay.
    const auto waterline = [&](float y) {
        std::vector<Vec3> loop = Perimeter(PlanOf(0), y);
        for (Vec3& point : loop) {
            // The pull grows with the depth below the deck and with the distance past x = 42 or
            // -56. The stem at x = 86 moves back 44 * 0.036 = 1.58 for each unit of depth, the
            // stern at -70 forward by 0.49. Between those limits both terms are zero.
            point.x -= (deck - y) * (std::max(point.x - 42, 0.0f) * 0.036f + std::min(point.x + 56, 0.0f) * 0.035f);
        }
        return loop;
    };
    // Each entry gives the top of a band, and its bottom is the top of the one before, so they
    // must stay in rising order. The last ends at the deck, where the waterline has no pull and
    // meets the deck's own outline.
    const std::pair<float, Color> strakes[] = {{15.7f, palette::kRed},
                                               {17.1f, palette::kNavy},
                                               {20.1f, palette::kWhite},
                                               {20.45f, palette::kAqua},
                                               {deck, palette::kWhite}};
    float below = 13.5f;
    for (const auto& [top, colour] : strakes) {
        batch.Add(kit::BandShape(waterline(below), waterline(top)), Paint(colour));
        below = top;
    }
    // The bulwark rises towards the stem.
    std::vector<Vec3> bulwark = RoundEnd(PlanOf(0).fore, 42, deck);
    kit::Shape plates;
    // The path starts and ends at x = 42, where the fore edge has a point already, so its first
    // two points coincide, as do its last two. Leaving out the outermost pair avoids faces without
    // width: 16 points give 13 plates.
    for (size_t i = 1; i + 2 < bulwark.size(); ++i) {
        const Vec3 a = bulwark[i], b = bulwark[i + 1];
        // Height and forward lean grow from nothing at x = 42 to 1.98 and 0.88 at the stem, so the
        // bulwark starts flush with the deck.
        const auto sheer = [](Vec3 at) { return at + Vec3(0.02f, 0.045f, 0) * (at.x - 42); };
        // This is twice the way from (42, 0) to the middle of the plate, hence 84. The plate is
        // added facing both ways because it is seen from the foredeck as well as from outside.
        const Vec3 outward = Flat(a + b) - Vec3(84, 0, 0);
        plates.AddFace({a, b, sheer(b), sheer(a)}, outward);
        plates.AddFace({a, b, sheer(b), sheer(a)}, -outward);
    }
    batch.Add(plates, Paint(palette::kWhite));

    kit::Shape porthole;
    std::vector<Vec3> rim;
    for (int i = 0; i < 8; ++i) {
        rim.push_back(Euler(0, 0, 45 * float(i)) * kUp * 0.42f);
    }
    porthole.AddFace(rim, kForward);
    for (const float side : {-1.0f, 1.0f}) {
        // The porthole is modelled facing kForward, so the quay side needs a half turn.
        const Quat outboard = Euler(0, side > 0 ? 0 : 180, 0);
        // From -54 to 39 the portholes keep to the straight part of the side, where z is constant;
        // further on they would stand clear of the narrowing hull. The offsets 0.02, 0.04 and 0.07
        // stack rim, glass and night light so that they don't flicker through each other.
        for (float x = -54; x < 42; x += 3) {
            batch.Add(porthole, Paint(palette::kSteel),
                      Compose({x, 19.1f, side * (kHalfBeam + 0.02f)}, outboard, Vec3(1.25f)));
            batch.Add(porthole, Paint(kGlazing), Compose({x, 19.1f, side * (kHalfBeam + 0.04f)}, outboard));
            site.night.Add(porthole, Paint(kLitWindow), Compose({x, 19.1f, side * (kHalfBeam + 0.07f)}, outboard));
        }
        batch.Prop("anchor", {69, 18.4f, side * 9.2f}, Unreachable(side > 0 ? 27 : 153));
        NameLettering(site.parent, {{53.6f, 19.1f, side * 15.9f}, side > 0 ? 14.0f : 166.0f}, {7.4f, 1.9f},
                      palette::kNavy);
    }
}

void DeckEnd(kit::Batch& batch, const Edge& edge, float x, float y) {
    std::vector<Vec2> outline;
    for (const Vec3& point : RoundEnd(edge, x, y)) {
        outline.push_back({point.x, point.z});
    }
    // The slab's top stops 0.01 below y, so that it doesn't fight with the planking laid at y.
    batch.Add(kit::SlabShape(outline, y - kSlabThickness, y - 0.01f), Paint(palette::kWhite));
    kit::Shape planking;
    planking.AddFace(RoundEnd(edge, x, y), kUp);
    batch.Add(planking, kTeak);
    // Boxes that follow the edge; the railing keeps everybody off their corners.
    Vec2 from{x, kHalfBeam};
    for (const Vec2& to : edge) {
        // Each box takes the half-width of its inner point, so it covers the whole stretch and
        // sticks out at the outer corners. Between (-61, 17) and (-65.5, 15.2) that gives a box
        // 4.5 long and 34 wide. The length needs std::abs because aft edges run towards negative
        // x.
        batch.Floor({(from.x + to.x) / 2, y - kSlabThickness / 2, 0},
                    {std::abs(to.x - from.x), kSlabThickness, 2 * from.y});
        from = to;
    }
}

void Railings(kit::Batch& batch, int deck, float y, const Spot& mainDoor) {
    std::vector<Vec3> path = Perimeter(PlanOf(deck), y);
    for (Vec3& point : path) {
        // Draws the rail in from the edge of the slab by 0.12 along both axes.
        point -= Vec3(glm::sign(point.x), 0, glm::sign(point.z)) * 0.12f;
    }
    if (deck > 0) {
        // Perimeter leaves the stretch along the quay open, and repeating the first point closes
        // it.
        path.push_back(path.front());
        kit::Railing(batch, path, kRail);
        return;
    }
    constexpr float kPortalHalf = 3.5f;
    const Vec3 forward = mainDoor.At({kPortalHalf, 0, 0}), aft = mainDoor.At({-kPortalHalf, 0, 0});
    // On deck 0 the open stretch stays open for the main door: the rail ends on either side of a
    // wall 7 wide, with the doorway in its middle. The new points go to the front and the back of
    // the path to match its direction, which starts forward and ends aft.
    path.insert(path.begin(), forward + kForward * 0.12f);
    path.push_back(aft + kForward * 0.12f);
    kit::Railing(batch, path, kRail);
    kit::Wall(batch, aft, forward, {.outside = kPlating, .inside = kPlating, .trim = palette::kNavy},
              {{0, kMainDoorWidth}});
    for (const float x : {-2.6f, 2.6f}) {
        batch.Prop("life_ring", mainDoor.At({x, 1.6f, -0.18f}), Unreachable());
        batch.Prop("life_ring", mainDoor.At({x, 1.6f, 0.18f}), Unreachable());
    }
}

void Windows(const Site& site, kit::Batch& batch, const Spot& wall, float length) {
    // Rounding down keeps the windows at least 3.2 apart, centre to centre, so frames 2.4 wide
    // can't touch. A wall of 12 gets three, at -4, 0 and 4. A wall shorter than 3.2 gets none,
    // just the navy strip at its foot.
    const int count = int(length / 3.2f);
    for (int i = 0; i < count; ++i) {
        const float x = length * ((float(i) + 0.5f) / float(count) - 0.5f);
        batch.Pane(wall.At({x, 1.85f, 0.02f}), {2.4f, 1.6f}, palette::kNavy, wall.yaw);
        batch.Pane(wall.At({x, 1.85f, 0.04f}), {2.22f, 1.42f}, kGlazing, wall.yaw);
        // Leaves every fourth window dark, and the deck's height shifts which ones. At a height of
        // 21, windows 1 and 5 are dark.
        if ((i * 7 + int(wall.position.y)) % 4 != 0) {
            site.night.Pane(wall.At({x, 1.85f, 0.06f}), {2.22f, 1.42f}, kLitWindow, wall.yaw, 1);
        }
    }
    batch.Pane(wall.At({0, 0.1f, 0.02f}), {length, 0.2f}, palette::kNavy, wall.yaw);
}

// Quarters that the player never enters, with windows wherever they face a promenade.
void Deckhouse(const Site& site, kit::Batch& batch, const Area& area, float y, bool isSolid = true) {
    const Vec3 middle = area.Middle(y);
    const Vec2 size = area.Size();
    if (isSolid) {
        batch.Block(middle + kUp * kCeilingHeight / 2.0f, {size.x, kCeilingHeight, size.y}, kPlating);
    }
    // The exact comparison works because callers pass the same constant. An area that ends
    // elsewhere, such as at z = 1, gets no windows on that side.
    if (area.near == -kHouseSide) {
        Windows(site, batch, {{middle.x, y, area.near}, 180}, size.x);
    }
    if (area.far == kHouseSide) {
        Windows(site, batch, {{middle.x, y, area.far}, 0}, size.x);
    }
    // Only the outermost ends, at x = -50 and 40, pass these two tests; ends at the hall or
    // against another deckhouse stay blank.
    if (area.left < -49) {
        Windows(site, batch, {{area.left, y, middle.z}, -90}, size.y);
    }
    if (area.right > 39) {
        Windows(site, batch, {{area.right, y, middle.z}, 90}, size.y);
    }
}

void Deckhouses(const Site& site, kit::Batch& batch, int deck, float y) {
    // The cabins start at the quay-side house wall, z = -kHouseSide, and are kRoomSize.depth deep,
    // so this is the z of their backs.
    constexpr float kBehindCabins = kRoomSize.depth - kHouseSide;
    if (deck == 0) {
        Deckhouse(site, batch, {-50, -34, kBehindCabins, kHouseSide}, y);
        Deckhouse(site, batch, {-34, -kHallSide, kBehindCabins, 1}, y);
        Windows(site, batch, {{40, y, 7}, 90}, 12);
        NameLettering(site.parent, {{40.05f, y + 2, -6}, 90}, {9, 2}, palette::kNavy);
        for (const float z : {-11.6f, -0.4f}) {
            batch.Prop("life_ring", {40.1f, y + 2, z}, Unreachable(90, 1.3f));
        }
        return;
    }
    Deckhouse(site, batch, {-50, -kHallSide, kBehindCabins, kHouseSide}, y);
    const bool isCinema = deck == site.map.plots.Get(PlotId::Cinema).floor;
    // On the cinema's deck the solid block is left out and only the windows are added, since a
    // block would fill the cinema.
    Deckhouse(site, batch, {kHallSide, 40, -kHouseSide, kHouseSide}, y, !isCinema);
}

// The covered walks along both sides.
void Promenades(const Site& site, kit::Batch& batch, float y) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {-50.0f, -36.0f, -22.0f, -8.0f, 8.0f, 22.0f, 40.0f}) {
            const Vec3 foot{x, y, side * (kHalfBeam - 0.3f)};
            batch.Block(foot + kUp * kCeilingHeight / 2.0f, {0.3f, kCeilingHeight, 0.3f}, Paint(palette::kWhite));
        }
        for (float x = -46.5f; x < 40; x += 14) {
            CeilingLamp(site, batch, {x, y, side * 15.2f});
        }
        for (const float x : {-36.0f, -22.0f, -8.0f, 8.0f, 22.0f}) {
            // The beams span from the house wall at 13 to 17.4, just inside the ship's side, and
            // stand at the inner posts only.
            batch.Box({x, y + kCeilingHeight - 0.1f, side * 15.2f}, {0.26f, 0.2f, 4.4f}, Paint(palette::kSky));
        }
        batch.Prop("life_ring", {-22, y + 1.7f, side * (kHalfBeam - 0.55f)}, Unreachable());
    }
}

void Deck(const Site& site, int deck) {
    const MapPlots& plots = site.map.plots;
    const float y = plots.floorHeights[deck];
    const kit::Finish& hall = deck == kSunDeck ? kTeak : kHallCarpet;
    kit::Batch batch(site.parent, "Deck" + std::to_string(deck));
    batch.SetLamplight(deck == kSunDeck ? 0.2f : kWalkwayLamplight);
    DeckEnd(batch, PlanOf(deck).aft, -kHallSide, y);
    DeckEnd(batch, PlanOf(deck).fore, kHallSide, y);
    Slab(batch, {-kHallSide, kHallSide, -kHalfBeam, -kHouseSide}, y, kTeak);
    Slab(batch, {-kHallSide, kHallSide, kHouseSide, kHalfBeam}, y, kTeak);
    // Above deck 0 this slab starts at z = 0, leaving out the quay half of the hall, where the
    // lifts and the stairs are.
    Slab(batch, {-kHallSide, kHallSide, deck == 0 ? -kHouseSide : 0, kHouseSide}, y, hall);
    HallFloor(site, batch, deck, hall, palette::kNavy);
    Railings(batch, deck, y, plots.mainDoor);
    if (deck == kSunDeck) {
        SunDeck(site, batch, y);
    } else {
        Deckhouses(site, batch, deck, y);
        Promenades(site, batch, y);
    }
    if (deck == 0) {
        Foredeck(site, batch, y);
    }
}

} // namespace

void BuildShip(const Site& site) {
    const MapPlots& plots = site.map.plots;
    for (int deck = 0; deck <= kSunDeck; ++deck) {
        Deck(site, deck);
    }
    FurnishShip(site);
    kit::Batch hull(site.parent, "Hull");
    hull.SetLamplight(0.12f);
    Hull(site, hull);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {-43.0f, -29.0f, 15.0f, 31.0f}) {
            hull.Prop("lifeboat", {x, plots.floorHeights[1] - 1.3f, side * (kHalfBeam + 1.45f)},
                      Unreachable(side > 0 ? 0 : 180));
        }
    }
    // The volume begins 0.1 below the lowest floor and stops 0.3 short of three storeys up, so
    // that the sun deck counts as outdoors. This relies on the floors being kStoreyHeight apart.
    const float hallHeight = kSunDeck * kStoreyHeight - 0.2f;
    site.parent.AddChild("Hall", {0, plots.floorHeights[0] + hallHeight / 2 - 0.1f, 0})
        .Add<IndoorVolume>(Vec3(2 * kHallSide + 0.2f, hallHeight, 2 * kHouseSide));
}

} // namespace scenery
