#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/kit/plots.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/base/motel_types.h"
#include "game/business/business_table.h"
#include "game/business/counter_offer.h"
#include "game/business/unlock_points.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/voyage_manager.h"
#include "game/fuel_wash/car_wash_offers.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/leisure/laundary_manager.h"
#include "game/motel/room_trigger.h"
#include "game/player/layers.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_types.h"
#include "game/retail/cart_item.h"
#include "game/retail/cashier.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/serving_lesson.h"
#include "game/retail/shopper.h"
#include "game/retail/store_rack.h"
#include "game/retail/super_store_manager.h"
#include "game/retail/till.h"
#include "game/staff/employee_manager.h"
#include "game/ui/hud_messages.h"
#include "game/ui/main_menu.h"
#include "game/ui/status_bar.h"
#include "game/ui/ui_controller.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

constexpr ItemKey kSnackShelf{CategoryName::Racks, 0, 9};
constexpr ItemKey kChips{CategoryName::Products, 1, 0};
constexpr ItemKey kLemonade{CategoryName::Products, 2, 3};
constexpr ItemKey kClothesRail{CategoryName::Racks, 2, 0};
constexpr ItemKey kTShirts{CategoryName::ClothStore, 0, 0};
constexpr int kUnitsToABox = 12;

/// A well-off player whose first three rooms have guests who stay for the whole story.
PreparedSave WithGuests(std::string_view name) {
    PreparedSave save = PreparedSave::Named(name);
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 12;
        data.motelCustomerServed = 3;
    });
    for (int room = 0; room < 3; ++room) {
        save.Edit<RoomSaveable>(RoomSaveable::FileName(room), [room](RoomSaveable& data) {
            data.isRoomPurchased = data.isRoomReady = data.roomReadyOnce = data.isRoomOccupied = true;
            data.roomStatus = RoomStatus::Occopied;
            data.customerIndex = data.vehicleIndex = data.parkingIndex = room;
            data.remOccupiedTime = 5000;
        });
    }
    return save;
}

/// Adds a bought supermarket with one rack of chips, saved as old versions did: its slots are counted over the whole
/// rack, and its prices have not been cut yet.
void AddOldSupermarket(PreparedSave& save, int products) {
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, [products](SuperStoreSavableData& store) {
        store.isStorePurchased = true;
        store.initialRacksAssigned = false;
        for (int slot = 0; slot < products; ++slot) {
            store.placedItems.push_back(std::make_shared<SuperStoreItems>(SuperStoreItems{3, 1, 0, 0, -1, slot, 2.5f}));
        }
    });
}

int Shelved(const Store& store) {
    return int(store.Record().placedItems.size());
}

void Shelve(Player& player, ItemKey product, const StoreRackShelf& shelf) {
    TakeOut(player, product);
    player.WalkTo(shelf).AimAt(shelf);
    // Putting goods on a shelf is the next step, which has no warning sign.
    EXPECT_TRUE(player.Reads("Tap to Place"));
    const HudMessages& messages = *UIController::instance->messages;
    EXPECT_EQ(messages.hoverIcon->sprite, messages.hoverInsImgs.at(int(HoverInstructionType::General)));
    player.Click().Wait(1).Picture("stores_shelving_" + NameOf(product.category));
    player.WaitUntil(
        "the tray is empty", [] { return !HeldItem(); }, 10);
}

/// Scans the next shopper's cart, takes the card or the cash, and returns which it was.
PaymentMethod RingUp(Player& player, CheckoutCounter& counter, const std::string& picture) {
    player.WaitUntil(
        "a shopper is at the counter", [&] { return bool(counter.CustomerAtCounter()); }, 120);
    if (!counter.IsPlayerAtCounter()) {
        player.WalkTo(counter.GetObject().Find("Stand")).Click().WaitToSee("LeaveCounter", 3);
    }
    player.Wait(0.3f).Picture(picture + "_cart");
    while (const Ref<CartItem> item = counter.NextItemToScan()) {
        player.ClickOn(item)
            .WaitUntil(
                "it is scanned", [item] { return item->IsScanned(); }, 1)
            .Wait(0.7f);
    }
    const Shopper& shopper = *counter.CustomerAtCounter();
    const bool byCard = shopper.paymentCard->IsActive();
    player.Picture(picture + "_paying").ClickOn(byCard ? shopper.paymentCard : shopper.paymentCash);
    player.WaitToSee(byCard ? "CardPanel" : "CashPanel", 1);
    return byCard ? PaymentMethod::Card : PaymentMethod::Cash;
}

void PayByCard(Player& player, int bill) {
    player.Press("CardPanel/Key9").Press("CardPanel/Key9").Press("CardPanel/Key9").Press("CardPanel/KeyOK");
    EXPECT_EQ(player.Toast(), "Invalid Amount Entered!");
    player.Press("CardPanel/KeyClear");
    for (const char sign : Till::Amount(bill)) {
        player.Tap(sign == '.' ? Key::Period : Key(int(Key::Digit0) + sign - '0'));
    }
    player.Picture("stores_card").Tap(Key::Enter);
}

void PayCash(Player& player, CheckoutCounter& counter) {
    const Ref<Shopper> shopper = counter.CustomerAtCounter();
    player.Press("CashPanel/$50").Press("CashPanel/$50").Press("CashPanel/Confirm");
    EXPECT_EQ(player.Toast(), "Invalid Change Amount!");
    EXPECT_EQ(counter.CustomerAtCounter(), shopper);
    player.Press("CashPanel/Undo").Press("CashPanel/Reset");
    while (counter.GetExpectedButtonToInteract()->name != "Confirm") {
        player.Press(counter.GetExpectedButtonToInteract());
    }
    player.Wait(0.5f).Picture("stores_change").Press("CashPanel/Confirm");
}

/// Serves one shopper, whose bill must reach the cash rounded up.
PaymentMethod Serve(Player& player, CheckoutCounter& counter, const std::string& picture, int times = 1) {
    const PaymentMethod method = RingUp(player, counter, picture);
    const int bill = Till::Cents(std::stod(counter.totalBillAmountText->text.substr(1)));
    const int before = Cash();
    const size_t items = counter.CustomerAtCounter()->customerWishList.size();
    method == PaymentMethod::Card ? PayByCard(player, bill) : PayCash(player, counter);
    EXPECT_EQ(Cash() - before, (times * bill + 99) / 100);
    EXPECT_EQ(UIController::instance->statusBar->CashTextAnimation->text->text, fmt::format("+${}", Cash() - before))
        << "the pop-up by the cash shows what it gained";
    // The money line says that it is paid and for what, before the next shopper steps up.
    const std::string store = counter.store->kind == BusinessKind::ClothStore ? "clothing store" : "supermarket";
    EXPECT_TRUE(player.Reads(fmt::format("A shopper paid ${} for {} item{} at the {}", Cash() - before, items,
                                         items == 1 ? "" : "s", store)));
    return method;
}

