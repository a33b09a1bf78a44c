// A first hour as a stranger plays it: only what the game says is done, and whatever the game waits for, it says.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "content/kit/plots.h"
#include "content/progression/progression_tables.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/player_data.h"
#include "game/core/player_data_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/layers.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/rewards.h"
#include "game/progression/tutorial_guide.h"
#include "game/retail/store_records.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/screen_watch.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

// Takes the lower-case map name, because it is joined to "_new" to name the prepared save:
// "desert" starts from "desert_new". The game lives as long as the returned Player, so callers
// keep it in a local for the whole test.
Player NewGame(const std::string& map) {
    return Begin(PreparedSave::Named(map + "_new"));
}

// The step comes back through the third out parameter, and the call's own result is not looked at.
// If the call fills nothing in, the answer is empty, so a wait for a step by name goes on while a
// wait for "not this step" ends.
std::string TutorialStep() {
    std::string area, task, step;
    GameTutorialManager::instance->TryGetCurrentTutorialState(area, task, step);
    return step;
}

/// What the screen says, for a failure.
std::string Everything(const Player& player) {
    std::string all;
    for (const std::string& text : player.ScreenTexts()) {
        all += text + " | ";
    }
    return all;
}

// Goes by each room's status, so a room that is dirty but empty does not count as a stay. Without
// any rooms the answer is false.
bool IsAnyoneStaying() {
    return std::ranges::any_of(RoomManager::instance->rooms,
                               [](const Ref<Room>& room) { return room->GetRoomStatus() == RoomStatus::Occopied; });
}

TEST(PlayStrangerCases, TheServingLessonSaysThatShoppersAreGuestsWhileNoneIsStaying) {
    Player player = NewGame("desert");
    Novice novice(player);
    // Stops as the supermarket is about to open, which leaves time to empty the rooms before the
    // lesson on serving begins.
    novice.PlayUntil("the supermarket's opening",
                     [] { return Novice::TutorialTask() == "SuperStore/Open_SuperStore"; });
    // Every stay ends before the first shopper is on the way, and the rooms are left dirty.
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        // Only rooms with a guest are touched. Cutting the remaining time to 0.1 lets the game end
        // each stay by its own course, so the room goes through its usual change of state instead
        // of being forced empty.
        if (room->IsRoomOccupied()) {
            room->roomSaveable.remOccupiedTime = 0.1f;
        }
    }
    // The time left runs out almost at once, but the status may follow later, hence the wait of up
    // to 120. Going on while a guest still stayed would let a shopper come, and the message under
    // test would have no cause.
    player.WaitUntil(
        "the guests have left", [] { return !IsAnyoneStaying(); }, 120);
    novice.PlayUntil("the wait for a shopper", [] { return TutorialStep() == "CardCustomerWait"; });
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    // The hand is on the computer's close button first, and then the arrow shows.
    if (const Ref<Object> close = guide.PointedButton()) {
        // The guide may point at no button, and then there is nothing to press. The arrow checked
        // below shows only once the hand has gone.
        player.Press(close);
    }
    player.Wait(1).Picture("stranger_no_shopper");
    EXPECT_TRUE(player.Reads("Shoppers are your motel's guests")) << Everything(player);
    // Has to stop the test on failure, since the next line uses the pointed object.
    ASSERT_TRUE(guide.PointedObject());
    // The arrow has to lead to something under a room, as new guests, and so new shoppers, come
    // from making rooms ready.
    EXPECT_NE(guide.PointedObject()->Path().find("Room"), std::string::npos) << guide.PointedObject()->Path();
    // Doing what it says brings a shopper.
    novice.PlayUntil("the first shopper", [] { return TutorialStep() != "CardCustomerWait"; });
    // Once the step has moved on the hint must be gone too, or it would contradict the shopper on
    // the way.
    EXPECT_FALSE(player.Reads("Shoppers are your motel's guests"));
}

