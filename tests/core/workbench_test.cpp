/*
 * Tries out the workbench components by pressing their keys or reading what they log, each in a
 * small scene built for the test. The last test needs no scene and asks a two-key map directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "game/workbench/sample_data.h"
#include "game/workbench/trial_components.h"
#include "support/player.h"

TEST(Workbench, KeysSwitchTheLookAndLowerThePanel) {
    Player player = Player::InScene([](Object& root) {
        auto& looks = root.Add<EnvTesting>();
        // Only the second entry gets a glow of 1, so the current glow tells which lighting is in
        // use: 1 after S, 0 after A.
        looks.lightingData[1].lightMaps.glow = 1;
        looks.panel = AddRect(AddCanvas(root, "Screen", 0), "Panel", Place::Fill(20)).Get<UiRect>();
    });
    player.Tap(Key::S);
    EXPECT_EQ(Lighting::Current().glow, 1);
    player.Tap(Key::A).Tap(Key::D).Tap(Key::D);
    EXPECT_EQ(Lighting::Current().glow, 0);
    const Rect panel = player.Find("Panel").Get<UiRect>()->ScreenRect();
    EXPECT_EQ(panel.min, Vec2(20, 20));
    EXPECT_EQ(panel.max, Vec2(1280, 640));
}

TEST(Workbench, AShrunkObjectReturnsToItsParent) {
    Player player = Player::InScene([](Object& root) {
        root.AddChild("Shelf", {5, 0, 0}).AddChild("Crate", {0, 1, 0}).Add<Testing>();
    });
    // Looked up before the keys are pressed, because the shrunk crate is no longer seen under this
    // path.
    const Object& crate = player.Find("Shelf/Crate");
    player.Tap(Key::Space).Wait(1).Tap(Key::Space).Wait(1.2f);
    EXPECT_FLOAT_EQ(crate.LocalScale().x, 0.1f);
    EXPECT_FALSE(player.Sees("Shelf/Crate"));

    EXPECT_TRUE(player.Tap(Key::R).Sees("Shelf/Crate"));
    // The shelf's (5, 0, 0) plus the crate's own (0, 1, 0): it is back at its old place under the
    // shelf.
    EXPECT_EQ(crate.Position(), Vec3(5, 1, 0));
    EXPECT_EQ(crate.LocalScale().x, 1);
}

TEST(Workbench, SamplesReachTheLog) {
    std::string log;
    // Must exist before the player, or lines logged while the scene is being built would be
    // missed.
    const Log::Listener listener([&log](Log::Level, std::string_view line) { log.append(line) += '\n'; });
    const Player player = Player::InScene([](Object& root) {
        root.Add<Testing>().leagueJoinSample = Value::Parse(R"({"leagueId": "week_1", "tags": [1]})");
        root.Add<ThemesRemoteDataGeneration>().specialEvent.activeEvent = "Holiday";
        // The key is given twice on purpose; the log is searched for 7, the first value.
        root.Add<DictionaryExample>().entries = {{"exampleKey", 7}, {"exampleKey", 8}};
    });
    for (const char* expected : {"Key is===leagueId\nweek_1\n", "value is===[1]", R"({"activeEvent":"Holiday")",
                                 "Value for 'exampleKey': 7"}) {
        EXPECT_NE(log.find(expected), std::string::npos) << expected;
    }
}

TEST(Workbench, AskingATwoKeyMapAddsNothingToIt) {
    MultiKeyDictionary<std::string, int, float> prices;
    prices["bed"][2] = 9.5f;
    EXPECT_TRUE(prices.ContainsKey("bed", 2));
    // First the second key is missing, then the first one, where there is no inner map to look
    // into.
    EXPECT_FALSE(prices.ContainsKey("bed", 3));
    EXPECT_FALSE(prices.ContainsKey("sofa", 2));
}