/// The place that the guide's arrow leads to, if it shows one.
Ref<Object> Pointed() {
    return GameTutorialManager::instance->guide->PointedObject();
}

void WatchVideo(Player& player) {
    player.WaitToSee("HouseVideo", 3).WaitUntil("the video ends", [&] { return !player.Sees("HouseVideo"); }).Wait(3);
}

void HireForVideos(Player& player, const std::string& station, EmployeeType kind) {
    while (!EmployeeManager::Instance->IsAnyEmployeeExist(kind)) {
        WatchVideo(player.WalkTo(station).Wait(0.5f).PressText("Watch"));
    }
    // A restocker is offered for longer straight away.
    if (kind == EmployeeType::StoreRestocker) {
        player.Tap(Key::Escape);
    }
}

TEST(PlayStores, TheSupermarketIsBoughtStockedServedAndLeftToItsStaff) {
    // Shoppers choose card or cash at random; on this seed both come up before the shelves run empty.
    Player::Options options = WithoutInterstitials();
    options.seed = 2;
    Player player = Player::FromSave(WithGuests("desert_after_tutorial"), options);
    Order(player, {kSnackShelf, kChips, kLemonade});
    const int cash = Cash();
    player.WalkTo("Supermarket/LockBoard", 4).Picture("stores_locked").Click();
    SuperStoreManager* store = SuperStoreManager::instance.Get();
    EXPECT_EQ(Cash(), cash - store->basePrice);
    ClearAway(player, "Supermarket/Litter");
    ClearAway(player, "Supermarket/DustPatches");

    player.WaitUntil("the order is delivered", [] { return InInventory(kLemonade) == 1; });
    TakeOut(player, kSnackShelf);
    PutDown(player, "Supermarket", {1, 0, 7.5f});
    Shelve(player, kChips, *store->storeRacks.at(0)->shelves[1]);
    EXPECT_EQ(store->storeRacks[0]->shelves[1]->shelfItemsPriceText->text, "$2.00");
    EXPECT_EQ(Shelved(*store), kUnitsToABox);
    HireForVideos(player, "Supermarket/HireStoreRestocker", EmployeeType::StoreRestocker);
    player.WaitUntil("the restocker has shelved the drinks", [&] { return Shelved(*store) == 2 * kUnitsToABox; });
    player.PictureFrom("stores_supermarket", store->GetObject().ToWorld({5, 2.2f, 4}),
                       store->GetObject().ToWorld({-3, 0.8f, 5}));

    player.Tap(Key::Tab).Press("Computer/TabHome").Press("SuperStoreSwitch").Press("Computer/CloseComputer");
    std::set<PaymentMethod> taken;
    while (taken.size() < 2) {
        taken.insert(Serve(player, store->Counter(0), "stores_supermarket"));
    }
    WatchVideo(player.Press("LeaveCounter").Wait(1).WalkTo("Supermarket/DoubleEarning").Click());
    EXPECT_TRUE(player.Reads("2x Earning of Superstore Activated!"));
    Serve(player, store->Counter(0), "stores_supermarket", 2);
    // The second till is not bought: aimed at, it offers what its board sells, not to serve at it.
    player.Press("LeaveCounter").Wait(1).WalkTo("Supermarket/Counter1/Stand", 2.5f);
    player.AimAt(player.Find("Supermarket/Counter1/Stand").ToWorld({0, 1, 0})).Frames(2);
    ASSERT_EQ(player.Aimed(), Ref<Object>(player.Find("Supermarket/Counter1/Stand")));
    EXPECT_FALSE(player.Reads("Tap To Serve Customers!")) << "an unbought till offers to serve";
    EXPECT_TRUE(player.Reads("Unlock Super Store Cash Counter!"));
    player.Click();
    EXPECT_EQ(player.Toast(), "Super Market Cash Counter Unlocked!");

    const int left = Shelved(*store);
    player.Restart();
    store = SuperStoreManager::instance.Get();
    EXPECT_TRUE(store->IsAllCashCountersUnlocked());
    EXPECT_EQ(store->storeRacks.at(0)->PlacedItemsCount(), left);

    // The rest is up to the staff. Chips sell at $2 and lemonade at $6, so nothing is rounded.
    HireForVideos(player, "Supermarket/HireCashier", EmployeeType::Cashier);
    Order(player, {kChips});
    int worth = kUnitsToABox * 2;
    for (const Product& product : store->Record().placedItems) {
        worth += int(std::lround(product->sellingPrice));
    }
    const int beforeSales = Cash();
    player.WaitUntil("the last box is unpacked", [] { return InInventory(kChips) == 1; });
    player.WaitUntil(
        "it is shelved", [] { return InInventory(kChips) == 0; }, 120);
    player.WaitToRead("Super Store Item Finished. Order More Items!", 600);
    EXPECT_EQ(Cash() - beforeSales, worth);
    EXPECT_EQ(store->storeRacks[0]->PlacedItemsCount(), 0);
}

TEST(PlayStores, TheClothingStoreEarnsNothingForTheVoyage) {
    Player player = Begin(WithGuests("beach_after_tutorial"));
    Order(player, {kClothesRail, kTShirts});
    player.WalkTo("ClothStore/LockBoard").Click();
    ClothStoreManager& store = *ClothStoreManager::instance;
    ClearAway(player, "ClothStore/Litter");
    player.WaitUntil("the order is delivered", [] { return InInventory(kTShirts) == 1; });
    TakeOut(player, kClothesRail);
    PutDown(player, "ClothStore", {0, 0, 6});
    // Priced with cents on the rail, the shirts make bills that the cash rounds up.
    GameManager::instance->GetItem(kTShirts)->itemSellingPrice = 13;
    Shelve(player, kTShirts, *store.storeRacks.at(0)->shelves[0]);
    EXPECT_EQ(store.storeRacks[0]->shelves[0]->shelfItemsPriceText->text, "$10.40");
    player.PictureFrom("stores_clothes", store.GetObject().ToWorld({2, 2, 1.2f}),
                       store.GetObject().ToWorld({-2, 1, 6}));

    // The whole cart can be reached in the narrowest window too.
    player.Resize(960, 720);
    Serve(player, store.Counter(0), "stores_clothes");
    EXPECT_EQ(store.ServedCustomerCount(), 1);

    Order(player.Press("LeaveCounter").Wait(1), {kTShirts});
    player.WaitUntil("the order is delivered", [] { return InInventory(kTShirts) == 1; });
    Shelve(player, kTShirts, *store.storeRacks[0]->shelves[1]);
    WatchVideo(player.WalkTo("ClothStore/DoubleEarning").Click());
    Serve(player, store.Counter(0), "stores_doubled", 2);
    EXPECT_EQ(VoyageManager::instance->GetSuperStoreEarnings(), 0);
}

