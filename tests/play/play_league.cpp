#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "game/core/game_controller.h"
#include "game/leagues/league_manager.h"
#include "support/grown_game.h"
#include "support/story.h"

namespace {

constexpr double kWeekSeconds = 7 * 86400;

LeagueManager& League() {
    return *LeagueManager::instance;
}

/// Seconds from now until just past the next weekly result, on Mondays at 12:00 UTC.
double UntilPastTheResult() {
    const double now = Time::Utc();
    // 5 January 1970 was a Monday.
    const double firstResult = 4 * 86400 + 12 * 3600;
    const double sinceResult = std::fmod(now - firstResult, kWeekSeconds);
    return kWeekSeconds - sinceResult + 30;
}

/// Closes what greets a player who has been away, as a player would.
void DismissGreetings(Player& player) {
    player.Wait(3);
    if (player.Sees("WelcomeBack")) {
        player.Press("WelcomeBack/Close");
    }
    if (player.Sees("DailyReward")) {
        player.Press("DailyReward/Continue");
    }
}

void JoinAs(Player& player, std::string_view name) {
    player.WaitToSee("LeagueJoinPanel", 90).Picture("league_join");
    player.Press("LeagueJoinPanel/NameField").Type(name).Press("Avatar3").Press("JoinLeagueButton");
}

TEST(PlayLeague, PointsFromRentAndShoppersTakeTheWeekAndPromote) {
    Player player = GrownGame("Desert", WithoutInterstitials());
    JoinAs(player, "Sunny Dunes");
    player.WaitToRead("Bronze", 30).WaitUntil("the countdown runs", [&] {
        return player.TextOf("LeaguePanel/Countdown").find("d:") != std::string::npos;
    });
    EXPECT_TRUE(player.Reads("Offline league"));
    player.Picture("league_table");
    player.Press("LeaguePanel/Close");

    player.WaitUntil(
        "a guest pays rent and a shopper pays", [] { return League().savedData.userData.points > 200; }, 400);
    // The next connection reads the group and writes the points into it.
    player.Restart(60);
    DismissGreetings(player);
    const int64_t points = League().savedData.userData.points;
    player.WaitUntil("the table has the points", [&] {
        const auto& members = League().savedData.groupData.members;
        const auto self = members.find(League().playerId);
        return self != members.end() && self->second.points >= points;
    });
    player.Press("LeagueButton").WaitToRead("Sunny Dunes").Picture("league_points");
    player.Press("LeaguePanel/Close");

    // The lowest tier's best go up when the week closes, with the reward of their place.
    const int cash = Cash();
    player.Restart(UntilPastTheResult());
    player.WaitToRead("PROMOTED TO", 60).Picture("league_promoted");
    EXPECT_TRUE(player.Reads("You are promoted to Silver group of the League"));
    EXPECT_GT(Cash(), cash);
    EXPECT_EQ(League().savedData.userData.points, 0);
    player.Press("ResultOkButton");
    DismissGreetings(player);
    player.WaitUntil("the new group is taken over", [] { return League().savedData.groupData.groupRank == 1; });

    const int paid = Cash();
    player.Restart(30);
    DismissGreetings(player);
    player.Wait(10);
    EXPECT_FALSE(player.Sees("LeagueResultPanel"));
    EXPECT_LE(Cash() - paid, 2000) << "only what the businesses earned meanwhile";
    player.Press("LeagueButton").WaitToRead("Silver").Picture("league_silver");
}

} // namespace