/// How far the view is from whatever solid lies that way.
float ViewRoom(Vec3 direction) {
    const Vec3 eye = GameController::instance->gameMainCamera->GetObject().Position();
    const std::optional<RayHit> hit =
        Physics::Raycast({eye, direction}, 5, layers::kAimMask, Physics::Triggers::Ignore);
    return hit ? hit->distance : 5;
}

TEST(PlayStrangerCases, WalkingIntoALobbyWallOrUnderTheStairsKeepsTheViewClearOfThem) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    const Plot& lobby = DesertPlots().Get(PlotId::Lobby);
    // Starts at depth 10 in the plot and faces depth 14, then keeps W down for 2 so that the wall,
    // not the end of the key press, stops the walk. The short wait lets the camera settle before
    // it is measured.
    player.WalkTo(lobby.At(Vec3{3, 0, 10})).AimAt(lobby.At(Vec3{3, 1.8f, 14})).HoldKey(Key::W, 2).Wait(0.5f);
    player.Picture("stranger_lobby_wall");
    // The forward direction is flattened and brought back to length 1, so a slight tilt of the
    // view up or down does not change the distance measured to the wall.
    EXPECT_GE(ViewRoom(Normalized(Flat(GameController::instance->gameMainCamera->GetObject().Forward()))), 0.6f);

    // Under the flight, walking towards its foot until the head meets the underside.
    const Vec3 hall = lobby.origin.position - Vec3{15, 0, 0};
    player.WalkTo(hall + Vec3{6.5f, 0, 9.4f}).AimAt(hall + Vec3{6.5f, 1.8f, 2}).HoldKey(Key::W, 3).Wait(0.5f);
    player.Picture("stranger_under_stairs");
    // Guards the check after it: had the walk ended short of the stairs, the ray upwards could
    // find nothing, return 5 and pass without testing anything. Together the two lines want the
    // underside between 0.25 and 1.0 above the eye.
    EXPECT_LT(ViewRoom(kUp), 1.0f) << "the player is not under the flight";
    EXPECT_GE(ViewRoom(kUp), 0.25f);
}

TEST(PlayStrangerCases, APartlyUsedCanOfPaintSaysHowMuchIsLeftAndAFullOneDoesNot) {
    const ItemKey used{CategoryName::Paint, 0, 4}, full{CategoryName::Paint, 1, 1};
    // Reads a can's full amount from the game's item data, so the expected percentage follows the
    // data if the can's size changes. It needs a running game, which is why it is first called
    // after Begin.
    const auto unitsOf = [](ItemKey key) {
        return GameManager::instance->GetItem(key.category, key.subCatId, key.itemId)->itemquantity;
    };
    Player player = Begin(WithBelongings(PreparedSave::Named("desert_after_tutorial"), {{used, 3}, {full, 1000}}));
    // The used can holds 3 units, and the share is rounded up: of 7 units, 300 / 7 is 42.86 and
    // the text must say 43%. The cast to float keeps the division from dropping the fraction
    // before the rounding.
    const int percent = CeilToInt(300.0f / float(unitsOf(used)));
    // Holds only while a full can has more than 3 units. Otherwise the used can itself would read
    // 100%, and the last check could not tell the two cans apart.
    ASSERT_LT(percent, 100);
    player.Press("InventoryButton").Press("MiniInventory/OpenInventory").Wait(0.5f).Picture("stranger_paint_left");
    EXPECT_TRUE(player.Reads(std::to_string(percent) + "%")) << Everything(player);
    EXPECT_FALSE(player.Reads("100%")) << "a full can needs no word of what is left";
}

TEST(PlayStrangerCases, TheToolsPanelShowsTheMopAndTheDustBinAsWhatTheyAre) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    player.Tap(Key::T).Wait(0.5f).Picture("stranger_tools");
    for (const char* tool : {"Mop", "Dust Bin"}) {
        EXPECT_TRUE(player.Reads(tool)) << tool;
    }
}