TEST(PlayStores, ShoppersSentHomeAtTheEndOfAVoyagePayOnceForWhatTheyTake) {
    constexpr int kStock = 30;
    PreparedSave save = WithGuests("beach_after_tutorial");
    AddOldSupermarket(save, kStock);
    save.Edit<CruiseSavableData>("_CruiseData", [](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = 75;
    });
    Player player = Begin(save);
    SuperStoreManager& store = *SuperStoreManager::instance;
    CheckoutCounter& counter = store.Counter(0);
    EXPECT_EQ(store.storeRacks.at(0)->shelves[2]->GetAvailableSlotCount(), 6);

    // Deliveries reach the inventory at sea too.
    Order(player, {kLemonade});
    player.WaitUntil(
        "the order is delivered", [] { return InInventory(kLemonade) == 1; }, 25);

    const int before = Cash();
    RingUp(player, counter, "stores_at_sea");
    player.WaitUntil(
        "the voyage is nearly over", [] { return CruiseManager::instance->cruiseSavableData->remainingSeconds < 1; },
        90);
    ASSERT_TRUE(counter.CustomerAtCounter());
    const int wanted = int(counter.CustomerAtCounter()->customerWishList.size());
    const int sold = kStock - Shelved(store);
    EXPECT_EQ(Cash() - before, 2 * sold);
    EXPECT_EQ(VoyageManager::instance->GetSuperStoreEarnings(), 2 * sold);

    player.Wait(3);
    EXPECT_EQ(store.storeRacks[0]->PlacedItemsCount(), kStock - sold - wanted);
    EXPECT_EQ(counter.queue.Length(), 0);
    EXPECT_EQ(counter.totalBillAmountText->text, "$ 0.0");
}

TEST(PlayStores, GoodsSurviveBeingMovedDroppedAndLeftHalfShelved) {
    PreparedSave save = WithGuests("desert_after_tutorial");
    AddOldSupermarket(save, 5);
    // A product of no rack, as damage leaves one, is kept in the record as it was.
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, [](SuperStoreSavableData& store) {
        store.placedItems.push_back(std::make_shared<SuperStoreItems>(SuperStoreItems{3, 1, 0, -1, -1, 0, 2.5f}));
    });
    Player player = Begin(save);
    for (const Product& product : SuperStoreManager::instance->Record().placedItems) {
        EXPECT_EQ(product->sellingPrice, product->rackId < 0 ? 2.5f : 2.0f) << "on rack " << product->rackId;
    }
    Order(player, {kChips, kLemonade});
    player.WaitUntil("the order is delivered", [] { return InInventory(kLemonade) == 1; });
    const auto rack = [] { return SuperStoreManager::instance->storeRacks.at(0); };

    TakeOut(player, kLemonade);
    player.WalkTo(rack()->shelves[0]).Click();
    EXPECT_EQ(player.Toast(), "Can Only Place Potato Chips In This Shelf!");
    TakeOut(player, kChips);
    player.Click().Wait(4).Tap(Key::Q).Wait(1);
    EXPECT_EQ(rack()->PlacedItemsCount(), kUnitsToABox);

    player.AimAt(rack()->shelves[1]).Hold(2.5f);
    ASSERT_TRUE(HeldItem());
    PutDown(player, "Supermarket", {-1.5f, 0, 8});
    const Vec3 moved = rack()->Position();
    player.Restart();
    EXPECT_LT(Distance(rack()->Position(), moved), 0.01f);
    EXPECT_EQ(rack()->PlacedItemsCount(), kUnitsToABox);

    // A restocker who is sent away in the middle of a tray leaves the rest, and the rack, to the next one.
    HireForVideos(player, "Supermarket/HireStoreRestocker", EmployeeType::StoreRestocker);
    player.WaitUntil(
        "the restocker is at work", [&] { return rack()->PlacedItemsCount() > kUnitsToABox; }, 120);
    EmployeeManager::Instance->FireNonPermanentEmployee(EmployeeType::StoreRestocker, 0);
    player.WaitToSee("Close", 3).Tap(Key::Escape);
    HireForVideos(player, "Supermarket/HireStoreRestocker", EmployeeType::StoreRestocker);
    player.WaitUntil(
        "all is shelved", [] { return InInventory(kChips) + InInventory(kLemonade) == 0; }, 180);
    EXPECT_EQ(rack()->PlacedItemsCount(), 5 + 2 * kUnitsToABox);
}

TEST(PlayStores, NoSaleIsLostToAMovedRackOrToARestartAtTheTill) {
    constexpr int kStock = 24;
    PreparedSave save = WithGuests("desert_after_tutorial");
    AddOldSupermarket(save, kStock);
    Player player = Begin(save);
    const int before = Cash();
    const auto store = [] { return SuperStoreManager::instance; };
    player.WalkTo(store()->storeRacks.at(0)->shelves[1]);
    player.Tap(Key::Tab).Press("Computer/TabHome").Press("SuperStoreSwitch").Press("Computer/CloseComputer");
    player.WaitUntil("a shopper sets out", [&] { return store()->Counter(0).queue.Length() > 0; }).Wait(2);

    // It ends up facing the wall, with no room to stand in front of it.
    player.AimAt(store()->storeRacks[0]->shelves[1]).Hold(2.5f);
    ASSERT_TRUE(HeldItem());
    PutDown(player, "Supermarket", {8.1f, 0, 7.5f}, 90);
    RingUp(player, store()->Counter(0), "stores_interrupted");
    player.Restart();
    EXPECT_EQ(Cash(), before);
    EXPECT_EQ(store()->storeRacks.at(0)->PlacedItemsCount(), kStock);

    Serve(player, store()->Counter(0), "stores_interrupted");
    player.Restart();
    EXPECT_EQ(Cash() - before, 2 * (kStock - store()->storeRacks.at(0)->PlacedItemsCount()));
}

