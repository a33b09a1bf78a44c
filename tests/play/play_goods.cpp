/*
 * Plays through the ordering, delivery and storage of boxes with a simulated player, and checks
 * the outcome in the inventory count and the saved records. A test prepares a save, begins a game
 * from it, orders items, waits for the truck and counts what arrived. Restarts fall in the middle
 * of deliveries, so a box that is lost or delivered twice shows up as a wrong total. Managers and
 * scene objects belong to the running game, so they are fetched again after a restart.
 */
#include <gtest/gtest.h>

#include "game/core/game_controller.h"
#include "game/goods/box.h"
#include "game/goods/delivery_truck.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/goods/storage_rack.h"
#include "game/goods/storage_room_manager.h"
#include "game/player/playervehiclemanager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/shop_cart.h"
#include "game/ui/ui_controller.h"
#include "support/errands.h"
#include "support/story.h"

namespace {

constexpr ItemKey kChips{CategoryName::Products, 1, 0};
constexpr ItemKey kStorageRack{CategoryName::Racks, 1, 0};

// The save comes in by value, so a test can pass one with edits of its own, and these settings are
// laid over it. A caller's edit of the same GameData fields would be overwritten.
Player RichPlayer(PreparedSave save = PreparedSave::Named("desert_after_tutorial")) {
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerBlitz = 50;
        data.playerLevel = 5;
        data.sellmachinePurchased = true;
    });
    save.Set(DeliveryTruckSaveableData::kFileName, "deliveryCount", 2);
    return Begin(save);
}

// Passes at once if the count is already reached, and tolerates more than was asked for. A test
// that must notice duplicates compares the exact number afterwards.
void AwaitBoxes(Player& player, ItemKey item, int count) {
    player.WaitUntil(
        "the boxes are delivered", [=] { return InInventory(item) >= count; }, 240);
}

TEST(PlayGoods, AnOrderTooLargeForTheLargestTruckMakesTwoTrips) {
    Player player = RichPlayer();
    player.Tap(Key::Tab).Press("Computer/TabTrucks").Press("Computer/Truck2").Press("BuyTruck");
    // The truck costs 4000: 20000 less 4000 leaves 16000.
    EXPECT_EQ(Record().playerCash, 16000);
    // The same button buys the truck on the first press and makes it the active one on the second.
    player.Picture("goods_trucks_tab").Press("BuyTruck");
    EXPECT_EQ(player.TextOf("BuyTruck"), "Selected");
    player.Press("Computer/CloseComputer");

    // Read after the new truck is selected, since the limit is that of the active truck. Two boxes
    // over it force a second trip that carries just those two.
    const int capacity = DeliveryTruckManager::instance->GetActiveTruckLimitCount();
    Order(player, std::vector(capacity + 2, kChips));
    ASSERT_EQ(DeliveryTruckManager::instance->truckData->placedDeliveries.size(), 2u);
    player.WaitToRead("Delivers In").WalkTo(Vec3{30, 0, -7}).AimAt(Vec3{23, 1.5f, -12.5f});

    AwaitBoxes(player, kChips, 1);
    // Five more boxes in 5.5 seconds join the one already counted, so they come off at about one a
    // second; the odd half second keeps the check between two boxes.
    player.Wait(5.5f).Picture("goods_unloading");
    EXPECT_EQ(InInventory(kChips), 6);
    AwaitBoxes(player, kChips, capacity);

    player.WaitToSee("DeliveryCountdown").Wait(1).Picture("goods_countdown");
    // Balance and price are read before the press, because skipping spends the Blitz and ends the
    // countdown. A label without a number becomes 0, which the check for a positive price catches.
    const int blitz = Record().playerBlitz;
    const int shown = ParseInt(player.TextOf("SkipForBlitz")).value_or(0);
    player.Press("SkipForBlitz").WaitToRead("Arriving!", 1);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(Record().playerBlitz, blitz - shown);
    player.WaitUntil(
        "the second trip is unloaded", [=] { return InInventory(kChips) == capacity + 2; }, 10);
}