TEST(PlayStrangerCases, FruitAndVegetablesFitsItsShelfButtonInEveryLanguage) {
    // The order matters: the index of a name is the number written to selectedLanguage, while the
    // name itself serves only the trace and the picture.
    const char* const languages[] = {"english", "spanish", "arabic"};
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(languages[language]);
        PreparedSave save = PreparedSave::Named("desert_after_tutorial");
        // A reference into the save's own records, so assigning to it below changes what Begin
        // loads. The profile is read, given one new field and written back whole, which keeps its
        // other settings.
        std::string& json = save.records[kProfileKey][PlayerData::kRecordName];
        PlayerData profile = FromJson<PlayerData>(json);
        profile.selectedLanguage = language;
        json = ToJson(profile);
        Player player = Begin(save);
        // The window is made small before the shop is opened, as a long name is most likely to run
        // out of room there.
        player.Resize(960, 540).Tap(Key::Tab).Press("TabShop").Press("Categories/Products").Wait(0.3f);
        player.Picture(std::string("stranger_shop_shelves_") + languages[language]);
        Object& shelf = player.Find("Shelves/Fruit & Vegetables");
        const Text& label = *shelf.Find("Label")->Get<Text>();
        EXPECT_FALSE(label.Overflows()) << label.text;
        // Overflows concerns the text within its label. These rectangles check the label within
        // the button, which a label that is too wide for its button could fail even when its own
        // words fit.
        const Rect button = shelf.Get<UiRect>()->ScreenRect(), words = label.Get<UiRect>()->ScreenRect();
        const Rect badges = shelf.Find("Badges")->Get<UiRect>()->ScreenRect();
        EXPECT_TRUE(button.Contains(words.min) && button.Contains(words.max)) << label.text;
        // The marks may lie on either side of the words, so both orders are accepted. An overlap
        // of up to 1 is let through: words ending at 201 beside marks starting at 200 pass, and
        // words ending at 202 do not.
        EXPECT_TRUE(words.max.x <= badges.min.x + 1 || badges.max.x <= words.min.x + 1)
            << "the words run under the shelf's marks";
    }
}

TEST(PlayStrangerCases, TheToolInHandDoesTheJobThatItsLessonNames) {
    // The store is marked as purchased in the save, so that the test can go straight to the pieces
    // inside it without playing up to the purchase.
    Player player = Begin(PreparedSave::Named("beach_after_tutorial")
                              .Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName,
                                                           [](auto& store) { store.isStorePurchased = true; }));
    const struct { const char *piece, *tool; } cases[] = {{"Dust", "Mop"}, {"Dust", "Brush"}, {"Trash", "Dust Bin"}};
    for (const auto& [name, tool] : cases) {
        Object& piece = player.Find(std::string("Supermarket/") + name);
        player.WalkTo(piece, 3).Tap(Key::T).Wait(0.3f).PressText(tool).Wait(0.3f);
        // Stops here if the tool did not come to hand, as a click with another tool or none would
        // say nothing about this one.
        ASSERT_TRUE(IsHoldingTool(tool)) << tool;
        player.AimAt(piece).Click().Wait(1.5f);
        // A cleaned piece is switched off. On failure the toast is printed, since it may hold the
        // game's own reason.
        EXPECT_FALSE(piece.IsActive()) << name << " with the " << tool << ": " << player.Toast();
    }
}

TEST(PlayStrangerCases, HiringACleanerTooEarlySaysWhy) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial").Set("_gameData", "playerCash", 5000);
    // Taking the whole area out of the saved tutorial makes the lesson on cleaning count as not
    // yet done, though the rest of the save is from after the tutorial.
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        std::erase_if(tutorial.areas, [](const auto& area) { return area.areaId == "Room_Cleaning"; });
    });
    Player player = Begin(save);
    player.Press("ComputerButton").Press("Computer/TabManagement").Press("HiringTab").Press("CleanerDept");
    player.Press("Candidate0/Hire").Press("HiringConfirm/Confirm");
    // The refusal that every kind gets, and under it what a cleaner's posts wait for.
    player.WaitToRead("Clean a dirty room yourself first", 1).Picture("stranger_cleaner_refused");
    EXPECT_TRUE(player.Reads("You do not have any counter for additional Employees!"));
    // A refused hire must cost nothing, so the cash is still exactly what the save was given.
    EXPECT_EQ(Cash(), 5000);

    // The lesson's last step is ticked off a moment after the last piece is cleaned, once the room stands empty: a
    // cleaner is hired from then on, not only from the next level or the next start.
    for (const char* step : {"R1_DirtyInfo", "RoomCleaning_Trash", "RoomCleaning_Dust", "R1_Finish"}) {
        GameTutorialManager::instance->OnSubTaskComplete("R1_Cleaning", step, "Room_Cleaning");
    }
    ASSERT_TRUE(IsTutorialDone("Room_Cleaning"));
    // The answer to the refused attempt has to be closed before the same candidate can be pressed
    // again. The game is not restarted in between, so the hire shows that finishing the lesson
    // takes effect in the running game.
    player.Press("HiringResponse/Close").Wait(3).Press("Candidate0/Hire").Press("HiringConfirm/Confirm").Wait(0.5f);
    EXPECT_TRUE(EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Cleaner)) << player.Toast();
}

