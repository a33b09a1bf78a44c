/*
 * Plays the tutorial from a new game to its end with a scripted novice, who follows the guidance
 * until a given condition holds, and disturbs that course to see that it can still be finished.
 * The disturbances are restarts, touch input, paint used in the wrong room, furniture picked up at
 * a bad moment and a tutorial already done on the other map. Tests that concern both maps take the
 * map's name as their parameter. The remaining ones check the guide itself: how its hand is turned
 * and what distance its marker shows.
 */
#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/environment/paint_panels.h"
#include "game/goods/rack.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_screen.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/prepared_save.h"
#include "support/story.h"

namespace {

Player NewGame(const std::string& map) {
    return Begin(PreparedSave::Named(map + "_new"));
}

// Counts from the number completed at the call, so it works at any point of a game: with 4 done it
// plays on to 6. More than two completed at once also ends it.
void PlayTwoMoreObjectives(Novice& novice) {
    const int completed = GameObjectiveManager::instance->GetCompleteObjectiveCount();
    novice.PlayUntil("two more objectives",
                     [&] { return GameObjectiveManager::instance->GetCompleteObjectiveCount() >= completed + 2; });
}

// The parameter is the map's name, which NewGame turns into a save's name, such as desert_new.
class PlayTutorial : public testing::TestWithParam<std::string> {};

TEST_P(PlayTutorial, ANewPlayerIsLedThroughItAndTheNextTwoObjectives) {
    Player player = NewGame(GetParam());
    Novice novice(player);
    std::vector<std::string> tasks;
    // Runs whenever the novice meets a new task, so the keys are checked at each step of the
    // tutorial and the tasks are recorded in order.
    novice.onNewTask = [&] {
        const std::string task = tasks.emplace_back(Novice::TutorialTask());
        // The frame round the button that the hand is on leaves the keys of the buttons round it legible. The hand
        // itself bobs as it points, and may touch the key of the button that it points at.
        player.Frames(3);
        std::vector<std::string> covered = CoveredKeys();
        // Excuses just the finger of the hand lying on the key of the button it points at. The
        // same finger over a neighbour's key stays in the list and fails the test, and with no
        // button pointed at nothing is excused.
        std::erase_if(covered, [](const std::string& key) {
            const Ref<Object> pointed = GameTutorialManager::instance->guide->PointedButton();
            return pointed && key.starts_with(pointed->Path() + "/Key under ") && key.ends_with("/Hand/Finger");
        });
        EXPECT_EQ(covered, std::vector<std::string>()) << task;
        if (task.ends_with("R1_Decor") || task.ends_with("R2_Inventory") || task.ends_with("Store_ItemOrder")) {
            player.Wait(1).Picture(fmt::format("tutorial_{}_{}", GetParam(), Split(task, '/').back()));
        }
    };
    novice.PlayUntil("the tutorial's end", IsTutorialOver);
    EXPECT_GE(PlayerLevel(), 2);
    // Walking is taught before the first room, which the player walks to.
    const auto first = [&](std::string_view task) {
        return std::ranges::find_if(tasks, [&](const std::string& seen) { return seen.ends_with(task); }) -
               tasks.begin();
    };
    EXPECT_LT(first("/Control_T0"), first("/R1_Decor"));
    PlayTwoMoreObjectives(novice);
}

TEST_P(PlayTutorial, ItIsPlayableByTouch) {
    Player player = NewGame(GetParam());
    Novice(player.UseTouch()).PlayUntil("the tutorial's end", IsTutorialOver);
}

TEST_P(PlayTutorial, NoRestartAtTheStartOfATaskLeavesItStuck) {
    Player player = NewGame(GetParam());
    Novice novice(player);
    std::set<std::string> restartedAt;
    novice.onNewTask = [&] {
        // Restarts at the first sight of a task only. The task is taken up again after the
        // restart, and restarting each time would never get past it.
        if (restartedAt.insert(Novice::TutorialTask()).second) {
            player.Restart();
        }
    };
    novice.PlayUntil("the tutorial's end", IsTutorialOver);
    // Guards against a pass with hardly any restarts: at least 26 different tasks must have been
    // interrupted.
    EXPECT_GT(restartedAt.size(), 25u);
}

TEST_P(PlayTutorial, ItsPaintIsNotSpentOnTheRoomNextDoor) {
    Player player = NewGame(GetParam());
    Novice novice(player);
    // Both conditions are needed: the task says which room the paint is for, and the brush must be
    // in the hand because its paint count is read below.
    novice.PlayUntil("the wall paint in the hand", [] {
        return Novice::TutorialTask() == "Room_2/R2Place_Paint_0_4" && ToolsManager::instance->HeldPaintBrush();
    });
    const Room& first = *RoomManager::instance->rooms.at(0);
    const Object& wall = first.roomProperties.wall->Child(0);
    // Stands two fifths of the way from the room's middle to the wall, inside the wrong room and
    // facing a panel within reach.
    player.WalkTo(Lerp(first.GetObject().Find("Middle")->Position(), wall.Position(), 0.4f));
    const int paint = ToolsManager::instance->HeldPaintBrush()->paintCount;
    player.AimAt(wall.Position() + kUp * 1.2f).Click().Wait(0.5f);
    EXPECT_EQ(player.Toast(), "This paint is for the room the arrow shows");
    EXPECT_EQ(ToolsManager::instance->HeldPaintBrush()->paintCount, paint);
    // Put away, it must be found again.
    player.Tap(Key::Q).Wait(1);
    novice.PlayUntil("the tutorial's end", IsTutorialOver);
}

// Turned by its button's pivot, the hand would come down from above onto the motel's name; it points from below, and
// where it hides nothing, as above the hiring's confirmation, its pivot's turn stands.
TEST(PlayTutorialHand, TakesItsButtonsTurnUnlessThatHidesWhatIsRoundTheButton) {
    Player player = NewGame("desert");
    Novice novice(player);
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const auto pointsAt = [&guide](std::string_view name) {
        const Ref<Object> button = guide.PointedButton();
        return button && button->Path().ends_with(name);
    };
    // Brings the angle into the range from 0 to 360, so that a turn of -90 reads as 270.
    const auto turn = [&guide] { return std::fmod(guide.animHandObj->GetObject().LocalEuler().z + 360, 360.0f); };
    novice.PlayUntil("the name's confirmation", [&] { return pointsAt("InitialNamePanel/Card/Body/Confirm"); });
    const Ref<Object> confirm = guide.PointedButton();
    const Rect hand = guide.animHandObj->ScreenRect();
    // The pivot alone would give 270, yet the hand stands at 90: the guide turned it over to keep
    // the name field visible.
    EXPECT_EQ(guide_screen::HandAngle(confirm->Get<UiRect>()->place.pivot, "Point"), 270);
    EXPECT_NEAR(turn(), 90, 0.5f);
    EXPECT_LE(hand.max.y, confirm->Get<UiRect>()->ScreenRect().min.y + 1) << "the hand lies below the button";
    EXPECT_FALSE(hand.Overlaps(player.Find("InitialNamePanel/Card/Body/NameField").Get<UiRect>()->ScreenRect()));

    novice.PlayUntil("the hiring's confirmation", [&] { return pointsAt("HiringConfirm/Card/Body/Confirm"); });
    player.Frames(2);
    EXPECT_NEAR(turn(), 270, 0.5f);
}

TEST(PlayPaintLesson, AfterAClickOnAWallLookingAlongTheOthersPaintsThem) {
    Player player = NewGame("desert");
    Novice novice(player);
    novice.PlayUntil("the wall paint in the hand", [] {
        return Novice::TutorialTask() == "Room_2/R2Place_Paint_0_4" && ToolsManager::instance->HeldPaintBrush();
    });
    const Room& room = *RoomManager::instance->rooms.at(1);
    // Counts the panels whose item id is negative, which are the unpainted ones. Children without
    // a PaintPanel are passed over.
    const auto bareWalls = [&room] {
        return std::ranges::count_if(room.roomProperties.wall->Children(), [](const Object* panel) {
            const Ref<PaintPanel> wall = panel->Get<PaintPanel>();
            return wall && wall->itemId < 0;
        });
    };
    player.WalkTo(room.GetObject().Find("Middle")->Position());
    // As a stranger does: a click on one wall, and on the next.
    for (int wall = 0; wall < 2; ++wall) {
        player.AimAt(room.roomProperties.wall->Child(wall).Position() + kUp * 1.2f).Click().Wait(0.5f);
    }
    EXPECT_TRUE(ToolsManager::instance->isAutoUse) << "a second click does not switch the brush off";
    // Thirty-six turns of ten degrees make one full circle from the room's middle, so each wall
    // comes into view once. It ends early when no wall is bare or the brush is gone.
    for (int step = 0; step < 36 && bareWalls() > 0 && ToolsManager::instance->HeldPaintBrush(); ++step) {
        player.Turn(10).Wait(0.3f);
        if (bareWalls() == 1) {
            player.Picture("tutorial_last_bare_wall");
        }
    }
    EXPECT_EQ(bareWalls(), 0);
}

TEST(PlayOrderingLesson, FurnitureTakenUpBeforeTheDeliveryLeavesItPlayable) {
    Player player = NewGame("desert");
    Novice novice(player);
    novice.PlayUntil("the wait for the order", [] { return Novice::TutorialTask().ends_with("R2_OrderBlitz"); });
    // A restart keeps number 101's rug in the inventory, where it stays ahead of the paints.
    player.WalkTo("Room101/Middle").WalkTo("Room101/Round Rug").Hold(1.3f).Restart();
    // Stops here if the rug didn't reach the inventory, since the rest would then play an ordinary
    // tutorial and show nothing.
    ASSERT_EQ(PlayerInventoryManager::instance->Stacks().size(), 1u);
    novice.PlayUntil("the tutorial's end", IsTutorialOver);
}

TEST(PlayOrderingLesson, FurnitureInTheHandWhenTheOrderArrivesCanBePutDown) {
    Player player = NewGame("desert");
    Novice novice(player);
    novice.PlayUntil("the wait for the order", [] { return Novice::TutorialTask().ends_with("R2_OrderBlitz"); });
    // Unpinned, the inventory refuses to open while the hand is full.
    PlayerInventoryManager::instance->SetInventoryPin(false);
    player.WalkTo("Room101/Middle").WalkTo("Room101/Round Rug").Hold(1.3f);
    // The hand has to be full at the moment of delivery, so the rug is put down after the
    // inventory task has begun.
    player.WaitUntil("the delivery", [] { return Novice::TutorialTask().ends_with("R2_Inventory"); }).Wait(1);
    player.Press("ThrowButton");
    novice.PlayUntil("the tutorial's end", IsTutorialOver);
}

TEST_P(PlayTutorial, ItIsPlayableAfterTheOtherMapsTutorial) {
    const bool isShip = GetParam() == "beach";
    // Plays the opposite map's tutorial first, then travels to the map under test, where the
    // objectives must go on without the tutorial starting over.
    Player player = NewGame(isShip ? "desert" : "beach");
    Novice novice(player);
    novice.PlayUntil("the other map's tutorial's end", IsTutorialOver);
    novice.Settle();
    player.Tap(Key::Escape).Press("PausePanel/Home").WaitToSee("Play").Press(isShip ? "BeachCard" : "DesertCard");
    player.Press("Play").WaitForMap();
    ASSERT_EQ(IsOnBeach(), isShip);
    PlayTwoMoreObjectives(novice);
    EXPECT_TRUE(IsTutorialOver());
}

// Names each test after its map, as in ItIsPlayableByTouch/desert, in place of a bare number.
INSTANTIATE_TEST_SUITE_P(Maps, PlayTutorial, testing::Values("desert", "beach"),
                         [](const auto& test) { return test.param; });

} // namespace

