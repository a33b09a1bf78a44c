// The halls: each a room off the corridor with its screen on the outer wall, four rows of four seats and its projector
// at the back by the door. And the open-air screen on the sun deck.

#include "content/cinema/cinema_parts.h"
#include "content/kit/batch.h"
#include "content/kit/building.h"
#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/kit/theme.h"
#include "content/player/fixtures.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/base/area_types.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/cinema_staff.h"
#include "game/cinema/projector.h"
#include "game/core/analog_glitch.h"
#include "game/player/layers.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/toast_placement.h"

namespace cinema {
namespace {

constexpr int kRows = 4;
// Room between the rows for a passer-by to reach a seat.
constexpr float kRowPitch = 1.7f;
constexpr int kSeatsPerRow = 4;
constexpr Vec2 kSheet{5, 2.6f};
constexpr float kSheetMiddle = 1.9f;

/// Where each hall lies: the side of the corridor, -1 left or 1 right, and its bay along it. The first bay on the left
/// is the foyer.
struct Bay {
    float side;
    int row;
};
constexpr Bay kBays[kHalls] = {{1, 0}, {-1, 1}, {1, 1}, {-1, 2}, {1, 2}, {-1, 3}, {1, 3}};

/// What each hall costs, and from what level. Every hall comes with the cinema, and none is sold.
struct HallTerms {
    int price;
    int level;
};
constexpr HallTerms kHallTerms[kHalls] = {{0, 1}, {800, 4}, {1200, 5}, {1600, 6}, {2000, 7}, {2400, 8}, {2800, 9}};
/// The doorway at the back corner of a hall's doorway wall.
constexpr float kDoorwayX = -2.4f;
constexpr float kDoorwayWidth = 1.6f;

/// A hall's own coordinates: the origin on the floor at the middle of its doorway wall, +z towards its screen.
Spot HallSpot(const Bay& bay) {
    return {{bay.side * kCorridorHalf, 0, float(bay.row) * kHallDepth + kHallDepth / 2}, bay.side * 90};
}

std::shared_ptr<const Mesh> SheetMesh() {
    static const auto mesh = [] {
        auto built = std::make_shared<Mesh>();
        const float x = kSheet.x / 2, y = kSheet.y / 2;
        // Facing -z, where the audience sits: the picture's left is at -x.
        built->AddQuad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, Color::Hex(0xf4f1ea));
        return built;
    }();
    return mesh;
}

Object& AddSparks(Object& parent, std::string_view name, int rate) {
    Object& sparks = parent.AddChild(name, {0, 0.85f, 0.3f});
    sparks.Add<Particles>(Particles::Style{.shape = Particles::Shape::Round,
                                           .colors = {Color::Hex(0xffd34a), Color::Hex(0xff8a2a)},
                                           .additive = true,
                                           .rate = float(rate),
                                           .lifetime = 0.5f,
                                           .startSize = 0.05f,
                                           .endSize = 0.01f,
                                           .speed = 1.6f,
                                           .spreadDegrees = 70,
                                           .gravity = {0, -4, 0},
                                           .playOnEnable = true});
    sparks.SetActive(false);
    return sparks;
}

Object& AddHallSign(Object& parent, std::string_view name, std::string_view words, Color colour, const Spot& spot) {
    Object& sign = kit::Point(parent, name, spot);
    kit::Sign(sign, {}, words, {1.5f, 0.36f}, colour);
    sign.SetActive(false);
    return sign;
}

void AddCamera(CinemaScreen& screen, Object& hall, Vec3 position, Vec3 watches) {
    Object& mount = kit::Prop(hall, "cctv_camera", position, {.solid = false, .shadow = false});
    mount.SetRotation(LookRotation(hall.Rotation() * (watches - position)));
    Object& view = hall.AddChild("CctvView", position);
    view.SetRotation(mount.Rotation());
    view.SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = 70;
    // Clear of its own housing.
    camera.nearPlane = 0.45f;
    camera.priority = 3;
    camera.layers = ~layers::Bit(layers::kPlayer);
    screen.screenProperties.CCTV = view.Add<AnalogGlitch>();
}

} // namespace