TEST(PlayGoods, EveryPaidBoxArrivesOnceWheneverTheGameIsClosed) {
    Player player = RichPlayer();
    Order(player, std::vector(5, kChips));
    // Two restarts come before any box is off: one soon after the order, one with the truck in
    // sight.
    player.Wait(2).Restart();
    player.WaitToSee("DeliveryTruck").Wait(2).Restart();
    EXPECT_EQ(InInventory(kChips), 0);

    AwaitBoxes(player, kChips, 2);
    // The third restart falls in the middle of unloading. The long wait gives the remaining boxes
    // time to come, and a repeated delivery time to push the count past 5.
    player.Restart().Wait(40);
    EXPECT_EQ(InInventory(kChips), 5);
    EXPECT_FALSE(player.Sees("DeliveryCountdown"));
}

/// Orders some boxes, and waits for a truck that leaves them in its hold.
DeliveryTruck& AwaitTruckToUnloadByHand(Player& player, int boxes) {
    Order(player, std::vector(boxes, kChips));
    player.WaitToSee("DeliveryTruck").Frames(2);
    DeliveryTruck& truck = *DeliveryTruckManager::instance->currentActiveTruck;
    // Switched off while the truck is still on its way, so that it arrives with its boxes in the
    // hold.
    truck.autoDeliveryOn = false;
    player.WaitToRead("Delivery Arrived").Wait(2);
    return truck;
}

// A failed ASSERT leaves this helper but not the calling test, which goes on to its own counts.
void TakeABoxOff(Player& player, DeliveryTruck& truck) {
    player.WalkTo(truck.GetObject().ToWorld({0, 0, -4.2f})).AimAt(truck.GetObject().GetInChildren<Box>()).Click();
    ASSERT_TRUE(HeldItem());
    player.Wait(0.3f).Turn(150).Tap(Key::Q).Wait(0.3f);
}

TEST(PlayGoods, BoxesLeftInTheHoldArriveOnceHoweverTheyAreUnloaded) {
    Player player = RichPlayer();
    TakeABoxOff(player, AwaitTruckToUnloadByHand(player, 1));
    player.WaitUntil("the truck has left", [&] { return !player.Sees("DeliveryTruck"); });
    EXPECT_EQ(InInventory(kChips), 1);

    player.Restart();
    DeliveryTruck& truck = AwaitTruckToUnloadByHand(player, 3);
    TakeABoxOff(player, truck);
    player.WalkTo("DeliveryTruck/AutoUnload").Picture("goods_auto_unload").Click();
    player.WaitToRead("AutoUnload Activated!", 7);
    // Asking again while the automatic unloading runs is refused, so the hold cannot be emptied
    // twice.
    EXPECT_FALSE(truck.AutoUnloadByRV());
    player.Wait(4);
    // One box from the first order and three from this one, the hand-carried box counted once.
    EXPECT_EQ(InInventory(kChips), 4);

    // After a restart the truck stands at the bay again, with the rest.
    player.Restart();
    TakeABoxOff(player, AwaitTruckToUnloadByHand(player, 3));
    player.Restart().Wait(40);
    EXPECT_EQ(InInventory(kChips), 7);
    EXPECT_TRUE(DeliveryTruckManager::instance->truckData->placedDeliveries.empty());
}

TEST(PlayGoods, ALineThatTheTutorialKeepsInTheCartStaysAtTheCheckout) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        // With this area's record gone, the tutorial still has it to teach and holds on to the bed
        // in the cart.
        std::erase_if(tutorial.areas, [](const auto& area) { return area.areaId == "Room_1_Decor"; });
    });
    Player player = RichPlayer(save);
    player.Tap(Key::Tab).Press("Computer/TabShop").Press("Items/Single Bed/AddToCart").Press("Cart/Checkout");
    player.Press("CheckoutPanel/Single Bed/Remove");
    EXPECT_EQ(player.Toast(), "Follow Tutorial Instructions!");
    EXPECT_TRUE(player.Sees("CheckoutPanel/Single Bed"));
    EXPECT_EQ(UIController::instance->cart->Quote().itemsInCart, 1);
}