TEST(PlayStrangerCases, FurnitureStaysOutOfTheDoorsSwingAndGoesDownJustBesideIt) {
    constexpr ItemKey kChair{CategoryName::Furniture, 3, 0};
    Player player = Begin(WithBelongings(PreparedSave::Named("desert_after_tutorial"), {{kChair}}));
    const Object& room = player.Find("Room102");
    // Positions are given in the room's own space and turned into world ones, so they hold
    // wherever the room stands and whichever way it faces.
    player.WalkTo(room.ToWorld({-1, 0, 3})).Tap(Key::I).WaitToSee("MiniInventory", 2).Wait(0.4f).Tap(Key::Digit1);
    ASSERT_TRUE(HeldItem());
    // Both spots are bare floor, a step from the door's side wall: only the door's swing tells them apart.
    player.AimAt(room.ToWorld({-2, 0, 1})).Wait(0.8f).Picture("stranger_chair_in_doorway").Click();
    EXPECT_EQ(player.Toast(), "Keep The Doorway Clear!");
    ASSERT_TRUE(HeldItem()) << "the chair was put down where the door swings";
    player.AimAt(room.ToWorld({-0.2f, 0, 1})).Wait(0.8f).Click().Wait(0.5f);
    EXPECT_FALSE(HeldItem()) << player.Toast();
}

TEST(PlayStrangerCases, TheCaptainsWordsWaitWhileThePayoutIsShown) {
    Player player = NewGame("beach");
    // The captain has to be on screen already when the payout opens. The test is about words that
    // give way and return, not merely about words that start late.
    Novice(player).PlayUntil("the captain's first words", [&] { return player.Sees("StoryPanel"); });
    UIController::instance->EnableInGameRewardPanel(1, "Voyage", {{"500 Cash", Sprite::Pictogram("💵")}}, 0, {}, {});
    player.Wait(2).Picture("stranger_payout_before_captain");
    EXPECT_TRUE(player.Sees("RewardPanel"));
    EXPECT_FALSE(player.Sees("StoryPanel")) << "the captain's words lie over the payout";
    // Next closes the payout, and the words must be back within 2, so waiting does not lose them.
    player.Press("RewardPanel/Next").WaitToSee("StoryPanel", 2);
}

TEST(PlayStrangerCases, AnObjectivesPanelSaysThatItsPrizesAreInTheCashAlready) {
    // On the motel's second objective, which pays cash and Blitz.
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<ObjectivesSavableData>("ObjectivesData", [](ObjectivesSavableData& data) {
        data.completedObjectiveIds = {{"Objective_1"}};
        // The tasks kept in the save belong to an earlier objective. They are cleared along with
        // the change of id so that the second objective does not start with another's progress.
        data.currentObjectiveTasks.clear();
        data.currentObjectiveId = "Objective_2";
    });
    Player player = Begin(save);
    player.Wait(1);
    const GameObjective* objective = GameObjectiveManager::instance->GetCurrentRunningObjective();
    ASSERT_TRUE(objective);
    const int prize = CashIn(objective->rewards);
    ASSERT_GT(prize, 0);
    // Read just before the objective is completed, and compared right after with no wait between,
    // so the prize has to be paid within the call itself and not when the panel is closed.
    const int cash = Cash();
    GameObjectiveManager::instance->CompleteCurrentObjectiveFully();
    EXPECT_EQ(Cash(), cash + prize) << "the prize reaches the cash as the objective is done";
    player.WaitToSee("RewardPanel", 5).Wait(2.1f).Picture("stranger_objective_prizes_given");
    EXPECT_TRUE(player.Reads("Added to what you have")) << "the panel reads as if its prizes were still to come";
    const int shown = Cash();
    player.Press("RewardPanel/Next").Wait(0.5f);
    // Less than the prize, rather than no change at all, leaves room for other income during the
    // half second. With a prize of 500, a gain of 20 passes and a gain of 500 fails.
    EXPECT_LT(Cash() - shown, prize) << "Next pays the prize again";
}

