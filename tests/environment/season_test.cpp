/*
 * Checks that a theme and the snowfall come and go as they should, by letting a Player run the
 * game and then looking at what is seen and at the managers' state. The first test starts from a
 * save, the second from a small scene built for it.
 */
#include <gtest/gtest.h>

#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "game/core/game_controller.h"
#include "game/environment/environment_manager.h"
#include "game/environment/snowfall_manager.h"
#include "support/player.h"

namespace {

TEST(Season, TheHolidayThemeBringsSnowAndNightfallUntilItIsTakenOff) {
    Player player = Player::FromSave("desert_after_tutorial");
    EnvironmentManager& environment = *EnvironmentManager::instance;
    const ThemedSceneObjects& ground = environment.meshesToChange.front();

    environment.ApplyTheme(1, true);
    player.Turn(150).Wait(5.5f).Picture("desert_holiday");
    EXPECT_TRUE(environment.IsNight());
    EXPECT_TRUE(player.Sees("HolidayDecor") && player.Sees("Snowfall"));
    EXPECT_EQ(ground.material->texture, ground.themeTexture);

    // Taken before the theme comes off. One second later the clock must have moved on by about
    // one, so the change of theme has not set it back.
    const float time = GameController::instance->gameData.currentTime;
    environment.ApplyTheme(0, true);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("HolidayDecor") || player.Sees("Snowfall"));
    EXPECT_EQ(ground.material->texture, ground.normalTexture);
    EXPECT_NEAR(GameController::instance->gameData.currentTime, time + 1, 0.1f);
}

TEST(Season, SnowComesInShowersAndNeverIndoors) {
    Ref<Particles> flakes;
    Player player = Player::InScene([&](Object& root) {
        auto& snowfall = root.AddChild("Snowfall").Add<SnowfallManager>();
        // The camera stands away from the origin, so the check on x = 30 shows that the snowfall
        // has moved to it.
        snowfall.playerCam = root.AddChild("Camera", {30, 2, 0});
        snowfall.snowParticles = flakes = root.AddChild("Flakes").Add<Particles>();
    });
    SnowfallManager& snowfall = *SnowfallManager::instance;
    player.Wait(2);
    EXPECT_GT(flakes->InFlight().size(), 20u);
    EXPECT_NEAR(snowfall.Position().x, 30, 0.1f);
    player.WaitUntil("a lull", [&] { return flakes->style.rate < 20; });

    snowfall.HandleSnowfallState(false);
    // Watches for 30 seconds, so that a shower starting late would be noticed too.
    EXPECT_FALSE(player.Eventually([&] { return flakes->style.rate > 0; }, 30));
    snowfall.HandleSnowfallState(true);
    EXPECT_TRUE(player.Eventually([&] { return flakes->IsPlaying() && flakes->style.rate > 25; }, 12));
}

} // namespace