void FitScreen(CinemaManager& cinema, Object& hall, int index, bool openAir) {
    auto& screen = hall.Add<CinemaScreen>();
    ScreenProperties& properties = screen.screenProperties;
    properties.screenNumber = index;
    properties.screenDisplayNumber = openAir ? 1 : index + 1;
    screen.screenType = openAir ? ScreenType::OpenAir : ScreenType::Inner;
    screen.multiMediaHelathInitial = 5;
    cinema.availableScreens.push_back(screen);
}

namespace {

/// What every screen has, laid out along +z from a back line at z = 0 to its picture at z = `length`.
void FitOut(CinemaManager& cinema, Object& hall, int index, float length, float width, bool openAir) {
    FitScreen(cinema, hall, index, openAir);
    CinemaScreen& screen = *cinema.availableScreens.back();
    ScreenProperties& properties = screen.screenProperties;

    kit::Batch batch(hall, "Fittings");
    if (!openAir) {
        batch.Prop("cinema_screen_frame", {0, 0, length - 0.5f}, {.yaw = 180});
    }
    // Just before the frame's black middle, or before the open-air board.
    Object& sheet =
        hall.AddChild("Screen", {0, kSheetMiddle + (openAir ? 1.2f : 0), length - (openAir ? 0.32f : 0.63f)});
    auto& renderer = sheet.Add<MeshRenderer>(SheetMesh());
    renderer.material = std::make_shared<Material>();
    renderer.material->color = Color::Hex(0xf4f1ea);
    renderer.material->unlit = true;
    properties.projectorScreen = sheet;
    auto& cheering = hall.AddChild("Audience", {0, 1.2f, length / 2}).Add<AudioSource>("cinema_cheering");
    cheering.loop = true;
    cheering.range = 12;
    cheering.volume = 0.6f;
    properties.cheeringSound = cheering;

    // Four rows of four, row A nearest the picture.
    const float firstRow = length - (openAir ? 4.2f : 2.3f);
    for (int row = 0; row < kRows; ++row) {
        for (int seat = 0; seat < kSeatsPerRow; ++seat) {
            const float x = (float(seat) - 1.5f) * (openAir ? 1.6f : 1.05f) + (seat >= 2 ? 0.3f : -0.3f);
            const Vec3 place{x, 0, firstRow - kRowPitch * float(row)};
            if (openAir) {
                batch.Prop("deck_chair", place, {.solid = false, .recolour = {{"sky", palette::kRed}}});
            } else {
                batch.Prop("cinema_seat", place);
            }
            const std::string name = std::string(1, char('A' + row)) + std::to_string(seat + 1);
            // The seat point faces away from the picture: whoever sits turns round to it.
            properties.customersSeatPoint.push_back(kit::Point(hall, "Seat" + name, {place, 180}));
            // Where its row meets the nearer aisle: the middle one, or the one along the wall.
            const float aisle = seat == 1 || seat == 2 ? 0 : (seat == 0 ? -1.0f : 1.0f) * (width / 2 - 0.9f);
            properties.customersSittingPoints.push_back(
                kit::Point(hall, "WalkTo" + name,
                           {{openAir ? x : aisle, 0, place.z + (aisle == 0 && !openAir ? 0.6f : 0.1f)}, 180}));
        }
    }

    // The projector stands at the back, beside the way in.
    const Vec3 projectorPlace{width / 2 - 1.2f, 0, 1.1f};
    Object& projector = kit::Prop(hall, "cinema_projector", projectorPlace);
    projector.name = "Projector";
    auto& working = projector.Add<ProjectorScreen>();
    working.projectorIdOrScreenId = index;
    working.projectorType = openAir ? ProjectorType::Button : ProjectorType::Conventional;
    // The beam runs from the lens to the middle of the picture.
    const Vec3 lens = projectorPlace + Vec3(0, 0.8f, 0.45f);
    const Vec3 toPicture = sheet.LocalPosition() - lens;
    Object& rays = hall.AddChild("Rays", lens);
    rays.SetLocalRotation(LookRotation(toPicture));
    {
        // A faint shaft of light with a bright spot at the lens.
        kit::Batch beam(rays, "Beam");
        beam.Glass({0, 0, Length(toPicture) / 2}, {0.3f, 0.2f, Length(toPicture) - 0.3f});
        beam.Glow({0, 0, 0.02f}, {0.14f, 0.14f, 0.04f}, Color::Hex(0xfff3c4));
    }
    rays.SetActive(false);
    working.rays = rays;
    properties.projector = working;

    Object& broken = kit::Prop(hall, "cinema_projector_broken", projectorPlace);
    broken.name = "BrokenProjector";
    auto& repair = broken.Add<ProjectorScreenBroken>();
    repair.projectorIdOrScreenId = index;
    Object& barHolder = AddWorldCanvas(broken, "RepairBar", {0, 1.55f, 0}, {0.6f, 0.1f});
    barHolder.Get<Canvas>()->faceCamera = true;
    barHolder.Add<ClearOfHud>();
    barHolder.Add<ClearOfLabels>();
    AddRect(barHolder, "Track").Add<Image>(theme::kWell, Sprite::Rounded(6));
    Image& fill = AddRect(barHolder, "Fill").Add<Image>(theme::kGold, Sprite::Rounded(6));
    fill.fill = Image::Fill::Horizontal;
    fill.fillAmount = 0;
    repair.healthFillImg = fill;
    broken.Add<AudioSource>().range = 10;
    broken.SetActive(false);
    properties.projectorBroken = repair;
    properties.projectorSparkParticlesMax = AddSparks(hall, "SparksMax", 40);
    properties.projectorSparkParticlesMax->SetPosition(broken.Position() + Vec3(0, 0.9f, 0));
    properties.projectorSparkParticlesMinimal = AddSparks(hall, "SparksMin", 12);
    properties.projectorSparkParticlesMinimal->SetPosition(broken.Position() + Vec3(0, 0.9f, 0));

    // Litter between the rows, which turns up when a movie ends.
    properties.trashParent = hall.AddChild("Litter");
    const Vec3 litter[] = {{-1.9f, 0, firstRow - 0.85f}, {0.2f, 0, firstRow - 2.55f}, {1.8f, 0, firstRow - 4.25f}};
    for (const Vec3& place : litter) {
        properties.workPoints.push_back(AddTrash(*properties.trashParent, place, ObjectRelavance::Cinema, index));
    }
    properties.dirtyScreenParticleSystem = hall.AddChild("Spills");
    for (const Vec3& place : {Vec3{-0.9f, 0, firstRow - 2.3f}, Vec3{1.2f, 0, firstRow - 0.75f}}) {
        kit::Prop(*properties.dirtyScreenParticleSystem, "water_patch", place, {.solid = false, .shadow = false});
    }
    properties.dirtyScreenParticleSystem->SetActive(false);

    AddCamera(screen, hall, {0.4f - width / 2, openAir ? 3.2f : kCeilingHeight - 0.35f, 0.4f},
              {-0.5f, 0.6f, firstRow - 1.5f});
    auto& area = kit::AreaVolume(hall, "HallArea", {{0, 1.6f, length / 2}, {width - 0.3f, 3.2f, length - 0.2f}})
                     .Add<CinemaScreenTrigger>();
    area._screenId = index;
}

/// What the hall would cost and from what level, were it ever sold.
void SetHallTerms(CinemaScreen& screen, int index) {
    screen.screenProperties.screenPurchasingPrice = kHallTerms[index].price;
    screen.screenProperties.reqLevel = kHallTerms[index].level;
}

void BuildHall(CinemaManager& cinema, Object& building, int index) {
    const Bay& bay = kBays[index];
    const Spot spot = HallSpot(bay);
    Object& hall = kit::Point(building, "Hall" + std::to_string(index + 1), spot);
    const float width = kHallDepth - 2 * kWallThickness;
    const float length = kHallWidth - kWallThickness;

    kit::Batch walls(hall, "Walls");
    const kit::WallStyle style{.outside = {kit::Surface::Panels, Color::Hex(0x4a2740)},
                               .inside = {kit::Surface::Carpet, Color::Hex(0x3a2036)},
                               .trim = palette::kGold};
    // The doorway wall, with its way in at the back corner; the projector stands in the other.
    walls.SetLamplight(0.4f);
    kit::Wall(walls, {-kHallDepth / 2, 0, 0}, {kHallDepth / 2, 0, 0}, style, {{kDoorwayX, kDoorwayWidth}});
    walls.Box({0, kCeilingHeight - 0.06f, length / 2}, {width, 0.12f, length},
              {kit::Surface::Plain, Color::Hex(0x22162a)});
    kit::Sign(hall, {{-2.4f, 2.95f, -0.12f}, 180}, "HALL " + std::to_string(index + 1), {1.3f, 0.36f}, palette::kWine);

    for (const float x : {-width / 2 + 0.08f, width / 2 - 0.08f}) {
        for (const float z : {2.5f, 6.5f}) {
            walls.Prop("wall_lamp", {x, 2.3f, z}, {.yaw = x < 0 ? 90.0f : -90.0f, .solid = false});
        }
    }
    FitOut(cinema, hall, index, length, width, false);
    SetHallTerms(*cinema.availableScreens.back(), index);
    ScreenProperties& properties = cinema.availableScreens.back()->screenProperties;
    properties.dirtyHallTag =
        AddHallSign(hall, "DirtySign", "NEEDS CLEANING", palette::kRed, {{-2.4f, 3.35f, -0.14f}, 180});
    properties.cleaningHallTag =
        AddHallSign(hall, "CleaningSign", "CLEANING", palette::kLeaf, {{-2.4f, 3.35f, -0.14f}, 180});
}

/// The walls between bays that stand side by side.
void BuildPartitions(Object& building) {
    kit::Batch walls(building, "Partitions");
    const kit::WallStyle style{.outside = {kit::Surface::Carpet, Color::Hex(0x3a2036)},
                               .inside = {kit::Surface::Carpet, Color::Hex(0x3a2036)},
                               .trim = palette::kGold};
    const float outer = kHallWidth + kCorridorHalf - kWallThickness;
    for (const float side : {-1.0f, 1.0f}) {
        for (int row = 1; row < 4; ++row) {
            const float z = float(row) * kHallDepth;
            kit::Wall(walls, {side * kCorridorHalf, 0, z}, {side * outer, 0, z}, style);
        }
    }
}

} // namespace