TEST(PlayStores, WalkingIntoTheSupermarketsDoorBuysItButPassingByDoesNot) {
    Player player = Begin(WithGuests("desert_after_tutorial"));
    const Object& building = player.Find("Supermarket");
    player.WalkTo(building.ToWorld({-1, 0, -1.5f})).WalkTo(building.ToWorld({1, 0, -1.5f}));
    EXPECT_FALSE(SuperStoreManager::instance->IsPurchased());
    player.AimAt(building.ToWorld({0, 1.5f, 0})).HoldKey(Key::W, 1);
    EXPECT_TRUE(SuperStoreManager::instance->IsPurchased());
}

TEST(PlayStores, VideosLowerThePriceOnceAndUnlockTheStore) {
    Player player = Begin(WithGuests("desert_after_tutorial"));
    const auto watch = [&player] { WatchVideo(player.Wait(30).WalkTo("ClothStore/UnlockByAd").Click()); };
    watch();
    watch();
    player.Restart();
    EXPECT_EQ(ClothStoreManager::instance->lockBoard.lockPriceTexts[0]->text, "$1800");

    const int cash = Cash();
    for (int video = 0; video < 3; ++video) {
        watch();
    }
    EXPECT_FALSE(player.Sees("ClothStore/LockBoard"));
    EXPECT_EQ(Cash(), cash);
    player.WalkTo("ClothStore/Expansion0/ExpansionBoard").Click().Restart();
    EXPECT_FALSE(player.Sees("ClothStore/Expansion0"));
    EXPECT_TRUE(player.Sees("ClothStore/Expansion1"));
}

TEST(PlayStores, APriceTestThatArrivesTwiceChangesThePriceOnce) {
    for (const auto& [group, price] : {std::pair{2, 3000}, {3, 6000}, {4, 1500}}) {
        Player player = Begin(WithGuests("desert_after_tutorial"));
        GameManager::instance->OnPurchaseFlowFetched(group);
        GameManager::instance->OnPurchaseFlowFetched(group);
        player.WalkTo("ClothStore/LockBoard").Wait(1);
        EXPECT_EQ(player.Sees("ClothStore/UnlockByAd"), group != 2);
        const int cash = Cash();
        player.Click();
        EXPECT_EQ(cash - Cash(), price);
    }
}

TEST(PlayStores, TheGoodsAreStillShownAfterALookThroughTheCameras) {
    PreparedSave save = WithGuests("desert_after_tutorial");
    AddOldSupermarket(save, 30);
    Player player = Begin(save);
    const StoreRack& rack = *SuperStoreManager::instance->storeRacks.at(0);
    player.Tap(Key::Tab).Press("Computer/TabCctv").Press("Supermarket Btn").Press("CctvPurchase/Buy").Wait(1);
    player.Picture("stores_cameras");
    player.Press("Computer/CloseComputer").WalkTo(rack.shelves[0]).Wait(1);
    EXPECT_TRUE(rack.shelves[0]->placersContainer->IsActive());

    // A counter listed without detail ends the counters whose detail is hidden out of sight.
    std::vector<PosCounters>& counters = SuperStoreManager::instance->posCounters;
    ASSERT_GE(counters.size(), 2u);
    const Ref<Object> display = counters[1].counterMeshes.at(0);
    player.AimAt(counters[1].counter->Position()).Wait(1);
    ASSERT_TRUE(display->IsActive());
    counters[0].counterMeshes.clear();
    player.Turn(180).Wait(1);
    EXPECT_TRUE(display->IsActive()) << "left as it was";
}

} // namespace

/// With nobody on the way to its staffed till, the supermarket does not let the player in, and its line and the refusal
/// say that nobody waits to pay rather than that a tap takes the till over.
TEST(PlayStores, AStaffedSupermarketTillThatNobodyComesToSaysSo) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 12).Set(GameData::kRecordName, "superStoreOpenStatus", true);
    AddOldSupermarket(save, kUnitsToABox);
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, [](SuperStoreSavableData& store) {
        store.doorWoodsRemovedCounter = 3;
        store.trashPickedCounter = 4;
        store.dustRemovedCounter = 3;
    });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        for (const char* area : {"SuperStore", "SuperStoreServe"}) {
            tutorial.areas.push_back({.areaId = area, .isTutorialCompleted = true});
        }
    });
    EmployForGood(save, EmployeeType::Cashier);
    Player player = Begin(save);
    CheckoutCounter& counter = SuperStoreManager::instance->Counter(0);
    const Ref<Object> stand = counter.GetObject().Find("Stand");
    player.WalkTo(stand).WaitUntil(
        "the cashier is at the till", [&] { return IsAtItsCounter(counter.cashier.Get()); }, 120);
    player.Wait(0.6f);
    ASSERT_EQ(counter.queue.Length(), 0) << "no guest stays to shop";
    EXPECT_EQ(Stranger::AreaLine(), "Your Cashier Serves At This Till: Nobody Waits To Pay Yet");
    EXPECT_TRUE(Pointed() && Pointed()->IsWithin(counter.GetObject()));
    player.AimAt(stand).Click();
    EXPECT_EQ(player.Toast(), "No Customer to Serve! Nobody waits at this checkout");
    player.Wait(1.5f);
    EXPECT_FALSE(counter.IsPlayerAtCounter());
}