TEST(PlayStrangerCases, ABusinesssLessonThatComesBeforeItsLevelSaysWhatLevelItOpensAt) {
    // The gas station has just opened at level 2, and the next lesson is the laundry's, which opens at level 3.
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerLevel = 2;
        data.stationOpenStatus = true;
    });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        for (TutorialSavableArea& area : tutorial.areas) {
            if (area.areaId == "Laundry") {
                // Replaces the whole entry, so fields not named here fall back to their defaults
                // and any progress in the laundry's lesson is gone. Other areas stay as saved.
                area = {.areaId = "Laundry", .canShowAreaTutorial = true};
            }
        }
    });
    Player player = Begin(save);
    const Stranger stranger(player);
    player.Wait(2).Picture("stranger_lesson_before_its_level");
    EXPECT_THAT(stranger.Instruction(), testing::StartsWith("The laundry opens at level 3. Earn XP to get there"))
        << "the lesson sends the player to a board that sells nothing below its level";
    // Raises the level in the running game without earning XP. The words must change within a
    // second, which shows that the lesson looks at the level again instead of keeping the text it
    // began with.
    GameController::instance->gameData.playerLevel = 3;
    player.Wait(1);
    EXPECT_THAT(stranger.Instruction(), testing::StartsWith("Travellers need clean clothes. Walk to the laundry"));
}

TEST(PlayStrangerCases, ADailyRewardShowsOnTheHolidayButton) {
    Player player =
        Begin(PreparedSave::Named("desert_after_tutorial").Set(GameData::kRecordName, "motelCustomerServed", 5));
    player.WaitToSee("DailyReward").Wait(1);
    // Read before Continue is pressed, while the panel is still there to be read. The two counts
    // are compared as text, so the button must also write the amount in the same form as the
    // panel.
    const std::string reward = player.TextOf("DailyReward/Amount/Count");
    player.Press("DailyReward/Continue").Wait(2).Picture("stranger_daily_reward_counted");
    EXPECT_EQ(player.TextOf("OpenEvent/Gifts/Amount/Count"), reward);
}

TEST(PlayStrangerCases, TheOtherMapsTutorialLeavesNoLessonOnAnUntouchedMap) {
    PreparedSave save = PreparedSave::Named("desert_new");
    // The ship's tutorial was played to its end. Its supermarket's area is shared, and completes all before it here.
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        // Passing false loads the desert's own areas, in their order. Each is marked complete up
        // to and including SuperStore, since the break comes after the entry is added, and the
        // areas after it stay out of the save.
        for (const AreaTutorials& area : LoadTutorial(false)) {
            tutorial.areas.push_back({.areaId = area.areadId, .isTutorialCompleted = true});
            if (area.areadId == "SuperStore") {
                break;
            }
        }
    });
    Player player = Begin(save);
    player.Wait(3);
    EXPECT_FALSE(player.Reads("shoppers will come")) << Everything(player);
    // Asks the tutorial's state as well as the screen, because the task could have started without
    // its words being shown yet.
    EXPECT_NE(Novice::TutorialTask(), "SuperStoreServe/CardCustomerServe");
}

