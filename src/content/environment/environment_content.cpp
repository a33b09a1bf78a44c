/*
 * Sets up the map's sky, light, fog and holiday decorations for day and night, and the snowfall
 * with its own skies. BuildEnvironment makes the EnvironmentManager and fills it with data;
 * BuildSnowfall then finds that manager and hangs the snow under it, so it has to run second. The
 * map's isBeach flag chooses the sea's variant throughout.
 */
#include "content/environment/environment_content.h"

#include "content/kit/batch.h"
#include "content/kit/map_site.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "game/core/game_controller.h"
#include "game/environment/environment_manager.h"
#include "game/environment/snowfall_manager.h"

namespace {

constexpr Skybox kDesertDay{Color::Hex(0x3c95e0), Color::Hex(0xf3e6cf), Color::Hex(0xfffaf2), 0.3f};
constexpr Skybox kSeaDay{Color::Hex(0x2f92e6), Color::Hex(0xd3eef7), Color::Hex(0xffffff), 0.42f};
constexpr Skybox kDesertNight{Color::Hex(0x0d1338), Color::Hex(0x54407a), Color::Hex(0x4a4578), 0.2f, 1};
constexpr Skybox kSeaNight{Color::Hex(0x0a1436), Color::Hex(0x2c4478), Color::Hex(0x3c4c7c), 0.25f, 1};
constexpr Skybox kSnowDay{Color::Hex(0x8fb1d4), Color::Hex(0xe6edf4), Color::Hex(0xf4f6fa), 0.75f};
constexpr Skybox kSnowNight{Color::Hex(0x18234a), Color::Hex(0x4b5c8c), Color::Hex(0x5a6896), 0.6f, 0.5f};

Lighting Daylight(bool atSea) {
    // Just the light from the ground depends on the place: bluish over water, warmer over sand.
    return {.sunColor{0.36f, 0.31f, 0.22f},
            .skyAmbient{0.78f, 0.81f, 0.88f},
            .groundAmbient = atSea ? Color{0.78f, 0.81f, 0.86f} : Color{0.86f, 0.79f, 0.72f},
            .indoorAmbient{1.04f, 1.03f, 1.0f},
            .fogStart = 90,
            .fogEnd = 560};
}

// Outdoor light falls to less than half of the day's, while the indoor light stays near 1, so
// rooms remain bright at night.
Lighting Moonlight() {
    return {.sunDirection{-0.4f, 0.7f, -0.55f},
            .sunColor{0.10f, 0.12f, 0.19f},
            .skyAmbient{0.29f, 0.32f, 0.50f},
            .groundAmbient{0.26f, 0.25f, 0.36f},
            .indoorAmbient{1.04f, 0.99f, 0.9f},
            .fogStart = 70,
            .fogEnd = 520,
            .glow = 1};
}

void Decorate(Object& decor, bool aboard) {
    // Aboard, the trees stand on decks at heights 21 and 33; on land they stand on the ground at
    // 0.
    const std::vector<Vec3> trees = aboard ? std::vector<Vec3>{{47, 21, -11}, {47, 21, 11}, {5, 33, 8}}
                                           : std::vector<Vec3>{{-9, 0, -21}, {27, 0, -21}, {-30, 0, -21}};
    kit::Batch batch(decor, "Decorations");
    batch.SetLamplight(0.4f);
    for (const Vec3& tree : trees) {
        batch.Prop("festive_fir", tree, {.scale = aboard ? 0.8f : 1, .solid = false});
        // Stands 2.6 along x from its tree: the tree at x 47 gets its snowman at 49.6. Neither is
        // solid, so they block nobody.
        batch.Prop("snowman", tree + Vec3(2.6f, 0, 0), {.yaw = aboard ? -90.0f : 0, .solid = false});
    }
}

} // namespace

void BuildEnvironment(MapSite& map) {
    Object& object = map.root.AddChild("Environment");
    auto& environment = object.Add<EnvironmentManager>();
    const Skybox& day = map.isBeach ? kSeaDay : kDesertDay;
    const Skybox& night = map.isBeach ? kSeaNight : kDesertNight;
    // Day comes before night, as in the pairs below. The fog takes the colour of the sky's
    // horizon, so that distant things fade into the sky without an edge.
    environment.lightingData = {{{Daylight(map.isBeach), day, day.horizon}, {Moonlight(), night, night.horizon}}};
    environment.defaultSkybox = {day, night};
    environment.defaultFogColor = {day.horizon, night.horizon};
    environment.snowfalllSkybox = {kSnowDay, kSnowNight};
    environment.snowFogColor = {kSnowDay.horizon, kSnowNight.horizon};
    // The flag is captured by value, so the prefab does not depend on the map site when it runs.
    environment.themeDecorPrefab = {"HolidayDecor", [aboard = map.isBeach](Object& decor) { Decorate(decor, aboard); }};
}

void BuildSnowfall(MapSite& map) {
    auto& environment = map.Find<EnvironmentManager>();
    Object& object = environment.GetObject().AddChild("Snowfall");
    object.SetActive(false);
    environment.snowfallManager = object;

    auto& snowfall = object.Add<SnowfallManager>();
    snowfall.offset = {0, 3.5f, 0};
    // The half turn about x sends the flakes downwards. At 1.8 a second for 4 seconds, a flake
    // covers about 7.2.
    snowfall.snowParticles = object.AddChild("Flakes", {}, {180, 0, 0})
                                 .Add<Particles>(Particles::Style{.shape = Particles::Shape::Round,
                                                                  .lifetime = 4,
                                                                  .startSize = 0.09f,
                                                                  .endSize = 0.07f,
                                                                  .speed = 1.8f,
                                                                  .spreadDegrees = 18,
                                                                  .area = {20, 4, 20}});
    // The game controller must already have its main camera when this runs.
    snowfall.playerCam = map.Find<GameController>().gameMainCamera->GetObject();
}
