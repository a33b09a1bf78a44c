/*
 * Plays short scenes on the motel map to check levels, boosters, the teaser door and the event's
 * daily reward. MotelWith changes one field of a save made after the tutorial and begins play from
 * it, so each test starts close to the moment it checks. The tests then grant XP, let time pass or
 * restart after hours away, and compare the record with what it held before. Videos are waited out
 * with one shared constant.
 */
#include <gtest/gtest.h>

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/player/player_inventory_manager.h"
#include "game/progression/game_boosters_manager.h"
#include "support/novice.h"
#include "support/prepared_save.h"
#include "support/story.h"

namespace {

// In seconds, as Restart is given the time away.
constexpr double kHour = 3600;
constexpr float kVideoSeconds = 6;

Player MotelWith(std::string_view field, int value) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    return Begin(save.Set(GameData::kRecordName, field, value));
}

TEST(PlayProgression, LevelTwoComesAt360XpAndAVideoPaysItsRewardAgain) {
    Player player = MotelWith("mapXP", 300);
    // 300 + 59 = 359 is one short of the next level, so level 1 must hold; the single point
    // granted below tips it.
    GrantXp(59);
    player.Wait(3);
    EXPECT_EQ(PlayerLevel(), 1);

    const int cash = Record().playerCash;
    GrantXp(1);
    player.WaitToSee("LevelUp", 3).Wait(0.7f).Picture("level_up");
    // The level pays 300 by itself, and the video adds the same again: 600 over the cash read
    // before.
    EXPECT_EQ(Record().playerCash, cash + 300);
    player.Press("LevelUp/Double").Wait(kVideoSeconds);
    EXPECT_EQ(Record().playerCash, cash + 600);
    EXPECT_FALSE(player.Sees("LevelUp"));
}

TEST(PlayProgression, BoostersWorkForTheirTimeAndComeBack) {
    Player player = MotelWith("playerLevel", 3);
    for (const char* booster : {"XpBooster", "SpeedBoots"}) {
        player.WalkTo(Scene::Root().Find(booster)->Position() - kForward * 3.0f)
            .AimAt(Scene::Root().Find(booster)->Position() + kUp)
            .Wait(1);
        player.Picture(std::string("booster_") + booster).PressText("Watch").Wait(kVideoSeconds);
        EXPECT_FALSE(player.Sees(booster));
    }
    EXPECT_TRUE(GameBoostersManager::Instance->isSpeedBoostActive);
    GrantXp(10);
    // With the XP booster on, 10 points count as 20. Once it has run out they count as 10, so the
    // record then reads 20 + 10 = 30.
    EXPECT_EQ(Record().mapXP, 20);

    player.WaitToRead("Speed Boots time finished!", 370).Wait(1);
    GrantXp(10);
    EXPECT_EQ(Record().mapXP, 30);
    EXPECT_TRUE(player.Sees("SpeedBoots"));
}

TEST(PlayProgression, AClosedDoorPromisesMoreFromLevel22) {
    for (const int level : {21, 22}) {
        Player player = MotelWith("playerLevel", level);
        player.WalkTo("UpcomingMallTeaser").WaitToRead("Area Locked!", 1).Click().Wait(0.3f);
        EXPECT_EQ(player.Reads("Coming Soon!"), level == 22);
    }
    // A business that stands on the map has its own door: the cafe's says nothing of a locked area.
    Player player = MotelWith("playerLevel", 22);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1.5f).Picture("cafe_door");
    EXPECT_FALSE(player.Reads("Area Locked!"));
}

TEST(PlayProgression, TheEventPaysADayOnlyWhenItIsDueAndItsShopSells) {
    Player player = MotelWith("motelCustomerServed", 5);
    player.WaitToSee("DailyReward").Wait(1).Picture("event_daily").Press("DailyReward/Double").Wait(kVideoSeconds);
    EXPECT_EQ(Record().specialCurrency, 100);

    const struct {
        double hoursAway;
        int pays;
    } visits[] = {{23, 0}, {2, 60}, {49, 50}};
    // 23 hours is too soon, 2 more make 25 and a reward is due, and 49 hours later another is. The
    // currency goes 100, 100, 160, 210.
    for (const auto [hoursAway, pays] : visits) {
        const int before = Record().specialCurrency;
        // The day's reward comes after the greeting of one who was away, a minute of play later.
        player.Restart(hoursAway * kHour).Wait(3);
        if (player.Sees("WelcomeBack")) {
            player.Press("WelcomeBack/Close");
        }
        player.Wait(3);
        const auto paid = [&] { return Record().specialCurrency == before + pays; };
        // The first wait may end because the shop opened and not because of the pay, so after
        // closing it a second try waits again.
        for (int tries = 0; tries < 2 && !paid(); ++tries) {
            // The end of the holiday theme's trial may open the event's shop meanwhile, which the card waits for.
            player.Eventually([&] { return paid() || player.Sees("EventPanel"); }, 65);
            if (player.Sees("EventPanel")) {
                player.Tap(Key::Escape).Wait(0.5f);
            }
        }
        EXPECT_EQ(Record().specialCurrency, before + pays) << hoursAway << " hours away";
    }

    player.Restart().Wait(6).Tap(Key::J).Wait(0.5f).Picture("event_rewards").Press("EventPanel/Gifts").Wait(0.5f);
    player.Picture("event_shop")
        .Press("GiftsPage/Buy")
        .Wait(0.5f)
        .Picture("event_confirm")
        .Press("EventPurchase/Confirm")
        .Wait(1);
    // 210 was held before the purchase, so the gift costs 60.
    EXPECT_EQ(Record().specialCurrency, 150);
    EXPECT_EQ(
        PlayerInventoryManager::instance->CountOf(*GameManager::instance->GetItem(CategoryName::Furniture, 12, 5)), 1);
}

} // namespace
