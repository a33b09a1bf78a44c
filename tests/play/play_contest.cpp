/*
 * Plays the trophy contest through its screens: joining from a motel and from a ship, earning
 * points from rosette guests, the leaderboard, the prizes after the end, the tournament that
 * follows, a failing host and the fit of texts in three languages. Tests start either from a game
 * that has not joined, with its leisure places opened, or from a prepared save whose contest
 * record already says joined. They press buttons as a player would and then read the managers'
 * singletons for the outcome. Time away is made by restarting with a number of seconds, after
 * which the greetings are closed so that they do not cover the other buttons.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/base/saved_record.h"
#include "game/contest/challenges_manager.h"
#include "game/contest/contest_client.h"
#include "game/contest/contest_manager.h"
#include "game/contest/contest_records.h"
#include "game/contest/contest_ui_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/core/player_data_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/pool_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/staff/employee_manager.h"
#include "platform/services.h"
#include "support/grown_game.h"
#include "support/story.h"

namespace {

// Looked up again on every call, so a test that restarts the game does not go on with a manager
// from before. The pointer is not checked: a game has to be running.
ContestManager& Contest() {
    return *ContestManager::instance;
}

// An unknown id gives -1 rather than 0, so a challenge that is missing from the list fails a
// comparison with 0 instead of passing as one that has not begun.
int Progress(std::string_view id) {
    for (const Challenge& challenge : ChallengesManager::instance->challenges) {
        if (challenge.challengeID == id) {
            return challenge.currentValue;
        }
    }
    return -1;
}

int Hired(EmployeeType kind) {
    return EmployeeManager::Instance->GetHiredEmployeeCount(kind);
}

/// The texts on screen that do not fit their rectangles.
std::vector<std::string> CutOff() {
    std::vector<std::string> cut;
    for (const Text* text : Scene::FindAll<Text>()) {
        // Empty and hidden texts are left out, since a panel that is not on screen may not have
        // been laid out for what it holds.
        if (!text->text.empty() && UiSystem::IsShown(text->GetObject()) && text->Overflows()) {
            cut.push_back(text->text);
        }
    }
    return cut;
}

/// Closes what greets a player who has been away, as a player would.
void DismissGreetings(Player& player) {
    // The greetings need some time to come up, and which of them come depends on how long the
    // player was away, so both are optional. The daily reward is looked for after the first panel
    // is closed.
    player.Wait(3);
    if (player.Sees("WelcomeBack")) {
        player.Press("WelcomeBack/Close");
    }
    if (player.Sees("DailyReward")) {
        player.Press("DailyReward/Continue");
    }
}

/// Where the story begins: a motel or a ship some hours in, whose gym, pool and laundry have just opened.
Player OpenedLeisure(const std::string& map = "Desert") {
    // The three flags are written into the live records, and the restart then brings the game up
    // with the places already open. Contest tests that use this start as not joined.
    Player player = GrownGame(map, WithoutInterstitials());
    LaundaryManager::instance->laundarySaveableData->openStatus = true;
    GymManager::instance->gymSaveableData->openStatus = true;
    PoolManager::instance->poolSaveableData->openStatus = true;
    player.Restart();
    DismissGreetings(player);
    return player;
}

/// Takes what the end of a voyage hands out, as a player would.
void CollectRewards(Player& player) {
    // Takes up to three panels, waiting up to 2 seconds for each. The loop ends at the first wait
    // in which none comes, so a voyage that hands out nothing is fine too.
    for (int i = 0; i < 3 && player.Eventually([&] { return player.Sees("RewardPanel"); }, 2); ++i) {
        // The panel can be on screen before its button takes a press, so seeing it is not enough.
        player.WaitUntil(
            "the reward can be taken", [&] { return player.CanPress("RewardPanel/Next"); }, 10);
        player.Press("RewardPanel/Next");
    }
}

// Hires the first candidate of the department through the computer's own screens. It expects no
// panel in the way of the computer's button and closes the computer at the end, so that calls can
// follow one another.
void Hire(Player& player, EmployeeType kind) {
    player.Press("ComputerButton")
        .Press("Computer/TabManagement")
        .Press("HiringTab")
        .Press(fmt::format("{}Dept", ToString(kind)))
        .Press("Candidate0/Hire")
        .Press("HiringConfirm/Confirm")
        .WaitToRead("Employee Hired Successfully!", 2)
        .Press("HiringResponse/Close")
        .Press("CloseComputer");
}

// The search takes in inactive rows as well, so a row counts only when it and its parents are
// active. That makes 0 mean that the list is still empty on screen, which is what the leaderboard
// test waits to see change.
int ShownRows(Player& player) {
    int shown = 0;
    for (const Object* row : player.Find("ContestHomePanel/Players").FindAll("ContestRow", Search::All)) {
        shown += row->IsActiveInScene() ? 1 : 0;
    }
    return shown;
}

// Tries to join twice: first with prerequisites unmet, which leads to the list of them, then after
// two hires, which leads to the avatar choice. The rest follows one rosette guest from check-in to
// points and on to the leaderboard.
TEST(PlayContest, AMotelJoinsEarnsTrophyPointsFromAContestGuestAndReadsTheLeaderboard) {
    Player player = OpenedLeisure();
    ASSERT_TRUE(player.Sees("ContestButton")) << "the tournament runs";

    player.Press("ContestButton").WaitToSee("ContestPromoPanel").Picture("contest_promotion");
    EXPECT_EQ(player.TextOf("JoinWithCash/Label"), "$5000");
    EXPECT_EQ(player.TextOf("ContestPromoPanel/Remaining/Count"), "3");
    player.Press("JoinWithCash").WaitToSee("ContestPreReqPanel").Picture("contest_prerequisites");
    EXPECT_FALSE(Contest().savedData.isContestJoined);
    const std::vector<int> unmet = Contest().UnmetPreReqs();
    for (int i = 0; i < ContestManager::kPreReqCount; ++i) {
        EXPECT_EQ(player.Sees(fmt::format("PreReq{}/Met", i)), !std::ranges::count(unmet, i)) << "line " << i;
    }
    // Both panels are closed here because hiring starts at the computer's button on the main
    // screen.
    player.Press("PreReqOkButton").Press("ContestPromoPanel/Close");

    // One guard and one cleaner are short of what the contest asks.
    EXPECT_EQ(Hired(EmployeeType::SecurityGuard), 1);
    Hire(player, EmployeeType::SecurityGuard);
    Hire(player, EmployeeType::Cleaner);
    EXPECT_TRUE(Contest().UnmetPreReqs().empty());

    // Read after the hires and right before joining, so that the difference below is the price of
    // entry alone.
    const int cash = Cash();
    player.Press("ContestButton").Press("JoinWithCash").WaitToSee("AvatarSelectionPanel");
    EXPECT_EQ(Cash(), cash - 5000);
    EXPECT_EQ(player.TextOf("ContestNameField"), Record().motelName) << "the motel's name is filled in";
    player.Press("ContestAvatar4").Picture("contest_avatar");
    EXPECT_TRUE(player.Sees("ContestAvatar4/Selected"));
    EXPECT_FALSE(player.Sees("ContestAvatar0/Selected")) << "only the chosen avatar is marked";
    player.Press("ContinueButton");
    player.WaitToSee("ContestHomePanel")
        .WaitToRead("Check in guests who wear the trophy rosette")
        .Picture("contest_home");
    EXPECT_TRUE(Contest().savedData.isContestJoined);
    EXPECT_EQ(PlayerDataManager::instance->playerData.avatarIndex, 4);
    EXPECT_EQ(player.TextOf("ContestHomePanel/EndsLabel"), "Ends on");
    player.Press("ContestHomePanel/Close");

    // Every room is taken, so the rosette guest who drives up next waits for the first that is cleaned.
    RoomManager::instance->rooms.at(3)->roomSaveable.remOccupiedTime = 5;
    // The wait is long because a room has to be left and cleaned and the guest has to reach the
    // desk before the challenge counts.
    player.WaitUntil(
        "a guest with the rosette is checked in", [] { return Progress("CT_0") == 1; }, 400);
    for (const CustomerMovement* guest : Scene::FindAll<CustomerMovement>()) {
        if (guest->isContestCustomer && guest->GetObject().IsActiveInScene()) {
            const Object& figure = guest->GetObject();
            // Both points are in the figure's own space: the camera stands 1.4 along its z axis
            // and 0.3 to the side, at a height of 1.5, and looks at a height of 1.2. The picture
            // therefore does not depend on which way the guest has turned.
            player.PictureFrom("contest_guest", figure.ToWorld({0.3f, 1.5f, 1.4f}), figure.ToWorld({0, 1.2f, 0}));
        }
    }
    // The starting points are noted before the award is awaited, and the check asks for at least
    // 50 more, so points earned from another challenge in the meantime do no harm.
    const int points = Contest().GetContestPoints();
    player.WaitToRead("50 Trophy Points Added", 600);
    EXPECT_GE(Contest().GetContestPoints(), points + 50);
    EXPECT_EQ(Progress("CT_1"), 0) << "a completed challenge starts again";

    player.Press("ContestButton").Press("LeaderboardTab");
    // Read straight after the tab is pressed, since the text gives way to the rows as soon as they
    // arrive.
    EXPECT_TRUE(player.Reads("Retrieving Data..."));
    player
        .WaitUntil(
            "the rows arrive", [&] { return ShownRows(player) > 0; }, 15)
        .Wait(0.5f);
    player.Picture("contest_leaderboard");
    EXPECT_TRUE(player.Sees("ContestHomePanel/Players/ContestRow/Badge"));
    EXPECT_EQ(player.TextOf("ContestHomePanel/PlayerBar/Points/Count"), std::to_string(Contest().GetContestPoints()));
    // The number of rows is kept so that leaving the tab and coming back can be told from a fresh
    // load: the same rows must be there at once, with no loading sign.
    const int rows = ShownRows(player);
    player.Press("ChallengesTab").Press("LeaderboardTab");
    EXPECT_FALSE(player.Sees("LeaderboardLoading")) << "within two minutes the rows shown are kept";
    EXPECT_EQ(ShownRows(player), rows);
}

// The same contest on the ship, where guests come by voyage and not by road. The prerequisites are
// met before the first press, so joining goes straight to the avatar choice.
TEST(PlayContest, OnTheShipAPassengerWithTheRosetteCountsOnceTheShipHasJoined) {
    Player player = OpenedLeisure("Beach");
    ASSERT_TRUE(CruiseManager::IsOnVoyage());
    EXPECT_EQ(player.TextOf("Objectives/Panel/Heading"), "Bound for Italy") << "the ship's own voyage";
    ASSERT_TRUE(player.Sees("ContestButton"));
    Hire(player, EmployeeType::SecurityGuard);
    Hire(player, EmployeeType::Cleaner);
    EXPECT_TRUE(Contest().UnmetPreReqs().empty());

    player.Press("ContestButton")
        .WaitToSee("ContestPromoPanel")
        .Press("JoinWithCash")
        .WaitToSee("AvatarSelectionPanel");
    player.Press("ContestAvatar1").Press("ContinueButton").WaitToSee("ContestHomePanel");
    player.Picture("contest_ship_home");
    EXPECT_TRUE(Contest().savedData.isContestJoined);
    player.Press("ContestHomePanel/Close");

    // The voyage is near its end; the passengers who board for the next one include one with the rosette.
    CruiseManager::instance->cruiseSavableData->remainingSeconds = 5;
    // The wait has to cover the end of this voyage and the boarding and check-in for the next,
    // hence 1500 seconds against the motel's 400.
    player.WaitUntil(
        "a passenger with the rosette is checked in", [] { return Progress("CT_0") == 1; }, 1500);
    for (const CustomerMovement* guest : Scene::FindAll<CustomerMovement>()) {
        if (guest->isContestCustomer && guest->GetObject().IsActiveInScene()) {
            const Object& figure = guest->GetObject();
            player.PictureFrom("contest_ship_passenger", figure.ToWorld({0.3f, 1.5f, 1.4f}),
                               figure.ToWorld({0, 1.2f, 0}));
            break;
        }
    }
    // The ship has reached Italy, which is the voyage's objective done.
    CollectRewards(player);
    // The rewards must be out of the way first, as their panels would cover the contest's button.
    player.Press("ContestButton").WaitToRead("Check in passengers who wear the trophy rosette");
    EXPECT_TRUE(player.Reads("(1 / 2)"));
    player.Picture("contest_ship_challenges");
}

// In seconds, the unit in which a restart takes the time away: 7 * 86400 = 604800.
constexpr double kWeek = 7 * 86400;
constexpr std::string_view kEnglishMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// A motel that joined the contest with these points, in this language.
PreparedSave Joined(int points, int language = 0) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set("_gameData", "playerLevel", 12);
    // The profile lies under its own key while the contest record goes under the save's map. It is
    // parsed, changed in two fields and written back whole, so the player's other settings
    // survive. The reference makes the last assignment land in the save.
    std::string& profile = save.records[kProfileKey][PlayerData::kRecordName];
    PlayerData player = FromJson<PlayerData>(profile);
    player.selectedLanguage = language;
    player.avatarIndex = 2;
    profile = ToJson(player);
    ContestSavableData contest;
    contest.isContestJoined = contest.osInfoSent = true;
    contest.contestPoints = points;
    save.records[save.map][ContestSavableData::kFileName] = ToJson(contest);
    return save;
}

/// Plays from the save until the host has the player's points.
Player OnTheLeaderboard(int points) {
    Player player = Begin(Joined(points));
    // Leaving before the host has the row could let the tournament end without the player in its
    // ranking, so the tests that come back later wait for it here.
    player.WaitUntil("the leaderboard has the player", [] {
        const FirebaseRealTimeDB& database = *FirebaseRealTimeDB::instance;
        return std::ranges::any_of(database.topUsers,
                                   [](const TopUsersData& row) { return row.id == Contest().playerId; });
    });
    return player;
}

/// Plays until the host has the player's points, then comes back after the tournament.
Player ComeBackAfterTheEnd(int points, int& cashBefore) {
    Player player = OnTheLeaderboard(points);
    // Taken before the restart, so whatever the game pays for the time away is part of the later
    // difference. Three weeks and an hour are 1818000 seconds.
    cashBefore = Cash();
    player.Restart(3 * kWeek + 3600);
    return player;
}

TEST(PlayContest, AfterTheEndATopThreeMotelGetsItsPrizeOnceAndAFourthNothing) {
    int cash = 0;
    {
        // The inner block ends the winner's game before the second player's begins.
        Player winner = ComeBackAfterTheEnd(5000, cash);
        winner.WaitToSee("ContestWinnerPanel", 60);
        DismissGreetings(winner);
        winner.Picture("contest_winner");
        EXPECT_EQ(winner.TextOf("ContestWinnerPanel/PrizeText"), "$25,000 and no more ads");
        // A lower bound, because money earned while away comes on top of the prize.
        EXPECT_GE(Cash(), cash + 25000);
        EXPECT_TRUE(PlayerDataManager::instance->playerData.isRemoveAdPurchase);
        EXPECT_TRUE(GameManager::instance->tournamentEnabled) << "the next tournament runs";
        EXPECT_FALSE(Contest().savedData.isContestJoined) << "free to join it";
        EXPECT_EQ(Contest().GetContestPoints(), 0);
        winner.Press("WinnerOkButton");

        const int paid = Cash();
        winner.Restart(60);
        DismissGreetings(winner);
        winner.Wait(10);
        EXPECT_FALSE(winner.Sees("ContestWinnerPanel")) << "the prize is given once";
        // Ordinary earnings may raise the cash, but by less than a second prize would.
        EXPECT_LT(Cash(), paid + 25000);
        ASSERT_TRUE(winner.Sees("ContestButton"));
        winner.Press("ContestButton").WaitToSee("ContestPromoPanel").Wait(0.5f).Picture("contest_next");
        winner.Press("ContestPromoPanel/Close");
    }

    // The best rivals reach about 3000, 2930 and 2850 by the end.
    Player fourth = ComeBackAfterTheEnd(2800, cash);
    fourth.WaitToRead("The Last Contest Has Ended: Join The Next One!", 60);
    fourth.Picture("contest_fourth");
    EXPECT_FALSE(fourth.Sees("ContestWinnerPanel"));
    // The limit of 5000 leaves room for what the motel earned in the player's absence.
    EXPECT_LT(Cash(), cash + 5000) << "no prize";
    EXPECT_FALSE(Contest().savedData.isContestJoined);
}

TEST(PlayContest, OneWhoPlaysOnThroughTheEndGetsThePrizeAndTheNextTournamentWithoutARestart) {
    Player player = OnTheLeaderboard(5000);
    // A copy, since the manager's own string is replaced when the next tournament begins.
    const std::string firstEnd = GameManager::instance->tournament_end_date;
    // The parsed date is in milliseconds, so it is divided by 1000 before the present time is
    // taken off. With the end 200000 seconds ahead, the player is away for 199940 and returns with
    // a minute left.
    player.Restart(double(*ParseContestDate(firstEnd)) / 1000 - Time::Utc() - 60);
    DismissGreetings(player);
    ASSERT_TRUE(ContestManager::IsTournamentRunning()) << "a minute before the end";
    player.WaitToSee("ContestWinnerPanel", 180);
    EXPECT_NE(GameManager::instance->tournament_end_date, firstEnd) << "the next one runs";
    EXPECT_TRUE(ContestManager::IsTournamentRunning());
    EXPECT_FALSE(Contest().savedData.isContestJoined) << "free to join it";
    player.Press("WinnerOkButton");
    EXPECT_TRUE(player.Sees("ContestButton"));
}

TEST(PlayContest, AGrownMotelPastTheFirstTournamentJoinsTheNextOneWithItsKey) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    const std::optional<int64_t> firstEnd = ParseContestDate(GameManager::instance->tournament_end_date);
    player.Restart(4 * kWeek);
    DismissGreetings(player);
    ASSERT_EQ(Record().playerLevel, 22);
    ASSERT_TRUE(GameManager::instance->tournamentEnabled) << "the next tournament runs";
    // An empty optional compares below any value, so a new end date that cannot be parsed fails
    // here too.
    EXPECT_GT(ParseContestDate(GameManager::instance->tournament_end_date), firstEnd);
    EXPECT_EQ(player.TextOf("Objectives/Panel/Heading"), "A Legend of the Highway") << "the motel's last objective";
    player.Picture("contest_grown_hud");

    // The contest offers itself once; its key brings it back.
    if (player.Eventually([&] { return player.Sees("ContestPromoPanel"); }, 5)) {
        player.Press("ContestPromoPanel/Close");
    }
    Hire(player, EmployeeType::SecurityGuard);
    Hire(player, EmployeeType::Cleaner);
    player.Tap(Key::Digit9).WaitToSee("ContestPromoPanel", 2);
    player.Press("JoinWithCash")
        .WaitToSee("AvatarSelectionPanel")
        .Press("ContinueButton")
        .WaitToSee("ContestHomePanel");
    EXPECT_TRUE(Contest().savedData.isContestJoined);
    EXPECT_EQ(Contest().savedData.tournamentEndDate, GameManager::instance->tournament_end_date);
    EXPECT_EQ(player.TextOf("ContestHomePanel/EndsLabel"), "Ends on");
    player.Wait(0.5f).Picture("contest_grown_joined");
}

TEST(PlayContest, WithTheHostDownTheLeaderboardSaysSoAndPlayGoesOn) {
    // The failures are set at launch, before the game makes its first call. With interstitials
    // failing as well, no full-screen ad comes between the button presses.
    Player player = Player::FromSave(Joined(120), {.onLaunch = [] {
                                         Services::Current().conditions.failing.insert(ServiceCall::LoadInterstitial);
                                         Services::Current().conditions.failing.insert(ServiceCall::Database);
                                     }});
    DismissGreetings(player);
    player.Press("ContestButton").Press("LeaderboardTab").WaitToRead("Unable To Retrieve Data!", 5);
    player.Picture("contest_host_down");
    // Points are added on the device: the save's 120 and these 30 make 150 with no answer from the
    // host. The lines after it check that the game still takes input.
    ContestManager::instance->UpdateContestPoints(30);
    EXPECT_EQ(Contest().GetContestPoints(), 150) << "points count while the host is away";
    player.Press("ContestHomePanel/Close").Tap(Key::Tab).WaitToSee("Computer");
}

TEST(PlayContest, EveryContestScreenIsReadableInEveryLanguage) {
    // Suffixes for the picture names, indexed by the language number that goes into the save, such
    // as contest_home_small_arabic for 2.
    const char* const languages[] = {"", "_spanish", "_arabic"};
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        PreparedSave save = Joined(420, language);
        // Joined() sets this flag, and with it set the button would open the home panel and the
        // promotion would go unseen.
        save.Set("_ChampionsTrophy", "isContestJoined", false);
        Player player = Begin(save);
        player.Resize(960, 540);
        DismissGreetings(player);
        // Comparing with an empty list makes a failure print the very texts that do not fit. It
        // does not end the test, so the screens after it are still looked at.
        const auto look = [&](std::string_view screen) {
            player.Wait(0.5f);
            EXPECT_EQ(CutOff(), std::vector<std::string>()) << screen;
            player.Picture(fmt::format("contest_{}_small{}", screen, languages[language]));
        };
        ContestUIManager& screens = *ContestUIManager::instance;
        player.Press("ContestButton");
        look("promotion");
        player.Press("JoinWithCash");
        look("prerequisites");
        player.Press("PreReqOkButton").Press("ContestPromoPanel/Close");
        // Set by hand to get past the prerequisites and the payment, which are played elsewhere.
        Contest().savedData.isContestJoined = true;
        screens.DisplayAvatarSelectionPanel();
        look("avatar");
        // This device is signed in already, so the wait closes at once; it is shown here by hand.
        screens.authenticateLoadingPanel->SetActive(true);
        look("sign_in");
        screens.OnAuthenticationComplete();
        player.Press("ContinueButton");
        look("home");
        // The end date names its month in the player's language: "29 feb 2027", never "29 Feb 2027".
        const std::string date = player.TextOf("ContestHomePanel/EndDate");
        // Takes what lies between the first and the last space: in "29 feb 2027" these are at 2
        // and 6, so three letters are cut from position 3.
        const std::string month = date.substr(date.find(' ') + 1, date.rfind(' ') - date.find(' ') - 1);
        EXPECT_FALSE(month.empty()) << date;
        // The comparison minds capitals, so a Spanish "feb" does not pass for the English "Feb".
        const bool english = std::ranges::any_of(kEnglishMonths, [&](std::string_view name) { return month == name; });
        EXPECT_EQ(english, language == 0) << date;
        player.Press("LeaderboardTab").WaitToSee("ContestRow", 15);
        look("leaderboard");
        player.Press("ContestHomePanel/Close");
        screens.DisplayWinnerPanel(Contest().winnerPrizes[1]);
        look("winner");
        player.Press("WinnerOkButton");
        screens.DisplayUpdateRequiredPanel();
        look("update");
        player.Press("LaterButton");
    }
}

} // namespace
