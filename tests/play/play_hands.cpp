// The player's body and hands, on the real maps.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/environment/paint_panels.h"
#include "game/player/door_open.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/playervehiclemanager.h"
#include "game/retail/store_records.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/player.h"
#include "support/story.h"

namespace {

// An ItemKey names category, subcategory and item, in that order.
constexpr ItemKey kChair{CategoryName::Furniture, 3, 0};
constexpr ItemKey kBed{CategoryName::Furniture, 1, 2};
constexpr ItemKey kSheet{CategoryName::Furniture, 10, 1};
constexpr ItemKey kWallPaint{CategoryName::Paint, 0, 6};
// Placing the chair for the first time earns half its price in XP, so the tests expect 100 / 2 =
// 50. The number has to follow the chair's price in the game.
constexpr int kChairPrice = 100;
// The heading of an item after one tap of R: it starts at 180 and a tap adds 45, which gives 225.
constexpr float kTurnedOnce = 180 + 45;
/// Owned from the start, and still bare.
constexpr const char* kRoom = "Room102";

// Places are written in the room's own frame, so the same numbers serve both maps. The room is
// looked up on each call, which keeps this usable after a restart.
Vec3 InRoom(const Player& player, Vec3 place) {
    return player.Find(kRoom).ToWorld(place);
}

void EnterRoom(Player& player) {
    player.WalkTo(InRoom(player, {-1, 0, 3}));
}

// Opens the small inventory if it is not showing yet, then takes whatever lies in its first cell.
// Tests therefore prepare a save in which the wanted item comes first.
void TakeFirstItem(Player& player) {
    if (!player.Sees("MiniInventory")) {
        player.Tap(Key::I).WaitToSee("MiniInventory", 2).Wait(0.4f);
    }
    player.Tap(Key::Digit1).Wait(0.2f);
}

// The caller says what counts as payment, and that is polled for up to 15 seconds, so the tests do
// not depend on how long the video runs.
void WatchVideoUntil(Player& player, const std::function<bool()>& paid) {
    player.Wait(0.5f).PressText("Watch").WaitUntil("the video has paid", paid, 15);
}

// The parameter is the name of a map, and each test here runs once for each map.
class PlayHands : public testing::TestWithParam<std::string> {
protected:
    // For "beach" this loads "beach_after_tutorial".
    PreparedSave Save() const { return PreparedSave::Named(GetParam() + "_after_tutorial"); }
    // The map is part of the picture's name, as in "hands_beach_sold", so the two runs do not
    // overwrite each other's pictures.
    std::string Shot(std::string_view name) const { return fmt::format("hands_{}_{}", GetParam(), name); }
};

// The test player turns by degrees, so no other story would notice a mouse that is far too fast.
TEST(PlayMouse, ASweepAcrossTheWindowTurnsLessThanHalfWayRound) {
    Player player = Player::FromSave("desert_after_tutorial");
    player.Turn(0);
    const Vec3 before = Camera::Main()->GetObject().Forward();
    // Only a quarter of the window is swept, and the angle is multiplied by 4 below. The arc
    // cosine cannot tell a turn past 180 degrees from a smaller one, so a full sweep could hide a
    // mouse that is too fast. A quarter that turns 30 degrees counts as 120, and the accepted
    // range for it is 22.5 to 45.
    Input::Push({.type = InputEvent::Type::MouseMove, .delta = {Screen::Size().x / 4, 0}});
    player.Wait(0.5f);
    const float degrees = 4 * std::acos(Dot(before, Camera::Main()->GetObject().Forward())) * kRadToDeg;
    EXPECT_GT(degrees, 90);
    EXPECT_LT(degrees, 180);
}

TEST_P(PlayHands, DoorsOpenAndDirtGoesWithItsTool) {
    Player player = Begin(Save().Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName,
                                                             [](auto& store) { store.isStorePurchased = true; }));
    const DoorOpen& door = *player.Find("Room102/Door").Get<DoorOpen>();
    // Nobody clicks the door: it is shut with the player at -2.6 and open at -1, so coming near is
    // enough.
    player.WalkTo(InRoom(player, {-2, 0, -2.6f}));
    EXPECT_FALSE(door.isOpen);
    player.WalkTo(InRoom(player, {-2, 0, -1}));
    EXPECT_TRUE(door.isOpen);

