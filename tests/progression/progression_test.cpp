/*
 * Checks progression rules and content tables, partly through static functions and partly through
 * a running game. Tests that need a game load a prepared save into a Player and then reach the
 * managers through their static instances, so the Player has to be built first and stay alive
 * while they are used. Objective tests swap in their own tasks and send events, while the old-save
 * tests edit records before loading and then look at what the load made of them.
 */
#include <gtest/gtest.h>

#include "content/progression/progression_tables.h"
#include "game/base/motel_types.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/level_manager.h"
#include "game/progression/rewards.h"
#include "game/progression/tutorial_screen.h"
#include "game/progression/tutorial_targets.h"
#include "game/retail/store_records.h"
#include "platform/content_store.h"
#include "support/player.h"
#include "support/prepared_save.h"

namespace {

bool IsTutorialDone(std::string_view areaId) {
    return GameTutorialManager::instance->IsAreaTutorialComplete(areaId);
}

// The three rows stand for levels 2 and 3 and a start row, with cash before blitz. Level 2 pays
// its row's 100. Level 3, the last row, is expected to pay 500 and not the 300 written there, and
// level 200 pays 5000 but still takes the last row's blitz of 7.
TEST(Levels, ThresholdsGrowAndRewardsGoOnPastTheTable) {
    EXPECT_EQ(LevelManager::XpToLeave(1), 360);
    EXPECT_EQ(LevelManager::XpToLeave(2), 1000);
    EXPECT_EQ(LevelManager::XpToLeave(5), 4000);

    LevelManager manager;
    manager.levels = {{1, 0, 0}, {2, 100, 2}, {3, 300, 7}};
    EXPECT_EQ(manager.RewardFor(2).cashReward, 100);
    EXPECT_EQ(manager.RewardFor(3).cashReward, 500);
    EXPECT_EQ(manager.RewardFor(200).cashReward, 5000);
    EXPECT_EQ(manager.RewardFor(200).blitzReward, 7);
}

// Below a quarter of the button is its left or its bottom, from three quarters on its right or its top.
TEST(TutorialHand, IsTurnedByTheButtonsPivotAndByWhetherItTapsOrPoints) {
    // The table holds corners and exact limits. A pivot of 0.2 still counts as left, but 0.25 is
    // already the middle and points at 90. When pointing, left wins over bottom, so {0, 0} gives
    // 180, while {1, 0} gives the bottom's 270.
    const struct {
        Vec2 pivot;
        float point, tap;
    } cases[] = {
        {{0, 0}, 180, 225},       {{0.2f, 0.5f}, 180, 0},   {{0, 1}, 180, 90},
        {{0.5f, 0.2f}, 270, 225}, {{0.25f, 0.25f}, 90, 45}, {{0.5f, 1}, 90, 45},
        {{1, 0}, 270, 315},       {{0.75f, 0.5f}, 90, 45},  {{1, 0.75f}, 90, 45},
    };
    for (const auto& [pivot, point, tap] : cases) {
        const std::string at = fmt::format("pivot {}, {}", pivot.x, pivot.y);
        EXPECT_EQ(guide_screen::HandAngle(pivot, "Point"), point) << at;
        EXPECT_EQ(guide_screen::HandAngle(pivot, "Tap"), tap) << at;
    }
    // Its finger points right at no turn, and the hand lies behind it: pointing up, below the button.
    const Vec2 below = guide_screen::HandSideAt(90);
    EXPECT_NEAR(below.x, 0, 1e-6f);
    EXPECT_NEAR(below.y, -1, 1e-6f);
}

TEST(Tables, EveryNameInThemExistsOnItsMap) {
    // Names are looked up on the loaded map, so the same tables are walked once for each save.
    for (const char* save : {"desert_new", "beach_new"}) {
        Player player = Player::FromSave(save);
        for (const AreaTutorials& area : GameTutorialManager::instance->tutorialAreas) {
            for (const TutorialTask& task : area.tutorialTasks) {
                for (const TutorialSubTask& step : task.subTasks) {
                    std::vector<std::string> names = step.btnToBeCutOut;
                    names.insert(names.end(), {step.taskTarget, step.subTaskUIObject});
                    // A step may leave its target or its object blank; blanks are dropped here,
                    // since they name nothing to look up.
                    std::erase(names, "");
                    for (const std::string& name : names) {
                        EXPECT_NO_THROW(TutorialTargets::FindButtons(name)) << save << ": " << name;
                    }
                    // Whether the condition holds is ignored: in a new game it may well be unmet.
                    // What counts is that it can be evaluated without throwing.
                    EXPECT_NO_THROW(TutorialTargets::IsMet(step.doneWhen)) << save << ": " << step.doneWhen;
                }
            }
        }
        for (const GameObjective& objective : GameObjectiveManager::instance->gameObjectives) {
            for (const ObjectiveReward& reward : objective.rewards) {
                EXPECT_TRUE(DescribeReward(reward)) << save << ": " << objective.objectiveId;
            }
        }
    }
}

TEST(Tables, TheShipsObjectivesComeInPairsThatMakeAVoyage) {
    // The package has to be installed before LoadObjectives runs; an empty result means that this
    // gave no error.
    ASSERT_EQ(LoadInstalledPackage("Beach"), std::nullopt) << "the ship's tables come in its package";
    const std::vector<GameObjective> objectives = LoadObjectives(true);
    // A fatal check, because the loop reads index and index + 1: with an odd count the last step
    // would read past the end. The 46 entries make 23 voyages, even indexes in port and odd ones
    // at sea.
    ASSERT_EQ(objectives.size(), 46u);
    for (size_t index = 0; index < objectives.size(); index += 2) {
        const GameObjective& inPort = objectives[index];
        const GameObjective& atSea = objectives[index + 1];
        SCOPED_TRACE(inPort.objectiveId);
        EXPECT_TRUE(inPort.canDisplay && !atSea.canDisplay);
        EXPECT_EQ(inPort.objectiveTasks.back().taskId, kStartVoyageTask);
        EXPECT_EQ(inPort.destination, atSea.destination);
        EXPECT_EQ(inPort.VoyageDuration, atSea.VoyageDuration);
        // Without the first it could be finished early; without the second the voyage would go unpaid.
        EXPECT_EQ(atSea.objectiveTasks.front().taskId, "ReachPort");
        EXPECT_EQ(atSea.rewards.at(0).rewardType, ObjectiveRewardType::Cash);
    }
}

// A rent names a room and a price, and a task's last number is the least price it accepts. The
// rent of 250 completes the 200 task and leaves 300 open. Repeated, it finds no task to complete
// and returns false, as does a price that is not a number.
TEST(Objectives, ARentCountsForEveryOpenTaskOfItsRoomThatAsksNoMore) {
    Player player = Player::FromSave("desert_after_tutorial");
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    objectives.gameObjectives.front().objectiveTasks = {
        {"RmRdyRent_101_100"}, {"RmRdyRent_101_200"}, {"RmRdyRent_101_300"}, {"RmRdyRent_102_100"}};
    // The tasks are replaced first and the current objective cleared next, so that SetNewObjective
    // starts afresh with them. The test counts on it choosing the first objective.
    objectives.currentObjective = nullptr;
    objectives.SetNewObjective();

    EXPECT_FALSE(objectives.OnPerformTask("RmRdyRent_101_x"));
    EXPECT_TRUE(objectives.OnPerformTask("RmRdyRent_101_100"));
    EXPECT_TRUE(objectives.OnPerformTask("RmRdyRent_101_250"));
    EXPECT_FALSE(objectives.OnPerformTask("RmRdyRent_101_250"));
    std::vector<bool> completed;
    for (const ObjectiveSavableTask& task : objectives.objectiveData->currentObjectiveTasks) {
        completed.push_back(task.taskCompleted);
    }
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(completed, (std::vector{true, true, false, false}));
}

TEST(Objectives, ABusinessCountsForTheTasksOfItsRowAsItServesAndIsBought) {
    Player player = Player::FromSave("desert_after_tutorial");
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    // Requiring 2 keeps this task open after one customer, so a count that wrongly grew by the 40
    // paid could show.
    objectives.gameObjectives.front().objectiveTasks = {{.taskId = "SrvGStatnCustmr", .requiredAmount = 2},
                                                        {"SrvStoreCustmr"},
                                                        {"OpenClothStore"},
                                                        {"OpenGym"},
                                                        {"OpenPool"}};
    objectives.currentObjective = nullptr;
    objectives.SetNewObjective();
    // Looks the task up anew at each call, so it reads the count as it stands after the latest
    // event.
    const auto count = [&](std::string_view task) { return objectives.objectiveData->FindTask(task)->taskCount; };

    Businesses::Find(BusinessKind::GasStation)->ReportServed(40);
    Businesses::Find(BusinessKind::Pool)->ReportServed(10);
    EXPECT_EQ(count("SrvGStatnCustmr"), 1) << "one paying driver counts once";
    EXPECT_EQ(count("SrvStoreCustmr"), 0) << "another business's customer counts for nothing here";

    // Emitting the signal directly stands in for a purchase; its flag is true for cash and false
    // for videos. The clothing store's task needs true, while the pool's counts with false as
    // well.
    Business& clothStore = *Businesses::Find(BusinessKind::ClothStore);
    clothStore.unlocked.Emit(false);
    EXPECT_EQ(count("OpenClothStore"), 0) << "bought by videos, the clothing store does not count";
    clothStore.unlocked.Emit(true);
    EXPECT_EQ(count("OpenClothStore"), 1);
    Businesses::Find(BusinessKind::Gym)->unlocked.Emit(true);
    EXPECT_EQ(count("OpenGym"), 1);
    Businesses::Find(BusinessKind::Pool)->unlocked.Emit(false);
    EXPECT_EQ(count("OpenPool"), 1) << "the pool is bought, by videos too, and not only when it opens";
}

// Builds a save with progress already made: an open motel, three served customers and 700 cash.
// The first room's status is the one thing callers vary, and it decides whether that progress is
// kept.
PreparedSave OldSave(RoomStatus firstRoom) {
    PreparedSave save = PreparedSave::Named("desert_new");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerDataChanged = 2;
        data.mapXP = 200;
        data.playerCash = 700;
        data.motelOpenStatus = true;
        data.motelCustomerServed = 3;
    });
    return save.Edit<RoomSaveable>(RoomSaveable::FileName(0), [&](RoomSaveable& room) {
        room.isRoomPurchased = true;
        room.roomStatus = firstRoom;
    });
}