namespace {

/// The length of the walkable way from the player's feet to a point, corner by corner.
float WayLength(Vec3 feet, Vec3 to) {
    // Looks for walkable ground near the feet. Without any it returns 0, which can't pass as a
    // detour in the test below.
    const std::optional<Vec3> start = Navigation::Sample(feet, 1.7f);
    if (!start) {
        return 0;
    }
    float length = 0;
    // Measures from the feet themselves, not from the sampled start, so the leg to the first
    // corner is counted in full.
    Vec3 from = feet;
    for (const Vec3& corner : Navigation::FindPath(*start, to).corners) {
        length += Distance(from, corner);
        from = corner;
    }
    return length;
}

} // namespace

// A thing behind a wall is led to by the walkable way, and the marker counts the metres of that way, once.
TEST(PlayTutorialGuide, TheMarkerCountsTheWayRoundAWallOnce) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2);
    const Vec3 feet = Vec3(Camera::Main()->Position()) - Vec3{0, 1.7f, 0};
    // Of the racks in the stores, the one whose way leaves the straight line most, with a first leg of some metres.
    Vec3 target{};
    float way = 0;
    for (const Rack* rack : Scene::FindAll<Rack>()) {
        const Vec3 at = rack->GetObject().Position();
        const float length = WayLength(feet, at);
        // Compares detours, not lengths: a way of 18 metres to a rack 10 metres off scores 8 and
        // beats a way of 25 to one 20 metres off, which scores 5.
        if (length - Distance(feet, at) > way - Distance(feet, target) && length < 60) {
            target = at;
            way = length;
        }
    }
    ASSERT_GT(way - Distance(feet, target), 4.0f) << "a rack round a wall";
    // An object of the test's own at the rack's place gives the pointer a target without touching
    // the rack.
    Object& thing = Scene::Create("Staged");
    thing.SetPosition(target);
    GameTutorialManager::instance->UpdateTargetPointer(thing);
    player.Frames(3);
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    ASSERT_TRUE(UiSystem::IsShown(guide.screenMarker->GetObject()));
    // Reads the number at the start of the label and ignores what follows it.
    const float metres = std::stof(guide.screenMarkerDistance->text);
    EXPECT_GT(metres, Distance(feet, target) + 2.0f) << "it counts the way, not the straight line";
    EXPECT_NEAR(metres, way, 1.5f) << "the way's metres, its first leg once";
    thing.Destroy();
}
