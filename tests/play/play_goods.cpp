#include <gtest/gtest.h>

#include "game/core/game_controller.h"
#include "game/goods/box.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/goods/storage_rack.h"
#include "game/goods/storage_room_manager.h"
#include "game/player/surroundings.h"
#include "support/errands.h"

namespace {

constexpr ItemKey kChips{CategoryName::Products, 1, 0};
constexpr ItemKey kStorageRack{CategoryName::Racks, 1, 0};

Player RichPlayer() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerBlitz = 50;
        data.playerLevel = 5;
        data.sellmachinePurchased = true;
    });
    save.Set(DeliveryTruckSaveableData::kFileName, "deliveryCount", 2);
    return Player::FromSave(save, WithoutInterstitials());
}

const GameData& Wallet() {
    return GameController::instance->gameData;
}

void AwaitBoxes(Player& player, ItemKey item, int count) {
    player.WaitUntil("the boxes are delivered", [=] { return InInventory(item) >= count; }, 240);
}

TEST(PlayGoods, AnOrderTooLargeForTheLargestTruckMakesTwoTrips) {
    Player player = RichPlayer();
    player.Tap(Key::Tab).Press("Computer/TabTrucks").Press("Computer/Truck2").Press("BuyTruck");
    EXPECT_EQ(Wallet().playerCash, 16000);
    player.Picture("goods_trucks_tab").Press("BuyTruck");
    EXPECT_EQ(player.TextOf("BuyTruck"), "Selected");
    player.Press("Computer/CloseComputer");

    const int capacity = DeliveryTruckManager::instance->GetActiveTruckLimitCount();
    Order(player, std::vector(capacity + 2, kChips));
    ASSERT_EQ(DeliveryTruckManager::instance->truckData->placedDeliveries.size(), 2u);
    player.WaitToRead("Delivers In").WalkTo(Vec3{30, 0, -7}).AimAt(Vec3{23, 1.5f, -12.5f});

    AwaitBoxes(player, kChips, 1);
    player.Wait(5.5f).Picture("goods_unloading");
    EXPECT_EQ(InInventory(kChips), 6);
    AwaitBoxes(player, kChips, capacity);

    player.WaitToSee("DeliveryCountdown").Wait(1).Picture("goods_countdown");
    const int blitz = Wallet().playerBlitz;
    const int shown = ParseInt(player.TextOf("SkipForBlitz")).value_or(0);
    player.Press("SkipForBlitz").WaitToRead("Arriving!", 1);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(Wallet().playerBlitz, blitz - shown);
    player.WaitUntil("the second trip is unloaded", [=] { return InInventory(kChips) == capacity + 2; }, 10);
}

TEST(PlayGoods, EveryPaidBoxArrivesOnceWheneverTheGameIsClosed) {
    Player player = RichPlayer();
    Order(player, std::vector(5, kChips));
    player.Wait(2).Restart();
    player.WaitToSee("DeliveryTruck").Wait(2).Restart();
    EXPECT_EQ(InInventory(kChips), 0);

    AwaitBoxes(player, kChips, 2);
    player.Restart().Wait(40);
    EXPECT_EQ(InInventory(kChips), 5);
    EXPECT_FALSE(player.Sees("DeliveryCountdown"));
}

TEST(PlayGoods, TheStorageRoomKeepsClosedBoxes) {
    Player player = RichPlayer();
    Order(player, {kStorageRack, kChips, kChips});
    player.WalkTo("Storage/LockBoard").Picture("goods_storage_locked").Click();
    EXPECT_EQ(player.Toast(), "Storage Room Unlocked!");
    ClearAway(player, "Storage/Litter");
    EXPECT_TRUE(StorageRoomManager::instance->storageData->canUseStorage);

    AwaitBoxes(player, kChips, 2);
    TakeOut(player, kStorageRack);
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
    EXPECT_EQ(StorageRoomManager::instance->storageRacks.at(0)->PlacedItemsCount(), 1);
}

} // namespace