TEST(PlayGoods, ABoxIsPutOnTheFloorOrRidesTheTrolley) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<VehiclesSaveableData>("VehiclesData", [](auto& data) {
        data.savedVehicles = {{VehicleType::Trolly, 0}};
    });
    save.Edit<StorageRoomSavableData>(StorageRoomSavableData::kFileName,
                                      [](auto& data) { data.isStoragePurchased = data.canUseStorage = true; });
    Player player = RichPlayer(save);
    Order(player, {kChips});
    AwaitBoxes(player, kChips, 1);
    const Object& room = player.Find("Storage");
    player.WalkTo(room.ToWorld({0, 0, 2}));
    TakeOut(player, kChips);
    // This reference and the trolley's below are used up to the restart and not after it.
    Object& box = *HeldItem();
    PutDown(player, "Storage", {0, 0, 5});
    EXPECT_LT(Distance(box.Position(), room.ToWorld({0, 0, 5})), 0.2f);

    Object& trolley = player.Find("OwnTrolley");
    player.Picture("goods_box_on_floor").WalkTo(box).Click().WalkTo(trolley.Position() + Vec3(0, 0, -2));
    player.AimAt(trolley.Position() + kUp * 0.28f).Wait(0.8f).Click().Wait(0.3f);
    ASSERT_TRUE(box.IsWithin(trolley));
    // Taken once the box is loaded, so the distance measures the ride: the trolley goes about 6
    // and the box must come along for more than 5.
    const Vec3 start = box.Position();
    player.AimAt("OwnTrolley/Frame").Click().WalkTo(player.Position() + Vec3(-6, 0, 0)).Tap(Key::V);
    EXPECT_GT(Distance(box.Position(), start), 5);
    player.Restart();
    EXPECT_EQ(InInventory(kChips), 1);
}

TEST(PlayGoods, TheStorageRoomKeepsClosedBoxes) {
    Player player = RichPlayer();
    Order(player, {kStorageRack, kChips, kChips});
    player.WalkTo("Storage/LockBoard").Picture("goods_storage_locked").Click();
    EXPECT_EQ(player.Toast(), "Storage Room Unlocked!");
    ClearAway(player, "Storage/Litter");
    EXPECT_TRUE(StorageRoomManager::instance->storageData->canUseStorage);

    // Waits for the chips alone; the rack, first in the order, is expected to be there by then.
    AwaitBoxes(player, kChips, 2);
    TakeOut(player, kStorageRack);
    // The rack has to come out of its box before it can be set up, while the chips go on the shelf
    // in closed boxes.
    player.Press("OpenBoxButton");
    PutDown(player, "Storage", {3, 0, 6});
    for (int box = 0; box < 2; ++box) {
        TakeOut(player, kChips);
        player.WalkTo("Storage Rack/Shelf").Picture("goods_box_in_hand").Click();
    }
    EXPECT_EQ(InInventory(kChips), 0);

    player.Restart();
    StorageRack& rack = *StorageRoomManager::instance->storageRacks.at(0);
    EXPECT_EQ(rack.PlacedItemsCount(), 2);
    player.WalkTo(rack.shelves.back(), 3).Picture("goods_storage").Press("SellButton");
    EXPECT_EQ(player.Toast(), "Can Not Sell Filled Rack!");

    // A box taken off the rack is in the inventory again, also after a restart.
    player.WalkTo(rack.GetObject().GetInChildren<Box>()).Click().Wait(1);
    ASSERT_TRUE(HeldItem());
    player.Restart();
    EXPECT_EQ(InInventory(kChips), 1);
    // The two boxes are now split, one in the inventory and one on the rack, with neither counted
    // in both places.
    EXPECT_EQ(StorageRoomManager::instance->storageRacks.at(0)->PlacedItemsCount(), 1);
}

} // namespace