    const struct {
        const char *piece, *label, *tool;
    } dirt[] = {{"Trash", "Tap To Remove Trash!", "Dust Bin"}, {"Dust", "Tap To Remove Dust!", "Brush"}};
    for (const auto& [name, label, tool] : dirt) {
        Object& piece = player.Find(std::string("Supermarket/") + name);
        player.WalkTo(piece, 3);
        EXPECT_TRUE(player.Reads(label));
        // The short wait catches the tool while it is in use; one second later the dirt is gone
        // and the hand is empty again.
        player.Click().Wait(0.15f).Picture(Shot(name));
        EXPECT_TRUE(player.Sees(std::string("PlayerView/") + tool));
        player.Wait(1);
        EXPECT_FALSE(piece.IsActive());
        EXPECT_FALSE(GameController::instance->currentPickedTool);
    }
    // The player has walked off to the supermarket, and the door has closed behind them by itself.
    EXPECT_FALSE(door.isOpen);
}

TEST_P(PlayHands, AChairIsPlacedMovedKeptAndSold) {
    Player player = Begin(WithBelongings(Save(), {{kChair}}));
    EnterRoom(player);
    // Noted before the first placing, so both later checks measure from the same start and a
    // second reward for the same chair would show.
    const int xp = Record().mapXP;
    TakeFirstItem(player);

    player.AimAt(InRoom(player, {3.2f, 0, 5})).Wait(0.6f).Picture(Shot("chair_in_wall"));
    EXPECT_EQ(player.Toast(), "Too Close To The Wall") << "a red item says why before it is clicked";
    player.Click();
    EXPECT_EQ(player.Toast(), "Too Close To The Wall");
    player.AimAt(InRoom(player, {1, 0, 5})).Wait(0.6f);
    EXPECT_EQ(player.Toast(), "") << "the refusal stays up over a spot that is free";
    player.Tap(Key::R).Wait(0.8f).Click().Wait(1).Picture(Shot("chair_placed"));
    EXPECT_NEAR(player.Find("Wooden Chair").WorldEuler().y, kTurnedOnce, 0.1f);
    EXPECT_EQ(Record().mapXP, xp + kChairPrice / 2);
    EXPECT_EQ(InInventory(kChair), 0);

    player.AimAt("Wooden Chair").Click();
    EXPECT_FALSE(GameController::instance->currentPicketItem) << "a tap leaves a placed item alone";
    player.Hold(1.15f);
    // An item in the hand still counts as inventory, and leaves it when it is placed.
    EXPECT_EQ(InInventory(kChair), 1);
    const Vec3 spot = InRoom(player, {1.5f, 0, 3});
    // A press of 0.3 puts the chair down, while the 1.15 used above picks it up. R is not tapped
    // this time, so the angle checked after the restart is the one kept from the first placing.
    player.AimAt(spot).Wait(0.6f).Hold(0.3f).Wait(1);
    EXPECT_EQ(InInventory(kChair), 0);
    EXPECT_EQ(Record().mapXP, xp + kChairPrice / 2);

    player.Restart();
    EnterRoom(player);
    EXPECT_LT(Distance(player.Find("Wooden Chair").Position(), spot), 0.15f);
    EXPECT_NEAR(player.Find("Wooden Chair").WorldEuler().y, kTurnedOnce, 0.1f);

    // The first sale of a visit costs a video.
    const int cash = Record().playerCash;
    player.AimAt("Wooden Chair").Wait(0.2f).Tap(Key::X);
    // Waits for any change of cash and then checks the exact amount, so a wrong price fails with
    // its number instead of running out the time.
    player
        .WaitUntil(
            "the chair is sold", [&] { return Record().playerCash != cash; }, 15)
        .Wait(0.2f)
        .Picture(Shot("sold"));
    EXPECT_EQ(Record().playerCash, cash + 15);
    EXPECT_FALSE(player.Sees("Wooden Chair"));
    // The sale has to reach the save as well, or the chair would come back with the restart.
    player.Restart();
    EXPECT_TRUE(ItemsSavingManager::instance->SavedItems().empty());
}