// With a ready room the lessons up to serving a customer count as done, cleaning is still to come,
// and the cash stays at 700 because nothing is compensated.
TEST(OldSaves, AWorkingMotelSkipsTheLessonsItHasHad) {
    Player player = Player::FromSave(OldSave(RoomStatus::Ready));
    EXPECT_TRUE(IsTutorialDone("Room_2") && IsTutorialDone("Open_Motel") && IsTutorialDone("Serve_MotelCustomer"));
    EXPECT_FALSE(IsTutorialDone("Room_Cleaning"));
    EXPECT_EQ(GameController::instance->gameData.playerCash, 700);
}

// The two-argument call asks about one task within the area, so a store that is bought but not yet
// cleared passes the first and not the second.
TEST(OldSaves, TheStoresLessonGoesOnFromWhereTheStoreStands) {
    PreparedSave save = OldSave(RoomStatus::Ready);
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName,
                                     [](SuperStoreSavableData& store) { store.isStorePurchased = true; });
    Player player = Player::FromSave(save);
    const GameTutorialManager& tutorial = *GameTutorialManager::instance;
    EXPECT_TRUE(tutorial.IsAreaTutorialComplete("SuperStore", "Store_Purchase"));
    EXPECT_FALSE(tutorial.IsAreaTutorialComplete("SuperStore", "Store_Trash"));
}

TEST(OldSaves, AMotelWithoutAReadyRoomStartsOverAndIsCompensatedOnce) {
    Player player = Player::FromSave(OldSave(RoomStatus::NotReady));
    // Loads the game a second time. The compensation is 1000, so 700 becomes 1700; were it paid
    // again at this point, the cash would be 2700.
    player.Restart();
    EXPECT_FALSE(IsTutorialDone("Initial_Intro"));
    EXPECT_FALSE(GameController::instance->gameData.motelOpenStatus);
    EXPECT_EQ(GameController::instance->gameData.playerCash, 1700);
}

} // namespace