TEST(PlayStores, ThePlayerTakesTheCounterOverFromTheCashierAndServesTheNextShopper) {
    Player player = GrownGame("Desert", WithoutInterstitials());
    SuperStoreManager& store = *SuperStoreManager::instance;
    CheckoutCounter& counter = store.Counter(0);
    ASSERT_TRUE(counter.cashier);
    const Ref<Object> stand = counter.GetObject().Find("Stand");
    const auto stepsAside = [&] {
        const Employeestate state = counter.cashier->employeestate;
        return state == Employeestate::MovingToRestingPlace || state == Employeestate::Rest;
    };
    const auto ringUp = [&] {
        const Ref<Shopper> shopper = counter.CustomerAtCounter();
        while (counter.CustomerAtCounter() == shopper) {
            const Ref<Object> key = counter.GetExpectedButtonToInteract();
            if (const Ref<CartItem> item = counter.NextItemToScan()) {
                player.ClickOn(item).Wait(0.7f);
            } else if (shopper->paymentCard->IsActive() || shopper->paymentCash->IsActive()) {
                player.ClickOn(shopper->paymentCard->IsActive() ? shopper->paymentCard : shopper->paymentCash)
                    .Wait(0.5f);
            } else if (key && key->IsActiveInScene()) {
                player.Press(key);
            } else {
                player.Wait(0.3f);
            }
        }
    };

    // Between two shoppers: the cashier has let one go, and the next is still on the way.
    player.WalkTo(stand).WaitUntil(
        "the cashier lets a shopper go with another to come",
        [&] { return !counter.CustomerAtCounter() && counter.queue.Length() > 0; }, 300);
    player.Click();
    EXPECT_EQ(player.Toast(), "The next customer is on the way to this checkout");
    player.WaitToSee("LeaveCounter", 3);
    EXPECT_EQ(counter.promptText->text, "The next customer is on the way to this checkout")
        << "as the till's screen says too";
    EXPECT_TRUE(stepsAside());
    player.WaitUntil(
        "the next shopper comes to the player", [&] { return bool(counter.CustomerAtCounter()); }, 120);
    int served = store.ServedCustomerCount();
    ringUp();
    EXPECT_GT(store.ServedCustomerCount(), served);
    EXPECT_TRUE(stepsAside()) << "the cashier keeps out of the way while the player serves";

    // In the middle of the cashier's scanning: the player, aiming at the cashier behind the counter, is offered the
    // counter, takes it over and finishes the cart, told that the total holds what the cashier scanned.
    const Ref<Cashier> cashier = counter.cashier;
    player.Press("LeaveCounter").Wait(1);
    player.WaitUntil(
        "the cashier is back at work",
        [&] {
            return cashier->employeestate == Employeestate::Waiting || cashier->employeestate == Employeestate::Serving;
        },
        60);
    // The cashier's spot keeps the player out, so that the view never comes inside the cashier.
    EXPECT_FALSE(player.TryWalkTo(cashier->GetObject().Position(), 0.05f));
    EXPECT_GT(Length(Flat(Camera::Main()->GetObject().Position() - cashier->GetObject().Position())), 0.3f);
    player.WalkTo(cashier);
    EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!"));
    player.WaitUntil(
        "the cashier is half way through a cart",
        [&] {
            const std::vector<Ref<CartItem>>& items = counter.CartItems();
            return counter.NextItemToScan() &&
                   std::ranges::any_of(items, [](const Ref<CartItem>& item) { return item && item->IsScanned(); });
        },
        300);
    player.AimAt(cashier).Click().WaitToSee("LeaveCounter", 3);
    EXPECT_EQ(counter.promptText->text, "The cashier scanned some: tap the rest");
    EXPECT_TRUE(stepsAside());
    served = store.ServedCustomerCount();
    ringUp();
    EXPECT_GT(store.ServedCustomerCount(), served);

    // Esc leaves the counter while the player takes payment too, and pauses nothing.
    player.WaitUntil(
        "the next shopper at the player's counter", [&] { return bool(counter.CustomerAtCounter()); }, 120);
    while (const Ref<CartItem> item = counter.NextItemToScan()) {
        player.ClickOn(item).Wait(0.7f);
    }
    const Ref<Shopper> payer = counter.CustomerAtCounter();
    player.WaitUntil(
        "the shopper holds out the payment",
        [&] { return payer->paymentCard->IsActive() || payer->paymentCash->IsActive(); }, 5);
    const bool byCard = payer->paymentCard->IsActive();
    player.ClickOn(byCard ? payer->paymentCard : payer->paymentCash).WaitToSee(byCard ? "CardPanel" : "CashPanel", 1);
    EXPECT_TRUE(player.Sees("LeaveCounter"));
    player.Tap(Key::Escape).Wait(1.5f);
    EXPECT_FALSE(counter.IsPlayerAtCounter());
    EXPECT_FALSE(player.Sees("PausePanel"));
}

namespace {

struct GrownStore {
    const char* place;
    Store& (*store)();
    const char* closedLine;
};

const GrownStore kGrownStores[] = {
    {"Supermarket", []() -> Store& { return *SuperStoreManager::instance; },
     "Supermarket is Closed. Open the supermarket on the computer's home page."},
    {"Clothing Store", []() -> Store& { return *ClothStoreManager::instance; },
     "Clothing Store is Closed. Open the clothing store on the computer's home page."},
};

class PlayStoresGrown : public testing::TestWithParam<std::string> {};

/// With its cashier at work, a store's till offers the player the counter where the arrow leads, between shoppers as
/// well as while one pays: the player walks up to what the arrow shows, reads the offer, takes the counter over at a
/// tap, and the next shopper comes to the player while the cashier stands aside.
TEST_P(PlayStoresGrown, AStaffedTillOffersItsTakeOverWhereTheArrowLeadsBetweenShoppers) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    for (const GrownStore& grown : kGrownStores) {
        SCOPED_TRACE(grown.place);
        Store& store = grown.store();
        CheckoutCounter& counter = store.Counter(0);
        ASSERT_TRUE(counter.cashier);
        FastTravelTo(player, grown.place);
        player.HoldKey(Key::W, 1.5f);
        player.WaitUntil(
            "the cashier waits at the till between two shoppers",
            [&] {
                return !counter.CustomerAtCounter() && counter.LetsPlayerIn() &&
                       counter.cashier->employeestate == Employeestate::Waiting;
            },
            300);
        // The line and the arrow follow within one refresh of the store's guidance.
        player.Wait(0.6f);
        ASSERT_TRUE(Pointed()) << "the line reads " << Stranger::AreaLine();
        const Ref<Object> pointed = Pointed();
        EXPECT_TRUE(pointed->IsWithin(counter.GetObject())) << "the arrow is on " << pointed->Path();
        EXPECT_EQ(Stranger::AreaLine(), "Your Cashier Serves At This Till: Tap It To Take Over");
        player.WalkTo(pointed).AimAt(pointed);
        player.Picture(fmt::format("till_take_over_{}_{}", GetParam(), grown.place));
        EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!"))
            << "aimed at " << (player.Aimed() ? player.Aimed()->Path() : "nothing");
        EXPECT_FALSE(player.Sees(*GameTutorialManager::instance->guide->screenMarker))
            << "the guide's marker leaves the till that the player looks at in sight";
        player.Click().WaitToSee("LeaveCounter", 3);
        EXPECT_TRUE(counter.IsPlayerAtCounter());
        player.WaitUntil(
            "the next shopper comes to the player", [&] { return bool(counter.CustomerAtCounter()); }, 120);
        const Employeestate cashier = counter.cashier->employeestate;
        EXPECT_TRUE(cashier == Employeestate::MovingToRestingPlace || cashier == Employeestate::Rest)
            << "the cashier leaves the shopper to the player";
        EXPECT_TRUE(std::ranges::none_of(counter.CartItems(), [](const Ref<CartItem>& item) {
            return item && item->IsScanned();
        })) << "nothing of the cart is scanned for the player";
        player.Press("LeaveCounter").Wait(1.5f);
    }
}

