// The ship: hull, decks and deckhouses. The bow points to +x.

#include "content/kit/signs.h"
#include "content/scenes/scenery_parts.h"
#include "engine/render/lighting.h"

namespace scenery {
namespace {

using kit::Surface;

constexpr float kHalfBeam = 17.5f;
constexpr float kHouseSide = 13; // the deckhouses' walls, and so the inner edge of the promenades
constexpr float kHallSide = 8;
constexpr int kSunDeck = 3;

constexpr kit::Finish kTeak{Surface::Planks, Color::Hex(0xe0b57e)};
constexpr kit::Finish kHallCarpet{Surface::Diamonds, Color::Hex(0x4f9fb8)};
constexpr kit::Finish kPlating{Surface::Panels, palette::kWhite};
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
            point.x -= (deck - y) * (std::max(point.x - 42, 0.0f) * 0.036f + std::min(point.x + 56, 0.0f) * 0.035f);
        }
        return loop;
    };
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
    for (size_t i = 1; i + 2 < bulwark.size(); ++i) {
        const Vec3 a = bulwark[i], b = bulwark[i + 1];
        const auto sheer = [](Vec3 at) { return at + Vec3(0.02f, 0.045f, 0) * (at.x - 42); };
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
        const Quat outboard = Euler(0, side > 0 ? 0 : 180, 0);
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
    batch.Add(kit::SlabShape(outline, y - kSlabThickness, y - 0.01f), Paint(palette::kWhite));
    kit::Shape planking;
    planking.AddFace(RoundEnd(edge, x, y), kUp);
    batch.Add(planking, kTeak);
    // Boxes that follow the edge; the railing keeps everybody off their corners.
    Vec2 from{x, kHalfBeam};
    for (const Vec2& to : edge) {
        batch.Floor({(from.x + to.x) / 2, y - kSlabThickness / 2, 0},
                    {std::abs(to.x - from.x), kSlabThickness, 2 * from.y});
        from = to;
    }
}

void Railings(kit::Batch& batch, int deck, float y, const Spot& mainDoor) {
    std::vector<Vec3> path = Perimeter(PlanOf(deck), y);
    for (Vec3& point : path) {
        point -= Vec3(glm::sign(point.x), 0, glm::sign(point.z)) * 0.12f;
    }
    if (deck > 0) {
        path.push_back(path.front());
        kit::Railing(batch, path, kRail);
        return;
    }
    constexpr float kPortalHalf = 3.5f;
    const Vec3 forward = mainDoor.At({kPortalHalf, 0, 0}), aft = mainDoor.At({-kPortalHalf, 0, 0});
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
    const int count = int(length / 3.2f);
    for (int i = 0; i < count; ++i) {
        const float x = length * ((float(i) + 0.5f) / float(count) - 0.5f);
        batch.Pane(wall.At({x, 1.85f, 0.02f}), {2.4f, 1.6f}, palette::kNavy, wall.yaw);
        batch.Pane(wall.At({x, 1.85f, 0.04f}), {2.22f, 1.42f}, kGlazing, wall.yaw);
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
    if (area.near == -kHouseSide) {
        Windows(site, batch, {{middle.x, y, area.near}, 180}, size.x);
    }
    if (area.far == kHouseSide) {
        Windows(site, batch, {{middle.x, y, area.far}, 0}, size.x);
    }
    if (area.left < -49) {
        Windows(site, batch, {{area.left, y, middle.z}, -90}, size.y);
    }
    if (area.right > 39) {
        Windows(site, batch, {{area.right, y, middle.z}, 90}, size.y);
    }
}

void Deckhouses(const Site& site, kit::Batch& batch, int deck, float y) {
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
            batch.Box({x, y + kCeilingHeight - 0.1f, side * 15.2f}, {0.26f, 0.2f, 4.4f}, Paint(palette::kSky));
        }
        batch.Prop("life_ring", {-22, y + 1.7f, side * (kHalfBeam - 0.55f)}, Unreachable());
    }
}

