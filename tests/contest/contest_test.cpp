/*
 * Plays the contest from prepared motel saves: challenges, joining, prizes and the leaderboard.
 * Motel or Begin starts the game from a save, after which the managers' singletons can be used,
 * and the tests change their live data or press the screen's buttons. Points, cash and the contest
 * record are read back from the same managers, and a Restart shows what was stored. Tournament
 * ends are staged by EndWithPlayerAt, which fills the database client's rows by hand instead of
 * reading them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "game/contest/challenges_manager.h"
#include "game/contest/contest_client.h"
#include "game/contest/contest_manager.h"
#include "game/contest/contest_ui_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/retail/store_records.h"
#include "game/staff/employee_manager.h"
#include "support/belongings.h"
#include "support/story.h"

namespace {

// Needs a started game. The manager is looked up at each call, so a call after a Restart does not
// use one kept from before it.
ContestManager& Contest() {
    return *ContestManager::instance;
}

// The id must exist, in this exact case, since the result of the search is followed straight away.
// The reference stays good only as long as the list of challenges is left as it is.
Challenge& ChallengeOf(std::string_view id) {
    auto& all = ChallengesManager::instance->challenges;
    return *std::ranges::find(all, id, &Challenge::challengeID);
}

/// A motel on the desert, with this much cash, this staff and, if asked, the contest joined.
Player Motel(int cash, const std::vector<EmployeeType>& staff, bool joined = false) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set("_gameData", "playerCash", cash).Set("_gameData", "playerLevel", 12);
    // Counts the posts handed out for each kind, from 0, so two guards in the list take posts 0
    // and 1 instead of the same one.
    std::map<EmployeeType, int> posts;
    for (const EmployeeType kind : staff) {
        EmployForGood(save, kind, posts[kind]++);
    }
    for (const char* file : {"_GymData", "_PoolData", "_LaundaryData"}) {
        save.Set(file, "isPurchased", true).Set(file, "openStatus", true);
    }
    save.Set(SuperStoreSavableData::kFileName, "isStorePurchased", true)
        .Set(SuperStoreSavableData::kFileName, "openStatus", true);
    if (joined) {
        save.Set(ContestSavableData::kFileName, "isContestJoined", true);
    }
    return Begin(save);
}

/// Opens the promotion, which a motel that may join is offered by itself soon after it arrives.
void OpenPromotion(Player& player) {
    // Eventually answers false when its time is up rather than failing the test, so the button is
    // pressed only if the offer did not come.
    if (!player.Eventually([&] { return player.Sees("ContestPromoPanel"); }, 3)) {
        player.Press("ContestButton");
    }
}

TEST(ContestChallenges, ACompletedChallengePaysAndStartsAgainFromNothing) {
    Player player = Motel(1000, {}, true);
    ChallengesManager& challenges = *ChallengesManager::instance;
    ChallengeOf("CT_1").targetValue = 1;
    ChallengeOf("CT_3").targetValue = 5;
    // For each report: the counter it must leave, with -1 for an id that no challenge has, and the
    // payouts made so far. CT_3 goes 1, 4, then 4 + 3 = 7, which passes 5: it pays once and
    // restarts at 0, the surplus of 2 being lost.
    const struct {
        const char* id;
        int amount;
        int counter;
        int points;
    } reports[] = {
        {"CT_1", 1, 0, 1}, {"CT_1", 1, 0, 2},  {"CT_3", 1, 1, 2},  {"CT_3", 3, 4, 2},
        {"CT_3", 3, 0, 3}, {"CT_9", 1, -1, 3}, {"ct_3", 1, -1, 3},
    };
    const int reward1 = ChallengeOf("CT_1").rewardAmount;
    const int reward3 = ChallengeOf("CT_3").rewardAmount;
    int paid = 0;
    for (const auto [id, amount, counter, payouts] : reports) {
        SCOPED_TRACE(fmt::format("{} +{}", id, amount));
        const int before = Contest().GetContestPoints();
        challenges.OnUpdateChallengeProgress(id, amount);
        paid += Contest().GetContestPoints() - before;
        // ChallengeOf cannot be asked for an unknown id, so those reports are judged by the
        // unchanged sum alone.
        if (counter >= 0) {
            EXPECT_EQ(ChallengeOf(id).currentValue, counter);
        }
        // The first two payouts are CT_1's and the third is CT_3's: with 3 payouts that is reward1
        // * 2 + reward3 * 1, with 1 payout just reward1.
        EXPECT_EQ(paid, reward1 * std::min(payouts, 2) + reward3 * std::max(0, payouts - 2));
    }
    EXPECT_EQ(ChallengesUIManager::instance->challengesUIData.at("CT_1")->counterText->text, "(0 / 1)");
    EXPECT_EQ(ChallengesUIManager::instance->challengesUIData.at("CT_3")->counterText->text, "(0 / 5)");

    // Counters come back by id, whatever the order they were saved in.
    ChallengeOf("CT_4").currentValue = 2;
    ChallengeOf("CT_0").currentValue = 1;
    player.Restart();
    EXPECT_EQ(ChallengeOf("CT_4").currentValue, 2);
    EXPECT_EQ(ChallengeOf("CT_0").currentValue, 1);
    EXPECT_EQ(ChallengeOf("CT_3").currentValue, 0);
}

TEST(ContestChallenges, NothingCountsBeforeTheContestIsJoined) {
    Player player = Motel(1000, {});
    ChallengesManager::instance->OnUpdateChallengeProgress("CT_0", 1);
    EXPECT_EQ(ChallengeOf("CT_0").currentValue, 0);
    Contest().savedData.isContestJoined = true;
    ChallengesManager::instance->OnUpdateChallengeProgress("CT_0", 1);
    EXPECT_EQ(ChallengeOf("CT_0").currentValue, 1) << "earlier reports are not counted afterwards";
}

TEST(ContestJoining, TheStaffMustBeThereAndTheCashExact) {
    using enum EmployeeType;
    // The unmet requirements are compared as a list, so their order matters as well: in the last
    // case the receptionist comes before the cleaners.
    const struct {
        std::vector<EmployeeType> staff;
        std::vector<int> unmet;
    } cases[] = {
        {{Receptionist, SecurityGuard, SecurityGuard, Cleaner, Cleaner}, {}},
        {{Receptionist, SecurityGuard, Cleaner, Cleaner}, {ContestManager::TwoGuards}},
        {{SecurityGuard, SecurityGuard, Cleaner}, {ContestManager::OneReceptionist, ContestManager::TwoCleaners}},
    };
    for (const auto& [staff, unmet] : cases) {
        SCOPED_TRACE(staff.size());
        Player player = Motel(5000, staff);
        EXPECT_EQ(Contest().UnmetPreReqs(), unmet);
        // A motel that lacks staff is not offered the contest by itself. The button still opens
        // the promotion, but paying leads to the list of requirements and joins nothing.
        if (!unmet.empty()) {
            EXPECT_FALSE(player.Eventually([&] { return player.Sees("ContestPromoPanel"); }, 3));
            player.Press("ContestButton").Press("JoinWithCash").WaitToSee("ContestPreReqPanel", 2);
            EXPECT_FALSE(Contest().IsContestJoined());
            continue;
        }
        // Exactly the price joins and leaves nothing.
        player.WaitToSee("ContestPromoPanel", 5).Press("JoinWithCash").WaitToSee("AvatarSelectionPanel", 2);
        EXPECT_TRUE(Contest().IsContestJoined());
        EXPECT_EQ(Cash(), 0);
    }
}

TEST(ContestJoining, TheLastOfTheVideosJoins) {
    using enum EmployeeType;
    Player player = Motel(100, {Receptionist, SecurityGuard, SecurityGuard, Cleaner, Cleaner});
    OpenPromotion(player);
    // What the panel must show as left after each video; 3 less that number is the count watched,
    // so the first video gives 3 - 2 = 1.
    for (const char* left : {"2", "1", "0"}) {
        EXPECT_FALSE(Contest().IsContestJoined());
        player.Press("JoinWithVideo").WaitToSee("HouseVideo", 3);
        player.WaitUntil("the video ends", [&] { return !player.Sees("HouseVideo"); }).Wait(1);
        EXPECT_EQ(Contest().savedData.watchedAdsCount, 3 - std::stoi(left));
        // After the last video the avatar choice has come up, so the count on the promotion is
        // read only for the first two.
        if (*left != '0') {
            EXPECT_EQ(player.TextOf("ContestPromoPanel/Remaining/Count"), left);
        }
    }
    EXPECT_TRUE(Contest().IsContestJoined());
    EXPECT_TRUE(player.Sees("AvatarSelectionPanel"));
    EXPECT_EQ(Cash(), 100);
}

TEST(ContestJoining, NobodyPaysToJoinATournamentThatIsNotRunning) {
    using enum EmployeeType;
    Player player = Motel(9000, {Receptionist, SecurityGuard, SecurityGuard, Cleaner, Cleaner});
    OpenPromotion(player);
    // Switched off with the promotion already open, so the press itself must notice it. The cash
    // is above the price of 5000, which rules out want of money as the reason.
    GameManager::instance->tournamentEnabled = false;
    player.Press("JoinWithCash");
    EXPECT_EQ(player.Toast(), "The Contest Is Not Running!");
    EXPECT_EQ(Cash(), 9000);
    EXPECT_FALSE(Contest().IsContestJoined());
    EXPECT_FALSE(Contest().IsContestOffered());
}

/// Ends the tournament with the player at this place of a leaderboard of five.
void EndWithPlayerAt(int place) {
    GameManager& game = *GameManager::instance;
    game.tournamentEnabled = false;
    game.rewardDelivered = true;
    std::vector<TopUsersData>& rows = FirebaseRealTimeDB::instance->topUsers;
    rows.clear();
    for (int i = 0; i < 5; ++i) {
        // Scores fall from 100 to 96, so index and place agree. Places count from 0: 3 is the
        // fourth, and -1 fits no row and leaves the player off the board.
        rows.push_back({i == place ? Contest().playerId : fmt::format("rival{}", i), "R", 100 - i, 0, "A"});
    }
    Contest().CheckForTournamentEnd();
}

TEST(ContestPrizes, EachPlaceOfTheFirstThreeGetsItsOwnPrizeAndNoneAfter) {
    Player player = Motel(1000, {}, true);
    ContestManager& contest = Contest();
    contest.winnerPrizes[0].rewards = {{.rewardType = RewardType::Currency, .amount = 700},
                                       {.rewardType = RewardType::RemoveAds}};
    contest.winnerPrizes[1].rewards = {{.rewardType = RewardType::GymReceptionist},
                                       {.rewardType = RewardType::Blitz, .amount = 50}};
    contest.winnerPrizes[2].rewards = {{.rewardType = RewardType::Decor, .amount = 3}};

    EndWithPlayerAt(3);
    EXPECT_TRUE(contest.savedData.resultReceived);
    EXPECT_FALSE(player.Sees("ContestWinnerPanel"));
    EXPECT_EQ(Cash(), 1000);

    // A received result is not judged again, so the flag has to be cleared before the next staged
    // end. The second EndWithPlayerAt(0) below leaves it set, and the cash stays at 1000 + 700.
    contest.savedData.resultReceived = false;
    EndWithPlayerAt(0);
    EXPECT_TRUE(player.Sees("ContestWinnerPanel"));
    EXPECT_EQ(Cash(), 1700);
    EXPECT_TRUE(PlayerDataManager::instance->playerData.isRemoveAdPurchase);
    EndWithPlayerAt(0);
    EXPECT_EQ(Cash(), 1700) << "only once";

    // A staff prize hires the department of its own name.
    contest.savedData.resultReceived = false;
    // Taken before the prize, so that a grant of the 50 would show.
    const int blitz = Record().playerBlitz;
    EndWithPlayerAt(1);
    EXPECT_EQ(EmployeeManager::Instance->GetHiredEmployeeCount(EmployeeType::GymReceptionist), 1);
    EXPECT_EQ(EmployeeManager::Instance->GetHiredEmployeeCount(EmployeeType::CafeCashier), 0);
    EXPECT_EQ(Record().playerBlitz, blitz) << "Blitz lines grant nothing";
    EXPECT_FALSE(contest.IsEligibalForRewardWithOutadedGameVersion());
}

TEST(ContestPrizes, ARecordOfATournamentThatTheNextHasFollowedIsJudgedOnceThenMadeNew) {
    // An empty end date with no verdict is taken for the running tournament and stamped with its
    // date; with a verdict the record is made new. A date in the past makes it new, judged or not,
    // while one later than the running tournament's leaves it alone.
    const struct {
        const char* what;
        const char* endDate;
        bool judged;
        bool stillJoined;
    } cases[] = {
        {"kept before tournaments followed each other, and judged", "", true, false},
        {"kept before tournaments followed each other, not judged", "", false, true},
        {"of a tournament that ended, not judged", "2020-01-01T00:00:00Z", false, false},
        {"of a tournament that ended, judged", "2020-01-01T00:00:00Z", true, false},
        {"of a tournament that ends after the one running", "2999-01-01T00:00:00Z", false, true},
    };
    for (const auto [what, endDate, judged, stillJoined] : cases) {
        SCOPED_TRACE(what);
        PreparedSave save = PreparedSave::Named("desert_after_tutorial");
        save.Set(ContestSavableData::kFileName, "isContestJoined", true)
            .Set(ContestSavableData::kFileName, "contestPoints", 900)
            .Set(ContestSavableData::kFileName, "watchedAdsCount", 3)
            .Set(ContestSavableData::kFileName, "resultReceived", judged)
            .Set(ContestSavableData::kFileName, "tournamentEndDate", std::string(endDate));
        Player player = Begin(save);
        player.Wait(2);
        const ContestSavableData& record = Contest().savedData;
        EXPECT_EQ(record.isContestJoined, stillJoined);
        EXPECT_EQ(record.contestPoints, stillJoined ? 900 : 0);
        // All three videos were watched in the save, so a kept record has 3 - 3 = 0 left and a new
        // one 3.
        EXPECT_EQ(Contest().GetRemainingRVs(), stillJoined ? 0 : 3);
        if (stillJoined && !*endDate) {
            EXPECT_EQ(record.tournamentEndDate, GameManager::instance->tournament_end_date) << "the one running";
        }
        EXPECT_FALSE(player.Sees("ContestWinnerPanel")) << "the host kept no board with the player on it";
        EXPECT_TRUE(player.Sees("ContestButton"));
        player.Restart();
        EXPECT_EQ(Contest().savedData.isContestJoined, stillJoined) << "kept";
    }
}

TEST(ContestPrizes, AnOutdatedGameIsToldOnlyOfAVersionItCanCompare) {
    Player player = Motel(1000, {}, true);
    EndWithPlayerAt(-1);
    GameManager& game = *GameManager::instance;
    const struct {
        const char* latest;
        bool outdated;
    } cases[] = {{"nan", false}, {"", false}, {"0.0.1", false}, {"999.0", true}};
    for (const auto [latest, outdated] : cases) {
        game.latestVersion = latest;
        EXPECT_EQ(Contest().IsOnOutdatedVersion(), outdated) << latest;
    }
}

TEST(ContestLeaderboard, RowsShowBadgesAndTheBarTheRankOrTheLimit) {
    Player player = Motel(1000, {}, true);
    // The first real read has to land before rows are handed in, or it could arrive later and
    // replace them.
    player.Press("ContestButton").Press("LeaderboardTab").WaitToSee("ContestRow", 15);
    ContestUIManager& screen = *ContestUIManager::instance;
    const std::string me = Contest().playerId;
    // Hands the rows to the screen as if they had been delivered, then gives it 0.2 s to show
    // them.
    const auto show = [&](std::vector<TopUsersData> rows) {
        screen.OnUpdateLeadrBoardData(rows);
        player.Wait(0.2f);
    };
    const auto row = [&](int i) -> Object& { return screen.ldrBrdUserCntnr->Child(i); };
    // The picture numbers 99 and -4 lie outside the avatars on both sides. The player is second,
    // inside the first three.
    show({{"a", "A", 90, 1, "A"},
          {me, "Me", 80, 2, "A"},
          {"c", "C", 70, 99, "A"},
          {"d", "D", 60, -4, "A"},
          {"e", "E", 50, 3, "A"}});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(player.Sees(*row(i).Find("Badge"))) << i;
        EXPECT_FALSE(player.Sees(*row(i).Find("Place"))) << i;
    }
    EXPECT_EQ(player.TextOf(*row(3).Find("Place")), "4");
    EXPECT_FALSE(player.Sees(*row(3).Find("Badge")));
    // An avatar that this game has no picture for shows the first.
    EXPECT_EQ(row(2).Find("Avatar/Picture")->Get<Image>()->sprite, screen.avatarImgs[0]);
    EXPECT_EQ(row(3).Find("Avatar/Picture")->Get<Image>()->sprite, screen.avatarImgs[0]);
    EXPECT_EQ(player.TextOf("ContestHomePanel/PlayerBar/Place"), "");
    EXPECT_TRUE(player.Sees("ContestHomePanel/PlayerBar/Badge"));

    // Fallen to fifth on a shorter list: the number, and no rows of the longer one.
    show({{"a", "A", 90, 1, "A"},
          {"c", "C", 85, 1, "A"},
          {"d", "D", 84, 1, "A"},
          {"e", "E", 83, 1, "A"},
          {me, "Me", 80, 2, "A"}});
    EXPECT_EQ(player.TextOf("ContestHomePanel/PlayerBar/Place"), "5");
    EXPECT_FALSE(player.Sees("ContestHomePanel/PlayerBar/Badge"));
    show({{"a", "A", 90, 1, "A"}, {"c", "C", 85, 1, "A"}});
    // Rows are switched off, not removed, so the third child is still there to ask.
    EXPECT_FALSE(row(2).IsActiveInScene());
    // Missing from the rows, the player is only known to be beyond the limit: a limit of 100 would
    // read 100+.
    EXPECT_EQ(player.TextOf("ContestHomePanel/PlayerBar/Place"),
              fmt::format("{}+", GameManager::instance->rTDBFetchRecordLimit));
    EXPECT_EQ(player.TextOf("ContestHomePanel/PlayerBar/Points/Count"), std::to_string(Contest().GetContestPoints()));

    // Nothing ever read: the wait stays up and says what to check.
    show({});
    EXPECT_TRUE(player.Sees("LeaderboardLoading"));
    EXPECT_TRUE(player.Reads("Unable To Retrieve Data!"));
    EXPECT_TRUE(player.Reads("Check Your Internet!"));
}

} // namespace