TEST(PlayStrangerCases, TheLessonsNameARoomAsTheirMapDoes) {
    // A room's number in words, such as "the walls of cabin 102" or "give them number <b>101</b>".
    static const std::regex kNumbered(R"(([A-Za-z{}]+) (?:<b>)?[1-3]0[1-9]\b)");
    for (const bool isBeach : {false, true}) {
        // The ship's lessons come with its map.
        const Player player = NewGame(isBeach ? "beach" : "desert");
        for (const AreaTutorials& area : LoadTutorial(isBeach)) {
            for (const TutorialTask& task : area.tutorialTasks) {
                for (const TutorialSubTask& step : task.subTasks) {
                    for (const std::string& words : {step.questInstruction, step.taskInstruction}) {
                        // Goes through every match, as one instruction may name several rooms.
                        for (std::sregex_iterator it(words.begin(), words.end(), kNumbered), end; it != end; ++it) {
                            const std::string word = ToLower((*it)[1].str());
                            // The check is stricter on the ship, where the word right before the
                            // number must be "cabin". On the desert map any word but "cabin" will
                            // do, for example "room" or "number".
                            EXPECT_TRUE(isBeach ? word == "cabin" : word != "cabin") << words;
                        }
                        // A brace left in the text means that a placeholder was not filled in, and
                        // the player would read it as it stands.
                        EXPECT_EQ(words.find('{'), std::string::npos) << words;
                    }
                }
            }
        }
    }
}

TEST(PlayStrangerCases, TheCheckoutChargesWhatTheCartShowsAndSaysWhatToTakeOut) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial").Set("_gameData", "playerCash", 20000);
    save.Edit<DeliveryTruckSaveableData>(DeliveryTruckSaveableData::kFileName, [](auto& trucks) {
        // Two trucks are owned and the first is the active one. Owning the second matters, because
        // the message expected at the end offers a bigger truck before it names boxes to take out.
        trucks.purchaseTruckIds = {{0}, {1}};
        trucks.activeTruckId = 0;
    });
    Player player = Begin(save);
    const int capacity = DeliveryTruckManager::instance->GetActiveTruckLimitCount();
    player.Press("ComputerButton").Press("Computer/TabShop").Press("Categories/Paint");
    // Goes exactly two boxes over what the active truck holds, whatever its limit is: a limit of 6
    // gives 8 presses. That is where the "2 boxes" in the expected toast comes from.
    for (int box = 0; box < capacity + 2; ++box) {
        player.Press("Items/Sky Stripes/AddToCart");
    }
    // Copied before checkout is pressed, so it is the cart's own figure that the order is compared
    // with.
    const std::string cartTotal = player.TextOf("CartTotal");
    player.Press("Cart/Checkout");
    EXPECT_EQ(player.TextOf("OrderTotal"), cartTotal.substr(0, cartTotal.size()) + ".00");
    // A bigger truck is owned, so the order waits for it, and says what else would do.
    player.Press("CheckoutPanel/Order");
    EXPECT_EQ(player.Toast(), "Select Bigger truck for delivery! Or take out 2 boxes: Sky Stripes.");
    // An order that is held back takes no money.
    EXPECT_EQ(Cash(), 20000);
}

TEST(PlayStrangerCases, AVoyageCardListsWhatKeepsTheShipInHarbour) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    // Every task of the first voyage but its start is ticked, and nobody is aboard.
    save.Edit<ObjectivesSavableData>("ObjectivesData", [](ObjectivesSavableData& data) {
        const std::vector<GameObjective> objectives = LoadObjectives(true);
        const GameObjective& first = objectives.front();
        data.currentObjectiveId = first.objectiveId;
        for (const ObjectiveTask& task : first.objectiveTasks) {
            // The start task is left at 0 and not done, and the others get their full required
            // amount. With only the start open, what still holds the ship back is the condition
            // that the card has to show.
            const bool isDone = task.taskId != kStartVoyageTask;
            data.currentObjectiveTasks.push_back({task.taskId, isDone ? task.requiredAmount : 0, isDone});
        }
    });
    Player player = Begin(save);
    player.Tap(Key::N).Wait(1).Picture("stranger_voyage_card");
    ASSERT_TRUE(player.Sees("StartVoyage"));
    const std::string condition(GameObjectiveUIManager::VoyageCondition());
    // Without this a missing condition would leave the next check with no words to look for.
    ASSERT_FALSE(condition.empty());
    EXPECT_TRUE(player.Reads(condition)) << Everything(player);
}