/// With its cashier serving a shopper, a store's till offers the take-over on whatever part of it the player aims at
/// from where the arrow leads them: its screen, its card reader, its belt, its top, the items laid out on it and the
/// card or the cash held out over it. E with the screen under the crosshair takes the till over.
TEST_P(PlayStoresGrown, EveryPartOfAStaffedTillOffersItsTakeOver) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    const auto aimedAt = [&player] { return player.Aimed() ? player.Aimed()->Path() : "nothing"; };
    for (const GrownStore& grown : kGrownStores) {
        SCOPED_TRACE(grown.place);
        CheckoutCounter& counter = grown.store().Counter(0);
        ASSERT_TRUE(counter.cashier);
        FastTravelTo(player, grown.place);
        player.HoldKey(Key::W, 1.5f);
        player.WaitUntil(
            "the cashier serves a shopper",
            [&] { return counter.NextItemToScan() && IsAtItsCounter(counter.cashier.Get()); }, 300);
        player.Wait(0.6f);
        ASSERT_TRUE(Pointed()) << "the line reads " << Stranger::AreaLine();
        player.WalkTo(Pointed());

        Object& till = counter.GetObject();
        const std::pair<const char*, Ref<Object>> parts[] = {
            {"screen", till.Find("Display")},
            {"card reader", till.Find("card_reader")},
            {"belt", counter.customerObjectsSpawnPoints.back()},
            {"top", till.Find("tray")},
        };
        for (const auto& [part, place] : parts) {
            player.AimAt(place->Position()).Wait(0.2f);
            EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!")) << part << ": aimed at " << aimedAt();
            player.Picture(fmt::format("till_part_{}_{}_{}", GetParam(), grown.place, part));
        }
        // What lies on the till, while the cashier scans the cart and the shopper pays.
        for (int looks = 0; looks < 2; ++looks) {
            Ref<Object> thing;
            player.WaitUntil(
                "something lies on the till",
                [&] {
                    const Ref<Shopper> shopper = counter.CustomerAtCounter();
                    const Ref<CartItem> item = counter.NextItemToScan();
                    thing = item                                      ? Ref<Object>(&item->GetObject())
                            : !shopper                                ? nullptr
                            : shopper->paymentCard->IsActiveInScene() ? shopper->paymentCard
                            : shopper->paymentCash->IsActiveInScene() ? shopper->paymentCash
                                                                      : nullptr;
                    return bool(thing);
                },
                120);
            const std::string name = thing->name;
            player.AimAt(thing->Position()).Frames(2);
            EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!")) << name << ": aimed at " << aimedAt();
            player.Picture(fmt::format("till_part_{}_{}_{}{}", GetParam(), grown.place, name, looks));
            player.Wait(1);
        }

        player.AimAt(till.Find("Display")->Position()).Frames(2).Tap(Key::E).WaitToSee("LeaveCounter", 3);
        EXPECT_TRUE(counter.IsPlayerAtCounter());
        player.Press("LeaveCounter").Wait(1.5f);
    }
}

/// A player who comes up behind the shopper at a staffed till and aims past them at the belt has the shopper between:
/// the aim passes them to the till, which offers the take-over, and E takes it, where the shopper's name showed and E
/// did nothing.
TEST_P(PlayStoresGrown, AShopperBeforeTheTillLetsTheAimPassToIt) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    const GrownStore& grown = kGrownStores[0];
    CheckoutCounter& counter = grown.store().Counter(0);
    ASSERT_TRUE(counter.cashier);
    FastTravelTo(player, grown.place);
    player.HoldKey(Key::W, 1.5f);
    Ref<Shopper> shopper;
    const auto atTheTill = [&] {
        shopper = counter.CustomerAtCounter();
        return shopper && IsAtItsCounter(counter.cashier.Get()) && counter.NextItemToScan();
    };
    player.WaitUntil("a shopper at the staffed till", atTheTill, 300);
    const Vec3 belt = counter.customerObjectsSpawnPoints.back()->Position();
    const Vec3 standing = shopper->GetObject().Position();
    player.WalkTo(standing + 0.9f * Normalized(Flat(standing - belt)), 0.2f).AimAt(belt).Frames(2);
    ASSERT_TRUE(atTheTill()) << "the shopper has gone on";
    const Camera& eye = *Camera::Main();
    const std::optional<RayHit> nearest =
        Physics::Raycast({eye.Position(), eye.GetObject().Forward()}, 4, layers::kAimMask);
    ASSERT_TRUE(nearest && nearest->object->IsWithin(shopper->GetObject())) << "the shopper stands in the way";

    EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!"))
        << "aimed at " << (player.Aimed() ? player.Aimed()->Path() : "nothing");
    player.Picture(fmt::format("till_past_its_shopper_{}", GetParam()));
    player.Tap(Key::E).WaitToSee("LeaveCounter", 3);
    EXPECT_TRUE(counter.IsPlayerAtCounter());
    player.Press("LeaveCounter").Wait(1.5f);
}

/// What each point of a kind that sells something offers when aimed at, the last line of which is its price or its
/// level. Returns how many there are in sight.
template <class Point>
int ExpectEveryPriceShown(Player& player) {
    const Text& label = *UIController::instance->messages->hoverItemNameText;
    int inSight = 0;
    for (Point* point : Scene::FindAll<Point>(Search::All)) {
        if (!point->GetObject().IsActiveInScene()) {
            continue;
        }
        ++inSight;
        point->OnHoverItems();
        const std::string shown = label.text.substr(label.text.rfind('\n') + 1);
        EXPECT_TRUE(shown.starts_with('$') || shown.starts_with("Level "))
            << point->GetObject().Path() << " offers \"" << label.text << "\"";
    }
    player.Frames(1);
    return inSight;
}