void BuildHalls(MapSite& map, CinemaManager& cinema, Object& building) {
    BuildPartitions(building);
    for (int index = 0; index < kHalls; ++index) {
        BuildHall(cinema, building, index);
    }
    // A pirate left a camera recording at the back of the third hall.
    Object& camera = kit::Prop(*building.Find("Hall3"), "handicam", {0.4f, 0, 1.6f}, {.solid = false});
    camera.name = "PirateCamera";
    camera.Add<SphereCollider>(0.45f).SetTrigger(true);
    camera.Add<Handicam>();
}

void BuildOpenAirScreen(MapSite& map, CinemaManager& cinema) {
    const Plot& plot = map.plots.Get(PlotId::OpenAirScreen);
    Object& grounds = kit::PlotObject(map.root, plot);
    kit::Batch batch(grounds, "Grounds");
    batch.SetLamplight(0.25f);
    batch.Patch({0, 0.015f, plot.size.depth / 2}, {plot.size.width, plot.size.depth},
                {kit::Surface::Carpet, palette::kLeaf});
    batch.Box({0, kSheetMiddle + 1.2f, plot.size.depth - 0.45f}, {kSheet.x + 0.6f, kSheet.y + 0.6f, 0.3f},
              {kit::Surface::Plain, palette::kNavy});
    for (const float x : {-2.4f, 2.4f}) {
        batch.Box({x, 1.5f, plot.size.depth - 0.45f}, {0.3f, 3, 0.3f}, {kit::Surface::Plain, palette::kWhite});
    }
    kit::Sign(grounds, {{0, 2.2f, 0.1f}, 180}, "OPEN-AIR CINEMA", {3.2f, 0.6f}, palette::kWine);
    FitOut(cinema, grounds, kHalls, plot.size.depth - 0.6f, plot.size.width - 1, true);
}

} // namespace cinema
