/*
 * Checks the weekly league's rules on a bare LeagueManager, with no scene or server behind it. The
 * tests write settings, server time and saved data straight into its fields, call one rule and
 * read the result back from the same fields. Names, places, rewards and countdown text come from
 * static functions and need no manager. The last test covers the JSON that is exchanged and the
 * way settings from outside replace those already held.
 */
#include <gtest/gtest.h>

#include "engine/data/archive.h"
#include "game/leagues/league_manager.h"
#include "game/leagues/league_records.h"

namespace {

// Monday 28 December 2026, 12:00 UTC.
constexpr double kMondayNoon = 1798459200;

// resultDay 1 with resultHour 12 puts the result on Monday noon. At that very second the countdown
// already shows the next week, 604800 seconds, and not 0; one second earlier it shows 1, and an
// hour later 601200.
TEST(LeagueRules, TheCountdownRunsToTheWeeklyResult) {
    LeagueManager league;
    league.leagueRemoteData = LeagueRemoteData{.resultDay = 1, .resultHour = 12};
    const struct {
        double now;
        double left;
    } cases[] = {
        {kMondayNoon - 1, 1},
        {kMondayNoon, 7 * 86400},
        {kMondayNoon - 86400, 86400},
        {kMondayNoon + 3600, 7 * 86400 - 3600},
    };
    for (const auto [now, left] : cases) {
        league.serverTime = now;
        league.SetTimeUntilNextResult();
        EXPECT_EQ(league.leagueResultRemTime, left) << now;
    }
    // The fraction of a second is dropped, so 9.9 shows as 09 and not 10.
    EXPECT_EQ(LeagueManager::CountdownText(3 * 86400 + 5 * 3600 + 7 * 60 + 9.9), "03d:05h:07m:09s");
}

// A name keeps its first 20 letters. The accented one has 22 letters of two bytes each, so a cut
// at 20 bytes would keep only 10 of them. An empty name, or one with a sign from the list below,
// is replaced whole rather than cleaned up.
TEST(LeagueRules, NamesAreCutOrReplacedByAGuestName) {
    EXPECT_EQ(LeagueManager::ValidateName("Sunny Dunes"), "Sunny Dunes");
    EXPECT_EQ(LeagueManager::ValidateName("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst");
    EXPECT_EQ(LeagueManager::ValidateName("ñáéíóúñáéíóúñáéíóúñáéí"), "ñáéíóúñáéíóúñáéíóúñá") << "letters, not bytes";
    for (const char* refused : {"", "a/b", "50%", "me@home", "Q?", "a&b", "$", "\"x\""}) {
        const std::string guest = LeagueManager::ValidateName(refused);
        ASSERT_TRUE(guest.starts_with("GuestUser_")) << refused;
        // "GuestUser_" is 10 characters long, so the number starts at index 10.
        const int number = std::stoi(guest.substr(10));
        EXPECT_TRUE(number >= 100 && number <= 9999) << guest;
    }
}

TEST(LeagueRules, PlacesRewardsAndLegendPointsFollowTheTopList) {
    const std::map<std::string, LeagueUserData> top = {
        {"a", {"A", 200}}, {"b", {"B", 150}}, {"c", {"C", 120}}, {"me", {"Me", 120}}};
    // A place is one more than the number of players with strictly more points. A and B are ahead
    // of 120, which gives 3 to both C and Me.
    const int position = LeagueManager::PositionAmong(top, 120);
    EXPECT_EQ(position, 3) << "equal points share the better place";
    EXPECT_EQ(LeagueManager::RewardIndexOf(position), 2);
    EXPECT_EQ(LeagueManager::LegendPointsOf(position), 3);
    const struct {
        int position, index, legend;
    } cases[] = {{1, 0, 5}, {2, 1, 4}, {4, 3, 2}, {6, 3, 2}, {7, 4, 1}, {30, 4, 1}};
    // The first three places have a reward of their own, places 4 to 6 share index 3, and 7 and 30
    // both get index 4. Legend points fall from 5 to 1 over the same steps.
    for (const auto [place, index, legend] : cases) {
        EXPECT_EQ(LeagueManager::RewardIndexOf(place), index) << place;
        EXPECT_EQ(LeagueManager::LegendPointsOf(place), legend) << place;
    }
}

TEST(LeagueRules, TheCustomerLeagueTurnsServedCustomersIntoPoints) {
    LeagueManager league;
    league.UpdateLeagueToJoin("Customer");
    // The league named first stays: if this second call replaced it, the 250 earned below would
    // score.
    league.UpdateLeagueToJoin("Earning");
    league.leagueRemoteData =
        FromJson<LeagueRemoteData>(R"({"displayLeague": true, "customersToServe": [{"type": "Gym", "count": 3}]})");
    league.savedData.leagueJoined = true;
    league.OnEarnPoints(250);
    EXPECT_EQ(league.savedData.userData.points, 0) << "earnings count only in the earning league";
    for (int i = 0; i < 3; ++i) {
        league.OnCustomerServed("Gym");
    }
    EXPECT_EQ(league.savedData.userData.points, 1);
    // The third customer completes the group, which pays one point and sets the count for Gym back
    // to 0.
    EXPECT_EQ(league.savedData.servedCustomerGroups->at("Gym"), 0);
    for (int i = 0; i < 4; ++i) {
        league.OnCustomerServed("Cafe");
    }
    EXPECT_EQ(league.savedData.userData.points, 1) << "a business without a target needs five";
    league.OnCustomerServed("Cafe");
    EXPECT_EQ(league.savedData.userData.points, 2);
    // A business that the line has no words for, such as Cinema, gives empty text.
    EXPECT_EQ(LeagueManager::CustomerServeLine("Gym", 0, 3), "Serve Customers at Gym <color=#FFD800>(0/3)</color>");
    EXPECT_EQ(LeagueManager::CustomerServeLine("Cinema", 0, 3), "");
}

TEST(LeagueRules, SettingsAndRecordsReadAsTheHostWritesThem) {
    const LeagueGroupData group = FromJson<LeagueGroupData>(
        R"({"groupRank": 1, "revisionCount": 2972, "members": {"p": {"name": "Ann", "points": 5000000000,
            "avatar": 2, "updatedAt": 1798020000000}}})");
    // Five thousand million does not fit in 32 bits, so points must stay a 64-bit number on the
    // way through JSON.
    EXPECT_EQ(group.members.at("p").points, 5'000'000'000);
    EXPECT_TRUE(group.topMembers.empty());
    const NewLeagueJoin join{"Earning", "p", 0, {"Ann", 0, 3, 0}};
    EXPECT_EQ(ToJson(join), R"({"leagueId":"Earning","playerId":"p","groupRank":0,)"
                            R"("userData":{"name":"Ann","points":0,"avatar":3,"updatedAt":0}})");
    // Settings that do not read keep those before them; without settings the league is not shown.
    LeagueManager league;
    EXPECT_FALSE(league.IsLeagueActive());
    EXPECT_GT(league.GetReqLevel(), 1000);
    league.UpdateLeagueToJoin("Earning");
    league.UpdateLeagueRemoteData(R"({"displayLeague": true, "reqLevel": 4})");
    // This text has no closing brace. It must change nothing, not even displayLeague, or the two
    // checks below would fail.
    league.UpdateLeagueRemoteData(R"({"displayLeague": "yes")");
    EXPECT_TRUE(league.IsLeagueActive());
    EXPECT_EQ(league.GetReqLevel(), 4);
}

} // namespace