TEST(PlayStrangerCases, AGraphicsLevelThatTheDeviceRefusesIsSaidAndTheSetOneShown) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    // This machine draws in software, which takes one level above Low.
    player.Press("SettingsButton").WaitToSee("SettingsPanel").Press("SettingsPanel/Graphics").PressText("High");
    player.Wait(0.3f).Picture("stranger_graphics_refused");
    EXPECT_TRUE(player.Reads("Your device can take Medium graphics at most")) << Everything(player);
    // The button has to show the level in force, not the one that was asked for, or the setting
    // would seem to have been taken.
    EXPECT_EQ(player.TextOf("SettingsPanel/Graphics"), "Medium");
}

TEST(PlayStrangerCases, AChosenGraphicsLevelOutlastsGoingHome) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    player.Press("SettingsButton").WaitToSee("SettingsPanel").Press("SettingsPanel/Graphics").PressText("Medium");
    player.Tap(Key::Escape).Tap(Key::Escape).WaitToSee("PausePanel").Press("PausePanel/Home").WaitToSee("Play").Wait(1);
    player.Picture("stranger_home_after_medium");
    // Medium is stored as 2. It is read only after the menu has been up for a while, so a reset
    // made on the way home or as the menu starts would be noticed.
    EXPECT_EQ(PlayerDataManager::instance->playerData.selectedQualitySettings, 2)
        << "the menu put the device's own back";
}

TEST(PlayStrangerCases, SpaceSavesAndSaysSo) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    player.Tap(Key::Space).WaitToRead("Progress Saved In Device!", 1);
}

TEST(PlayStrangerCases, SavingFromThePauseKeepsItsNoticeOffThePausesButtons) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    player.Tap(Key::Escape).WaitToSee("PausePanel").Press("PausePanel/Save").WaitToSee("SavingNotice", 2).Wait(0.5f);
    player.Picture("stranger_saved_from_pause");
    const Rect notice = player.Find("SavingNotice").Get<UiRect>()->ScreenRect();
    const Rect card = player.Find("PausePanel/Card").Get<UiRect>()->ScreenRect();
    // The notice counts as clear when it lies wholly above, below or to the left of the card, and
    // edges that just touch are allowed. The wait before it lets the notice come to rest, so its
    // final place is the one measured.
    EXPECT_TRUE(notice.max.y <= card.min.y || card.max.y <= notice.min.y || notice.max.x <= card.min.x)
        << "the notice lies over the pause panel";
}

TEST(PlayStrangerCases, MoneyOutListsWhatAnOrderCost) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    const int before = Cash();
    Order(player, std::vector<ItemKey>{{CategoryName::Paint, 0, 0}});
    // The cost is taken as the drop in cash, so no price is written into the test and anything
    // charged along with the item is included.
    const int cost = before - Cash();
    // An order that cost nothing would leave no amount to look for in the list.
    ASSERT_GT(cost, 0);
    player.Tap(Key::Tab).Press("Computer/TabHome").Wait(0.4f).Picture("stranger_money_out_button");
    player.Press("MoneyOutButton").WaitToSee("MoneyOut", 1).Wait(0.4f);
    player.Picture("stranger_money_out");
    EXPECT_TRUE(player.Reads("An order")) << Everything(player);
    // The amount is written without separators, so a cost of 1200 must read "-$1200".
    EXPECT_TRUE(player.Reads(fmt::format("-${}", cost))) << Everything(player);
}

// Budgets are in seconds of game time, so the desert's tutorial gets 9 * 60 = 540.
constexpr float kMinute = 60;

