/*
 * Builds two separate seas. Round the map's ship, which stays where it is, a voyage is suggested
 * by scrolling water, foam, smoke and scenery that drifts past; high above it lies a second sea
 * with a ship to steer, its own water, traffic and chase camera. Most of the pieces are made
 * inactive and handed as references to VoyageManager or CruiseDrivingSimulation. BuildSea looks up
 * the EnvironmentManager, which must therefore have been built before it.
 */
#include "content/cruise/cruise_parts.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/surfaces.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/cruise/cruise_driving.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/sea_scenery.h"
#include "game/cruise/voyage_manager.h"
#include "game/cruise/voyage_props_spawner.h"
#include "game/environment/environment_manager.h"

namespace {

/// Sixty of the water's tiles, so that moving the sheet by one shows no jump.
constexpr float kSeaSize = 1320;
/// In tiles a second: the 10 m/s at which the scenery drifts.
constexpr float kSeaScroll = 0.45f;
constexpr Color kDaySea = Color::Hex(0x1f86bd);
constexpr Color kNightSea = Color::Hex(0x163a63);
/// The steered ship sails far above the map, where neither can see the other.
constexpr Vec3 kDriveArea{0, 2000, 0};

constexpr Vec3 kFunnelTop{-42, 44.5f, 0};
constexpr float kPropsStartX = 520;

constexpr const char* kScenery[] = {"sea_island", "sea_lighthouse", "sea_peak_island"};
constexpr const char* kVessels[] = {"sea_sailboat", "sea_yacht", "sea_freighter"};

// Returns the object it was given, so that making, hiding and fitting out can be chained in one
// expression.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

Object& AddPuffs(Object& parent, std::string_view name, Vec3 position, Particles::Style style) {
    Object& source = parent.AddChild(name, position);
    // The style is a copy, so forcing this changes nothing for the caller. It lets a hidden parent
    // act as the switch: activating it starts the puffs below it.
    style.playOnEnable = true;
    source.Add<Particles>(std::move(style));
    return source;
}

// The wind goes in as the particles' gravity, so it bends the plume more and more as the smoke
// ages; with no downward part, nothing pulls the smoke back to the deck.
Particles::Style Smoke(float rate, Vec3 wind) {
    return {.colors = {palette::kWhite.WithAlpha(0.55f), palette::kSilver.WithAlpha(0.5f)},
            .rate = rate,
            .lifetime = 5,
            .startSize = 3,
            .endSize = 11,
            .speed = 3,
            .spreadDegrees = 12,
            .gravity = wind};
}

Particles::Style Spray(Vec3 area, Vec3 drift) {
    return {.colors = {palette::kWhite.WithAlpha(0.8f)},
            .rate = 26,
            .lifetime = 2.2f,
            .startSize = 2,
            .endSize = 5,
            .speed = 2.2f,
            .spreadDegrees = 60,
            .area = area,
            .gravity = drift};
}

WaterFoamFInal& BuildWake(Object& managers, Object& ship) {
    const auto material = std::make_shared<Material>(
        Material{.color = Color().WithAlpha(0.6f), .blend = Material::Blend::Transparent, .unlit = true});
    auto& wake = Hidden(managers.AddChild("Wake")).Add<WaterFoamFInal>();
    wake.ship = ship;
    // Patches that overlap lie a little apart in height, so that neither flickers through the other.
    wake.foamPrefab = {
        "Foam", [material, made = std::make_shared<int>(0)](Object& patch) {
            // Copies of the prefab share one counter, as they copy the pointer and not the number.
            // The patches are raised by 0, 0.02, 0.04 and so on, in the order they are made.
            const float lift = 0.02f * float((*made)++);
            patch.AddChild("Streaks", {0, lift, 0}).Add<MeshRenderer>(kit::ModelMesh("sea_foam"), material);
        }};
    return wake;
}

Prefab Drifting(const char* model, float speed) {
    return {model, [model, speed](Object& prop) {
                kit::Dress(prop, model);
                prop.Add<AutoDisableAfterTime>().moveSpeed = speed;
            }};
}

void BuildPassingScenery(Object& managers, float seaLevel) {
    Object& lanes = managers.AddChild("Lanes");
    // The bow points to +x, so things start far ahead and, turned by -90, face the stern. The
    // lanes leave the strip from z -125 to 115 free for the ship.
    for (const float z : {-210.0f, -125.0f, 115.0f, 200.0f}) {
        kit::Point(lanes, "Lane", {{kPropsStartX, seaLevel, z}, -90});
    }
    auto& spawner = managers.AddChild("PassingScenery").Add<VoyagePropsSpawner>();
    spawner.spawnPoints = kit::PointsOf(lanes);
    for (const char* model : kScenery) {
        spawner.prefabs.push_back(Drifting(model, 10));
    }
    // Vessels come the other way, at a speed that takes them no further than the gap to the next thing in their lane.
    for (const char* model : kVessels) {
        // A vessel gains 0.4 a second on scenery that moves at 10, which makes 40 after 100
        // seconds.
        spawner.prefabs.push_back(Drifting(model, 10.4f));
    }
    spawner.prefabs.push_back(Drifting("sea_buoy", 10));
}

Object& BuildSteeredShip(Object& area) {
    Object& ship = Hidden(area.AddChild("SteeredShip"));
    kit::Dress(ship, "steered_ship");
    // Read from the dressed model, so the ship must be dressed before this line; the stern below
    // is found the same way.
    const Vec3 funnel = ship.Find("funnel")->LocalPosition();
    auto& helm = ship.Add<CruiseDrivingController>();
    helm.lightSmoke = AddPuffs(ship, "LightSmoke", funnel, Smoke(2, {0.5f, 0, 0}));
    // Heavy smoke, wake and bow wave share this hidden parent, so they come and go together, while
    // the light smoke stays outside it.
    helm.windAndSmoke = Hidden(ship.AddChild("AtSpeed"));
    AddPuffs(*helm.windAndSmoke, "Smoke", funnel, Smoke(6, {0.5f, 0, 0}));
    AddPuffs(*helm.windAndSmoke, "Wake", ship.Find("stern")->LocalPosition(), Spray({11, 0, 2}, {0, -1.5f, 0}));
    AddPuffs(*helm.windAndSmoke, "BowWave", {0, 0.3f, 27}, Spray({9, 0, 3}, {0, -1.5f, 0}));
    return ship;
}

void BuildDriveArea(Object& managers) {
    Object& area = managers.AddChild("OpenSea", kDriveArea);
    auto& simulation = area.Add<CruiseDrivingSimulation>();
    simulation.cruiseStartPoint = area.AddChild("Start");
    // Built before the water, the traffic and the camera, which are all given a reference to this
    // ship.
    simulation.cruise = BuildSteeredShip(area);

    simulation.cruiseDrivingWater = Hidden(area.AddChild("Surroundings"));
    simulation.crusieDriveDayMaterial = kit::NewWaterMaterial(kDaySea);
    simulation.cruiseDriveNightMaterial = kit::NewWaterMaterial(kNightSea);
    Object& water = simulation.cruiseDrivingWater->AddChild("Water");
    simulation.waterMesh = {water.Add<MeshRenderer>(kit::SeaMesh(kSeaSize), simulation.crusieDriveDayMaterial)};
    water.Add<ScrollWaterCruiseDrive>().player = simulation.cruise;

    auto& traffic = simulation.cruiseDrivingWater->AddChild("Traffic").Add<CruiseDrivingItemsSpawn>();
    traffic.cruise = simulation.cruise;
    for (const char* model : kVessels) {
        traffic.trafficPrefabs.push_back({model, [model](Object& vessel) { kit::Dress(vessel, model); }});
    }

    simulation.cruiseCamera = Hidden(area.AddChild("ChaseCamera"));
    auto& camera = simulation.cruiseCamera->Add<Camera>();
    camera.priority = 1;
    camera.nearPlane = 1;
    auto& follow = simulation.cruiseCamera->Add<CruiseCameraFollow>();
    follow.followPoint = simulation.cruise;
    // From 36 up and 82 behind, the camera looks at a point 14 up and 30 ahead: 22 down over 112,
    // a tilt of about 11 degrees.
    follow.positionOffset = {0, 36, -82};
    follow.lookOffset = {0, 14, 30};
}

} // namespace

