// What stands on the ship's decks.

#include "content/kit/signs.h"
#include "content/scenes/ship.h"
#include "engine/render/lighting.h"

namespace scenery {
namespace {

using kit::Surface;

// The half of the hall that lies towards the sea.
void FurnishHall(const Site& site, kit::Batch& batch, int deck, float y) {
    // The panelling is sunk 0.01 into the wall and stands out by 0.05. It covers z from -5 to 13,
    // while the one opposite starts at -3.
    batch.Box({-kHallSide + 0.02f, y + 0.55f, 4}, {0.06f, 1.1f, 18}, {Surface::Planks, palette::kOak});
    for (const float z : {2.5f, 6.5f, 10.5f}) {
        batch.Prop(z == 6.5f ? "picture_ship" : "porthole", {-kHallSide, y + 2.35f, z}, Unreachable(90));
    }
    // On the cinema's deck this wall carries film posters in place of the panelling and pictures.
    // The posters share one model, told apart by what its "navy" is swapped for.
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
    // Lamp and compass rose share the point (0, 6), midway between the beams at 3.5 and 8.5. The
    // rose lies 0.004 above the floor to keep the two surfaces from flickering.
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
    // Everything here is in the plot's own space: x runs across from its middle and z inwards from
    // the door wall at 0. The inset of half a wall's thickness puts the outer faces on the plot's
    // edge.
    const float half = plot.size.width / 2, depth = plot.size.depth, inset = kWallThickness / 2;
    const auto lookout = [](float x, float width) { return kit::Opening{x, width, 1.1f, 3}; };
    // The four walls follow one another the same way round, which keeps their outside and inside
    // faces consistent. The side walls stop 0.2 short of the corners, where the front and back
    // walls already stand.
    kit::Wall(batch, {-half, 0, inset}, {half, 0, inset}, walls,
              {lookout(-5.5f, 4), {0, plot.size.doorWidth}, lookout(5.5f, 4)});
    kit::Wall(batch, {half - inset, 0, 0.2f}, {half - inset, 0, depth - 0.2f}, walls, {lookout(0, 6.4f)});
    kit::Wall(batch, {half, 0, depth - inset}, {-half, 0, depth - inset}, walls,
              {lookout(-5.8f, 5.4f), lookout(0, 5.4f), lookout(5.8f, 5.4f)});
    kit::Wall(batch, {inset - half, 0, depth - 0.2f}, {inset - half, 0, 0.2f}, walls, {lookout(0, 6.4f)});
    batch.Patch({0, 0.01f, depth / 2}, {2 * half, depth}, kHallCarpet);
    // The roof overhangs by 2.5 at either side, 0.7 at the door and 1.7 at the back. The navy band
    // is 0.05 larger all round, so it shows as a stripe on the roof's edge.
    batch.Box({0, kCeilingHeight + 0.2f, depth / 2 + 0.5f}, {2 * half + 5, 0.4f, depth + 2.4f}, Paint(palette::kWhite));
    batch.Box({0, kCeilingHeight + 0.25f, depth / 2 + 0.5f}, {2 * half + 5.1f, 0.16f, depth + 2.5f},
              Paint(palette::kNavy));
    batch.Prop("radar_mast", {0, kStoreyHeight, depth / 2}, Unreachable(-90));
    kit::Sign(bridge, {{0, 3.13f, -0.06f}, 180}, "BRIDGE", {3, 0.72f}, palette::kNavy);
    bridge.AddChild("Indoors", {0, 1.8f, depth / 2}).Add<IndoorVolume>(Vec3(depth - 0.25f, 3.7f, 2 * half - 0.25f));
}

// A sagging string of flags.
void Festoon(kit::Batch& batch, Vec3 from, Vec3 to) {
    constexpr Color kFlags[] = {palette::kCoral, palette::kYellow, palette::kAqua, palette::kWhite};
    // Rounding down makes the flags slightly wider than 1.6, so that they fill the string exactly:
    // 74 gives 46 flags. Ends closer than 1.6 give none.
    const int flags = int(Distance(from, to) / 1.6f);
    // A parabola that is zero at both ends and drops 2 at the middle, where 8 * 0.5 * 0.5 = 2. The
    // sag is the same for any length.
    const auto along = [&](float t) { return Lerp(from, to, t) - kUp * 8.0f * t * (1 - t); };
    for (int i = 0; i < flags; ++i) {
        const Vec3 a = along(float(i) / float(flags)), b = along(float(i + 1) / float(flags));
        kit::Shape flag;
        for (const float side : {-1.0f, 1.0f}) {
            // Each flag is a triangle hanging 0.9 below the middle of its piece of string, with a
            // face for either side. The facings are along z, so this suits strings that run along
            // x.
            flag.AddFace({a, b, (a + b) / 2.0f - kUp * 0.9f}, kForward * side);
        }
        batch.Add(flag, Paint(kFlags[i % std::size(kFlags)]));
    }
}

void FurnishSunDeck(const Site& site, kit::Batch& batch, float y) {
    for (const float side : {-1.0f, 1.0f}) {
        // Turns chairs and lamps to face out over their own side of the ship.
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
        // The strip reaches from x = -49 to 39, within the part of the sun deck that has its full
        // breadth (-51 to 40). The white line lies 0.006 higher, so that it shows on top.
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

// The corners that the party deck leaves free.
void Afterdeck(const Site& site, kit::Batch& batch, float y) {
    // The positions are set by hand to fit inside deck 0's tapering stern: at x = -62.5 the edge
    // is about 16.4 from the centre line, and the chairs stand at 13.4. If PlanOf narrows the
    // stern, check them again.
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

void Furnish(const Site& site, Object& parent) {
    // The heights are indexed by deck, so there must be an entry for each one up to kSunDeck.
    // Decks below the sun deck get the hall's furniture, and deck 0 also gets the afterdeck's.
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

void SunDeck(const Site& site, kit::Batch& batch, float y) {
    const MapPlots& plots = site.map.plots;
    // A canopy over the lifts and the head of the stairs.
    batch.Box({0, y + kCeilingHeight + 0.2f, -7}, {17.5f, 0.4f, 13.5f}, Paint(palette::kWhite));
    batch.Box({0, y + kCeilingHeight + 0.25f, -7}, {17.6f, 0.16f, 13.6f}, Paint(palette::kNavy));
    // The posts stand 0.45 inside the canopy's edges, which are at x = 8.75 and -8.75 and at z =
    // -13.75 and -0.25.
    for (const Vec2& foot : {Vec2(-8.3f, -13.3f), Vec2(8.3f, -13.3f), Vec2(-8.3f, -0.7f), Vec2(8.3f, -0.7f)}) {
        batch.Block({foot.x, y + kCeilingHeight / 2, foot.y}, {0.3f, kCeilingHeight, 0.3f}, Paint(palette::kWhite));
    }
    // The batch belongs to the caller and keeps the last value set here, 0.9. Deck adds nothing
    // more to the sun deck's batch after this call; anything added there later would have to set
    // its own lamplight.
    batch.SetLamplight(0.25f);
    batch.Prop("funnel", {-42, y, 0}, {.scale = 1.15f});
    batch.Prop("water_slide", {-33.5f, y, 9.5f});
    batch.SetLamplight(0.9f);
    // Fixed points, not read from the models. If the funnel is moved or scaled, funnelTop has to
    // follow by hand.
    const Vec3 masthead{34, y + 11.5f, 0}, funnelTop{-40, y + 11, 0};
    Festoon(batch, masthead, funnelTop);
    // The 23.5 is an absolute height, unlike the others, because this end is down on the foredeck.
    // It belongs to the pole that Foredeck puts at x = 85, which reaches 2.6 above deck 0, so the
    // two have to change together.
    Festoon(batch, {85, 23.5f, 0}, masthead);
    Bridge(site, plots.Get(PlotId::Bridge));
}

void Foredeck(const Site& site, kit::Batch& batch, float y) {
    const Mat4 pad = Compose({61, y + 0.01f, 0});
    // Two discs make the landing pad. The teal one is 0.4 smaller in radius and 0.008 higher, so
    // the yellow one shows as a ring around it.
    batch.Add(kit::LatheShape({{6.6f, 0}, {6.6f, 0.004f}}, 24), Paint(palette::kYellow), pad);
    batch.Add(kit::LatheShape({{6.2f, 0}, {6.2f, 0.012f}}, 24), Paint(palette::kTeal), pad);
    for (const float side : {-1.0f, 1.0f}) {
        // The two bars and the patch after the loop form an H. The bars' inner edges are at z =
        // 1.3 and -1.3, just where the crossbar, 2.6 long, ends. At 0.03 they clear the teal disc,
        // whose top is at 0.022.
        batch.Patch({61, y + 0.03f, side * 1.7f}, {5.4f, 0.8f}, Paint(palette::kWhite));
        batch.Prop("windlass", {72, y, side * 3.2f}, {.yaw = 90});
        batch.Prop("bollard", {77, y, side * 3.4f});
        site.night.LightPool({56, y + 0.02f, side * 6}, 6, kLamplight);
    }
    batch.Patch({61, y + 0.03f, 0}, {0.8f, 2.6f}, Paint(palette::kWhite));
    batch.Box({85, y + 1.3f, 0}, {0.14f, 2.6f, 0.14f}, Paint(palette::kWhite));
}

void FurnishShip(const Site& site) {
    // The furniture has an object of its own so that the drawing range applies to it alone, and
    // hull and decks stay visible from afar.
    Object& furnishing = site.parent.AddChild("Furnishing");
    Furnish(site, furnishing);
    // Open decks give longer views than rooms do.
    DrawWithin(furnishing, kFurnitureRange + 10);
}

} // namespace scenery
