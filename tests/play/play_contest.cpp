#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/base/saved_record.h"
#include "game/contest/challenges_manager.h"
#include "game/contest/contest_client.h"
#include "game/contest/contest_manager.h"
#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/core/player_data_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/pool_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/staff/employee_manager.h"
#include "platform/services.h"
#include "support/grown_game.h"
#include "support/story.h"

namespace {

ContestManager& Contest() {
    return *ContestManager::instance;
}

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

/// Where the story begins: a motel some hours in, whose gym, pool and laundry have just opened.
Player OpenedLeisure() {
    Player player = GrownGame("Desert", WithoutInterstitials());
    LaundaryManager::instance->laundarySaveableData->openStatus = true;
    GymManager::instance->gymSaveableData->openStatus = true;
    PoolManager::instance->poolSaveableData->openStatus = true;
    player.Restart();
    DismissGreetings(player);
    return player;
}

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

int ShownRows(Player& player) {
    int shown = 0;
    for (const Object* row : player.Find("ContestHomePanel/Players").FindAll("ContestRow", Search::All)) {
        shown += row->IsActiveInScene() ? 1 : 0;
    }
    return shown;
}

TEST(PlayContest, AMotelJoinsEarnsTrophyPointsFromAContestGuestAndReadsTheLeaderboard) {
    Player player = OpenedLeisure();
    ASSERT_TRUE(player.Sees("ContestButton")) << "the tournament runs";

    player.Press("ContestButton").WaitToSee("ContestPromoPanel").Picture("contest_promotion");
    EXPECT_EQ(player.TextOf("JoinWithCash/Label"), "$5000");
    EXPECT_EQ(player.TextOf("ContestPromoPanel/Remaining/Count"), "3");
    player.Press("JoinWithCash").WaitToSee("ContestPreReqPanel").Picture("contest_prerequisites");
    EXPECT_FALSE(Contest().savedData.isContestJoined);
    player.Press("PreReqOkButton").Press("ContestPromoPanel/Close");

    // One guard and one cleaner are short of what the contest asks.
    EXPECT_EQ(Hired(EmployeeType::SecurityGuard), 1);
    Hire(player, EmployeeType::SecurityGuard);
    Hire(player, EmployeeType::Cleaner);
    EXPECT_TRUE(Contest().UnmetPreReqs().empty());

    const int cash = Cash();
    player.Press("ContestButton").Press("JoinWithCash").WaitToSee("AvatarSelectionPanel");
    EXPECT_EQ(Cash(), cash - 5000);
    EXPECT_EQ(player.TextOf("ContestNameField"), Record().motelName) << "the motel's name is filled in";
    player.Press("ContestAvatar4").Picture("contest_avatar").Press("ContinueButton");
    player.WaitToSee("ContestHomePanel").WaitToRead("Check in guests who wear the trophy rosette").Picture("contest_home");
    EXPECT_TRUE(Contest().savedData.isContestJoined);
    EXPECT_EQ(PlayerDataManager::instance->playerData.avatarIndex, 4);
    player.Press("ContestHomePanel/Close");

    // Every room is taken, so the rosette guest who drives up next waits for the first that is cleaned.
    RoomManager::instance->rooms.at(3)->roomSaveable.remOccupiedTime = 5;
    player.WaitUntil(
        "a guest with the rosette is checked in", [] { return Progress("CT_0") == 1; }, 400);
    player.WaitToRead("50 Trophy Points Added", 600);
    EXPECT_EQ(Contest().GetContestPoints(), 50);
    EXPECT_EQ(Progress("CT_1"), 0) << "a completed challenge starts again";

    player.Press("ContestButton").Press("LeaderboardTab");
    EXPECT_TRUE(player.Reads("Retrieving Data..."));
    player.WaitUntil("the rows arrive", [&] { return ShownRows(player) > 0; }, 15).Wait(0.5f);
    player.Picture("contest_leaderboard");
    EXPECT_TRUE(player.Sees("ContestHomePanel/Players/ContestRow/Badge"));
    EXPECT_EQ(player.TextOf("ContestHomePanel/PlayerBar/Points/Count"), "50");
    const int rows = ShownRows(player);
    player.Press("ChallengesTab").Press("LeaderboardTab");
    EXPECT_FALSE(player.Sees("LeaderboardLoading")) << "within two minutes the rows shown are kept";
    EXPECT_EQ(ShownRows(player), rows);
}

} // namespace
