// The corners of the player's rules that a story does not pass through.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/environment/paint_box.h"
#include "game/environment/paint_panels.h"
#include "game/leisure/gym_manager.h"
#include "game/motel/cleaner_manager.h"
#include "game/player/charactercontroller.h"
#include "game/player/controlsmanager.h"
#include "game/player/door_open.h"
#include "game/player/fast_travel_manager.h"
#include "game/player/fast_travel_ui_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/item_proxies.h"
#include "game/player/items_saving_manager.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/placable_item.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/playervehiclemanager.h"
#include "game/player/removable_pieces.h"
#include "game/player/tools_manager.h"
#include "game/ui/ui_controller.h"
#include "support/belongings.h"
#include "support/player.h"

namespace {

// A key is main category, subcategory and item. The two paints differ only in the last number, so
// a test that swaps them changes nothing but the pattern.
constexpr ItemKey kChair{CategoryName::Furniture, 3, 0};
constexpr ItemKey kStripes{CategoryName::Paint, 0, 4};
constexpr ItemKey kWaves{CategoryName::Paint, 0, 6};

// Starts a game from the desert's post-tutorial save with the given belongings added. The
// singletons used by the helpers below belong to that game, so this has to come first in a test. A
// belonging's second value is its amount: {kStripes, 5} is a can with five coats.
Player Owning(const std::vector<Belonging>& belongings) {
    return Player::FromSave(WithBelongings(PreparedSave::Named("desert_after_tutorial"), belongings));
}

const ItemData& Item(ItemKey key) {
    return *GameManager::instance->GetItem(key);
}

int InInventory(ItemKey key) {
    return PlayerInventoryManager::instance->CountOf(Item(key));
}

// Selects the item directly, without opening the panel, and then runs four frames so the item is
// in hand before the caller goes on. That is much shorter than a paint spread, which the
// second-coat test relies on.
void TakeOut(Player& player, ItemKey key) {
    InventoryUIManager::instance->OnSelectItem(Item(key));
    player.Frames(4);
}

void StandInRoom(Player& player) {
    Controlsmanager::instance->ChangePlayerPosition(player.Find("Room102/Middle"));
    player.Wait(0.3f);
}

TEST(SavedItems, KeepTheirFormat) {
    // Only three fields are set, so the rest pin the defaults: -1 for the three ids, an identity
    // rotation, and a scale that is zero throughout, w included. Parsing the expected text and
    // writing it out again makes its line breaks irrelevant.
    EXPECT_EQ(ToJson(ItemSavingProps{.subCatId = 3, .isPlacedRight = true, .itemPosition = {1, 2, 3}}),
              ToJson(Value::Parse(R"({"mainCatId":0,"subCatId":3,"itemId":0,"isInBox":false,"itemCount":0,
        "placedAreaId":-1,"itemUniqueId":-1,"collectionBoxId":-1,"isPlacedRight":true,"positionSaved":false,
        "isXpGiven":false,"inventoryAccessCharged":false,"itemPosition":{"x":1.0,"y":2.0,"z":3.0},
        "itemRotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"itemScale":{"x":0.0,"y":0.0,"z":0.0,"w":0.0}})")));
}

TEST(SavedItems, UnknownOnesStayAccessoriesGoAndAppliedDecorKeepsItsPose) {
    // Neither belonging survives by being valid furniture: the accessory must be dropped on
    // loading, while subcategory 99, which the game does not know, must be kept so that its data
    // is not lost.
    Player player = Owning({{{CategoryName::Accessories, 0, 0}}, {{CategoryName::Furniture, 99, 0}}});
    const auto& saved = ItemsSavingManager::instance->SavedItems();
    // An assertion and not an expectation, because the next line indexes the first element. The
    // reference is used again at the end, where back() has to show the item that the preview has
    // just saved.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->subCatId, 99);

    Object& middle = player.Find("Room102/Middle");
    PlacableItem& chair = *Item(kChair).itemPrefab.Spawn().Get<PlacableItem>();
    chair.PreviewItem(middle, Item(kChair));
    chair.SavePreviewItem(1);
    EXPECT_EQ(saved.back()->itemPosition, middle.Position());
}

TEST(SavedItems, WhatFallsOutOfTheWorldComesBack) {
    Player player = Owning({{kChair}});
    // Copied before anything falls, as the common target: both the chair dropped at -3 and the
    // player teleported to -4 must end up within 2 of it.
    const Vec3 yard = ItemsSavingManager::instance->itemsSpawnPoint->Position();
    player.Find("Wooden Chair").SetPosition({0, -3, 0});
    player.Wait(3);
    EXPECT_LT(Distance(player.Find("Wooden Chair").Position(), yard), 2);
    Controlsmanager::instance->Teleport({{0, -4, 0}});
    player.Wait(2);
    EXPECT_LT(Distance(player.Position(), yard), 2);
}

TEST(Throwing, NeverPutsAnItemThroughAWall) {
    Player player = Owning({{kChair}});
    const Object& room = player.Find("Room102");
    // Positions are in the room's own space. The player stands at z 7.4 and looks level towards z
    // 9, with the wall close in front, so a thrown chair has almost no room; it must end below 7.8
    // and still be counted in the inventory.
    player.WalkTo(room.ToWorld({0, 0, 7.4f})).AimAt(room.ToWorld({0, 1.8f, 9}));
    TakeOut(player, kChair);
    player.Tap(Key::Q).Wait(3);
    EXPECT_LT(room.ToLocal(player.Find("Wooden Chair").Position()).z, 7.8f);
    EXPECT_EQ(InInventory(kChair), 1);
}

TEST(Inventory, APressedLockedRowMovesIntoTheRowBought) {
    std::vector<Belonging> belongings;
    for (int i = 0; i < 20; ++i) {
        // Gives twenty different items, three to a subcategory, so that none of them stack: number
        // 8 is {2, 2} and number 16 is {5, 1}.
        belongings.push_back({{CategoryName::Furniture, i / 3, i % 3}});
    }
    Player player = Owning(belongings);
    // Refers to the live amount, so the later checks see what was charged. One row costs 15, which
    // turns 29 into 14. Nothing reads it after the restart.
    int& blitz = GameController::instance->gameData.playerBlitz;
    blitz = 29;
    player.Tap(Key::I).Wait(0.4f).Tap(Key::I).Wait(0.4f).Picture("inventory_locked_rows");
    player.PressText(Item(belongings[16].item).itemName).Press("UnlockRowPanel/Confirm");
    EXPECT_EQ(blitz, 14);
    const auto& stacks = PlayerInventoryManager::instance->Stacks();
    // The pressed item 16 moves to stack 8, the start of the row bought. Item 8 is pushed on by
    // four places to stack 12, as many as there are items from 16 to 19.
    EXPECT_EQ(stacks[8].data->Key(), belongings[16].item);
    EXPECT_EQ(stacks[12].data->Key(), belongings[8].item);

    // With 14 left a further row is not sold: nothing is charged and the panel closes, but the
    // main camera has to be running again.
    player.Press("InventoryPanel/UnlockRow");
    EXPECT_EQ(blitz, 14);
    EXPECT_FALSE(player.Sees("InventoryPanel"));
    EXPECT_TRUE(GameController::instance->gameMainCamera->IsRunning()) << "the world must not stay dark";
    player.Restart();
    // The row that was paid for must survive the restart, while the refused one adds nothing.
    EXPECT_EQ(InventoryUIManager::instance->GetUnlockedCells(), 16);
}

TEST(Tools, TheLoadedCanAlwaysComesBackOnce) {
    Player player = Owning({{kStripes, 5}, {kChair}});
    // Three routes out of holding a can: putting tools away, switching to another tool, and taking
    // out another item. std::function gives the lambdas, one of which captures the player, a
    // common type for the array.
    const std::function<void()> waysToLetGo[] = {
        [] { UIController::instance->OnPressDeactivateAllToolsButton(); },
        [] { UIController::instance->OnClickToolsButton(tools::kHammer); },
        [&] { TakeOut(player, kChair); },
    };
    for (const auto& letGo : waysToLetGo) {
        // Clears whatever the previous round left in the hands, such as the hammer, before the can
        // is taken out again.
        ToolsManager::instance->DeactivateAllTools();
        TakeOut(player, kStripes);
        EXPECT_EQ(InInventory(kStripes), 0);
        letGo();
        // Exactly one matters here: 0 would mean a lost can and 2 a duplicated one. The next line
        // also makes sure that the can's object is not left active in the world.
        EXPECT_EQ(InInventory(kStripes), 1);
        EXPECT_FALSE(PlayerInventoryManager::instance->GetItem(Item(kStripes))->IsActive()) << "it lies about";
    }
    player.Restart();
    EXPECT_FALSE(PlayerInventoryManager::instance->GetItem(Item(kStripes))->IsActive()) << "it lies about";
    TakeOut(player, kStripes);
    // None of the swaps painted anything, so after the restart the can must still hold all five
    // coats.
    EXPECT_EQ(ToolsManager::instance->HeldPaintBrush()->paintCount, 5);
}

TEST(Tools, OneHiddenAtWorkFinishesItsStroke) {
    Player player = Owning({});
    StandInRoom(player);
    Object& dust = player.Find("Room102/Stains").Child(0);
    // The second round shows that a stroke cut short leaves both brush and stain fit for use. The
    // tool is hidden right after the work starts, yet the stain must be gone 0.7 seconds later
    // with its collider enabled, or it could not be aimed at when it is shown again.
    for (int round = 0; round < 2; ++round) {
        dust.SetActive(true);
        ASSERT_TRUE(WorkOnWithTool(dust, tools::kBrush));
        ToolsManager::instance->DeactivateAllTools();
        player.Wait(0.7f);
        EXPECT_FALSE(dust.IsActive());
        EXPECT_TRUE(dust.Get<Collider>()->IsEnabled());
    }
}

TEST(Painting, ASecondCoatDuringASpreadShowsAndAnEmptyCanIsGone) {
    // One coat in each can, so each click uses one up. Afterwards no saved item may remain and the
    // hands must be empty.
    Player player = Owning({{kStripes, 1}, {kWaves, 1}});
    StandInRoom(player);
    player.Turn(10);
    Walls& wall = *player.Aimed()->Get<Walls>();
    // Only TakeOut's four frames separate the first click from the second can, so the waves go on
    // while the stripes are still spreading. The later paint has to win once both have finished.
    for (const ItemKey paint : {kStripes, kWaves}) {
        TakeOut(player, paint);
        player.Click();
    }
    player.Wait(1);
    EXPECT_EQ(wall.Get<MeshRenderer>()->material->texture, Item(kWaves).PaintMaterial->texture);
    EXPECT_TRUE(ItemsSavingManager::instance->SavedItems().empty());
    EXPECT_TRUE(AreHandsEmpty());
}

TEST(Painting, ACanUnpackedWithFullHandsStillHasItsPaint) {
    Player player = Owning({});
    // The hammer fills the hands, so unpacking cannot hand the can over and shows the toast
    // instead.
    UIController::instance->OnClickToolsButton(tools::kHammer);
    PaintBox& can = *Item(kWaves).itemPrefab.Spawn().Get<PaintBox>();
    // Identity and saving data are set before the spawn call, because that call already tries to
    // pick the can up.
    can.SetIdentity(Item(kWaves));
    can.UpdateItemSavingData(ItemSavingProps::For(Item(kWaves)));
    can.OnNewSpawnItem();
    EXPECT_EQ(player.Toast(), "Item is already picked");

    ToolsManager::instance->DeactivateAllTools();
    // With the hands free the same can is picked up, and its material must be intact despite the
    // earlier refusal.
    can.OnInteract();
    EXPECT_EQ(ToolsManager::instance->HeldPaintBrush()->currentMaterial, Item(kWaves).PaintMaterial);
}

TEST(Dirt, ClearingARoomBringsTheCleanersOffer) {
    Player player = Owning({});
    Object& station = *CleanerManager::instance->cleanerRV.front();
    // Hidden first, so that the final check can pass only if clearing the dust brings the station
    // back.
    station.SetActive(false);
    player.Find("Room101").GetInChildren<RemovableDust>(Search::All)->ApplyAction();
    EXPECT_TRUE(station.IsActive());
}

TEST(Proxies, HoldingOneTakesThePlacedItemItStandsFor) {
    for (const bool hasOwnLabel : {false, true}) {
        Player player = Owning({{kChair}});
        StandInRoom(player);
        PlacableItem& chair = *player.Find("Wooden Chair").Get<PlacableItem>();
        chair.itemsSavingProps->isPlacedRight = true;
        const Object& view = Controlsmanager::instance->View();
        Object& proxy = Scene::Root().AddChild("Proxy", view.Position() + view.Forward() * 1.5f);
        proxy.Add<BoxCollider>(Vec3(0.5f));
        if (hasOwnLabel) {
            proxy.Add<PlacedItem>().placingItem = chair;
        } else {
            proxy.Add<PickableDetecter>().detecterContaniningItem = chair.GetObject();
        }
        EXPECT_TRUE(player.Wait(0.2f).Reads("Pick Wooden Chair"));
        player.Hold(1.15f);
        EXPECT_EQ(GameController::instance->currentPicketItem.Get(), &chair.GetObject());
        EXPECT_NE(proxy.IsActive(), hasOwnLabel);
    }
}

TEST(Doors, ALockedOneOpensOnlyForShoppers) {
    Player player = Owning({});
    DoorOpen& door = *player.Find("Room102/Door").Get<DoorOpen>();
    // Locked by hand, then tried in three ways: the player's click only shows the label, the
    // ordinary customer call leaves the door shut, and the store call opens it in spite of the
    // lock.
    door.isLock = true;
    player.WalkTo(player.Find("Room102").ToWorld({-2, 0, -1})).AimAt(door).Click().Frames(5);
    EXPECT_TRUE(player.Reads("Locked"));
    door.OnCustomerOpenDoor();
    EXPECT_FALSE(door.isOpen);
    door.OnCustomerOpenDoorStore();
    EXPECT_TRUE(door.isOpen);
}

/// Walks up to a door and into its zone, from the side that its zone faces away from.
void WalkInto(Player& player, const char* zonePath) {
    const Object& zone = player.Find(zonePath);
    // Keeps the player's own height, since only the zone's x and z are wanted as a walking target.
    const float feet = player.Position().y;
    // First to a point 1.5 behind the zone, then to its centre, so that the player enters along
    // the zone's forward direction and does not cut in from the side.
    for (const float before : {1.5f, 0.0f}) {
        const Vec3 place = zone.Position() - zone.Forward() * before;
        player.TryWalkTo({place.x, feet, place.z});
    }
    player.Wait(1);
}

TEST(Doors, ARoomThatIsNotBoughtStaysShutToWhoeverWalksIntoIt) {
    Player player = Owning({});
    const auto walkInto = [&player](const char* zonePath) { WalkInto(player, zonePath); };
    DoorOpen& door = *player.Find("Room103/Door").Get<DoorOpen>();
    // Even left unlocked, as a stray guest or a cleaner might leave it.
    door.isLock = false;
    door.OnCustomerOpenDoorStore();
    door.OnCustomerOpenDoor();
    walkInto("Room103/DoorZone");
    EXPECT_FALSE(door.isOpen);
    // A room that is bought opens to the player who walks in.
    walkInto("Room102/DoorZone");
    EXPECT_TRUE(player.Find("Room102/Door").Get<DoorOpen>()->isOpen);
}

TEST(Doors, ABusinessThatIsNotBoughtStaysShutToThePlayerUntilItIs) {
    Player player = Owning({});
    GymManager& gym = *GymManager::instance;
    const DoorOpen& door = *gym.doors.at(0);
    ASSERT_FALSE(gym.IsPurchased());
    WalkInto(player, "Gym/DoorZone");
    EXPECT_FALSE(door.isOpen) << "the door of a gym nobody has bought opened";

    GameData& data = GameController::instance->gameData;
    // Cash and level are both raised so the purchase goes through; the assertion stops the test
    // here if it does not.
    data.playerCash = 100000;
    data.playerLevel = gym.requiredLevel;
    ASSERT_TRUE(gym.Purchase());
    // Once the player has left, the way in is the player's own and opens to a walk.
    player.TryWalkTo(player.Find("Gym/DoorZone").ToWorld({0, 0, -4}));
    player.Wait(2);
    EXPECT_FALSE(door.isOpen);
    WalkInto(player, "Gym/DoorZone");
    EXPECT_TRUE(door.isOpen);
}

TEST(Doors, AWindowScalesItsPaneAndASlidingUpDoorTurnsItsLeaf) {
    Player player = Owning({});
    // Builds the frame and its leaf before adding the door, then configures it before opening. The
    // return type is spelled out because a lambda with a deduced one would return a copy of the
    // component.
    const auto add = [](auto setUp) -> DoorOpen& {
        Object& frame = Scene::Root().AddChild("Opening");
        frame.AddChild("Leaf");
        auto& door = frame.Add<DoorOpen>();
        setUp(door);
        door.InteractWithDoor(true);
        return door;
    };
    const DoorOpen& window = add([](DoorOpen& door) {
        // For a window the angle field serves as the pane's height scale when open, so 0.1 must
        // give a leaf scale of (1, 0.1, 1).
        door.isWindow = true;
        door.doorOpenAngle = 0.1f;
    });
    const DoorOpen& shutter = add([](DoorOpen& door) {
        // Sliding up combines two movements: the leaf travels to its open position, 2 up, and also
        // turns by the angle, 60 degrees about x.
        door.isSlidingDoor = door.isSlidingUp = true;
        door.doorOpenAngle = 60;
        door.doorsOpenPositions = {{0, 2, 0}};
    });
    player.Wait(1);
    EXPECT_LT(Distance(window.GetObject().Child(0).LocalScale(), Vec3(1, 0.1f, 1)), 0.001f);
    EXPECT_LT(Distance(shutter.GetObject().Child(0).LocalPosition(), Vec3(0, 2, 0)), 0.001f);
    EXPECT_NEAR(shutter.GetObject().Child(0).LocalEuler().x, 60, 0.1f);
}

TEST(FastTravel, ChargesNothingForATripThatCannotHappen) {
    Player player = Owning({});
    GameData& data = GameController::instance->gameData;
    data.fastTravelCount = 2;
    data.playerBlitz = 3;
    // Without access points, area 0 cannot be travelled to, so the first click must leave the 3
    // blitz alone.
    FastTravelManager::instance->allFastTravelAreas[0].accessPoints.clear();
    // The balance carries over from one trip to the next. Destination 0 leaves it at 3,
    // destination 1 takes 2 and leaves 1, and destination 2 takes nothing. Only the one real trip
    // counts, which moves fastTravelCount from 2 to 3.
    for (const auto& [destination, blitzAfter] : {std::pair{0, 3}, {1, 1}, {2, 1}}) {
        FastTravelUIManager::instance->OnClickFastTravel(destination);
        player.Wait(1);
        EXPECT_EQ(data.playerBlitz, blitzAfter) << destination;
    }
    EXPECT_EQ(data.fastTravelCount, 3);
}

TEST(Vehicles, ABorrowedBoardKeepsItsTimeAndThenRunsOut) {
    Player player = Owning({});
    PlayervehicleInteraction& rider = *Controlsmanager::instance->playervehicleInteraction;
    PlayerVechicle& board = *Scene::Root().Find("Hoverboard")->Get<PlayerVechicle>();
    // The loan is stored in game days, so dividing by the length of a day gives ten seconds of
    // riding.
    board.acquireTime = 10 / GameController::instance->SecondsPerDay();
    board.OnSuccessRV();
    // Only time on the board counts. Riding 4, standing beside it for 4 and riding 5 more uses 9
    // of the 10 seconds, so the ride still goes on; counting the pause would make 13. Two more
    // seconds bring it to 11 and end it.
    player.Wait(4).Tap(Key::V).Wait(4);
    board.OnInteract();
    player.Wait(5);
    EXPECT_TRUE(rider.IsRiding());
    player.Wait(2);
    EXPECT_FALSE(rider.IsRiding());
    EXPECT_FALSE(board.IsVehicleActive());
    EXPECT_EQ(board.GetObject().LocalPosition(), board.GetInitialPosition());
}

TEST(Vehicles, OwnedTrolleysReplaceTheOfferAndRefuseFullHands) {
    Player player = Owning({{kChair}});
    EXPECT_TRUE(player.Sees("Vehicles/Trolley"));
    // One more than may be owned: the third is refused with the toast, and after the restart two
    // are found.
    for (int i = 0; i < 3; ++i) {
        Playervehiclemanager::Instance->SpawnNewVehicle(VehicleType::Trolly);
    }
    EXPECT_EQ(player.Toast(), "Cannot Purchase More Vehicles");

    player.Restart();
    EXPECT_EQ(Scene::Root().FindAll("OwnTrolley").size(), 2u);
    EXPECT_FALSE(player.Sees("Vehicles/Trolley"));
    // Hands are filled on purpose, since a trolley must not be mounted while an item is carried.
    TakeOut(player, kChair);
    player.Find("OwnTrolley").Get<PlayerVechicle>()->OnInteract();
    EXPECT_EQ(player.Toast(), "Already picked item!");
    EXPECT_FALSE(GameController::instance->IsMountedOnTrolley());
}

TEST(Vehicles, ATrolleyCrawlsInAWallAndTipsUpOnTheStairs) {
    Player player = Owning({});
    Playervehiclemanager::Instance->SetTrolleyForSession();
    Object& trolley = player.Find("Vehicles/Trolley");
    trolley.Get<PlayerVechicle>()->OnInteract();
    // A reference, so each check below reads the current speed limit and not the one from the
    // moment of mounting.
    const float& speed = Controlsmanager::instance->charactercontroller->MaxStableMoveSpeed;

    const Object& room = player.Find("Room102");
    // Facing the wall from close by leaves the trolley no free spot. V must then show the toast
    // instead of parking it, and the speed drops to 1.
    player.WalkTo(room.ToWorld({1, 0, -1.4f})).AimAt(room.ToWorld({1, 2, 4})).Wait(0.2f).Tap(Key::V);
    EXPECT_EQ(player.Toast(), "Move the Trolley to a proper spot first!");
    EXPECT_EQ(speed, 1);

    player.WalkTo(Vec3{6.5f, 1.5f, 5}).Wait(0.6f).Picture("trolley_on_stairs");
    // On the stairs the trolley shrinks to 0.6 of its height and the speed goes up to 4.5, so the
    // crawl ends once the wall is left behind.
    EXPECT_FLOAT_EQ(trolley.WorldScale().y, 0.6f);
    EXPECT_EQ(speed, 4.5f);
    // On the upper floor V works: the trolley has to rest at that floor's height, 4, and the
    // player gets the normal walking speed back.
    player.WalkTo(Vec3{2.5f, 4, 6}).Wait(0.6f).Tap(Key::V);
    EXPECT_FALSE(GameController::instance->IsMountedOnTrolley());
    EXPECT_NEAR(trolley.Position().y, 4, 0.05f);
    EXPECT_EQ(speed, Controlsmanager::kWalkingSpeed);
}

TEST(Body, WalksJumpsOnceAndCrouches) {
    Player player = Owning({});
    const Object& view = Controlsmanager::instance->View();
    const Vec3 start = player.Position();
    player.HoldKey(Key::W, 1).Wait(0.5f);
    // One second of walking, so the distance covered equals the speed in value.
    EXPECT_NEAR(Distance(player.Position(), start), Controlsmanager::kWalkingSpeed, 0.3f);

    player.Tap(Key::F).Wait(0.15f);
    EXPECT_GT(player.Position().y, 0.4f);
    // Pressed while still in the air. If it started a second jump, the player could not be back at
    // height 0 only 0.3 seconds later.
    player.Tap(Key::F).Wait(0.3f);
    EXPECT_NEAR(player.Position().y, 0, 0.05f) << "there is no jumping in the air";

    // Crouching lasts as long as the key is held and halves the eye height from 1.8 to 0.9; the
    // 0.6 seconds leave time for the view to move each way.
    player.KeyDown(Key::C).Wait(0.6f);
    EXPECT_NEAR(view.Position().y, 0.9f, 0.05f);
    player.KeyUp(Key::C).Wait(0.6f);
    EXPECT_NEAR(view.Position().y, 1.8f, 0.05f);
}

} // namespace