// The half of the hall that lies towards the sea.
void FurnishHall(const Site& site, kit::Batch& batch, int deck, float y) {
    batch.Box({-kHallSide + 0.02f, y + 0.55f, 4}, {0.06f, 1.1f, 18}, {Surface::Planks, palette::kOak});
    for (const float z : {2.5f, 6.5f, 10.5f}) {
        batch.Prop(z == 6.5f ? "picture_ship" : "porthole", {-kHallSide, y + 2.35f, z}, Unreachable(90));
    }
    if (deck != site.map.plots.Get(PlotId::Cinema).floor) {
        batch.Box({kHallSide - 0.02f, y + 0.55f, 5}, {0.06f, 1.1f, 16}, {Surface::Planks, palette::kOak});
        batch.Prop("picture_ship", {kHallSide, y + 2.35f, -0.5f}, Unreachable(-90));
        batch.Prop("life_ring", {kHallSide - 0.08f, y + 2.35f, 7.5f}, Unreachable(-90));
    } else {
        for (const auto& [z, colour] :
             {std::pair{3.6f, palette::kNavy}, {6.2f, palette::kPlum}, {8.8f, palette::kForest}}) {
            batch.Prop("film_poster", {kHallSide, y + 1.8f, z},
                       {.yaw = -90, .solid = false, .recolour = {{"navy", colour}}});
        }
    }
    // The back of the lifts.
    batch.Prop("picture_ship", {-6, y + 2, -5}, Unreachable());
    batch.Prop("bench", {-6, y, -4.55f});
    for (const float z : {3.5f, 8.5f}) {
        batch.Box({0, y + kCeilingHeight - 0.07f, z}, {16, 0.14f, 0.3f}, Paint(palette::kOak));
    }
    batch.Prop("chandelier", {0, y + kCeilingHeight, 6}, Unreachable());
    batch.Prop("compass_rose", {0, y + 0.004f, 6}, Unreachable());
    batch.Box({0, y + kCeilingHeight - 0.07f, kHouseSide - 0.2f}, {16, 0.14f, 0.3f}, Paint(palette::kOak));
    batch.Prop("planter_palm", {-7.2f, y, 12});
    batch.Prop("planter_palm", {7.2f, y, 12});
    if (deck > 0) {
        batch.Prop("bench", {-7.5f, y, 6}, {.yaw = 90});
        batch.Prop("drinks_machine", {-7.5f, y, 3}, {.yaw = 90});
    }
}

void Bridge(const Site& site, const Plot& plot) {
    Object& bridge = kit::PlotObject(site.parent, plot);
    kit::Batch batch(bridge, "Shell");
    batch.SetLamplight(kWalkwayLamplight);
    const kit::WallStyle walls{.outside = kPlating, .inside = kPlating, .trim = palette::kNavy};
    const float half = plot.size.width / 2, depth = plot.size.depth, inset = kWallThickness / 2;
    const auto lookout = [](float x, float width) { return kit::Opening{x, width, 1.1f, 3}; };
    kit::Wall(batch, {-half, 0, inset}, {half, 0, inset}, walls,
              {lookout(-5.5f, 4), {0, plot.size.doorWidth}, lookout(5.5f, 4)});
    kit::Wall(batch, {half - inset, 0, 0.2f}, {half - inset, 0, depth - 0.2f}, walls, {lookout(0, 6.4f)});
    kit::Wall(batch, {half, 0, depth - inset}, {-half, 0, depth - inset}, walls,
              {lookout(-5.8f, 5.4f), lookout(0, 5.4f), lookout(5.8f, 5.4f)});
    kit::Wall(batch, {inset - half, 0, depth - 0.2f}, {inset - half, 0, 0.2f}, walls, {lookout(0, 6.4f)});
    batch.Patch({0, 0.01f, depth / 2}, {2 * half, depth}, kHallCarpet);
    batch.Box({0, kCeilingHeight + 0.2f, depth / 2 + 0.5f}, {2 * half + 5, 0.4f, depth + 2.4f}, Paint(palette::kWhite));
    batch.Box({0, kCeilingHeight + 0.25f, depth / 2 + 0.5f}, {2 * half + 5.1f, 0.16f, depth + 2.5f},
              Paint(palette::kNavy));
    batch.Prop("radar_mast", {0, kStoreyHeight, depth / 2}, Unreachable(-90));
    kit::Sign(bridge, {{0, 3.13f, -0.06f}, 180}, "BRIDGE", {3, 0.72f}, palette::kNavy);
    bridge.AddChild("Indoors", {0, 1.8f, depth / 2}).Add<IndoorVolume>(Vec3(depth - 0.25f, 3.7f, 2 * half - 0.25f));
}

