/*
 * Plays the weekly league through the game's own screens and compares what they show with the data
 * that LeagueManager keeps. A player joins a group, or comes back from a prepared save as a
 * top-tier member, and earns points. A restart with time away then carries the game past the
 * weekly result. Cash, blitz and points are noted before the step that changes them, because the
 * tests judge by the difference. Other tests take the host away to see that play and counting go
 * on, or hand groups and results straight to LeagueUIManager to reach screens that play would be
 * slow to bring up.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/base/saved_record.h"
#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/leagues/league_manager.h"
#include "game/leagues/league_ui_manager.h"
#include "host/host.h"
#include "host/http_server.h"
#include "platform/files.h"
#include "platform/services.h"
#include "support/grown_game.h"
#include "support/story.h"

namespace {

// A double, because std::fmod and the clock work in fractional seconds.
constexpr double kWeekSeconds = 7 * 86400;

// Looks the manager up at each call, so a test that restarts the game holds no reference from
// before. The instance is dereferenced unchecked: call this only while a game is running.
LeagueManager& League() {
    return *LeagueManager::instance;
}

/// Seconds from now until just past the next weekly result, on Mondays at 12:00 UTC.
double UntilPastTheResult() {
    // On a Monday at 11:00 UTC, 601200 of the week's 604800 seconds have passed, so the result is
    // 3600 + 30 = 3630 and the player returns at 12:00:30. At exactly 12:00 the remainder is 0 and
    // the answer is a whole week and 30 seconds, never zero.
    const double now = Time::Utc();
    // 5 January 1970 was a Monday.
    const double firstResult = 4 * 86400 + 12 * 3600;
    const double sinceResult = std::fmod(now - firstResult, kWeekSeconds);
    return kWeekSeconds - sinceResult + 30;
}

/// Closes what greets a player who has been away, as a player would.
void DismissGreetings(Player& player) {
    // The greetings need a moment to come up. Either may be missing, so each is looked for before
    // its button is pressed.
    player.Wait(3);
    if (player.Sees("WelcomeBack")) {
        player.Press("WelcomeBack/Close");
    }
    if (player.Sees("DailyReward")) {
        player.Press("DailyReward/Continue");
    }
}

Player::Options WithTheLeague() {
    Player::Options options = WithoutInterstitials();
    options.league = true;
    return options;
}

/// A player of the top tier who comes back with a great week's points and finds the group gone.
PreparedSave TopTierSave(int language = 0) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set("_gameData", "playerLevel", 12);
    // A reference into the save: assigning to it below puts the changed profile back in place,
    // with all its other fields kept.
    std::string& profile = save.records[kProfileKey][PlayerData::kRecordName];
    PlayerData player = FromJson<PlayerData>(profile);
    player.selectedLanguage = language;
    profile = ToJson(player);
    LeagueSavableData league;
    league.leagueJoined = league.newUserJoined = true;
    league.joinedPlayerId = "somebody else";
    league.joinedLeagueId = "Earning";
    league.groupId = "77";
    // The cast comes before the multiplication, since the product would overflow a 32-bit int.
    league.userData = {"Dune Queen", 90000, 5, int64_t(1'776'254'400) * 1000};
    // Tiers count upwards: the tests below read 1 as Silver and 2 as Gold.
    league.groupData.groupRank = 2;
    league.groupData.revisionCount = 2;
    save.records[LeagueSavableData::kKey][LeagueSavableData::kFileName] = ToJson(league);
    return save;
}

/// The texts on screen that do not fit their rectangles.
std::vector<std::string> CutOff() {
    // Returns the texts themselves rather than a count, so a comparison with an empty list prints
    // which ones are cut. Empty and hidden texts are passed over, as nobody sees them overflow.
    std::vector<std::string> cut;
    for (const Text* text : Scene::FindAll<Text>()) {
        if (!text->text.empty() && UiSystem::IsShown(text->GetObject()) && text->Overflows()) {
            cut.push_back(text->text);
        }
    }
    return cut;
}

// Fills in the join card once it is up. It returns as soon as the button is pressed, before any
// group is there, so callers wait for the tier's name next.
void JoinAs(Player& player, std::string_view name) {
    player.WaitToSee("LeagueJoinPanel", 90).Picture("league_join");
    player.Press("LeagueJoinPanel/NameField").Type(name).Press("Avatar3").Press("JoinLeagueButton");
}

TEST(PlayLeague, PointsFromRentAndShoppersTakeTheWeekAndPromote) {
    Player player = GrownGame("Desert", WithTheLeague());
    // Esc in the name field closes the card, as it does everywhere; the league's button brings it back.
    player.WaitToSee("LeagueJoinPanel", 90).Press("LeagueJoinPanel/NameField").Type("Sunny").Tap(Key::Escape);
    EXPECT_FALSE(player.Sees("LeagueJoinPanel"));
    player.Press("LeagueButton").Press("LeaguePanel/JoinButton");
    JoinAs(player, "Sunny Dunes");
    player.WaitToRead("Bronze", 30).WaitUntil("the countdown runs", [&] {
        return player.TextOf("LeaguePanel/Countdown").find("d:") != std::string::npos;
    });
    // No host address is set up in this test, so the table carries the offline note. The test with
    // a shared host expects the note to be gone.
    EXPECT_TRUE(player.Reads("Offline league"));
    player.Picture("league_table");
    player.Press("LeaguePanel/Close");
    // With the league's button the contest's moves beneath the holiday's, whose gift count hangs clear of its key.
    ASSERT_TRUE(player.Sees("OpenEvent/Gifts") && player.Sees("ContestButton/Key"));
    const Rect gifts = player.Find("OpenEvent/Gifts").Get<UiRect>()->ScreenRect();
    const Rect key = player.Find("ContestButton/Key").Get<UiRect>()->ScreenRect();
    // Two rectangles are clear of each other when they are apart along at least one axis. Touching
    // edges pass: gifts ending at x = 40 and a key starting at x = 40 do not overlap.
    EXPECT_TRUE(gifts.max.x <= key.min.x || key.max.x <= gifts.min.x || gifts.max.y <= key.min.y ||
                key.max.y <= gifts.min.y);
    player.Picture("league_hud_buttons");

    player.WaitUntil(
        "a guest pays rent and a shopper pays", [] { return League().savedData.userData.points > 200; }, 400);
    // The next connection reads the group and writes the points into it.
    player.Restart(60);
    DismissGreetings(player);
    // Noted once, so points earned during the wait do not move the goal. The group's copy may
    // already hold more, hence "at least" in the check.
    const int64_t points = League().savedData.userData.points;
    player.WaitUntil("the table has the points", [&] {
        const auto& members = League().savedData.groupData.members;
        // Uses find and tests for the end first, because the player may not be in the group yet
        // while the table is being read.
        const auto self = members.find(League().playerId);
        return self != members.end() && self->second.points >= points;
    });
    player.Press("LeagueButton").WaitToRead("Sunny Dunes").Picture("league_points");
    player.Press("LeaguePanel/Close");

    // The lowest tier's best go up when the week closes, with the reward of their place.
    const int cash = Cash();
    // Cash has to be read before this restart, because the reward may already be paid by the time
    // the result is on screen.
    player.Restart(UntilPastTheResult());
    player.WaitToRead("PROMOTED TO", 60).Picture("league_promoted");
    EXPECT_TRUE(player.Reads("You are promoted to Silver group of the League"));
    // Only a rise is asked for: the businesses earn as well, so the exact sum is not fixed.
    EXPECT_GT(Cash(), cash);
    EXPECT_EQ(League().savedData.userData.points, 0);
    player.Press("ResultOkButton");
    DismissGreetings(player);
    player.WaitUntil("the new group is taken over", [] { return League().savedData.groupData.groupRank == 1; });

    // Taken after the reward. A second, short absence must neither show the result again nor pay
    // it again.
    const int paid = Cash();
    player.Restart(30);
    DismissGreetings(player);
    // Gives a repeated result panel time to appear, since its absence would prove nothing straight
    // after the start.
    player.Wait(10);
    EXPECT_FALSE(player.Sees("LeagueResultPanel"));
    EXPECT_LE(Cash() - paid, 2000) << "only what the businesses earned meanwhile";
    player.Press("LeagueButton").WaitToRead("Silver").Picture("league_silver");
}

TEST(PlayLeague, TheTopTiersBestKeepTheirPlaceAndBecomeLegends) {
    Player player = Player::FromSave(TopTierSave(), WithTheLeague());
    // The saved group is gone: the player joins again with the saved tier and points.
    player.WaitUntil("the player is back in a group",
                     [] { return League().playerStatus == LeagueManager::PlayerLeagueState::GroupFetched; });
    EXPECT_EQ(League().savedData.groupData.groupRank, 2);
    player.Press("LeagueButton").WaitToRead("Gold").WaitToRead("Dune Queen").Picture("league_gold");
    player.Press("LeaguePanel/Close");

    // Read before the week closes, so that the 60 added by the result can be told from what the
    // save held.
    const int blitz = Record().playerBlitz;
    player.Restart(UntilPastTheResult());
    player.WaitToRead("KEPT IN Gold", 60).Picture("league_kept_in_gold");
    EXPECT_EQ(player.TextOf("LeagueResultPanel/LegendPoints/Amount"), "5");
    EXPECT_EQ(Record().playerBlitz, blitz + 60);
    EXPECT_EQ(League().savedData.legendPoints, 5);
    player.Press("ResultOkButton");
    DismissGreetings(player);
    player.Press("LeagueButton").Press("LegendsButton").WaitToRead("Dune Queen").Wait(1).Picture("league_legends");
    // The legends' board counts legend points, 5 after this one week, and not the 90000 points of
    // the week itself.
    EXPECT_EQ(player.TextOf("LegendsPanel/PlayerBar/Rank"), "1");
    EXPECT_EQ(player.TextOf("LegendsPanel/PlayerBar/Points"), "5");
}

TEST(PlayLeague, WithTheHostDownTheGamePlaysOnAndCountsPointsLocally) {
    Player player = Player::FromSave(TopTierSave(), WithTheLeague());
    player.WaitUntil("the group is in hand",
                     [] { return League().playerStatus == LeagueManager::PlayerLeagueState::GroupFetched; });
    // Set after the first launch has fetched its group, so the failure starts with the restart
    // below. The launch hook puts it in place for that new start.
    player.GetOptions().onLaunch = [] { Services::Current().conditions.failing.insert(ServiceCall::Database); };
    player.Restart();
    DismissGreetings(player);
    player.Press("LeagueButton").WaitToRead("Something Went Wrong! Please Try Again", 60).Picture("league_host_down");
    const int64_t points = League().savedData.userData.points;
    // Called directly instead of waiting for a customer. No frame passes between reading the
    // points and checking them, so the sum can be exact.
    LeagueManager::instance->OnEarnPoints(25);
    EXPECT_EQ(League().savedData.userData.points, points + 25) << "points count while the host is away";
    // The database is still failing, so trying again has to end at the same message and not at an
    // endless wait.
    player.Press("RetryButton").WaitToRead("Something Went Wrong! Please Try Again", 60);
    // Opening the computer shows that the failed league holds up nothing else.
    player.Press("LeaguePanel/Close").Tap(Key::Tab).WaitToSee("Computer");
}

TEST(PlayLeague, FriendsShareAHostAndTheGamePlaysOnWhenItStops) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set("_gameData", "playerLevel", 12);
    Player player = Player::FromSave(save, WithTheLeague());
    // The player is created first because its data folder is needed for the host's database and
    // the address file. It is closed again so that the next launch starts with the address in
    // place.
    player.Close();
    auto shared = std::make_unique<host::Host>(
        host::OpenSqlite(player.DataFolder() + "/shared-host.db"),
        // The server keeps its own time, which the game learns as an offset from its own.
        [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        },
        host::LeagueSettings());
    // Port 0 lets the system choose a free port, which Port() then tells. The server works on
    // *shared, so the host must outlive it.
    auto server = std::make_unique<host::HttpServer>(*shared, "127.0.0.1", 0);
    // The doubled braces are fmt's escape for single ones; the lone pair takes the port. The file
    // must be written before Launch.
    Files().Replace(player.DataFolder() + "/addresses.json",
                    fmt::format(R"({{"database": "http://127.0.0.1:{}"}})", server->Port()));
    // The host does its work between the game's frames, in the test's own thread. The lambda holds
    // the pointer by reference, so it must not outlive this test's variables.
    player.GetOptions().afterFrame = [&] {
        if (shared) {
            shared->Work();
        }
    };
    player.Launch();

    JoinAs(player, "Mesa Motel");
    player.WaitToRead("Bronze", 30).WaitToRead("Mesa Motel");
    EXPECT_FALSE(player.Sees("LeaguePanel/OfflineNote")) << "friends are no rivals of the game's";
    player.Picture("league_shared");
    // Asks the host itself, which shows that joining reached the shared data and not just the
    // player's own table.
    const host::Read mapping = shared->Get("reader", "leagues/Earning/playerGroupMap/" + League().playerId);
    EXPECT_TRUE(mapping.exists);
    player.Press("LeaguePanel/Close");

    // The host stops: the game still starts and plays, and counts the points for later.
    player.Close();
    // The order matters: first the hook that uses the host goes, then the server built on it, then
    // the host. The address file stays, so the next launch looks for a host that no longer
    // answers.
    player.GetOptions().afterFrame = nullptr;
    server.reset();
    shared.reset();
    player.Launch();
    DismissGreetings(player);
    player.Press("LeagueButton").WaitToRead("Something Went Wrong! Please Try Again", 60);
    const int64_t points = League().savedData.userData.points;
    LeagueManager::instance->OnEarnPoints(40);
    EXPECT_EQ(League().savedData.userData.points, points + 40);
    player.Press("LeaguePanel/Close").Tap(Key::Tab).WaitToSee("Computer");
}

// Counts by what is active in the scene, because rows left over from a larger group are hidden
// rather than gone.
int ShownRows(Player& player) {
    int shown = 0;
    for (const Object* row : player.Find("LeaguePanel/Players").FindAll("LeagueRow", Search::All)) {
        shown += row->IsActiveInScene() ? 1 : 0;
    }
    return shown;
}

TEST(PlayLeague, TheTableShowsWhatItIsGivenAndRefusesWhatItCannotShow) {
    Player player = Player::FromSave(TopTierSave(), WithTheLeague());
    player.WaitUntil("the group is in hand",
                     [] { return League().playerStatus == LeagueManager::PlayerLeagueState::GroupFetched; });
    player.Press("LeagueButton").Wait(1);
    LeagueUIManager& screens = *LeagueUIManager::instance;
    LeagueGroupData group;
    group.groupRank = 1;
    for (int i = 0; i < 9; ++i) {
        // Scores run from 100 down to 92, so the ninth player comes last. That one also gets
        // avatar 12 where the others have their own index.
        group.members[fmt::format("p{}", i)] = {fmt::format("<b>Player {}</b>", i), 100 - i, i == 8 ? 12 : i, 0};
    }
    screens.PopulateLeagueData(group);
    player.Wait(1).Picture("league_nine");
    // Three of the nine stand in the top places, which leaves six for the rows.
    EXPECT_EQ(ShownRows(player), 6);
    const auto names = Scene::FindAll<Text>();
    const auto eighth = std::ranges::find_if(names, [](const Text* text) { return text->text == "<b>Player 8</b>"; });
    // Stops here if the name is nowhere on screen, since the next line dereferences the iterator.
    ASSERT_NE(eighth, names.end());
    EXPECT_FALSE((*eighth)->markup) << "a name is shown as it is, tags and all";

    // The group was read before the player's latest points: the table has one score and one place for the player.
    LeagueUserData& own = League().GetPlayerData();
    own.points = 150;
    // The group says 15 while the player's own data says 150. The newer 150 must win: it beats the
    // best rival's 100, which makes place 1.
    group.members[League().playerId] = {own.name, 15, own.avatar, 0};
    screens.PopulateLeagueData(group);
    player.Wait(1).Picture("league_own_line");
    EXPECT_EQ(screens.playerPosition->text, "1");
    EXPECT_EQ(screens.topPlayersDisplay[0].playerName->text, own.name);
    EXPECT_EQ(screens.topPlayersDisplay[0].pointsField->text, "150");
    EXPECT_EQ(screens.leaguePointText->text, "150");
    group.members.erase(League().playerId);

    // Without the player nine members remain, and taking seven away leaves two. Both fit in the
    // top places, so no row is needed and the third portrait stays empty.
    group.members.erase(group.members.begin(), std::next(group.members.begin(), 7));
    screens.PopulateLeagueData(group);
    player.Wait(1);
    EXPECT_EQ(ShownRows(player), 0) << "rows of the larger group are hidden";
    EXPECT_FALSE(player.Sees("LeaguePanel/Top3/Portrait/Avatar"));

    // No tier has this rank, so the table must give way to the message with its retry button.
    group.groupRank = 7;
    screens.PopulateLeagueData(group);
    player.WaitToRead("Something Went Wrong! Please Try Again", 5);
    EXPECT_TRUE(player.Sees("RetryButton"));
}

TEST(PlayLeague, EveryLeagueScreenIsReadableInEveryLanguage) {
    // The index is the language number put into the save, and the entry is the ending of its
    // pictures' names. The loop's bound of 3 has to match this list.
    const char* const languages[] = {"", "_spanish", "_arabic"};
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        Player player = Player::FromSave(TopTierSave(language), WithTheLeague());
        // A small window, where long translations are the likeliest to run out of room.
        player.Resize(960, 540);
        player.WaitUntil("the group is in hand",
                         [] { return League().playerStatus == LeagueManager::PlayerLeagueState::GroupFetched; });
        // Waits for the screen to settle before measuring, then names the screen on failure. Call
        // it once the screen is open.
        const auto look = [&](std::string_view screen) {
            player.Wait(0.5f);
            EXPECT_EQ(CutOff(), std::vector<std::string>()) << screen;
            player.Picture(fmt::format("league_{}_small{}", screen, languages[language]));
        };
        player.Press("LeagueButton").Wait(1);
        look("table");
        // The countdown's units are words of the language, and a name keeps the figures that its player typed.
        EXPECT_EQ(player.TextOf("LeaguePanel/Countdown").find("d:") == std::string::npos, language == 2);
        for (const Object* name : player.Find("LeaguePanel").FindAll("Name")) {
            EXPECT_TRUE(name->Get<Text>()->westernDigits) << name->Path();
        }
        player.Press("InfoButton");
        look("rules");
        player.Press("PointsTab");
        look("points");
        player.Press("LeagueInfoPanel/Close").Press("LegendsButton");
        look("legends");
        player.Press("LegendsPanel/Close");
        LeagueUIManager& screens = *LeagueUIManager::instance;
        // From rank 2 to rank 1, Gold to Silver, shown without waiting for a week to close badly.
        screens.DisplayResult(2, 1);
        look("demoted");
        player.Press("ResultOkButton");
        screens.EnableLoadingPanel(true, "Something Went Wrong! Please Try Again", true);
        look("loading");
        // Taken down again so that the message does not lie over the screens that follow.
        screens.EnableLoadingPanel(false, "", false);
        // Changed in memory while the table is open. Closing and reopening the league makes it
        // show the lock for a player who has not joined, and its button leads to the join card.
        League().savedData.leagueJoined = false;
        player.Press("LeaguePanel/Close").Press("LeagueButton");
        look("lock");
        player.Press("JoinButton");
        look("join");
    }
}

} // namespace