TEST_P(PlayHands, PaintAndWhatIsLeftOfItSurviveARestart) {
    Player player = Begin(WithBelongings(Save(), {{kWallPaint, 16}}));
    EnterRoom(player);
    TakeFirstItem(player);
    player.AimAt(InRoom(player, {-1, 1.8f, 7.8f}));
    EXPECT_TRUE(player.Reads("Tap To Paint Walls!"));
    // Remembered because the restart builds the room anew: the wall is found again by its place
    // among its siblings. It must be read while the player still aims at that wall.
    const int index = player.Aimed()->SiblingIndex();

    // The first click uses one of the 16 units. The second hits the same wall, is refused and uses
    // nothing, which leaves 15.
    player.Click().Wait(0.15f).Picture(Shot("painting")).Wait(1).Click();
    EXPECT_EQ(player.Toast(), "Already Painted");
    EXPECT_TRUE(player.Reads("15"));

    player.Restart();
    EnterRoom(player);
    Walls& wall = *player.Find("Room102/Walls").Child(index).Get<Walls>();
    // The saved item number and the texture on show are compared separately, since a wall could
    // remember its paint without wearing it.
    EXPECT_EQ(wall.itemId, kWallPaint.itemId);
    EXPECT_EQ(wall.ShownTexture(), GameManager::instance->GetItem(kWallPaint)->PaintMaterial->texture);
    TakeFirstItem(player);
    EXPECT_EQ(player.TextOf("PaintCount"), "15");
}

TEST_P(PlayHands, FastTravelIsFreeTwiceAndThenCostsBlitz) {
    Player player = Begin(Save());
    const int blitz = Record().playerBlitz;
    // Makes one trip and checks the fare text beforehand, since the text describes the trip about
    // to be made. Arrival means standing within 4 of the plot's position.
    const auto travel = [&](std::string_view page, std::string_view place, const char* plot, std::string_view fare) {
        player.Tap(Key::M).Wait(0.4f);
        EXPECT_EQ(player.TextOf("FastTravelPanel/Fare"), fare) << "the panel says what this trip and the next cost";
        player.PressText(page).Picture(Shot("travel")).Press("FastTravelPanel/" + std::string(place)).Wait(1.5f);
        EXPECT_LT(Distance(player.Position(), player.Find(plot).Position()), 4) << place;
    };
    // The beach map is a ship, so its pages and rooms go by other names, while the plots behind
    // them are the same.
    const bool isShip = GetParam() == "beach";
    const char* const ground = isShip ? "Main Deck" : "Ground Floor";
    travel(ground, "Supermarket", "Supermarket", "2 free trips left, then 2 Blitz a trip");
    travel(isShip ? "Second Deck" : "First Floor", isShip ? "Cabin 203" : "Room 203", "Room203",
           "1 free trip left, then 2 Blitz a trip");
    EXPECT_EQ(Record().playerBlitz, blitz);
    travel(ground, "Lobby", "Lobby", "Each trip costs 2 Blitz");
    EXPECT_EQ(Record().playerBlitz, blitz - 2);

    // The player already stands in the lobby, so the trip is refused and the balance stays at 2
    // below the start.
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Lobby");
    EXPECT_EQ(player.Toast(), "Already At Destination!");
    EXPECT_EQ(Record().playerBlitz, blitz - 2);
    player.Press("FastTravelPanel/Close").Wait(0.4f);

    // Walked off from where the last trip left the player, the same destination is a trip again.
    const Vec3 landing = player.Position();
    // What surrounds the landing differs by map, so four directions are tried until one can be
    // walked. If none works, the assertion below stops the test before the last trip.
    for (const Vec3& away : {kForward, kRight, -kForward, -kRight}) {
        if (player.TryWalkTo(landing + away * 6.0f)) {
            break;
        }
    }
    ASSERT_GT(Distance(player.Position(), landing), 4);
    travel(ground, "Lobby", "Lobby", "Each trip costs 2 Blitz");
    // Two paid trips at 2 Blitz make 4; the free trips and the refused one add nothing.
    EXPECT_EQ(Record().playerBlitz, blitz - 4);
}