void ClosedOpenAirScreen(const Site& site, const Plot& plot) {
    Object& grounds = kit::PlotObject(site.parent, plot);
    kit::Batch batch(grounds, "Screen");
    batch.SetLamplight(0.25f);
    FenceOff(grounds, batch, plot, "OPEN-AIR CINEMA", palette::kWine);
    batch.Patch({0, 0.015f, plot.size.depth / 2}, {plot.size.width, plot.size.depth},
                {Surface::Carpet, palette::kLeaf});
    batch.Box({0, 3.2f, 11.2f}, {9.6f, 5, 0.4f}, Paint(palette::kNavy));
    batch.Pane({0, 3.2f, 10.98f}, {9, 4.4f}, palette::kSilver, 180);
    for (const float x : {-4.0f, -1.5f, 1.5f, 4.0f}) {
        batch.Box({x, 0.35f, 11.2f}, {0.3f, 0.7f, 0.3f}, Paint(palette::kWhite));
        batch.Prop("deck_chair", {x, 0, 4.5f}, {.solid = false, .recolour = {{"sky", palette::kRed}}});
    }
}

// Strings of bulbs from stem to stern, by way of the mast and the funnel.
void Festoon(kit::Batch& batch, Vec3 from, Vec3 to) {
    constexpr Color kFlags[] = {palette::kCoral, palette::kYellow, palette::kAqua, palette::kWhite};
    const int flags = int(Distance(from, to) / 1.6f);
    const auto along = [&](float t) { return Lerp(from, to, t) - kUp * 8.0f * t * (1 - t); };
    for (int i = 0; i < flags; ++i) {
        const Vec3 a = along(float(i) / float(flags)), b = along(float(i + 1) / float(flags));
        kit::Shape flag;
        for (const float side : {-1.0f, 1.0f}) {
            flag.AddFace({a, b, (a + b) / 2.0f - kUp * 0.9f}, kForward * side);
        }
        batch.Add(flag, Paint(kFlags[i % std::size(kFlags)]));
    }
}

void FurnishSunDeck(const Site& site, kit::Batch& batch, float y) {
    for (const float side : {-1.0f, 1.0f}) {
        const float seawards = side > 0 ? 0 : 180;
        for (const float x : {-45.0f, -26.0f, 15.0f}) {
            batch.Prop("parasol", {x, y, side * 11});
            batch.Prop("deck_chair", {x - 1.3f, y, side * 11.4f}, {.yaw = seawards});
            batch.Prop("deck_chair", {x + 1.3f, y, side * 11.4f}, {.yaw = seawards});
            StreetLamp(site, batch, {{x + 3, y, side * 9}, seawards});
        }
        batch.Prop("viewing_scope", {41.5f, y, side * 11}, {.yaw = 90});
    }
    batch.Prop("deck_bar", {0, y, 10.5f}, {.yaw = 180});
    batch.Prop("shuffleboard", {-2, y + 0.004f, 4.5f}, Unreachable(90));
    for (const float side : {-1.0f, 1.0f}) {
        batch.Patch({-5, y + 0.006f, side * 15}, {88, 2}, {Surface::Carpet, palette::kAqua});
        batch.Patch({-5, y + 0.012f, side * 15}, {88, 0.08f}, Paint(palette::kWhite));
        batch.Prop("hot_tub", {27, y, side * 11});
        for (const float x : {-20.0f, -17.5f, -15.0f, -12.5f}) {
            batch.Prop("deck_chair", {x, y, side * 11.4f},
                       {.yaw = side > 0 ? 0.0f : 180, .recolour = {{"sky", palette::kCoral}}});
        }
        batch.Prop("planter_palm", {10.5f, y, side * 8}, {.scale = 1.4f});
    }
}

void SunDeck(const Site& site, kit::Batch& batch, float y) {
    const MapPlots& plots = site.map.plots;
    // A canopy over the lifts and the head of the stairs.
    batch.Box({0, y + kCeilingHeight + 0.2f, -7}, {17.5f, 0.4f, 13.5f}, Paint(palette::kWhite));
    batch.Box({0, y + kCeilingHeight + 0.25f, -7}, {17.6f, 0.16f, 13.6f}, Paint(palette::kNavy));
    for (const Vec2& foot : {Vec2(-8.3f, -13.3f), Vec2(8.3f, -13.3f), Vec2(-8.3f, -0.7f), Vec2(8.3f, -0.7f)}) {
        batch.Block({foot.x, y + kCeilingHeight / 2, foot.y}, {0.3f, kCeilingHeight, 0.3f}, Paint(palette::kWhite));
    }
    batch.SetLamplight(0.25f);
    batch.Prop("funnel", {-42, y, 0}, {.scale = 1.15f});
    batch.Prop("water_slide", {-33.5f, y, 9.5f});
    batch.SetLamplight(0.9f);
    const Vec3 masthead{34, y + 11.5f, 0}, funnelTop{-40, y + 11, 0};
    Festoon(batch, masthead, funnelTop);
    Festoon(batch, {85, 23.5f, 0}, masthead);
    Bridge(site, plots.Get(PlotId::Bridge));
    ClosedPool(site.parent, plots.Get(PlotId::Pool), palette::kBlue);
    ClosedOpenAirScreen(site, plots.Get(PlotId::OpenAirScreen));
}

