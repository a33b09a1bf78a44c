// What the ship leaves behind on a voyage: the still water, the quay and the town.

#include "content/kit/signs.h"
#include "content/scenes/scenery_parts.h"
#include "engine/render/mesh_renderer.h"

namespace scenery {
namespace {

using kit::Surface;

// The scene is laid out along z, which grows from the town towards the ship: the kerb lies at -33
// and the quay's edge at -20, which leaves 13 m of pavement between them.
constexpr float kQuayLevel = 18;
constexpr float kQuayEdge = -20;
constexpr float kKerb = -33;
constexpr Area kGrounds{-76, 70, -65, kQuayEdge};
constexpr float kShoreReach = 420;
constexpr float kGangwayWidth = 3.4f;

constexpr kit::Finish kPavement{Surface::Paving, Color::Hex(0xeadcc2)};
constexpr kit::Finish kLawn{Surface::Carpet, Color::Hex(0x86c462)};
constexpr Stratum kGreenHill[] = {
    {0.72f, 0.34f, Color::Hex(0x6fb35c)}, {0.42f, 0.72f, Color::Hex(0x559e58)}, {0.16f, 0.95f, Color::Hex(0x468c55)}};
constexpr Stratum kIsland[] = {
    {0.86f, 0.07f, palette::kSand}, {0.55f, 0.5f, Color::Hex(0x62ad5c)}, {0.2f, 0.92f, Color::Hex(0x468c55)}};

// Lays the ground in thin steps of height, since surfaces at one height would flicker through each
// other: the lawn at 17.95, the asphalt that Forecourt adds at 17.98 and the paving at 18.
void Quay(const Site& site, kit::Batch& batch) {
    constexpr float kLawnLevel = kQuayLevel - 0.05f;
    kit::Shape lawn;
    lawn.AddFace({{-kShoreReach, kLawnLevel, -500},
                  {kShoreReach, kLawnLevel, -500},
                  {kShoreReach, kLawnLevel, kKerb},
                  {-kShoreReach, kLawnLevel, kKerb}},
                 kUp);
    SeasonalGround(site, lawn, kLawn);
    // Five metres high and centred 2.51 m down, the wall ends at 17.99, just under the paving,
    // with its face flush with the quay's edge.
    batch.Box({0, kQuayLevel - 2.51f, kQuayEdge - 1}, {2 * kShoreReach, 5, 2}, {Surface::Bricks, palette::kLinen});
    Pave(batch, {-kShoreReach, kShoreReach, kKerb, kQuayEdge}, kQuayLevel, kPavement);
    // This strip and the next must fit the road that Forecourt lays 23 m before the kerb: centred
    // on z = -56 and 9 m wide, it covers -60.5 to -51.5.
    Pave(batch, {-kShoreReach, kShoreReach, -65, -60.5f}, kQuayLevel, kPavement);
    Pave(batch, {11, 14, -51.5f, -47}, kQuayLevel, kPavement);
    // Its top is level with the paving, and it reaches 1 m past the grounds on both sides, under
    // the walls that Enclose sets there.
    batch.Floor(kGrounds.Middle(kQuayLevel - 2), {kGrounds.Size().x + 2, 4, kGrounds.Size().y});
    Enclose(batch, kGrounds, kQuayLevel, true);

    const float gangway = site.map.plots.mainDoor.position.x;
    const float z = kQuayEdge - 0.3f;
    // The two railings start half a gangway's width either side of the door, which leaves a 3.4 m
    // gap to board through; each then turns back along the side of the grounds to the kerb.
    for (const auto& [end, side] : {std::pair{kGrounds.left, -1.0f}, {kGrounds.right, 1.0f}}) {
        kit::Railing(
            batch,
            {{gangway + side * kGangwayWidth / 2, kQuayLevel, z}, {end, kQuayLevel, z}, {end, kQuayLevel, kKerb}},
            palette::kTeal);
    }
    for (const float x : {-62.0f, -40.0f, 36.0f, 62.0f}) {
        batch.Prop("bollard", {x, kQuayLevel, kQuayEdge - 1});
        const Vec3 cleat{x * 0.86f, 20.6f, x > 50 ? -15.8f : -17.4f};
        const Vec3 bollard{x, kQuayLevel + 0.45f, kQuayEdge - 1};
        // Lowering the middle point by 0.3 m makes the rope sag. At x = 62 it runs from 18.45 up
        // to 20.6, so its middle hangs at 19.225 instead of 19.525.
        batch.Add(kit::TubeShape(std::array{bollard, (bollard + cleat) / 2.0f - kUp * 0.3f, cleat}, 0.14f, 4),
                  Paint(palette::kPine));
    }
}

// Works from the door outwards: a landing of 3.5 m, then a ramp that drops to the quay over 9 m.
// The landing, the solid side and the railings are set along the map's axes, so they meet `head`
// and `foot` only while the door has no yaw.
void Gangway(const Site& site, kit::Batch& batch) {
    constexpr float kLanding = 3.5f;
    constexpr float kRun = 9;
    const Spot door = site.map.plots.mainDoor;
    const float rise = door.position.y - kQuayLevel;
    const kit::Finish carpet{Surface::Carpet, palette::kRed};
    const Vec3 head = door.At({0, 0, -kLanding}), foot = door.At({0, -rise, -kLanding - kRun});
    batch.SetLamplight(kWalkwayLamplight);
    Slab(batch, Area{-kGangwayWidth / 2, kGangwayWidth / 2, -kLanding, 0}.Moved(door.position), head.y, carpet);
    // Solid beneath, so that nobody is caught under it.
    const std::vector<Vec2> side{{0, 0}, {kRun + 1, 0}, {kRun + 1, rise - 0.02f}, {kRun, rise - 0.02f}};
    // The profile is drawn along x and turned to run towards the ship. It climbs for 9 m and then
    // stays level for 1 m under the landing, 0.02 m low so that the carpet covers it.
    batch.Add(kit::PrismShape(side, kGangwayWidth - 0.02f), Paint(palette::kWhite), Compose(foot, Euler(0, -90, 0)));
    const Quat slope = LookRotation(head - foot);
    const Vec3 middle = (head + foot) / 2.0f;
    // Moved down by half its thickness along the slope's own up, so that the top of the floor
    // passes exactly through `foot` and `head`.
    batch.Floor(middle - slope * kUp * 0.2f, {kGangwayWidth, 0.4f, Distance(head, foot)}, slope);
    batch.Box(middle, {kGangwayWidth - 0.6f, 0.02f, Distance(head, foot)}, carpet, slope);
    batch.Patch(foot + Vec3(0, 0.01f, -1.4f), {kGangwayWidth - 0.6f, 2.8f}, carpet);
    for (const float x : {0.1f - kGangwayWidth / 2, kGangwayWidth / 2 - 0.1f}) {
        kit::Railing(batch, {foot + kRight * x, head + kRight * x, door.position + kRight * x}, palette::kNavy);
        batch.Box(middle + Vec3(x * 1.07f, -0.12f, 0.3f), {0.06f, 0.4f, Distance(head, foot) - 0.8f},
                  Paint(palette::kNavy), slope);
        batch.Prop("life_ring", head + Vec3(x * 1.1f, -1.7f, -1), Unreachable(glm::sign(x) * 90, 1.6f));
        // Stands from the quay up to the landing's level, on both sides of the ramp's upper end.
        batch.Barrier(head + Vec3(x, -rise / 2, 0), {0.14f, rise, 2});
        batch.Block(foot + Vec3(x * 1.2f, 2, 0), {0.28f, 4, 0.28f}, Paint(palette::kWhite));
        batch.Prop("planter_palm", foot + Vec3(x * 1.8f, 0, 0.4f));
    }
    kit::Sign(site.parent, {foot + Vec3(0, 3.9f, -0.2f), 180}, "WELCOME ABOARD", {5.4f, 0.95f}, palette::kNavy);
    kit::Sign(site.parent, {foot + Vec3(0, 3.9f, 0.2f), 0}, "SEE YOU SOON", {5.4f, 0.95f}, palette::kNavy);
    site.night.LightPool(foot - kForward * 2.0f, 4.5f, kLamplight);
    // The batch belongs to the caller and keeps this setting, so it is put back for whatever is
    // added next.
    batch.SetLamplight(0);
}

// Multiplying x by a fixed number turns each palm differently without a random stream, so moving
// one palm leaves the others as they are.
void Promenade(const Site& site) {
    kit::Batch batch(site.parent, "Promenade");
    for (const float x : {-68.0f, -52.0f, -36.0f, -20.0f, 18.0f, 34.0f, 50.0f, 66.0f}) {
        batch.Add(kit::LatheShape({{1.1f, 0}, {1.1f, 0.06f}}, 8), Paint(kLawn.colour), Compose({x, kQuayLevel, -28}));
        batch.Prop("palm", {x, kQuayLevel, -28}, {.yaw = x * 53});
    }
    for (const float x : {-44.0f, -12.0f, 26.0f, 58.0f}) {
        batch.Prop("bench", {x, kQuayLevel, -27});
        StreetLamp(site, batch, {{x + 2, kQuayLevel, -28}, 180});
    }
    for (const float x : {-62.0f, -37.0f, -19.0f, 17.0f, 31.0f, 64.0f}) {
        batch.Prop("palm", {x, kQuayLevel - 0.05f, -49.5f}, {.yaw = x * 71, .scale = 1.15f});
    }
}

// One stream with a fixed seed serves the houses, then the hills, then the islands, so the town
// looks the same in each run. A draw added or removed anywhere changes all that is drawn after it.
void Town(const Site& site) {
    constexpr Color kWalls[] = {palette::kPeach, palette::kMint, palette::kCream,
                                palette::kPink,  palette::kSky,  palette::kYellow};
    RandomStream random(5);
    kit::Batch town(site.parent, "Town");
    town.SetLamplight(0.1f);
    for (int i = 0; i < 15; ++i) {
        const float scale = random.Range(0.95f, 1.2f);
        // A larger house is set further back, at z = -69.8 for a scale of 0.95 and -70.9 for 1.2.
        // The houses need not be solid, as the wall along the near side of the grounds stops the
        // player first.
        town.Prop("town_house", {-88 + 12.5f * float(i), kQuayLevel - 0.05f, -65.5f - 4.5f * scale},
                  {.scale = scale,
                   .solid = false,
                   .shadow = false,
                   .recolour = {{"peach", kWalls[i % std::size(kWalls)]},
                                {"teal", i % 2 == 0 ? palette::kTeal : palette::kCoral}}});
    }
    town.SetLamplight(0);
    for (int i = 0; i < 8; ++i) {
        // Braces evaluate from left to right, so width is drawn before height whatever the
        // compiler; plain function arguments would not promise that.
        const Vec3 size{random.Range(150.0f, 210.0f), random.Range(38.0f, 75.0f), 150};
        Hill(town, {-385 + 110 * float(i), kQuayLevel - 1, random.Range(-260.0f, -175.0f)}, size, kGreenHill, random);
    }

    kit::Batch docks(site.parent, "Docks");
    docks.Prop("harbour_crane", {112, kQuayLevel, -27}, Unreachable());
    docks.Prop("harbour_crane", {-118, kQuayLevel, -27}, Unreachable(-25));
    // The truck that brings the passengers' luggage.
    docks.Prop("truck_small", {42, kQuayLevel, -30}, {.yaw = -90});
    constexpr Color kCargo[] = {palette::kBlue, palette::kRed, palette::kMustard, palette::kTeal, palette::kOrange};
    for (int i = 0; i < 10; ++i) {
        // Each side gets three containers on the ground and two on top, and each upper one rests
        // on a lower one: on the right, 3 and 4 repeat the x of 0 and 1 (80 and 86.4), and on the
        // left, 8 and 9 repeat that of 5 and 6 (-96.8 and -84).
        const Vec3 at{i < 5 ? 80 + 6.4f * float(i % 3) : -84 - 6.4f * float(i % 3), i % 5 > 2 ? 2.6f : 0, -30};
        docks.Prop("container", at + kUp * kQuayLevel, {.solid = false, .recolour = {{"blue", kCargo[i * 2 % 5]}}});
    }

    kit::Batch offshore(site.parent, "Offshore");
    const float sea = site.map.plots.seaLevel;
    offshore.Prop("lighthouse", {150, sea, 90}, Unreachable(0, 1.3f));
    Hill(offshore, {-120, sea - 1, 260}, {170, 36, 110}, kIsland, random);
    Hill(offshore, {60, sea - 1, 340}, {110, 24, 80}, kIsland, random);
    // This low island lies under the lighthouse, whose foot is 15 m from its middle in x and 10 m
    // in z; move them together.
    Hill(offshore, {165, sea - 1, 100}, {60, 7, 44}, kIsland, random);
}

} // namespace

// The water and the harbour are kept in the map as separate objects. The harbour has a night batch
// of its own instead of the ship's, so that its lights go wherever its object goes and are hidden
// along with it.
void BuildHarbour(const Site& ship) {
    MapSite& map = ship.map;
    map.stillWater = ship.parent.AddChild("StillWater", {0, map.plots.seaLevel, 0});
    map.stillWater->Add<MeshRenderer>(kit::SeaMesh(1300), kit::NewWaterMaterial(Color::Hex(0x2fb4d2)));

    map.harbour = ship.parent.AddChild("Harbour");
    kit::Batch night(*map.harbour, "NightLights");
    ShowOnlyAtNight(map, night);
    const Site site{map, *map.harbour, night};
    kit::Batch quay(site.parent, "Quay");
    Quay(site, quay);
    Gangway(site, quay);
    Forecourt(site, {0, kQuayLevel, kKerb}, {-70, 68, -14, 0}, kShoreReach);
    Promenade(site);
    Town(site);
}

} // namespace scenery
