// The car wash: three bays side by side, each open at the front. Shed 0 is at +x, the first reached from the road;
// sheds 0 and 1 are washed by hand and shed 2 by a machine on rails. A car waits nose in before its bay, is washed
// inside, backs out to the side and leaves along the front.

#include <cmath>
#include <map>

#include "content/ads/offer_tags.h"
#include "content/business/business_fixtures.h"
#include "content/fuel_wash/fuel_wash_content.h"
#include "content/kit/batch.h"
#include "content/kit/building.h"
#include "content/kit/map_site.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "content/kit/surfaces.h"
#include "content/kit/widgets.h"
#include "content/player/fixtures.h"
#include "content/staff/staff_content.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/core/localization.h"
#include "game/fuel_wash/car_wash_offers.h"
#include "game/fuel_wash/car_wash_staff.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/player/layers.h"
#include "game/player/trigger_area.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/toast_placement.h"

namespace {

using kit::Surface;

constexpr float kRoadZ = -7.5f;
constexpr float kRoadFar = 100;
constexpr float kShedX[] = {6, 0, -6};
constexpr float kBayHalfWidth = 3;
constexpr float kBayFront = 5.6f;
constexpr float kBayBack = 13.6f;
/// How far out of its mouth a bay keeps a player with its gun: a step or two behind the car.
constexpr float kSprayRoomOutside = 2.5f;
/// Out of the mouth, how far the bay's area reaches past the line of its walls, and how far its box there ends short
/// of their ends.
constexpr float kMouthAreaPastTheWalls = 1.2f;
constexpr float kMouthAreaShortOfTheWalls = 0.3f;
constexpr float kWashZ = 9;
constexpr float kWaitZ = -0.6f;
constexpr float kRoofHeight = 3.6f;
constexpr int kMaskSize = 64;
/// The bar of the car in the player's hands, on the screen: under the clock, between the objectives and the hint card.
constexpr float kHandBarTop = 80;
constexpr Vec2 kHandBarSize{300, 42};
/// Past this, a bar over a car's roof is too small to read in a window, and only clutters the view.
constexpr float kWashBarReadableMetres = 8;

struct ShedPlan {
    int price;
    int level;
    CarWasherType type;
};

constexpr ShedPlan kSheds[] = {
    {900, 3, CarWasherType::Manual},
    {2500, 6, CarWasherType::Manual},
    {4000, 8, CarWasherType::Automatic},
};

struct CarLook {
    std::string_view model;
    Color paint;
};

constexpr CarLook kCars[] = {
    {"guest_car_sedan", palette::kRed},
    {"guest_car_wagon", palette::kYellow},
    {"guest_car_pickup", palette::kTeal},
    {"guest_car_convertible", palette::kPlum},
};

kit::Finish Paint(Color colour) {
    return {.colour = colour};
}

Vec3 At(float x, float z) {
    return {x, 0, z};
}

// A wash car's dirt lies on a mask of its body, one chart for each way that its faces face: its two sides, its top and
// its two ends, side by side. All charts take the same texels per metre along each way of the mask, so that a texel
// covers about as much of the car wherever it lies, and the share of texels cleaned is the share of the car that looks
// clean. What faces down lies on a texel of no chart, which is never dirty: no spray reaches it.

/// The brush that a spray cleans with, in texels to either side and up and down; the charts lie further apart than
/// it reaches, so that a spray at the edge of one cleans nothing of the next.
constexpr int kBrushHalfWidth = 3;
constexpr int kBrushHalfHeight = 4;
/// The dirt's green is the least that a byte holds. The mask is read smoothed between its texels, and dirt shows
/// wherever that is above a sliver of this: so the dirt shows to halfway between a dirty texel and a clean one, as far
/// as it counts, rather than over every texel beside a dirty one.
constexpr float kDirtGreen = 1.0f / 255;
/// Less of the car than this share of a texel's worth on a texel makes it no part of the surface: it would count as
/// much as any other, and show as next to nothing.
constexpr float kLeastCover = 0.25f;

/// A chart's texels.
struct Chart {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    /// The mask's coordinates of a point of the chart, from 0 to 1 across it either way.
    Vec2 At(float across, float down) const {
        const float a = std::clamp(across, 0.0f, 0.9999f);
        const float b = std::clamp(down, 0.0f, 0.9999f);
        return {(float(x) + a * float(width)) / kMaskSize, (float(y) + b * float(height)) / kMaskSize};
    }
};

struct MaskCharts {
    Chart left, right, top, front, back;
    /// Texels per metre along the mask and down it.
    Vec2 density;
};

MaskCharts LayOutCharts(Vec3 size) {
    size = glm::max(size, Vec3{0.1f});
    // A texel round the mask's edge, which wraps when it is read, and the brush's reach between charts.
    const float along = float(kMaskSize - 2 - (kBrushHalfWidth + 1)) / std::max(size.z, 2 * size.x);
    const float down = float(kMaskSize - 2 - 3 * (kBrushHalfHeight + 1)) / (3 * size.y + size.x);
    const int length = std::max(2, int(size.z * along));
    const int width = std::max(2, int(size.x * along));
    const int height = std::max(2, int(size.y * down));
    const int depth = std::max(2, int(size.x * down));
    MaskCharts charts{.density = {along, down}};
    int row = 1;
    charts.left = {1, row, length, height};
    row += height + kBrushHalfHeight + 1;
    charts.right = {1, row, length, height};
    row += height + kBrushHalfHeight + 1;
    charts.top = {1, row, length, depth};
    row += depth + kBrushHalfHeight + 1;
    charts.front = {1, row, width, height};
    charts.back = {1 + width + kBrushHalfWidth + 1, row, width, height};
    return charts;
}

/// A model's body on its mask, what of the mask is its surface, and the dirt that it arrives with.
struct WashCarBody {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const CarPartAreas> parts;
    std::shared_ptr<const Pixels> surface;
    std::shared_ptr<Texture> dirt;
};

/// All that a corner is drawn with, to tell corners that are alike.
using CornerKey = std::array<float, 14>;

CornerKey SameCorner(const Vertex& v) {
    return {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x,
            v.uv.y,       v.color.r,    v.color.g,    v.color.b,  v.color.a,  v.glow,     float(v.joint)};
}

std::shared_ptr<const Mesh> ChartedMesh(const Mesh& model, const MaskCharts& charts) {
    const Bounds bounds = model.GetBounds();
    const Vec3 size = glm::max(bounds.Size(), Vec3{0.01f});
    const auto share = [&](Vec3 p) { return (p - bounds.min) / size; };
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(model.vertices.size());
    mesh->indices.reserve(model.indices.size());
    std::map<CornerKey, uint32_t> corners;
    for (std::size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        const Vertex* face[] = {&model.vertices[model.indices[i]], &model.vertices[model.indices[i + 1]],
                                &model.vertices[model.indices[i + 2]]};
        const Vec3 normal = Cross(face[1]->position - face[0]->position, face[2]->position - face[0]->position);
        const Vec3 facing = glm::abs(normal);
        // Each face on the chart of the way it faces most, as the parts of the car are told apart.
        const auto uv = [&](Vec3 p) -> Vec2 {
            const Vec3 at = share(p);
            if (facing.x >= facing.y && facing.x >= facing.z) {
                return (normal.x > 0 ? charts.right : charts.left).At(at.z, at.y);
            }
            if (facing.z >= facing.y) {
                return (normal.z > 0 ? charts.front : charts.back).At(at.x, at.y);
            }
            if (normal.y > 0) {
                return charts.top.At(at.z, at.x);
            }
            return {(kMaskSize - 0.5f) / kMaskSize, (kMaskSize - 0.5f) / kMaskSize};
        };
        for (const Vertex* corner : face) {
            Vertex vertex = *corner;
            vertex.uv = uv(vertex.position);
            // The faces round a corner that lie on one chart share it, as they do in the model, so that the car is
            // drawn from no more corners than that: only where charts meet does a corner stand once for each.
            const auto [at, isNew] = corners.try_emplace(SameCorner(vertex), uint32_t(mesh->vertices.size()));
            if (isNew) {
                mesh->vertices.push_back(vertex);
            }
            mesh->indices.push_back(at->second);
        }
    }
    return mesh;
}

WashCarBody MakeWashCarBody(std::string_view model, Color paint) {
    const auto painted = kit::ModelMesh(model, {{"coral", paint}});
    const MaskCharts charts = LayOutCharts(painted->GetBounds().Size());
    WashCarBody body;
    body.mesh = ChartedMesh(*painted, charts);
    body.parts = std::make_shared<CarPartAreas>(*body.mesh, kMaskSize, kMaskSize);
    const std::vector<float> areas = body.parts->TexelAreas();
    const float texel = 1 / (charts.density.x * charts.density.y);
    auto surface = std::make_shared<Pixels>(Pixels{kMaskSize, kMaskSize, {}});
    surface->bytes.resize(std::size_t(kMaskSize * kMaskSize * 4));
    auto dirt = std::make_shared<std::vector<bool>>(areas.size());
    for (int y = 0; y < kMaskSize; ++y) {
        for (int x = 0; x < kMaskSize; ++x) {
            const std::size_t index = std::size_t(x + y * kMaskSize);
            const bool isSurface = areas[index] >= kLeastCover * texel;
            (*dirt)[index] = isSurface;
            surface->Set(x, y, {1, 1, 1, isSurface ? 1.0f : 0.0f});
        }
    }
    body.surface = surface;
    // Dirt all over its surface, and nowhere else.
    body.dirt = Texture::Painted(kMaskSize, kMaskSize, [dirt](Vec2 at) {
        const int x = std::clamp(int(at.x * kMaskSize), 0, kMaskSize - 1);
        const int y = std::clamp(int(at.y * kMaskSize), 0, kMaskSize - 1);
        return (*dirt)[std::size_t(x + y * kMaskSize)] ? Color{0, kDirtGreen, 0, 1} : Color{0, 0, 0, 1};
    });
    return body;
}

std::shared_ptr<Material> DirtLook() {
    auto dirt = std::make_shared<Material>(*kit::SurfaceMaterial({Surface::Sand, Color::Hex(0x8a6a43)}));
    dirt->tiling = {3, 3};
    return dirt;
}

Particles::Style Spray(float rate) {
    Particles::Style style;
    style.shape = Particles::Shape::Round;
    style.colors = {Color::Hex(0xd8f3ff), Color::Hex(0xa6e3ff), Color{1, 1, 1, 0.8f}};
    style.rate = rate;
    style.lifetime = 0.7f;
    style.startSize = 0.05f;
    style.endSize = 0.2f;
    style.speed = 9;
    style.spreadDegrees = 7;
    // A flat fan, so that turning the nozzle shows: upright it wipes a strip up and down the car, level one along it.
    style.area = {0.5f, 0, 0.02f};
    style.gravity = {0, -4, 0};
    style.hitLayers = Physics::LayerBit(layers::kDefault);
    return style;
}

/// Each car wears a look of its own, as its dirt comes off it alone. Its dirt lights up green, which no car's paint
/// comes near: yellow dirt on the yellow car looked like its paint.
std::shared_ptr<Material> WashCarLook() {
    auto material = std::make_shared<Material>();
    material->overlay = DirtLook();
    material->highlight = Color::Hex(0x00ff40);
    return material;
}

/// A wash bar's fill, empty, and its words over it.
struct WashBarFace {
    Image& fill;
    Text& words;
};

struct WashBarLook {
    float fillInset;
    float corner;
    float textSize;
};

WashBarFace AddWashBarFace(Object& bar, WashBarLook look) {
    auto& fill =
        AddRect(bar, "Fill", Place::Fill(look.fillInset)).Add<Image>(palette::kLime, Sprite::Rounded(look.corner));
    fill.fillAmount = 0;
    Text& words = kit::Readout(bar, "Words", "", Place::Fill(),
                               {.size = look.textSize, .color = palette::kWhite, .outline = true});
    return {fill, words};
}

/// What the cars of one model share: their look, and their body on its mask.
struct WashCarModel {
    CarLook look;
    WashCarBody body;
};

void BuildWashCar(Object& car, const WashCarModel& model, int id) {
    const CarLook& look = model.look;
    const std::shared_ptr<const Mesh>& mesh = model.body.mesh;
    car.Add<MeshRenderer>(mesh, WashCarLook());
    kit::Shadow(car, {2.2f, 4.8f});
    car.Add<MeshCollider>(mesh);
    car.Add<BoxCollider>(kit::ModelBounds(look.model));
    car.Add<Body>(true);
    // Its washer walks round it from side to side, rather than through it.
    car.Add<NavObstacle>(Vec3{1.8f, 1.5f, 4.2f}, Vec3{0, 0.75f, 0});
    auto& engine = car.Add<AudioSource>("car_engine");
    engine.loop = engine.playOnEnable = true;
    engine.range = 25;
    engine.volume = 0.4f;
    kit::OnTheRoad(car, look.model);

    auto& vehicle = car.Add<CarWasherVehicle>();
    vehicle.vehicleId = id;
    vehicle.dirtMaskBase = model.body.dirt;
    vehicle._mainTexture = model.body.surface;
    vehicle.partAreas = model.body.parts;
    vehicle.ovalWidth = kBrushHalfWidth;
    vehicle.ovalHeight = kBrushHalfHeight;
    // Washed once some two thirds of it is clean (the square of the threshold), which the bar fills up to: a sweep
    // along each side and over the ends does it, and the wash's end takes off what is left.
    vehicle.requiredCleanPercentage = 0.8f;
    car.Add<WashCarSprayTarget>().car = vehicle;

    Object& sparkle = car.AddChild("Sparkle", {0, 1.2f, 0});
    Particles::Style stars;
    stars.shape = Particles::Shape::Star;
    stars.colors = {palette::kYellow, palette::kWhite, palette::kSky};
    stars.rate = 40;
    stars.lifetime = 0.9f;
    stars.speed = 1.5f;
    stars.spreadDegrees = 180;
    stars.area = {2, 1, 4};
    stars.startSize = 0.18f;
    stars.endSize = 0.02f;
    stars.playOnEnable = true;
    sparkle.Add<Particles>(stars);
    sparkle.SetActive(false);
    vehicle.sparkleEffect = sparkle;

    // Over the roof and turned to whoever washes, from any side of the car.
    Object& bar = AddWorldCanvas(car, "WashProgress", {0, 1.95f, 0}, {1.0f, 0.22f});
    bar.Get<Canvas>()->faceCamera = true;
    bar.Get<Canvas>()->cullDistance = kWashBarReadableMetres;
    bar.Add<ClearOfHud>();
    bar.Add<ClearOfLabels>();
    AddRect(bar, "Back").Add<Image>(Color{0.1f, 0.12f, 0.16f, 0.8f}, Sprite::Rounded(8));
    const WashBarFace face = AddWashBarFace(bar, {.fillInset = 4, .corner = 6, .textSize = 30});
    vehicle.washCompleteBarImg = face.fill;
    vehicle.washCompleteBarText = face.words;
    vehicle.washCompleteBarCanvas = bar;
    bar.SetActive(false);
}

/// The bar of the car whose bay's gun the player holds, which reads the same as the car's own.
void BuildHandWashBar(MapSite& map, CarWasherManager& wash) {
    Object& card = kit::Card(map.panels, "HandWashBar", at::Top(0, kHandBarTop, kHandBarSize.x, kHandBarSize.y),
                             theme::kGlass, 14);
    card.Add<KeptInSight>();
    card.Add<BelowReadouts>(); // Such as a clock that grows.
    // Under every panel, such as the travel that may be opened with the gun in hand: their words lie over it.
    card.SetSiblingIndex(0);
    const WashBarFace face = AddWashBarFace(card, {.fillInset = 5, .corner = 10, .textSize = 26});
    wash.handWashBarFill = face.fill;
    wash.handWashBarText = face.words;
    wash.handWashBar = card;
    card.SetActive(false);
}

// The automatic machine's run: the gantry rolls over the car and back, its brushes spinning.

AnimationGraph GantryGraph() {
    Clip idle{.name = "Idle", .length = 1, .loop = true};
    Clip run{.name = std::string(AutoCarWashMachine::kClip), .length = 8};
    run.tracks.push_back({"", Clip::Channel::Position, {{0, {0, 0, 0}}, {4, {0, 0, 5.4f}}, {8, {0, 0, 0}}}});
    for (const char* brush : {"BrushLeft", "BrushRight"}) {
        run.tracks.push_back({brush, Clip::Channel::Euler, {{0, {0, 0, 0}}, {8, {0, 2880, 0}}}});
    }
    run.tracks.push_back({"BrushTop", Clip::Channel::Euler, {{0, {0, 0, 0}}, {8, {2880, 0, 0}}}});
    run.events = {{0.4f, "StartWaterSound"}, {7.4f, "StopWaterSound"}, {8, "OnAnimationComplete"}};
    return {.clips = {idle, run}, .transitions = {{std::string(AutoCarWashMachine::kClip), "Idle"}}};
}

AnimationGraph LeverGraph() {
    Clip off{.name = "Off", .length = 0.3f};
    off.tracks.push_back({"Lever", Clip::Channel::Euler, {{0, {40, 0, 0}}, {0.3f, {0, 0, 0}}}});
    Clip on{.name = "On", .length = 0.3f};
    on.tracks.push_back({"Lever", Clip::Channel::Euler, {{0, {0, 0, 0}}, {0.3f, {40, 0, 0}}}});
    return {.clips = {off, on},
            .transitions = {{"Off", "On", "AnimationState", 1, 0.05f}, {"On", "Off", "AnimationState", 0, 0.05f}}};
}

std::shared_ptr<Texture> Light(Color colour) {
    return Texture::Painted(2, 2, [colour](Vec2) { return colour; });
}

void AddMachine(Object& bay, CarWashShed& shed, int index) {
    kit::Prop(bay, "wash_rail", At(0, kWashZ), {.solid = false, .shadow = false});
    Object& gantry = bay.AddChild("WashMachine", At(0, kWashZ - 2.8f));
    kit::Dress(gantry, "wash_gantry");
    auto& machine = gantry.Add<AutoCarWashMachine>();
    machine.shedIndex = index;
    machine.anim = gantry.Add<Animator>(GantryGraph());
    Object& water = *gantry.Find("Spray");
    water.SetLocalEuler({180, 0, 0});
    water.Add<Particles>(Spray(90)).style.playOnEnable = true;
    water.Get<Particles>()->style.area = {2.4f, 0, 0.1f};
    water.SetActive(false);
    machine.water = water;
    shed.autoMachine = machine;
    shed.machineRayCastPoint = water;

    const Spot leverSpot{{kBayHalfWidth - 0.6f, 0, kBayFront - 1.0f}, 180};
    Object& lever = kit::Prop(bay, "wash_lever", leverSpot.position, {.yaw = leverSpot.yaw});
    lever.name = "ControlSwitch";
    lever.Add<Outline>();
    auto& control = lever.Add<WasherMachineControlSwitch>();
    control.shedIndex = index;
    control.machineLever = lever;
    control.anim = lever.Add<Animator>(LeverGraph());
    Object& lamp = lever.AddChild("Lamp", {0, 1.24f, 0.11f});
    auto material = std::make_shared<Material>(*kit::SurfaceMaterial(Paint(palette::kWhite)));
    material->emission = {1, 1, 1};
    control.leverOnTex = Light(palette::kLime);
    control.leverOffTex = Light(palette::kRed);
    material->emissionTexture = control.leverOffTex;
    lamp.Add<MeshRenderer>(kit::BoxMesh({0.2f, 0.1f, 0.01f}), material);
    control.leverSwitchMat = material;
    shed.autoMachineControlSwitch = control;
    shed.autoMachineOperatePoint = kit::Point(bay, "OperatePoint", leverSpot.At(Spot{{0, 0, 0.7f}, 180}));
}

void AddGun(Object& bay, CarWashShed& shed, int index) {
    const Spot holderSpot{{kBayHalfWidth - 0.12f, 1.1f, kBayFront + 0.6f}, -90};
    Object& holder = kit::Prop(bay, "water_gun_holder", holderSpot.position, {.yaw = holderSpot.yaw, .solid = false});
    holder.name = "GunHolder";
    holder.Add<BoxCollider>(Vec3{0.34f, 0.4f, 0.3f});
    auto& rest = holder.Add<WaterGunNozlePoint>();
    rest.gunNozelPoint = holder.AddChild("Rest", {0, -0.06f, 0.16f}, {0, 0, 0});

    Object& gunObject = bay.AddChild(std::string(WaterGun::kName));
    auto& gun = gunObject.Add<WaterGun>();
    MakeCarriable(gun, "water_gun");
    gun.canPlaceDynamically = false;
    gun.interactsWhileHeld = true;
    // Held up at the shoulder, close in front of the eyes: aimed down at a car's roof from beside it, the nozzle is
    // above the roof, so that the water reaches it from the floor. Held out further, the nozzle sank below the roof as
    // the aim went down to it.
    gun.camChildScale = 0.45f;
    gun.pickedPosition = {0.22f, 0.12f, -0.43f};
    gun.gunNozelPoint = holder;
    gun.waterGunIndex = index;
    gun.gunShedIndex = index;
    // Enough to walk once round a car at the wash point, to its far corner and back.
    gun.ropeLength = 10;
    gun.waterParticlePos = gunObject.Find("Spray");
    gun.indicator = {rest.gunNozelPoint};
    // It hangs on its holder, as it does each time it is put back, rather than falling to the floor below.
    gunObject.SetPose(rest.gunNozelPoint->GetPose());
    gun.SetKinematic(true);
    rest.gun = gun;
    auto& hose = gunObject.AddChild("Hose").Add<Line>();
    hose.width = 0.05f;
    hose.color = palette::kCharcoal;
    gun.hose = hose;
    gun.hoseStart = holder.Find("Hose");
    shed.washerGun = gun;
    shed.waterGunPickPoint = kit::Point(bay, "GunPickPoint", {{kBayHalfWidth - 0.8f, 0, kBayFront + 0.6f}, 90});
    shed.washerPetrolPointsParent =
        kit::Route(bay, "WasherPoints", {At(1.7f, kWashZ - 1.4f), At(1.7f, kWashZ + 1.4f), At(-1.7f, kWashZ)});
    // Each point faces the car.
    for (Object* point : shed.washerPetrolPointsParent->Children()) {
        const Vec3 at = point->LocalPosition();
        point->SetLocalEuler({0, at.x > 0 ? -90.0f : 90.0f, 0});
    }
}

void AddShed(MapSite& map, Object& plotObject, CarWasherManager& wash, int index) {
    const ShedPlan& plan = kSheds[index];
    const float x = kShedX[index];
    Object& bay = plotObject.AddChild(fmt::format("Shed{}", index), At(x, 0));
    CarWashShed& shed = wash.carWashShed.emplace_back();
    shed.shedId = index;
    shed.basePrice = shed.carWasherPrice = plan.price;
    shed.reqLevel = plan.level;
    shed.washerType = plan.type;
    shed.ShedEmpDeptId = shed.WorkerKind();

    shed.waitingPoints = kit::Route(bay, "WaitingPath", {At(2.8f, -4.4f), At(0.6f, -2.6f), At(0, kWaitZ)});
    shed.washPoints = kit::Route(bay, "WashPath", {At(0, 3.5f), At(0, kWashZ)});
    shed.exitPoints = kit::Route(bay, "ExitPath", {At(0, 5.4f), At(-2.3f, 3.2f)});

    if (plan.type == CarWasherType::Automatic) {
        AddMachine(bay, shed, index);
    } else {
        AddGun(bay, shed, index);
    }

    auto& water = bay.AddChild("WaterSound", At(0, kWashZ)).Add<AudioSource>("water_spray");
    water.loop = true;
    water.range = 14;
    shed.waterSoundAudioSoure = water;
    auto& hum = bay.AddChild("MachineSound", At(0, kWashZ)).Add<AudioSource>("wash_machine");
    hum.loop = true;
    hum.range = 16;
    shed.machineSoundAudioSoure = hum;

    shed.trashContainer = bay.AddChild("Trash");
    for (const Vec3& at : {At(-1.6f, 6.4f), At(1.2f, 11.6f), At(-0.4f, 12.8f)}) {
        AddTrash(*shed.trashContainer, at, ObjectRelavance::CarWasher, index);
    }
    shed.dustContainer = bay.AddChild("Dust");
    for (const Vec3& at : {At(0.6f, 8.4f), At(-1.2f, 10.6f)}) {
        AddDust(*shed.dustContainer, at, ObjectRelavance::CarWasher, index);
    }
    // The bay reaches a little out of its mouth, so that a player who steps back to spray the car's end keeps the gun,
    // and there past its walls' ends, round which a player who walks round the car's end steps. That box ends short
    // of the walls, so that from between them the player is in no other bay's area.
    const float mouth = kBayFront - kSprayRoomOutside;
    TriggerArea& area =
        AddArea(bay, {{0, 1.5f, (mouth + kBayBack) / 2}, {2 * kBayHalfWidth - 0.3f, 3, kBayBack - mouth}},
                AreaType::CarWasher, ObjectRelavance::CarWasher);
    area.areaId = index;
    const float apronBack = kBayFront - kMouthAreaShortOfTheWalls;
    const Vec3 apronSize{2 * (kBayHalfWidth + kMouthAreaPastTheWalls), 3, apronBack - mouth};
    TriggerArea& apron =
        AddArea(bay, {{0, 1.5f, (mouth + apronBack) / 2}, apronSize}, AreaType::CarWasher, ObjectRelavance::CarWasher);
    apron.areaId = index;
    apron.GetObject().name = "MouthArea";
    shed.mouthArea = apron.GetObject();
    shed.mouthAreaHalfSize = apronSize / 2.0f;

    shed.lockImage = bay.AddChild("Lock");
    shed.lockParent = shed.lockImage;
    Object& board = AddLockBoard(shed, {{0, 0, kBayFront - 1.2f}, 180}, fmt::format("Wash Bay {}", index + 1));
    board.Add<CarWasherUnlockCollider>().shedIndex = index;
    for (const float side : {-1.8f, 1.8f}) {
        kit::Prop(*shed.lockImage, "road_barrier", At(side, kBayFront - 0.9f), {.yaw = 180});
    }
    // Figures find their ways once, as the map is built: the barriers, gone once the bay is bought, shape none.
    for (Collider* collider : shed.lockImage->GetAllInChildren<Collider>(Search::All)) {
        collider->shapesNavigation = false;
    }
    const VideoSign sign =
        AddVideoSign(*shed.lockImage, "UnlockByAd", {{-2.0f, 0, kBayFront - 2.0f}, 180}, "🔓", "Unlock Free");
    sign.object.Add<UnlockCarWasherByAd>().shedIndex = index;
    shed.unlockByAdsCollider = {sign.object};
    shed.totalAdsWatchedToUnlockShedText = {sign.count};

    // Against the wall at the bay's mouth, clear of the way round the car.
    DoubleEarningTag& tag = AddDoubleTag(bay, {{-kBayHalfWidth + 0.35f, 0, kBayFront + 0.3f}, 90});
    tag.GetObject().Add<DoubleCarWashShedIncome>().shedIndex = index;
    shed.doubleEarning.tags.push_back(tag);

    // A washer waits just out of the bay's mouth, by the gun, where it stands in nobody's way round the car. One
    // offered for hire stands against the back wall, off the middle: out of the corners where the way round the car
    // turns, and of every car's way, which crosses the whole forecourt.
    const Spot post = plan.type == CarWasherType::Automatic ? Spot{{kBayHalfWidth - 0.6f, 0, kBayFront - 0.2f}, 180}
                                                            : Spot{{kBayHalfWidth - 0.5f, 0, kBayFront - 0.7f}, 180};
    const Spot station{{-1.2f, 0, kBayBack - 0.4f}, 180};
    shed.WasherEmployeeRV = AddWorkplace(map, bay, shed.WorkerKind(),
                                         {.work = post,
                                          .rest = {{kBayHalfWidth - 0.7f, 0, kBayBack - 0.8f}, 180},
                                          .entrance = {{0, 0, kBayBack + 1.2f}, 180},
                                          .station = station,
                                          .unlocked = false});
    // In the bay that it would work, in its uniform, a figure offered for hire passed for the bay's washer: its plate
    // says that it is for hire.
    if (const Ref<Object> title = shed.WasherEmployeeRV->Find("Offer/Card/Title")) {
        Localize(title->Get<Text>(),
                 plan.type == CarWasherType::Automatic ? "Operator for hire" : "Washerman for hire");
    }
}

void BuildBays(Object& plotObject, const Plot& plot) {
    kit::Batch batch(plotObject, "Bays");
    batch.SetLamplight(0.3f);
    batch.Patch({0, 0.005f, plot.size.depth / 2}, {plot.size.width, plot.size.depth},
                {Surface::Concrete, palette::kSilver});
    const float depth = kBayBack - kBayFront;
    for (const float x : {-9.0f, -3.0f, 3.0f, 9.0f}) {
        batch.Block({x, kRoofHeight / 2, kBayFront + depth / 2}, {0.2f, kRoofHeight, depth}, Paint(palette::kCream));
        batch.Box({x, 0.5f, kBayFront + depth / 2}, {0.22f, 1, depth}, Paint(palette::kAqua));
    }
    batch.Block({0, kRoofHeight / 2, kBayBack}, {18.2f, kRoofHeight, 0.2f}, Paint(palette::kCream));
    batch.Box({0, kRoofHeight + 0.15f, kBayFront + depth / 2 - 0.4f}, {18.6f, 0.3f, depth + 1}, Paint(palette::kBlue));
    batch.Glow({0, kRoofHeight - 0.02f, kBayFront + depth / 2}, {17, 0.04f, depth - 1}, palette::kCream);
    for (const float x : kShedX) {
        batch.Patch({x, 0.012f, kWashZ}, {2.6f, 5.2f}, {Surface::Tiles, Color::Hex(0xa9cfe0)});
        batch.Patch({x, 0.014f, kWaitZ}, {2.2f, 0.12f}, Paint(palette::kWhite));
    }
    kit::Sign(plotObject, {{0, kRoofHeight + 0.75f, kBayFront - 0.6f}, 180}, "CAR WASH", {6, 0.9f}, palette::kBlue);
}

} // namespace