/// The clothing store's second till, bought with a press, costs what its label said before the press; the player who
/// goes behind it is told why nobody comes: the customers wait at the till that they already queue at. Every other
/// point on the map that sells something says its price too.
TEST_P(PlayStoresGrown, ASecondTillSaysItsPriceAndWhyNobodyComesToIt) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    Store& store = *ClothStoreManager::instance;
    const PosCounters& second = store.posCounters.at(1);
    ASSERT_FALSE(second.isActive);
    GameController::instance->gameData.playerLevel = std::max(PlayerLevel(), second.requiredLevelToUnlock);
    store.RefreshLocks();
    FastTravelTo(player, "Clothing Store");
    const Ref<Object> board = second.lockImage->Find("CounterBoard");
    player.WalkTo(board).AimAt(board).Picture(fmt::format("store_second_till_price_{}", GetParam()));
    EXPECT_TRUE(player.Reads(fmt::format("Unlock Cloth Store Cash Counter!\n${}", second.Cost)));
    const int before = Cash();
    player.Click();
    EXPECT_EQ(player.Toast(), "Cloth Store Cash Counter Unlocked!");
    EXPECT_EQ(before - Cash(), second.Cost);

    CheckoutCounter& first = store.Counter(0);
    CheckoutCounter& till = store.Counter(1);
    player.WaitUntil(
        "customers queue at the first till", [&] { return first.queue.Length() > 0 && till.queue.Length() == 0; }, 120);
    player.WalkTo(till.GetObject().Find("Stand")).Click().WaitToSee("LeaveCounter", 3);
    EXPECT_EQ(till.promptText->text, "Nobody waits at this checkout; customers wait at another")
        << "where the till's screen said nothing under $ 0.0";
    player.Picture(fmt::format("store_second_till_empty_{}", GetParam()));
    player.Press("LeaveCounter").Wait(1.5f);

    const int points =
        ExpectEveryPriceShown<PremisesUnlockCollider>(player) + ExpectEveryPriceShown<PartUnlockCollider>(player) +
        ExpectEveryPriceShown<RoomUnlockCollider>(player) + ExpectEveryPriceShown<FuelUnlockCollider>(player) +
        ExpectEveryPriceShown<CarWasherUnlockCollider>(player);
    EXPECT_GT(points, 0);
}

/// In port the ship's stores shut: each says so, and where it opens, rather than leading to a till where nobody comes;
/// opened there, it leads to its till again.
TEST_P(PlayStoresGrown, AShutStoreSaysSoAndWhereItOpens) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    if (CruiseManager::instance) {
        CruiseManager::instance->OnVoyageEnds();
        player.WaitUntil(
            "the ship is in port", [] { return CruiseManager::instance->cruiseState == CruiseState::Maintenance; }, 60);
        novice.DismissPopUp();
    } else {
        for (const GrownStore& grown : kGrownStores) {
            grown.store().SetOpen(false);
        }
    }
    for (const GrownStore& grown : kGrownStores) {
        SCOPED_TRACE(grown.place);
        Store& store = grown.store();
        ASSERT_FALSE(store.IsBusinessOpend());
        FastTravelTo(player, grown.place);
        player.HoldKey(Key::W, 1.5f);
        EXPECT_EQ(Stranger::AreaLine(), grown.closedLine);
        EXPECT_FALSE(Pointed() && Pointed()->IsWithin(store.GetObject())) << "no arrow leads to a shut till";
        player.Picture(fmt::format("store_shut_{}_{}", GetParam(), grown.place));
        // Its till, where the cashier still stands, says the same, where it offered to take over from the cashier.
        CheckoutCounter& till = store.Counter(0);
        player.WaitUntil(
            "the last shopper has gone", [&] { return !till.CustomerAtCounter() && till.queue.Length() == 0; }, 120);
        const Ref<Object> stand = till.GetObject().Find("Stand");
        player.WalkTo(stand).AimAt(stand);
        EXPECT_TRUE(player.Reads(grown.closedLine))
            << "aimed at " << (player.Aimed() ? player.Aimed()->Path() : "nothing");
        EXPECT_FALSE(player.Reads("Tap To Take Over From The Cashier!"));
        player.Picture(fmt::format("store_shut_till_{}_{}", GetParam(), grown.place));
        player.Click().Wait(1.5f);
        if (till.IsPlayerAtCounter()) {
            EXPECT_EQ(till.promptText->text, grown.closedLine);
            player.Press("LeaveCounter").Wait(1.5f);
        } else {
            EXPECT_EQ(player.Toast(), fmt::format("No Customer to Serve! {}", grown.closedLine));
        }
        player.Tap(Key::Tab)
            .Press("Computer/TabHome")
            .Press(fmt::format("{}Switch", store.Row().key))
            .Press("Computer/CloseComputer");
        EXPECT_TRUE(store.IsBusinessOpend());
        EXPECT_NE(Stranger::AreaLine(), grown.closedLine);
    }
}

/// Each store's board, seen from before its door, names it as every screen does.
TEST_P(PlayStoresGrown, EachStoresBoardNamesItAsItsScreensDo) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice(player).Settle();
    const MapPlots& plots = GetParam() == "Beach" ? BeachPlots() : DesertPlots();
    const std::tuple<PlotId, const char*, const char*> boards[] = {
        {PlotId::Supermarket, "Supermarket", "SUPERMARKET"},
        {PlotId::ClothStore, "Clothing Store", "CLOTHING STORE"},
    };
    for (const auto& [id, place, name] : boards) {
        const Plot& plot = plots.Get(id);
        FastTravelTo(player, place);
        Object& sign = player.Find(plot.name + "/Sign");
        player.WalkTo(plot.At({plot.size.doorX, 0, -4})).AimAt(sign).Wait(0.5f);
        EXPECT_EQ(player.TextOf(sign), name) << place;
        player.Picture(fmt::format("store_board_{}_{}", GetParam(), place));
    }
    // The computer's field for the supermarket's name reads as its board does.
    player.Tap(Key::Tab).Press("Computer/TabHome");
    EXPECT_EQ(player.TextOf("SuperStoreCard/NameField"), "SUPERMARKET");
    player.Press("Computer/CloseComputer");
}

/// The products on a store's racks, counted slot by slot.
int OnTheRacks(const Store& store) {
    int count = 0;
    for (const Ref<StoreRack>& rack : store.storeRacks) {
        count += rack ? rack->PlacedItemsCount() : 0;
    }
    return count;
}