/// Game time for the tutorial and for the three objectives after it: half as much again as a stranger took.
struct Budget {
    const char* map;
    float tutorial, objectives;
};
// Each map given to the suite at the end needs a row here, since the test looks its budget up by
// name and uses the result straight away.
constexpr Budget kBudgets[] = {{"desert", 9 * kMinute, 16 * kMinute}, {"beach", 7 * kMinute, 9 * kMinute}};

class PlayStranger : public testing::TestWithParam<std::string> {};

TEST_P(PlayStranger, DoingOnlyWhatTheGameSaysLeadsThroughTheTutorialAndThreeObjectives) {
    const Budget& budget = *std::ranges::find(kBudgets, GetParam(), &Budget::map);
    Player player = NewGame(GetParam());
    Stranger stranger(player);
    // Stacked cards, cards over the words of what they lie on, labels under the HUD, and hints over what they point at.
    ScreenWatch watch(player);
    watch.Keep();
    const float start = Time::Now();
    // Running out of the budget is how a player who is stuck shows up: the stranger acts on the
    // game's words alone, so a missing or misleading instruction means that the goal is not
    // reached in time.
    stranger.PlayUntil("the tutorial's end", IsTutorialOver, budget.tutorial);
    const float tutorial = Time::Now() - start;
    // Objectives may already have been completed during the tutorial, so the goal is counted from
    // here: with 1 done, the wait ends at 4.
    const int done = GameObjectiveManager::instance->GetCompleteObjectiveCount();
    stranger.PlayUntil(
        "three objectives after the tutorial",
        [&] { return GameObjectiveManager::instance->GetCompleteObjectiveCount() >= done + 3; }, budget.objectives);
    fmt::print("{}: the tutorial in {:.1f} min, three objectives in {:.1f} min more\n", GetParam(), tutorial / kMinute,
               (Time::Now() - start - tutorial) / kMinute);
    player.Picture("stranger_" + GetParam() + "_after_three_objectives");
    for (const std::string& cover : stranger.Covers()) {
        // Adds one failure for each cover and goes on, so a single run reports them all.
        ADD_FAILURE() << cover;
    }
    // Some walk was long enough for fast travel to be taught.
    EXPECT_EQ(Preferences::Current().GetInt("FastTravelTaught"), 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayStranger, testing::Values("desert", "beach"),
                         [](const auto& test) { return test.param; });

} // namespace

// The task card keeps to what the player is serving: with another business's thing in hand, a car waiting at the car
// wash near by is not the player's next step.
TEST(PlayStrangerCases, WithAnotherBusinesssThingInHandTheCarWashNearByLeavesTheCardAlone) {
    // A grown game is used because the car wash must already be open and have cars coming.
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    // In whichever bay, with its washer or without.
    constexpr std::string_view kWashLine = "walk in to wash it";
    player.Tap(Key::M).WaitToSee("FastTravelPanel", 2).Press("FastTravelPanel/Car Wash").Wait(1);
    // The card must first be seen to lead to a car. Otherwise its silence further down could
    // simply mean that no car was waiting.
    player.WaitUntil(
        "the car wash leads to a waiting car", [&] { return player.Reads(kWashLine); }, 240);

    Object& bucket = Scene::Create("Bucket");
    bucket.SetParent(GameController::instance->parentOFPickedObj, Keep::Local);
    // The bucket is made by hand and set as the held item, which puts the game in the state of
    // carrying another business's thing without playing up to it.
    GameController::instance->currentPicketItem = bucket;
    UIController::instance->UpdateGameProgressText(true, "Place The Bucket In A Washer");
    // Long enough for the nearby car wash to have written over the card, if it were going to.
    player.Wait(1.5f);
    EXPECT_TRUE(player.Reads("Place The Bucket In A Washer")) << Everything(player);
    EXPECT_FALSE(player.Reads(kWashLine));
    // Cleared before the bucket is destroyed, so the controller is not left holding an object that
    // is gone.
    GameController::instance->currentPicketItem = nullptr;
    bucket.Destroy();
    // The car wash takes the card back once the hand is empty, which shows that the bucket alone
    // kept it quiet.
    player.WaitUntil(
        "the car wash leads again", [&] { return player.Reads(kWashLine); }, 240);
}