TEST_P(PlayHands, TheTrolleyCarriesAChairAndTheHoverboardIsFast) {
    Player player = Begin(WithBelongings(Save(), {{kChair}}).Edit<VehiclesSaveableData>("VehiclesData", [](auto& data) {
        data.savedVehicles = {{VehicleType::Trolly, 0}};
    }));
    Object& trolley = player.Find("OwnTrolley");
    player.WalkTo(trolley.Position() + Vec3(0, 0, -2));
    TakeFirstItem(player);
    // Aims slightly above the trolley's origin, at the place where things are loaded. Clicking the
    // frame, as below, takes hold of the trolley instead.
    player.AimAt(trolley.Position() + kUp * 0.28f).Wait(0.8f).Click().Wait(0.3f);
    const Object& chair = player.Find("Wooden Chair");
    ASSERT_TRUE(chair.IsWithin(trolley));

    const Vec3 start = chair.Position();
    player.AimAt("OwnTrolley/Frame").Click();
    ASSERT_TRUE(GameController::instance->IsMountedOnTrolley());
    player.WalkTo(player.Position() + Vec3(-6, 0, 0)).Turn(0, -25).Picture(Shot("trolley")).Tap(Key::V);
    EXPECT_FALSE(GameController::instance->IsMountedOnTrolley());
    // The trolley is pushed about 6, so a chair that stayed behind would fail this.
    EXPECT_GT(Distance(chair.Position(), start), 5);

    player.WalkTo("Hoverboard", 3).Picture(Shot("hoverboard_offer"));
    WatchVideoUntil(player, [] { return Playervehiclemanager::Instance->usingHoverBoard; });
    // Start and target share the same z, which gives a long straight run along which the speed can
    // be measured.
    player.Wait(1.5f).WalkTo(InRoom(player, {7, 0, -2.4f})).AimAt(InRoom(player, {-20, 1.8f, -2.4f}));
    const Vec3 from = player.Position();
    player.HoldKey(Key::W, 1);
    // One second on the key must cover more than 8.5.
    EXPECT_GT(Distance(player.Position(), from), 8.5f);
    player.Turn(0, -60).Picture(Shot("hoverboard")).Tap(Key::V);
    EXPECT_FALSE(Playervehiclemanager::Instance->usingHoverBoard);
}

TEST_P(PlayHands, ABedIsMadeByTouchAlone) {
    Player player = Begin(WithBelongings(Save(), {{kBed}, {kSheet}}));
    // Comes before the first action, so that the whole story is played with on-screen buttons.
    player.UseTouch();
    EnterRoom(player);
    player.Press("InventoryButton").Press("MiniInventory/OpenInventory").Wait(0.5f).Picture(Shot("inventory"));
    player.PressText("Double Bed").AimAt(InRoom(player, {1.5f, 0, 5.5f})).Wait(0.8f).Picture(Shot("touch"));
    // Placing the bed raises the player's level, and that panel has to be closed before play can
    // go on.
    player.Press("PlaceButton").WaitToSee("LevelUp", 3).Press("LevelUp/Continue");
    EXPECT_EQ(InInventory(kBed), 0);

    // The bed has left the inventory, so the sheet is now in the first cell. The aim is 0.6 above
    // the floor, on top of the bed.
    player.Press("InventoryButton").Press("MiniCell0").AimAt(InRoom(player, {1.5f, 0.6f, 5.5f})).Wait(0.8f);
    player.Press("PlaceButton").Wait(1).Picture(Shot("bed"));
    EXPECT_EQ(InInventory(kSheet), 0);
    EXPECT_TRUE(player.Sees("Sailor Throw/Laid"));

    player.AimAt("Sailor Throw").Hold(1.15f);
    EXPECT_EQ(InInventory(kSheet), 1) << "a still finger picks it up again";
    player.Press("ThrowButton").Wait(1);
    EXPECT_FALSE(GameController::instance->currentPicketItem);
}

// The last argument names the runs after their map, so a test's name ends in "/desert" or "/beach"
// instead of a number.
INSTANTIATE_TEST_SUITE_P(OnBothMaps, PlayHands, testing::Values("desert", "beach"),
                         [](const auto& test) { return test.param; });

} // namespace