void BuildCarWash(MapSite& map, Object& managers) {
    (void)managers;
    const Plot& plot = map.plots.Get(PlotId::CarWash);
    Object& plotObject = kit::PlotObject(map.root, plot);
    auto& wash = plotObject.Add<CarWasherManager>();
    wash.requiredLevel = kSheds[0].level;
    BuildBays(plotObject, plot);
    for (int index = 0; index < int(std::size(kSheds)); ++index) {
        AddShed(map, plotObject, wash, index);
    }
    SetWorkerClass(map, EmployeeType::CarWasher,
                   [](Object& figure) { figure.Add<WasherEmployee>().gunPickPos = figure.Find("RightHand"); });
    SetWorkerClass(map, EmployeeType::CarWashOperator, [](Object& figure) { figure.Add<CarWashOperator>(); });

    CarWasherProperties& properties = wash.carWasherProperties;
    properties.carSpawnPos = kit::Point(plotObject, "CarSpawn", {{kRoadFar + 27, 0, kRoadZ}, -90});
    properties.carWasherPoints =
        kit::Route(plotObject, "WayIn", {At(kRoadFar + 27, kRoadZ), At(24, kRoadZ), At(16, -5.2f), At(11.8f, -4.4f)});
    properties.carExitPoint =
        kit::Route(plotObject, "WayOut", {At(-10.8f, 2.6f), At(-12.5f, -2.5f), At(-16, kRoadZ), At(-kRoadFar, kRoadZ)});
    properties.carsPool.parent = plotObject.AddChild("Cars");
    for (int id = 0; id < int(std::size(kCars)); ++id) {
        const WashCarModel model{kCars[id], MakeWashCarBody(kCars[id].model, kCars[id].paint)};
        properties.carsPool.templates.push_back(
            {fmt::format("WashCar{}", id), [model, id](Object& car) { BuildWashCar(car, model, id); }});
        // Cars drive up only later, and their dirt would be painted in the frame that first shows one.
        Material dirty = *WashCarLook();
        dirty.overlayMask = model.body.dirt;
        Graphics::PrepareLook(dirty);
    }
    auto& music = plotObject.AddChild("Music", {0, 3, 8}).Add<AudioSource>("wash_music");
    music.channel = Audio::Channel::Music;
    music.loop = true;
    music.range = 16;
    properties.washerMusicAudioSource = {music};

    // Beside the interact button while a gun is in the hand.
    if (const Ref<Object> row = map.root.Find("HandButtons")) {
        Button& dirt = kit::HudButton(*row, "ShowDirtButton", "🔍", "Dirt", Key::Digit7).button;
        dirt.onClick.Connect(&wash, &CarWasherManager::ShowCarDust);
        Button& nozzle = kit::HudButton(*row, "NozzleButton", "↕️", "Nozzle", Key::Digit8).button;
        nozzle.onClick.Connect(&wash, &CarWasherManager::OnRotateWaterNozle);
        for (Button* button : {&dirt, &nozzle}) {
            button->GetObject().SetActive(false);
            wash.gunButtons.push_back(button->GetObject());
        }
    }

    BuildHandWashBar(map, wash);

    Particles::Style spray = Spray(110);
    // The spray leaves the nozzle forward, its fan upright or level.
    wash.verticleGunNozleRot = {0, 90, 90};
    wash.horizontalGunNozleRot = {90, 0, 0};
    wash.waterParticles.push_back({"Spray", [spray](Object& object) { object.Add<Particles>(spray); }});
    wash.blackTexture = Texture::Blank(2, 2);
}