void Foredeck(const Site& site, kit::Batch& batch, float y) {
    const Mat4 pad = Compose({61, y + 0.01f, 0});
    batch.Add(kit::LatheShape({{6.6f, 0}, {6.6f, 0.004f}}, 24), Paint(palette::kYellow), pad);
    batch.Add(kit::LatheShape({{6.2f, 0}, {6.2f, 0.012f}}, 24), Paint(palette::kTeal), pad);
    for (const float side : {-1.0f, 1.0f}) {
        batch.Patch({61, y + 0.03f, side * 1.7f}, {5.4f, 0.8f}, Paint(palette::kWhite));
        batch.Prop("windlass", {72, y, side * 3.2f}, {.yaw = 90});
        batch.Prop("bollard", {77, y, side * 3.4f});
        site.night.LightPool({56, y + 0.02f, side * 6}, 6, kLamplight);
    }
    batch.Patch({61, y + 0.03f, 0}, {0.8f, 2.6f}, Paint(palette::kWhite));
    batch.Box({85, y + 1.3f, 0}, {0.14f, 2.6f, 0.14f}, Paint(palette::kWhite));
}

// The corners that the party deck leaves free.
void Afterdeck(const Site& site, kit::Batch& batch, float y) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {-57.5f, -60.0f, -62.5f}) {
            batch.Prop("deck_chair", {x, y, side * 13.4f}, {.yaw = side > 0 ? 0.0f : 180});
        }
        batch.Prop("planter_palm", {-65.3f, y, side * 12.6f}, {.scale = 1.3f});
        batch.Prop("bollard", {-68.5f, y, side * 6});
        site.night.LightPool({-58, y + 0.02f, side * 11}, 5, kLamplight);
    }
    batch.Prop("ensign", {-69.7f, y, 0}, Unreachable());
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

void Furnish(const Site& site, Object& parent) {
    const std::vector<float>& heights = site.map.plots.floorHeights;
    kit::Batch batch(parent, "Furniture");
    batch.SetLamplight(0.3f);
    for (int deck = 0; deck < kSunDeck; ++deck) {
        FurnishHall(site, batch, deck, heights[deck]);
    }
    Afterdeck(site, batch, heights.front());
    FurnishSunDeck(site, batch, heights[kSunDeck]);
}

} // namespace

void BuildShip(const Site& site) {
    const MapPlots& plots = site.map.plots;
    for (int deck = 0; deck <= kSunDeck; ++deck) {
        Deck(site, deck);
    }
    Object& furnishing = site.parent.AddChild("Furnishing");
    Furnish(site, furnishing);
    DrawWithin(furnishing, kFurnitureRange + 10);
    kit::Batch hull(site.parent, "Hull");
    hull.SetLamplight(0.12f);
    Hull(site, hull);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {-43.0f, -29.0f, 15.0f, 31.0f}) {
            hull.Prop("lifeboat", {x, plots.floorHeights[1] - 1.3f, side * (kHalfBeam + 1.45f)},
                      Unreachable(side > 0 ? 0 : 180));
        }
    }
    for (const auto& [id, sign] : {std::pair{PlotId::Cafe, "CAFE"},
                                   {PlotId::Laundry, "LAUNDRY"},
                                   {PlotId::Gym, "GYM"},
                                   {PlotId::Cinema, "CINEMA"}}) {
        kit::ClosedBuilding(site.parent, plots.Get(id), sign);
    }
    const float hallHeight = kSunDeck * kStoreyHeight - 0.2f;
    site.parent.AddChild("Hall", {0, plots.floorHeights[0] + hallHeight / 2 - 0.1f, 0})
        .Add<IndoorVolume>(Vec3(2 * kHallSide + 0.2f, hallHeight, 2 * kHouseSide));
}

} // namespace scenery
