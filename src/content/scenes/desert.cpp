// The motel and the land around it.

#include "content/kit/signs.h"
#include "content/scenes/scenery_parts.h"
#include "engine/render/lighting.h"
#include "engine/ui/graphic.h"
#include "game/environment/environment_manager.h"
#include "game/motel/vacancy_sign.h"

namespace scenery {
namespace {

using kit::Surface;

// The bounds are left, right, near and far, with near the lower z. Boundary runs its fence along
// these edges.
constexpr Area kGrounds{-76, 88, -58, 22};
constexpr Area kGallery{-50, 8, -4, 0};
// Half the side of the square of sand, which therefore measures 1160 across.
constexpr float kHorizon = 580;
// A little below zero, where the pavements lie, so that the two surfaces never share a plane and
// flicker. Props that stand on open sand use this height, and those on paving use 0.
constexpr float kSandLevel = -0.05f;
// Boundary opens the side fences 5.5 to either side of this line, from z -33 to -22.
constexpr float kRoadMiddle = -27.5f;

constexpr kit::Finish kPavement{Surface::Paving, Color::Hex(0xe8d8bd)};
constexpr kit::Finish kGalleryFloor{Surface::Tiles, Color::Hex(0xdd9a72)};
constexpr kit::Finish kStucco{Surface::Plaster, Color::Hex(0xfdf0d5)};

constexpr Stratum kMesa[] = {
    {0.66f, 0.30f, Color::Hex(0xdc9a68)}, {0.58f, 0.46f, Color::Hex(0xc9704a)}, {0.57f, 0.62f, Color::Hex(0xb85a3e)},
    {0.55f, 0.70f, Color::Hex(0xe3a679)}, {0.53f, 0.92f, Color::Hex(0xc2623f)}, {0.47f, 1.00f, Color::Hex(0xd88458)},
};
constexpr Stratum kDune[] = {{0.55f, 0.72f, Color::Hex(0xe4c08a)}};

void Land(const Site& site) {
    kit::Shape sand;
    sand.AddFace({{-kHorizon, kSandLevel, -kHorizon},
                  {kHorizon, kSandLevel, -kHorizon},
                  {kHorizon, kSandLevel, kHorizon},
                  {-kHorizon, kSandLevel, kHorizon}},
                 kUp);
    SeasonalGround(site, sand, {Surface::Sand, palette::kSand});

    kit::Batch batch(site.parent, "Land");
    // A height of 4 centred on -2 brings the top to 0. The extra 4 on each length carries the
    // floor 2 past the fence on every side.
    batch.Floor(kGrounds.Middle(-2), {kGrounds.Size().x + 4, 4, kGrounds.Size().y + 4});
    Enclose(batch, kGrounds, 0);
    const struct {
        Vec2 at;
        Vec3 size;
    } mesas[] = {
        {{-70, 150}, {130, 52, 90}},   {{45, 190}, {150, 66, 110}},    {{128, 120}, {46, 50, 44}},
        {{-8, 135}, {30, 44, 30}},     {{-190, 95}, {120, 48, 100}},   {{230, 90}, {140, 54, 110}},
        {{-160, 260}, {190, 70, 120}}, {{190, 270}, {170, 62, 120}},   {{-40, -200}, {170, 56, 100}},
        {{100, -170}, {90, 50, 80}},   {{-150, -130}, {60, 54, 56}},   {{38, -150}, {28, 40, 28}},
        {{240, -140}, {150, 48, 110}}, {{-290, -130}, {160, 58, 120}}, {{-370, 70}, {150, 50, 130}},
        {{390, 50}, {120, 46, 110}},
    };
    // The fixed seed gives the same hills on every build. The mesas and the dunes share the
    // stream, so a change in what is drawn early on also reshapes what comes later.
    RandomStream random(7);
    for (const auto& [at, size] : mesas) {
        Hill(batch, {at.x, -0.5f, at.y}, size, kMesa, random);
    }
    for (const Vec2& at :
         {Vec2(-100, 40), Vec2(-30, 62), Vec2(70, 58), Vec2(130, 20), Vec2(-90, -92), Vec2(10, -98), Vec2(125, -76)}) {
        // Values in braces are evaluated from left to right, so the width is drawn before the
        // height and the result does not depend on the compiler.
        Hill(batch, {at.x, -0.3f, at.y}, {random.Range(50.0f, 70.0f), random.Range(3.0f, 6.0f), 36}, kDune, random);
    }
}

// Cacti and rocks in the open land within and beyond the fence.
void Wilderness(const Site& site) {
    // A repeated name is a weight. The kinds are taken in turn and not at random, so the 17 props
    // of an area are 6 saguaros, 6 sagebrushes, 3 boulders and 2 agaves.
    constexpr std::string_view kKinds[] = {"saguaro", "saguaro", "boulder", "sagebrush", "sagebrush", "agave"};
    constexpr int kPerArea = 17;
    RandomStream random(11);
    // None of these areas has a z between -38 and -18, which keeps the plants off the road. They
    // draw from one stream in turn, so raising kPerArea also moves the props of the later areas.
    for (const Area& area : {Area{-90, 100, 24, 46}, Area{-90, 100, -82, -60}, Area{-140, -79, -18, 24},
                             Area{91, 150, -18, 6}, Area{-130, -64, -58, -38}, Area{70, 130, -58, -38}}) {
        kit::Batch batch(site.parent, "Wilderness");
        for (int i = 0; i < kPerArea; ++i) {
            const Vec3 at{random.Range(area.left, area.right), kSandLevel, random.Range(area.near, area.far)};
            batch.Prop(kKinds[i % std::size(kKinds)], at,
                       {.yaw = random.Range(0.0f, 360.0f), .scale = random.Range(0.9f, 1.6f)});
        }
    }
}

// Sets posts at even distances, both ends included, and two rails along the whole run. The run
// must be at least 4 long, because the number of spans is a divisor.
void Fence(kit::Batch& batch, Vec3 from, Vec3 to) {
    // Rounding down makes the gaps 4 or slightly more: a run of 164 has 41 spans and 42 posts,
    // while one of 25 has 6 spans of about 4.17.
    const int spans = int(Distance(from, to) / 4);
    for (int i = 0; i <= spans; ++i) {
        batch.Add(kit::LatheShape({{0.11f, -0.1f}, {0.1f, 1.3f}}, 3), Paint(palette::kWalnut),
                  Compose(Lerp(from, to, float(i) / float(spans))));
    }
    for (const float y : {0.55f, 1.05f}) {
        // The box is modelled with its length along z, and the rotation then turns that axis to
        // point from one end to the other.
        batch.Box((from + to) / 2.0f + kUp * y, {0.06f, 0.14f, Distance(from, to)}, Paint(palette::kOak),
                  LookRotation(to - from));
    }
}

void Boundary(const Site& site) {
    kit::Batch batch(site.parent, "Boundary");
    for (const float z : {kGrounds.near, kGrounds.far}) {
        Fence(batch, {kGrounds.left, 0, z}, {kGrounds.right, 0, z});
        // Each side fence starts at a corner and stops short of the road on its own side of it:
        // from z -58 it runs to -33, and from 22 to -22. That leaves a gap of 11 where the road
        // passes through.
        const float roadside = kRoadMiddle + (z > kRoadMiddle ? 5.5f : -5.5f);
        for (const float x : {kGrounds.left, kGrounds.right}) {
            Fence(batch, {x, 0, z}, {x, 0, roadside});
        }
    }
    constexpr float kPoleLine = -33;
    constexpr float kPoleSpacing = 44;
    // Stands 12 poles, from x -246 to 238. The spacing also sets the length of the wires, so each
    // one ends at the next pole.
    for (float x = -246; x < 250; x += kPoleSpacing) {
        batch.Prop("power_pole", {x, kSandLevel, kPoleLine}, Unreachable());
        for (const float side : {-1.05f, 1.05f}) {
            const Vec3 top{x, 8, kPoleLine + side};
            // Both ends are at the height of the pole's top and the two middle points hang 0.8
            // lower. Those points, at 14 and 30, are placed for a spacing of 44 and do not follow
            // kPoleSpacing.
            const std::array wire{top, top + Vec3(14, -0.8f, 0), top + Vec3(30, -0.8f, 0), top + kRight * kPoleSpacing};
            batch.Add(kit::TubeShape(wire, 0.05f, 3), Paint(palette::kCharcoal));
        }
    }
    batch.Prop("water_tower", {30, kSandLevel, 30}, Unreachable(20, 1.2f));
}

// Stacks a white soffit, a teal band and a tapered brick roof on the given eaves, with y as the
// underside.
void HipRoof(kit::Batch& batch, const Area& eaves, float y, float rise) {
    const Vec3 size{eaves.Size().x, rise, eaves.Size().y};
    batch.Box(eaves.Middle(y + 0.05f), {size.x - 0.1f, 0.1f, size.z - 0.1f}, Paint(palette::kWhite));
    batch.Box(eaves.Middle(y + 0.26f), {size.x, 0.44f, size.z}, Paint(palette::kTeal));
    batch.SetLamplight(0);
    // The shorter side shrinks to 0.3 and the longer one keeps the difference between them plus
    // 0.3. Eaves of 44 by 13.6 give a ridge of 30.7 by 0.3, and nearly square eaves come close to
    // a pyramid.
    const Vec2 ridge = glm::max(eaves.Size() - std::min(size.x, size.z), 0.0f) + 0.3f;
    // The band below ends at y + 0.48, so adding half the rise rests the roof exactly on it. The
    // slight scaling lets the roof overhang the band.
    batch.Add(kit::Tapered(kit::BoxShape(size), size, ridge, {}), {Surface::Bricks, Color::Hex(0xd9694a)},
              Compose(eaves.Middle(y + 0.48f + rise / 2), {}, {1.01f, 1, 1.03f}));
    // Sets the walkway level and not whatever the batch had before, so a caller that works with
    // another level has to set it again.
    batch.SetLamplight(kWalkwayLamplight);
}

void Gallery(const Site& site, kit::Batch& batch) {
    // Half a post's width inside the slab's edge, which makes the outer faces of the 0.3 thick
    // posts flush with it.
    constexpr float kEdge = kGallery.near + 0.15f;
    Slab(batch, kGallery, kStoreyHeight, kGalleryFloor);
    batch.Box({kGallery.Middle(0).x, kStoreyHeight - 0.2f, kGallery.near - 0.04f}, {kGallery.Size().x, 0.5f, 0.1f},
              Paint(palette::kCoral));
    const float left = kGallery.left + 0.1f, right = kGallery.right - 0.1f;
    kit::Railing(batch, {{left, 4, 0}, {left, 4, kEdge}, {right, 4, kEdge}, {right, 4, 0}}, palette::kTeal);
    // The end posts are inset by 0.15 like the row itself. The wide gap between -8 and 7.85 leaves
    // the front of the hall open.
    for (const float x : {-49.85f, -43.0f, -36.0f, -29.0f, -22.0f, -15.0f, -8.0f, 7.85f}) {
        batch.Block({x, 3.8f, kEdge}, {0.3f, 7.6f, 0.3f}, Paint(palette::kWhite));
        batch.Box({x, 0.35f, kEdge}, {0.42f, 0.7f, 0.42f}, Paint(palette::kTeal));
    }
    for (const Plot& room : site.map.plots.rooms) {
        CeilingLamp(site, batch, room.At({0, 0, -2}));
        batch.Pane(room.At({1.2f, 2.4f, kRoomSize.depth + 0.02f}), {1.5f, 0.9f}, palette::kTeal, 0);
        // Smaller than the teal pane by 0.2 each way, which leaves a frame 0.1 wide, and 0.02
        // further out so that the two do not flicker.
        batch.Pane(room.At({1.2f, 2.4f, kRoomSize.depth + 0.04f}), {1.3f, 0.7f}, palette::kSky, 0);
        if (room.floor == 0) {
            batch.Prop("air_conditioner", room.At({-1.6f, kSandLevel, kRoomSize.depth + 0.6f}), {.scale = 0.8f});
        }
    }
    // The rooms' own floor; its edge shows as a band round the building.
    Slab(batch, {-50, -8, 0, kRoomSize.depth}, kStoreyHeight, Paint(palette::kLinen));
    HipRoof(batch, {-51, -7, -4.8f, 8.8f}, kStoreyHeight + kCeilingHeight, 2.8f);
    // Starts one room in and stops before the right edge, so the beams fall on the lines between
    // rooms and not on the ends of the gallery.
    for (float x = kGallery.left + kRoomSize.width; x < kGallery.right; x += kRoomSize.width) {
        for (const float y : {kCeilingHeight, kStoreyHeight + kCeilingHeight}) {
            batch.Box({x, y - 0.1f, -1.95f}, {0.22f, 0.2f, 3.9f}, Paint(palette::kOak));
        }
    }
}

void Hall(const Site& site, kit::Batch& batch) {
    const kit::WallStyle walls{.outside = kStucco, .inside = kStucco, .height = kStoreyHeight};
    Pave(batch, {-8, 8, 0, 13}, 0, kGalleryFloor);
    for (const int floor : {0, 1}) {
        const float y = site.map.plots.floorHeights[floor];
        HallFloor(site, batch, floor, kGalleryFloor, palette::kTeal);
        kit::Wall(batch, {8.1f, y, 13.1f}, {-8.1f, y, 13.1f}, walls, {{-5.9f, 2.6f, 0.9f}, {3.5f, 5, 0.9f}});
        kit::Wall(batch, {-8.1f, y, 13.2f}, {-8.1f, y, 8}, walls);
        // Downstairs the wall begins only beyond the depth of the lobby; upstairs it runs the full
        // length from z 0.
        kit::Wall(batch, {8.1f, y, floor == 0 ? kLobbySize.depth : 0}, {8.1f, y, 13.2f}, walls);
        batch.Prop("drinks_machine", {-7.5f, y, 11.9f}, {.yaw = 90});
        batch.Prop("ice_chest", {-7.5f, y, 10.2f}, {.yaw = 90});
        batch.Prop("bench", {-1, y, 12.5f}, {.yaw = 180});
        batch.Prop("planter_cactus", {-3, y, 12.4f});
    }
    // Raised slightly off the floor so that the two surfaces do not share a plane.
    batch.Prop("hall_rug", {2.5f, 0.012f, 5.5f}, Unreachable());
    batch.Prop("picture_mesa", {2.5f, 2, 12.98f}, Unreachable(180));
    batch.Prop("picture_mesa", {2.5f, kStoreyHeight + 2, 12.98f}, Unreachable(180));
    batch.Add(kit::FaceShape({16, 13}), Paint(palette::kWhite),
              Compose({0, kStoreyHeight + kCeilingHeight - 0.03f, 13}, Euler(-90, 0, 0)));
    batch.Box({7.97f, kStoreyHeight - 0.2f, 6}, {0.1f, 0.42f, 12}, kStucco);
    // A tower over the hall, a little above the rooms' roof.
    constexpr float kTowerFoot = kStoreyHeight + kCeilingHeight;
    // Reaches from 0.01 below the tower's foot to 2.79 above it, so it meets the roof placed at
    // 2.8. Its front face is at z -4.2, which the trim, the diamonds and the sign below are placed
    // against.
    batch.Box({0.05f, kTowerFoot + 1.39f, 4.55f}, {16.5f, 2.8f, 17.5f}, kStucco);
    HipRoof(batch, {-9, 9.1f, -5, 14.1f}, kTowerFoot + 2.8f, 5);
    batch.Box({0.05f, kTowerFoot + 0.12f, -4.2f}, {16.6f, 0.3f, 0.14f}, Paint(palette::kTeal));
    for (const float x : {-7.1f, -5.3f, 5.3f, 7.1f}) {
        batch.Prop("wall_diamond", {x, kTowerFoot + 1.5f, -4.2f}, Unreachable(180));
    }
    // The motel's signs wear the looks of the time of day and of the theme.
    std::vector<Ref<Text>>& signs = site.map.Find<EnvironmentManager>().textMeshes;
    signs.push_back(kit::Sign(site.parent, {{0, kTowerFoot + 1.5f, -4.27f}, 180}, "MOTEL", {8, 1.9f}, palette::kCoral));
    // One volume takes in both storeys of the hall, which is why it is centred near the height of
    // the upper floor.
    site.parent.AddChild("Hall", {0, 3.8f, 7}).Add<IndoorVolume>(Vec3(16.1f, 7.8f, 12.1f));
}

void Pavements(const Site& site, kit::Batch& batch) {
    Pave(batch, {-70, 86, -4.5f, 0}, 0, kPavement);
    for (const float x : {8.9f, 21.1f, 40.0f, 52.0f}) {
        batch.Prop("planter_cactus", {x, 0, -0.55f});
    }
    for (const float x : {11.2f, 18.8f}) {
        batch.Prop("planter_flowers", {x, 0, -0.45f});
    }
    batch.Prop("litter_bin", {34, 0, -0.45f});
    batch.Prop("bench", {26, 0, -0.5f}, {.yaw = 180});
    batch.Prop("bench", {63, 0, -0.5f}, {.yaw = 180});
    for (const PlotId id : {PlotId::Lobby, PlotId::Supermarket, PlotId::Storage, PlotId::ClothStore}) {
        site.night.LightPool(site.map.plots.Get(id).Doorstep().position, 4, kLamplight);
    }
    // The paving by the street lies away from the walkway lamps. The batch keeps this level from
    // here on.
    batch.SetLamplight(0);
    Pave(batch, {-62, 68, -37, -32}, 0, kPavement);
    Pave(batch, {11, 14, -23, -18.5f}, 0, kPavement);
    for (const float x : {-43.0f, -8.5f, 15.5f, 45.5f}) {
        StreetLamp(site, batch, {{x, 0, -36}});
    }
}

// The strip of sand between the car park and the road, with the tall sign.
void Verge(const Site& site) {
    kit::Batch batch(site.parent, "Verge");
    const struct {
        std::string_view model;
        Vec2 at;
    } plants[] = {
        {"saguaro", {-14, -21}},
        {"agave", {-17, -20.4f}},
        {"boulder", {-22, -21}},
        {"prickly_pear", {-25, -20.3f}},
        {"barrel_cactus", {-34, -21}},
        {"saguaro", {-39, -20.8f}},
        {"sagebrush", {-42, -21}},
        {"agave", {-50, -21}},
        {"barrel_cactus", {15.5f, -20}},
        {"agave", {22.6f, -21.4f}},
        {"saguaro", {33, -21}},
        {"prickly_pear", {35.5f, -20.5f}},
        {"boulder", {62, -21}},
        {"saguaro", {70, -19}},
        {"palm", {-52, -6}},
        {"palm", {-51.5f, 3}},
        {"palm", {-71, -2}},
        {"palm", {68, 1.5f}},
        {"saguaro", {-62, -13}},
        {"boulder", {-66, -17}},
        {"picnic_table", {-58, -8}},
        {"sagebrush", {76, -10}},
        {"saguaro", {80, -18}},
        {"palm", {-25, -38}},
        {"saguaro", {-24, 17}},
        {"boulder", {-41, 18}},
        {"agave", {-13, 15}},
        {"prickly_pear", {14, 18}},
        {"sagebrush", {36, 19}},
        {"saguaro", {58, 17}},
        {"sagebrush", {-11, -20}},
        {"barrel_cactus", {-46, -20.2f}},
        {"sagebrush", {30, -20.2f}},
        {"agave", {57, -21}},
        {"sagebrush", {-28, -21.6f}},
    };
    for (const auto& [model, at] : plants) {
        // Derives a varied but repeatable turn from the position, with no random stream: x 33
        // gives 1221 degrees, the same as 141. Moving a plant along x therefore also turns it.
        batch.Prop(model, {at.x, kSandLevel, at.y}, {.yaw = at.x * 37});
    }

    const Spot sign{{19, 0, -20.8f}, 160};
    // Set after the plants, so that only the sign takes this level.
    batch.SetLamplight(0.7f);
    batch.Prop("motel_sign", sign.position, {.yaw = sign.yaw});
    site.night.LightPool(sign.position, 6, kLamplight);
    auto& vacancy = site.parent.AddChild("VacancySign").Add<VacancySign>();
    // Letters both sides of the sign. Each face turns about the sign's own position, so the same
    // forward offsets bring the text out on the opposite side.
    for (const float turn : {0.0f, 180.0f}) {
        const Spot face{sign.position, sign.yaw + turn};
        std::vector<Ref<Text>>& signs = site.map.Find<EnvironmentManager>().textMeshes;
        signs.push_back(NameLettering(site.parent, face.At(Spot{{0, 9.7f, 0.33f}}), {7, 2.1f}, palette::kCream));
        signs.push_back(
            kit::Lettering(site.parent, face.At(Spot{{0, 7.2f, 0.28f}}), "MOTEL", {6, 1.7f}, palette::kWhite));
        signs.push_back(
            kit::Lettering(site.parent, face.At(Spot{{0, 5.7f, 0.26f}}), "VACANCY", {3.6f, 0.75f}, palette::kYellow));
        // Takes the text pushed last, so VACANCY must stay the final line of the face. The
        // component ends up with two lines, one for each side.
        vacancy.lines.push_back(signs.back());
    }
}

void ClosedPlots(const Site& site) {
    const MapPlots& plots = site.map.plots;
    const std::pair<PlotId, std::string_view> signs[] = {
        {PlotId::CinemaTeaser, "CINEMA"},
        {PlotId::MallTeaser, "MALL"},
    };
    for (const auto& [id, sign] : signs) {
        kit::ClosedBuilding(site.parent, plots.Get(id), sign);
    }
}

} // namespace

void BuildDesert(const Site& site) {
    Land(site);
    Wilderness(site);
    Boundary(site);
    Forecourt(site, {0, 0, -4.5f}, {-52, 68, -14, 0}, kHorizon);
    Verge(site);
    ClosedPlots(site);

    kit::Batch motel(site.parent, "Motel");
    // Must come before Gallery and Hall, which add most of their parts without setting a level
    // themselves.
    motel.SetLamplight(kWalkwayLamplight);
    Gallery(site, motel);
    Hall(site, motel);
    // Comes last because it leaves the shared batch with its lamplight at 0, which would darken
    // whatever was added after it.
    Pavements(site, motel);
}

} // namespace scenery