/// The player serves the next shopper who wants more than one item at a store's first till, as far as every item of
/// the cart but the last, serving in full whoever wants one item only. Returns how many items the cart holds.
size_t ScanAllButOne(Player& player, CheckoutCounter& counter) {
    while (true) {
        player.WaitUntil(
            "a shopper is at the counter", [&] { return bool(counter.CustomerAtCounter()); }, 300);
        if (counter.CustomerAtCounter()->customerWishList.size() < 2) {
            Serve(player, counter, "stores_left_single");
            continue;
        }
        if (!counter.IsPlayerAtCounter()) {
            player.WalkTo(counter.GetObject().Find("Stand")).Click().WaitToSee("LeaveCounter", 3);
        }
        const size_t items = counter.CartItems().size();
        for (size_t scanned = 0; scanned + 1 < items; ++scanned) {
            const Ref<CartItem> item = counter.NextItemToScan();
            player.ClickOn(item)
                .WaitUntil(
                    "it is scanned", [item] { return item->IsScanned(); }, 1)
                .Wait(0.7f);
        }
        return items;
    }
}

/// Pauses at the till and goes back to the game's menu.
void GoHomeFromTheTill(Player& player) {
    player.Press("PauseButton").Press("PausePanel/Home");
    player.WaitUntil("the menu", [] {
        return MainMenu::instance && MainMenu::instance->isMenuInitialized && !GameManager::instance->IsLoadingActive();
    });
}

/// A sale that the player has scanned all but one item of when the game is left, by the pause menu's Home and a
/// quit or a new start from the menu, is not paid: what the shopper wanted stays in stock and on the racks, and the
/// next shopper pays once for theirs.
TEST_P(PlayStoresGrown, ASaleHalfScannedAsTheGameIsLeftLeavesItsGoodsOnTheRacksUnpaid) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), false, OrderedStock::Held, Staffing::Nobody);
    Novice novice(player);
    novice.Settle();
    for (const GrownStore& grown : kGrownStores) {
        SCOPED_TRACE(grown.place);
        FastTravelTo(player, grown.place);
        const size_t items = ScanAllButOne(player, grown.store().Counter(0));
        const Store& left = grown.store();
        ASSERT_NE(left.Counter(0).totalBillAmountText->text, "$ 0.0");
        const int cash = Cash();
        const int shelved = Shelved(left);
        const int onTheRacks = OnTheRacks(left);
        const int served = left.ServedCustomerCount();
        player.Picture(fmt::format("stores_left_half_scanned_{}_{}", GetParam(), grown.place));
        GoHomeFromTheTill(player);
        // The supermarket's player quits the game; the clothing store's plays on from the menu.
        if (&grown == &kGrownStores[0]) {
            player.Restart();
        } else {
            player.Press("MapsTab").Press("Play").WaitForMap();
        }
        novice.Settle();

        Store& store = grown.store();
        EXPECT_EQ(Cash(), cash) << "nothing is paid for the cart left half scanned";
        EXPECT_EQ(Shelved(store), shelved) << "the shopper's " << items << " items are still in stock";
        EXPECT_EQ(OnTheRacks(store), onTheRacks) << "and on the racks";
        EXPECT_EQ(store.ServedCustomerCount(), served);
        FastTravelTo(player, grown.place);
        // Serving pays for the cart once, and takes its items out of stock.
        CheckoutCounter& counter = store.Counter(0);
        player.WaitUntil(
            "a shopper is at the counter", [&] { return bool(counter.CustomerAtCounter()); }, 300);
        const int cart = int(counter.CustomerAtCounter()->customerWishList.size());
        Serve(player, counter, fmt::format("stores_after_half_scanned_{}", grown.place));
        EXPECT_EQ(Shelved(store), shelved - cart);
        EXPECT_EQ(OnTheRacks(store), onTheRacks - cart);
        player.Press("LeaveCounter").Wait(1.5f);
    }
}

/// In a new game the first shoppers are the serving lesson's. One left half scanned, as the player quits, is not paid
/// and its goods stay in stock; the lesson starts that shopper's part again with the next one, and goes on to its end.
TEST(PlayStores, TheFirstSaleOfANewGameLeftHalfScannedIsServedAgain) {
    Player player = Begin(PreparedSave::Named("desert_new"));
    Novice novice(player);
    novice.PlayUntil("the first shopper at the till", [] {
        return SuperStoreManager::instance && SuperStoreManager::instance->Counter(0).CustomerAtCounter();
    });
    ASSERT_TRUE(ServingLesson::IsOn());
    ScanAllButOne(player, SuperStoreManager::instance->Counter(0));
    const int cash = Cash();
    const int shelved = Shelved(*SuperStoreManager::instance);
    player.Picture("stores_first_sale_half_scanned");
    GoHomeFromTheTill(player);
    player.Restart();

    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Shelved(*SuperStoreManager::instance), shelved);
    EXPECT_TRUE(ServingLesson::IsOn());
    novice.PlayUntil("the tutorial's end", IsTutorialOver);
}

/// In port the gym and the pool shut too, and say so, and that they open at sea; the laundry, once its laundrymen have
/// seen to what was left in it, says that it is shut and where it opens, rather than to take a bucket from the counter.
TEST(PlayStoresInPort, TheShutGymPoolAndLaundrySaySoAndWhenTheyOpen) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    CruiseManager::instance->OnVoyageEnds();
    player.WaitUntil(
        "the ship is in port", [] { return CruiseManager::instance->cruiseState == CruiseState::Maintenance; }, 60);
    novice.DismissPopUp();
    const std::pair<const char*, const char*> shut[] = {
        {"Gym", "Gym is Closed. It opens at sea, on the next voyage."},
        {"Pool", "Pool is Closed. It opens at sea, on the next voyage."},
    };
    for (const auto& [place, line] : shut) {
        SCOPED_TRACE(place);
        FastTravelTo(player, place);
        player.HoldKey(Key::W, 1.5f).Wait(1);
        EXPECT_EQ(Stranger::AreaLine(), line);
        player.Picture(fmt::format("shut_in_port_{}", place));
    }
    FastTravelTo(player, "Laundry");
    player.HoldKey(Key::W, 1.5f);
    player.WaitUntil(
        "the laundrymen have seen to every bucket", [] { return LaundaryManager::instance->laundaryBuckets.empty(); },
        900);
    player.Wait(1);
    EXPECT_EQ(Stranger::AreaLine(), "Laundry is Closed. Open the laundry on the computer's home page.");
    player.Picture("shut_in_port_Laundry");
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayStoresGrown, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

} // namespace
