/*
 * Plays the desert and beach maps from prepared saves through a simulated player, checking that
 * doors can be reached, edges hold, the clock turns day into night, and rendering keeps within its
 * limits. A map record supplies the save name, the plots, the camera views and the edge positions,
 * and the parameterised suite runs its tests once for each map. Creating the player starts the
 * game, so the singletons and lighting are read only after that. Two further tests stand apart:
 * one draws a sheet of models and figures, the other watches a grown desert game for people
 * straying.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

#include "content/kit/figures.h"
#include "content/kit/model_library.h"
#include "content/kit/models.h"
#include "content/kit/plots.h"
#include "engine/navigation/navigation.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "game/core/game_controller.h"
#include "game/environment/environment_manager.h"
#include "game/staff/employee.h"
#include "support/grown_game.h"
#include "support/model_sheet.h"
#include "support/player.h"
#include "support/story.h"

namespace {

// The values are on the scale of the saved currentTime, where 60 units make a game hour: nightfall
// is 1080, dawn is 360, and the clock returns to 0 instead of reaching 1440.
constexpr float kDaySeconds = 24 * 60;
constexpr float kNightfall = 18 * 60;
constexpr float kDawn = 6 * 60;

struct View {
    const char* name;
    Vec3 eye;
    Vec3 lookAt;
};

struct Map {
    std::string name;
    // Held as a function, not as a result, so building the global maps does not build their plots;
    // a test calls it when it runs.
    const MapPlots& (*plots)();
    std::vector<View> views;
    /// Places to stand, and places beyond the edge of the world to head for from there.
    std::vector<std::pair<Vec3, Vec3>> edges;

    // Overrides only the clock in the map's post-tutorial save. For the desert, SaveAt(1070) loads
    // "desert_after_tutorial" with ten units left before night.
    PreparedSave SaveAt(float time) const {
        return PreparedSave::Named(name + "_after_tutorial").Set("_gameData", "currentTime", time);
    }
};

const Map kDesert{"desert",
                  DesertPlots,
                  {{"outside", {42, 4, -30.5f}, {0, 5, -2}},
                   {"start", {3, 1.8f, -18}, {3, 4, 0}},
                   {"walkway", {-47, 1.8f, -2.6f}, {0, 2, -3}},
                   {"gallery", {-14, 5.8f, -2}, {20, 4, -30}},
                   {"hall", {1, 1.8f, -3}, {2, 2, 8}},
                   {"lobby", {16, 1.8f, 1}, {14, 1.5f, 10}}},
                  {{{80, 0, -27}, {120, 0, -27}}, {{-30, 4, -2}, {-30, 4, -20}}}};

const Map kBeach{"beach",
                 BeachPlots,
                 {{"outside", {100, 27, 52}, {18, 26, 0}},
                  {"far_corner", {68, 19.8f, -62}, {0, 24, -5}},
                  {"quay", {-14, 19.8f, -46}, {8, 25, -17}},
                  {"walkway", {-47, 22.8f, -15.5f}, {0, 23, -16}},
                  {"sun_deck", {-4, 34.8f, 15}, {-34, 35, 2}},
                  {"hall", {2.5f, 22.8f, -16}, {1, 23, 0}},
                  {"lobby", {16, 22.8f, -12}, {14, 22.5f, -3}}},
                 {{{66, 21, 0}, {100, 21, 0}}, {{-20, 33, 15}, {-20, 33, 40}}, {{-15, 18, -23}, {-15, 18, 0}}}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Map. The
// suite's name generator prints the parameter with it, which puts "desert" or "beach" into the
// test names; those must be unique and hold only letters, digits and underscores.
void PrintTo(const Map& map, std::ostream* out) {
    *out << map.name;
}

class PlayWorld : public testing::TestWithParam<Map> {};

TEST_P(PlayWorld, EveryDoorAndEveryFloorCanBeWalkedTo) {
    const MapPlots& plots = GetParam().plots();
    Player player = Player::FromSave(GetParam().SaveAt(0));
    std::vector<Plot> stops = plots.businesses;
    stops.insert(stops.end(), plots.rooms.begin(), plots.rooms.end());
    stops.insert(stops.end(), plots.lifts[0].stops.begin(), plots.lifts[0].stops.end());
    // The sort makes the player finish one floor before going on to the next, and being stable it
    // keeps businesses, rooms and lift stops in that order within a floor.
    std::ranges::stable_sort(stops, {}, &Plot::floor);
    for (const Plot& plot : stops) {
        const Vec3 doorstep = plot.Doorstep().position;
        player.WalkTo(doorstep, 0.6f);
        // The height is checked on its own, so that standing above or below a doorstep on another
        // floor does not count as having arrived.
        EXPECT_NEAR(player.Position().y, doorstep.y, 0.3f) << plot.name;
    }
    player.WalkTo(plots.deliveryDrop.position, 0.6f).WalkTo(plots.parkingBays.back().aisle, 0.6f);
}

TEST_P(PlayWorld, ThereIsNoWayOffTheWorld) {
    Player player = Player::FromSave(GetParam().SaveAt(0));
    for (const auto& [stand, beyond] : GetParam().edges) {
        // Adding 1.8, the standing eye height, keeps the gaze level when both points share a
        // height, and W stays down through all five jumps so that each one pushes against the
        // edge.
        player.WalkTo(stand, 0.6f).AimAt(beyond + kUp * 1.8f).KeyDown(Key::W);
        for (int leap = 0; leap < 5; ++leap) {
            player.Tap(Key::F).Wait(1);
        }
        player.KeyUp(Key::W).Wait(1.5f);
        EXPECT_NEAR(player.Position().y, stand.y, 0.3f);
        // How far the player may drift depends on the pair. On the desert, 80 to 120 along x is 40
        // apart, so less than 28 of progress is allowed; the gallery pair is 18 apart and allows
        // less than 6.
        EXPECT_GT(Distance(player.Position(), beyond), 12);
    }
}

TEST_P(PlayWorld, NightFallsAtSixAndARestartKeepsTheTime) {
    Player player = Player::FromSave(GetParam().SaveAt(kNightfall - 10));
    // Goes through the instance at each call, so the same lambda serves before and after the
    // restart.
    const auto now = [] { return GameController::instance->gameData.currentTime; };
    EXPECT_EQ(Lighting::Current().glow, 0);
    player.WaitUntil("night", [] { return EnvironmentManager::instance->IsNight(); });
    EXPECT_NEAR(now(), kNightfall, 0.1f);
    player.Wait(10);
    EXPECT_EQ(Lighting::Current().glow, 1);

    const float left = now();
    // The argument stands for time spent away, which must not move the game clock by more than 5.
    // Two frames are too few for a gradual change, so the glow has to be full as soon as a night
    // save is loaded.
    player.Restart(3600).Frames(2);
    EXPECT_NEAR(now(), left, 5);
    EXPECT_EQ(Lighting::Current().glow, 1);
}

TEST_P(PlayWorld, MidnightBeginsTheNextDayAndTheNightLastsTillSix) {
    {
        // The inner scope ends this player before the morning one is created, so two games do not
        // overlap.
        Player player = Player::FromSave(GetParam().SaveAt(kDaySeconds - 10));
        const int day = GameController::instance->gameData.currentDay;
        player.WaitUntil("midnight", [&] { return GameController::instance->gameData.currentDay == day + 1; });
        EXPECT_LT(GameController::instance->gameData.currentTime, 0.1f);
        EXPECT_TRUE(EnvironmentManager::instance->IsNight()) << "the small hours are dark";
    }
    Player morning = Player::FromSave(GetParam().SaveAt(kDawn - 10));
    EXPECT_TRUE(EnvironmentManager::instance->IsNight());
    morning.WaitUntil("dawn", [] { return !EnvironmentManager::instance->IsNight(); });
    EXPECT_NEAR(GameController::instance->gameData.currentTime, kDawn, 0.1f);
}

TEST_P(PlayWorld, EveryViewStaysWithinTheBudgetByDayAndNight) {
    for (const auto& [hour, time] : {std::pair{"day", GameData::kStartingTime}, {"night", kNightfall + 1}}) {
        Player player = Player::FromSave(GetParam().SaveAt(time));
        player.Frames(2);
        for (const View& view : GetParam().views) {
            const std::string name = fmt::format("{}_{}_{}", GetParam().name, view.name, hour);
            // The limits are measured at the lowest quality, and LastFrame has to be read before
            // the second picture replaces its numbers. That second picture reuses the name, for
            // example "desert_hall_night".
            Graphics::CurrentSettings().quality = 0;
            player.PictureFrom(name, view.eye, view.lookAt);
            EXPECT_LE(Graphics::LastFrame().draws, 300) << name;
            EXPECT_LE(Graphics::LastFrame().triangles, 80'000) << name;
            // The picture that is kept shows the game at its best.
            Graphics::CurrentSettings().quality = 2;
            player.PictureFrom(name, view.eye, view.lookAt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlayWorld, testing::Values(kDesert, kBeach), testing::PrintToStringParamName());

TEST(PlayWorldArt, EveryModelAndFigureHasAPicture) {
    std::vector<SheetEntry> entries;
    for (const std::string& look : kit::GuestLooks()) {
        // Captures the string by value, so the drawing function does not depend on the loop
        // variable still being there when the sprite is drawn.
        entries.push_back({look, Sprite::OfModel("figure " + look, [look](Object& at) { kit::Figure(at, look); })});
    }
    for (const std::string& model : kit::ModelLibrary::Shipped().Names()) {
        entries.push_back({model, kit::Picture(model)});
    }
    WriteSheet("all_models", entries);
}

} // namespace

TEST(PlayWorldOnDesert, TheWorkersAcrossTheRoadWalkOnTheWayAndNobodyBehindTheBusinesses) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    // The row of businesses across the road, and the fence behind it.
    constexpr float kRoadSide = -32, kRowBack = -49.2f, kRowLeft = -60, kRowRight = 70;
    constexpr float kOnTheWay = 0.6f;
    std::set<std::string> offTheWay, behind;
    // 600 looks half a second apart cover 300 seconds of play. The sets collapse repeats: a worker
    // who stands at (3.2, -40.7) for many looks is reported once, as "(3, -41)".
    for (int look = 0; look < 2 * 300; ++look) {
        player.Wait(0.5f);
        for (Employee* worker : Scene::FindAll<Employee>()) {
            const Vec3 at = worker->Position();
            const Ref<NavAgent> agent = worker->GetObject().Get<NavAgent>();
            // Workers without an enabled agent are passed over, since navigation is not what moves
            // them. For the others, across the road means z below -32, and no walkable point
            // within 0.6 on any floor counts as off the way.
            if (agent && agent->IsEnabled() && at.z < kRoadSide &&
                !Navigation::Sample(at, kOnTheWay, Navigation::kAllFloors)) {
                offTheWay.insert(fmt::format("{} at ({:.0f}, {:.0f})", worker->GetObject().name, at.x, at.z));
            }
        }
        // This pass takes in every agent, not just employees, and does not ask whether it is
        // enabled. The x limits confine it to the stretch behind the row.
        for (NavAgent* walker : Scene::FindAll<NavAgent>()) {
            const Vec3 at = walker->GetObject().Position();
            if (at.z < kRowBack && at.x > kRowLeft && at.x < kRowRight) {
                behind.insert(fmt::format("{} at ({:.0f}, {:.0f})", walker->GetObject().name, at.x, at.z));
            }
        }
    }
    player.PictureFrom("world_desert_behind_the_businesses", {4, 30, -72}, {4, 0, -44});
    // Checked after the whole watch, so a failure lists every stray and where it was seen.
    EXPECT_TRUE(offTheWay.empty()) << fmt::format("{}", fmt::join(offTheWay, "; "));
    EXPECT_TRUE(behind.empty()) << fmt::format("{}", fmt::join(behind, "; "));
}