void BuildSea(MapSite& map, Object& managers, VoyageManager& voyage) {
    const float seaLevel = map.plots.seaLevel;
    const std::shared_ptr<Material> water = kit::NewWaterMaterial(kDaySea);
    // The sheet is 60 tiles across 1320 metres, so a tile is 22 metres and 0.45 tiles a second
    // make 9.9 m/s, close to the scenery's 10.
    water->scroll.x = kSeaScroll;
    // The manager and the water's renderer hold the same material, so a change made through one
    // shows in the other.
    map.Find<EnvironmentManager>().duringVoyageWaterMaterial = water;
    voyage.WaterDuringVoyage = Hidden(managers.AddChild("MovingWater", {0, seaLevel, 0}));
    voyage.WaterDuringVoyage->Add<MeshRenderer>(kit::SeaMesh(kSeaSize), water);

    voyage.travelVfx = Hidden(managers.AddChild("SmokeAndSpray"));
    // The wind blows towards -x, the stern, as do the drifts of both sprays, so all three trail
    // behind a ship that does not move.
    AddPuffs(*voyage.travelVfx, "Smoke", kFunnelTop, Smoke(5, {-3.5f, 0, 0}));
    AddPuffs(*voyage.travelVfx, "BowWave", {70, seaLevel + 0.4f, 0}, Spray({10, 0, 14}, {-7, -1.2f, 0}));
    AddPuffs(*voyage.travelVfx, "SternWash", {-69, seaLevel + 0.3f, 0}, Spray({2, 0, 18}, {-9, -1.2f, 0}));
    voyage.waterFoam = BuildWake(managers, map.root);

    BuildPassingScenery(managers, seaLevel);
    BuildDriveArea(managers);
}
