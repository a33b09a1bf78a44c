#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_furniture.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_paint.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/cafe/grill_machine.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/goods/hands.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/staff/employee_manager.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/hud_messages.h"
#include "game/ui/ui_controller.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

constexpr ItemKey kTable{CategoryName::Cafe, 0, 0};
constexpr ItemKey kBurgerMachine{CategoryName::Cafe, 1, 0};
constexpr ItemKey kBuns{CategoryName::Cafe, 4, 0};
constexpr ItemKey kCheese{CategoryName::Cafe, 4, 1};
constexpr ItemKey kTomatoes{CategoryName::Cafe, 4, 2};
constexpr ItemKey kLettuce{CategoryName::Cafe, 4, 3};
constexpr ItemKey kGrillMachine{CategoryName::Cafe, 1, 1};
constexpr ItemKey kRawPatties{CategoryName::Cafe, 4, 4};
constexpr ItemKey kFloorPaint{CategoryName::Cafe, 0, 11};
constexpr ItemKey kCeilingPaint{CategoryName::Cafe, 1, 10};
constexpr int kPaintedFloorTile = 13;
constexpr int kPaintedCeilingTile = 11;
/// The line while an order waits to be made.
constexpr const char* kCookingLine = "Prepare Required Product At Burger Machine: Aim At It And Tap, Or Press Cook (G)";

PreparedSave WellOff(std::string_view name) {
    PreparedSave save = PreparedSave::Named(name);
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 12;
    });
    return save;
}

CafeManager& Cafe() {
    return *CafeManager::instance;
}

int Xp() {
    return Record().mapXP;
}

/// Empties the pack in hand into the machine.
void Stock(Player& player, ItemKey pack, CafeMachine& machine) {
    TakeOut(player, pack);
    player.WalkTo(machine).Click();
    player.WaitUntil(
        "the pack is empty", [] { return !HeldItem(); }, 10);
}

Ref<CafeCustomer> CustomerAtCounter() {
    return CafeCustomerManager::instance->GetCustomerAtCounter();
}

/// Taps the containers that hold these ingredients, bottom up.
void Stack(Player& player, BurgerMachine& machine, const std::vector<int>& containers) {
    for (const int container : containers) {
        player.ClickOn(machine.machineContainers[container].containerParent->Parent()->Find("Tap"));
        player.WaitUntil(
            "the piece lands", [&] { return !machine.isPlacingItem; }, 2);
        player.Wait(0.2f);
    }
}

std::vector<int> ContainersOf(const BurgerMachine& machine, int recipeId) {
    std::vector<int> containers;
    for (const RecipeIngredient& ingredient : Cafe().GetRecipe(recipeId)->requiredIngredients) {
        containers.push_back(machine.GetContainerID(int(CategoryName::Cafe), ingredient.subCategoryID,
                                                    ingredient.itemID, ingredient.itemStageValue));
    }
    return containers;
}

void WatchVideo(Player& player) {
    player.WaitToSee("HouseVideo", 3).WaitUntil("the video ends", [&] { return !player.Sees("HouseVideo"); }).Wait(3);
}

void HireForVideos(Player& player, const std::string& station, EmployeeType kind) {
    while (!EmployeeManager::Instance->IsAnyEmployeeExist(kind)) {
        WatchVideo(player.WalkTo(station).Wait(0.5f).PressText("Watch"));
    }
}

/// Buys the cafe at its board, clears it, places a table and a burger machine, and fills the machine.
BurgerMachine& SetUpCafe(Player& player, const std::vector<ItemKey>& extras) {
    std::vector<ItemKey> order{kTable, kBurgerMachine, kBuns, kCheese, kTomatoes, kLettuce};
    order.insert(order.end(), extras.begin(), extras.end());
    Order(player, order);
    const int cash = Cash();
    player.WalkTo("Cafe/LockBoard", 4).Picture("cafe_locked").Click();
    EXPECT_EQ(Cash(), cash - Cafe().basePrice);
    EXPECT_TRUE(Cafe().IsPurchased());
    ClearAway(player, "Cafe/Litter");
    ClearAway(player, "Cafe/DustPatches");

    player.WaitUntil(
        "the order is delivered", [&] { return InInventory(order.back()) == 1; }, 120);
    TakeOut(player, kTable);
    PutDown(player, "Cafe", {-5, 0, 3.5f});
    TakeOut(player, kBurgerMachine);
    PutDown(player, "Cafe", {3, 0, 10.6f});
    EXPECT_EQ(Cafe().cafeMachines.size(), 1u);
    BurgerMachine& machine = *Cafe().cafeMachines.at(0).As<BurgerMachine>();
    for (const ItemKey pack : {kBuns, kCheese, kTomatoes, kLettuce}) {
        Stock(player, pack, machine);
    }
    EXPECT_TRUE(Cafe().IsReady());
    return machine;
}

CafePaint& FloorTile(int index) {
    return *Cafe().cafeProperties.floorTilesParent->Child(index).Get<CafePaint>();
}

CafePaint& CeilingTile(int index) {
    return *Cafe().cafeProperties.ceilTilesParent->Child(index).Get<CafePaint>();
}

/// Paints one floor tile with the floor paint in the inventory and throws away what is left.
void PaintFloorTile(Player& player, const std::string& picture) {
    TakeOut(player, kFloorPaint);
    player.WalkTo(FloorTile(kPaintedFloorTile)).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Tap To Paint Floor!"));
    player.Click();
    EXPECT_EQ(Cafe().cafeSaveableData->floorTilesTextureIds.at(kPaintedFloorTile), kFloorPaint.itemId);
    EXPECT_EQ(Cafe().inactiveCountofFloorTiles, 1);
    player.Click();
    EXPECT_TRUE(player.Reads("Already Painted"));
    player.PictureFrom(picture, Cafe().GetObject().ToWorld({-6, 2.4f, 0.8f}),
                       FloorTile(kPaintedFloorTile).GetObject().Position());
    player.Tap(Key::Q).Wait(0.5f);
}

void SwitchCafe(Player& player) {
    player.Tap(Key::Tab).Press("Computer/TabHome").Press("CafeSwitch").Press("Computer/CloseComputer");
}

/// Accepts the customer at the counter, builds its burger and puts it on the delivery counter, where it is paid.
void ServeByHand(Player& player, BurgerMachine& machine, int times = 1) {
    player.WaitUntil(
        "a customer is at the counter", [] { return bool(CustomerAtCounter()); }, 90);
    const int recipe = CustomerAtCounter()->recipeID;
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/AcceptOrder", 3);
    player.Press("CafeCounterPanel/AcceptOrder").Press("LeaveCafeCounter").Wait(1.2f);
    player.WalkTo(machine).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
    Stack(player, machine, ContainersOf(machine, recipe));
    player.Press("LeaveMachine").Wait(1.2f);
    player.WalkTo(*machine.finalProductPlacer.back()->placedItemRef)
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    const int before = Cash();
    player.WalkTo("Cafe/DeliveryCounter").Click();
    player.WaitUntil(
        "the customer pays", [&] { return Cash() > before; }, 30);
    EXPECT_EQ(Cash() - before, times * Cafe().GetRecipe(recipe)->productSellingPrice);
}

} // namespace

TEST(PlayCafe, ACafeIsBoughtFurnishedStockedAndServesABurgerByHand) {
    Player player = Begin(WellOff("desert_after_tutorial"));
    BurgerMachine& machine = SetUpCafe(player, {kGrillMachine, kRawPatties});
    // With no order to make, the cooking view asks for none but says what comes first.
    player.WalkTo(machine).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
    EXPECT_TRUE(player.Reads("Cafe is Closed. Open the cafe on the computer's home page."));
    EXPECT_FALSE(player.Reads("Prepare recipe"));
    player.Press("LeaveMachine").Wait(1.2f);

    SwitchCafe(player);
    EXPECT_TRUE(Cafe().IsBusinessOpend());
    player.WaitUntil(
        "a customer is at the counter", [] { return bool(CustomerAtCounter()); }, 90);
    const Ref<CafeCustomer> customer = CustomerAtCounter();
    const int recipe = customer->recipeID;
    EXPECT_TRUE(recipe == 0 || recipe == 1);
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/AcceptOrder", 3);
    player.Picture("cafe_order_counter");
    int xp = Xp();
    player.Press("CafeCounterPanel/AcceptOrder");
    EXPECT_EQ(Xp() - xp, 3);
    player.Press("LeaveCafeCounter").Wait(1.2f);

    player.WalkTo(machine).Wait(0.3f).Picture("cafe_machine").Press("CookButton").WaitToSee("LeaveMachine", 3);
    player.Picture("cafe_cooking_mode");
    Stack(player, machine, {0, 0});
    EXPECT_EQ(player.Toast(), "Wrong Recipe");
    EXPECT_TRUE(machine.stackedIngredients.empty());
    xp = Xp();
    Stack(player, machine, ContainersOf(machine, recipe));
    EXPECT_EQ(Xp() - xp, 4);
    ASSERT_EQ(machine.finalProductPlacer.size(), 1u);
    player.Wait(0.5f).Picture("cafe_burger_made").Press("LeaveMachine").Wait(1.2f);

    player.WalkTo(*machine.finalProductPlacer[0]->placedItemRef)
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    xp = Xp();
    const int before = Cash();
    player.WalkTo("Cafe/DeliveryCounter").Click();
    EXPECT_EQ(Xp() - xp, 3);
    player.WaitUntil(
        "the customer pays", [&] { return Cash() > before; }, 30);
    EXPECT_EQ(Cash() - before, Cafe().GetRecipe(recipe)->productSellingPrice);

    // Six patties on the grill, cooked, carried to the burger machine, and a patty order served with them.
    TakeOut(player, kGrillMachine);
    PutDown(player, "Cafe", {-3, 0, 10.6f});
    GrillMachine& grill = *Cafe().cafeMachines.at(1).As<GrillMachine>();
    Stock(player, kRawPatties, grill);
    player.WalkTo(*grill.controlSwitch).Click();

    player.Wait(6).PictureFrom("cafe_grill", grill.GetObject().ToWorld({1.2f, 1.7f, 1.4f}),
                               grill.GetObject().ToWorld({0, 0.9f, 0}));
    xp = Xp();
    player.WaitUntil(
        "the patties are cooked", [&] { return grill.AvailablePatties() == GrillMachine::kPattiesToATray; }, 40);
    EXPECT_EQ(Xp() - xp, grill.xpPerProduct);
    player.Wait(1).WalkTo(*grill.GetObject().Find("ProductArea")).Click();
    player.WaitUntil(
        "the patties are in hand", [] { return bool(HeldItem<CafeMachineItemDeliveryRack>()); }, 3);
    player.WalkTo(machine).Click().WaitUntil(
        "the patties are in the burger machine", [] { return !HeldItem(); }, 10);
    EXPECT_TRUE(grill.finalProductPlacer.empty());
    while (true) {
        player.WaitUntil(
            "a customer is at the counter", [] { return bool(CustomerAtCounter()); }, 90);
        if (std::ranges::count(Cafe().pattyContainingRecipeIds, CustomerAtCounter()->recipeID) > 0) {
            break;
        }
        player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/RejectOrder", 3);
        player.Press("CafeCounterPanel/RejectOrder").Press("LeaveCafeCounter").Wait(1.2f);
    }
    const int pattyRecipe = CustomerAtCounter()->recipeID;
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/AcceptOrder", 3);
    player.Press("CafeCounterPanel/AcceptOrder").Press("LeaveCafeCounter").Wait(1.2f);
    player.WalkTo(machine).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
    Stack(player, machine, ContainersOf(machine, pattyRecipe));
    player.Press("LeaveMachine").Wait(1.2f);
    player.WalkTo(*machine.finalProductPlacer.back()->placedItemRef)
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    const int beforePatty = Cash();
    player.WalkTo("Cafe/DeliveryCounter").Click();
    player.WaitUntil(
        "the customer pays", [&] { return Cash() > beforePatty; }, 30);
    EXPECT_EQ(Cash() - beforePatty, Cafe().GetRecipe(pattyRecipe)->productSellingPrice);

    // A restart keeps the machines, what is in them and a burger that nobody has ordered yet.
    player.WalkTo(machine).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
    Stack(player, machine, ContainersOf(machine, 0));
    player.Press("LeaveMachine").Wait(1.2f);
    const size_t pieces = Cafe().cafeSaveableData->placedItems.size();
    player.Restart();
    ASSERT_EQ(Cafe().cafeMachines.size(), 2u);
    EXPECT_EQ(Cafe().sittingTables.size(), 1u);
    EXPECT_EQ(Cafe().cafeSaveableData->placedItems.size(), pieces);
    BurgerMachine& restored = *Cafe().GetMachine(0).As<BurgerMachine>();
    ASSERT_EQ(restored.finalProductPlacer.size(), 1u);
    EXPECT_EQ(restored.finalProductPlacer[0]->finalProductProps->recipeId, 0);
    int stocked = 0;
    for (const CafeMachineContainer& container : restored.machineContainers) {
        stocked += container.placedItemsCount;
    }
    EXPECT_EQ(stocked + Cafe().GetMachine(1)->machineContainers[0].placedItemsCount, int(pieces));
    EXPECT_TRUE(Cafe().IsBusinessOpend()) << "it opens again where it was left open";

    // The staff take over: the cashier accepts, the chef stacks, the waiter carries, and the customer pays.
    for (const auto& [station, kind] : {std::pair{"Cafe/HireCafeCashier", EmployeeType::CafeCashier},
                                        {"Cafe/HireCafeChef", EmployeeType::CafeChef},
                                        {"Cafe/HireCafeWaiter", EmployeeType::CafeWaiter}}) {
        HireForVideos(player, station, kind);
    }
    player.WalkTo(Cafe().GetObject().ToWorld({-2, 0, 3}));
    const int served = Cafe().ServedCustomerCount();
    player.WaitUntil(
        "the staff serve a customer", [&] { return Cafe().ServedCustomerCount() > served; }, 240);
    player.PictureFrom("cafe_busy_desert", Cafe().GetObject().ToWorld({-6, 2.6f, 1}),
                       Cafe().GetObject().ToWorld({2, 0.8f, 8}));
}

TEST(PlayCafe, TheCafeFloorAndCeilingArePaintedTileByTileAndKeepTheirPaint) {
    Player player = Begin(WellOff("desert_after_tutorial"));
    player.Tap(Key::Tab).Press("Computer/TabShop");
    player.Press(UIController::instance->FetchStoreDynamicBtns({"Cafe"}));
    player.Press(UIController::instance->FetchStoreDynamicBtns({"Cafe", "0"})).Wait(0.5f);
    player.Picture("cafe_floor_paints_in_store").Press("Computer/CloseComputer");
    Order(player, {kFloorPaint, kCeilingPaint});
    player.WalkTo("Cafe/LockBoard", 4).Click();
    ASSERT_TRUE(Cafe().IsPurchased());
    player.WaitUntil(
        "the order is delivered", [] { return InInventory(kCeilingPaint) == 1; }, 120);

    // A floor paint does not fit the ceiling, nor a ceiling paint the floor.
    TakeOut(player, kCeilingPaint);
    player.WalkTo(FloorTile(kPaintedFloorTile)).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Buy Cafe Floor Paint To Paint Floor!"));
    player.Click();
    EXPECT_LT(FloorTile(kPaintedFloorTile).itemId, 0);
    player.WalkTo(CeilingTile(kPaintedCeilingTile)).Wait(0.3f).Click();
    EXPECT_EQ(Cafe().cafeSaveableData->ceilTilesTextureIds.at(kPaintedCeilingTile), kCeilingPaint.itemId);
    EXPECT_EQ(Cafe().inactiveCountofCeilTiles, 1);
    player.Tap(Key::Q).Wait(0.5f);
    PaintFloorTile(player, "cafe_floor_painted_desert");
    EXPECT_FALSE(Cafe().AreAllFloorTilesPainted());

    player.Restart();
    const ItemData& floorPaint = *GameManager::instance->GetItem(kFloorPaint.category, 0, kFloorPaint.itemId);
    EXPECT_EQ(FloorTile(kPaintedFloorTile).itemId, kFloorPaint.itemId);
    EXPECT_EQ(FloorTile(kPaintedFloorTile).tileRenderer->material, floorPaint.PaintMaterial);
    EXPECT_EQ(CeilingTile(kPaintedCeilingTile).itemId, kCeilingPaint.itemId);
    EXPECT_LT(FloorTile(kPaintedFloorTile + 1).itemId, 0);
    EXPECT_EQ(Cafe().inactiveCountofFloorTiles, 1);
    EXPECT_EQ(Cafe().inactiveCountofCeilTiles, 1);
}

TEST(PlayCafe, OnTheShipTheVoyageOpensAndClosesTheCafe) {
    PreparedSave save = WellOff("beach_after_tutorial");
    save.Edit<CruiseSavableData>("_CruiseData", [](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = 400;
    });
    Player player = Begin(save);
    BurgerMachine& machine = SetUpCafe(player, {kFloorPaint});
    PaintFloorTile(player, "cafe_floor_painted_ship");
    SwitchCafe(player);
    ServeByHand(player, machine);
    WatchVideo(player.WalkTo("Cafe/DoubleEarning").Click());
    EXPECT_TRUE(player.Reads("2x Earning of Cafe Activated!"));
    ServeByHand(player, machine, 2);
    player.PictureFrom("cafe_busy_ship", Cafe().GetObject().ToWorld({-6, 2.6f, 1}),
                       Cafe().GetObject().ToWorld({2, 0.8f, 8}));

    player.Restart();
    EXPECT_TRUE(Cafe().IsBusinessOpend()) << "a restart during a voyage opens it again";
    EXPECT_EQ(FloorTile(kPaintedFloorTile).itemId, kFloorPaint.itemId);
    player.WaitUntil(
        "a customer comes", [] { return !CafeCustomerManager::instance->customersList.empty(); }, 60);
    player.WaitUntil(
        "the voyage ends", [] { return CruiseManager::instance->cruiseState != CruiseState::Voyage; }, 600);
    player.Wait(1);
    EXPECT_FALSE(Cafe().IsBusinessOpend());
    EXPECT_FALSE(CafeCustomerManager::instance->startSpawning);
}

TEST(PlayCafe, InPortTheLineSaysWhereTheCafeIsOpenedAndItOpensThere) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    CruiseManager::instance->OnVoyageEnds();
    Novice novice(player);
    for (int beat = 0; beat < 10; ++beat) {
        novice.DismissPopUp();
        player.Wait(0.5f);
    }
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1).HoldKey(Key::W, 2).Wait(1);
    EXPECT_FALSE(Cafe().IsBusinessOpend());
    EXPECT_EQ(Stranger::AreaLine(), "Cafe is Closed. Open the cafe on the computer's home page.");
    SwitchCafe(player);
    EXPECT_TRUE(Cafe().IsBusinessOpend());
    player.WaitUntil(
        "a customer comes", [] { return !CafeCustomerManager::instance->customersList.empty(); }, 60);
}

namespace {

class PlayCafeStaffed : public testing::TestWithParam<std::string> {};

/// Where a player stands to cook, behind the chef at the machine, and the height of the chef's chest.
constexpr float kBehindTheChef = 1.1f;
constexpr float kChestHeight = 1.2f;

BurgerMachine& TheBurgerMachine() {
    for (const Ref<CafeMachine>& machine : Cafe().cafeMachines) {
        if (const Ref<BurgerMachine> burgers = machine.As<BurgerMachine>()) {
            return *burgers;
        }
    }
    throw std::logic_error("no burger machine");
}

/// Whether the customer has taken its order, and paid for it.
bool HasTakenItsOrder(const Ref<CafeCustomer>& customer) {
    const auto& customers = CafeCustomerManager::instance->customersList;
    return std::ranges::find(customers, customer) == customers.end() ||
           customer->customerStatus == CafeCustomerStatus::MoveToTable ||
           customer->customerStatus == CafeCustomerStatus::Leaving;
}

/// What the line says of a made tray: whose order it is and where it goes.
std::string TrayLine(const CafeCustomer& customer, std::string_view step) {
    return fmt::format(fmt::runtime(step), customer.customerName, Cafe().GetRecipe(customer.recipeID)->recipeName);
}

/// Takes the order of the customer at the counter, and leaves the counter.
Ref<CafeCustomer> TakeAnOrder(Player& player) {
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/AcceptOrder", 3);
    const Ref<CafeCustomer> customer = CustomerAtCounter();
    if (!customer) {
        throw std::logic_error("nobody at the counter");
    }
    // With every waiting place taken the order waits until one frees.
    player.WaitUntil(
        "the order is taken",
        [&] {
            if (player.CanPress("CafeCounterPanel/AcceptOrder")) {
                player.Press("CafeCounterPanel/AcceptOrder").Wait(2);
            }
            return customer->customerStatus != CafeCustomerStatus::AtCounter;
        },
        120);
    player.Press("LeaveCafeCounter").Wait(1.2f);
    return customer;
}

/// At the cafe, from elsewhere, takes the order of the next customer to come to the counter.
Ref<CafeCustomer> TakeTheNextOrder(Player& player) {
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    player.WaitUntil(
        "a customer is at the counter", [] { return bool(CustomerAtCounter()); }, 180);
    return TakeAnOrder(player);
}

/// Walks up to the machine and enters its cooking mode once it offers it. A worker who walks across the aim takes the
/// offer away for that moment, and a press then is made again.
void EnterCookingMode(Player& player, BurgerMachine& machine) {
    player.WalkTo(machine).Wait(0.3f);
    player.WaitUntil(
        "the machine's cooking view",
        [&] {
            if (player.CanPress("CookButton")) {
                player.Press("CookButton");
            }
            return player.Eventually([&] { return player.Sees("LeaveMachine"); }, 1);
        },
        10);
}

/// Makes the customer's order at the machine, from what stands stacked there already, and carries it to the delivery
/// counter.
void MakeAndCarry(Player& player, BurgerMachine& machine, const CafeCustomer& customer) {
    EnterCookingMode(player, machine);
    const std::vector<int> containers = ContainersOf(machine, customer.recipeID);
    Stack(player, machine, {containers.begin() + long(machine.stackedIngredients.size()), containers.end()});
    player.Press("LeaveMachine").Wait(1.2f);
    player.WalkTo(*machine.finalProductPlacer.back()->placedItemRef)
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    player.WalkTo("Cafe/DeliveryCounter").Click();
}

/// With the cashier, the chef and the waiter at work, the order that the player takes at the counter while the chef
/// cooks is the player's to make: the chef leaves the machine that the player comes to cook at, aiming past the chef,
/// and the order; the waiter leaves the tray that the player made, and the player's burger goes to that customer.
TEST_P(PlayCafeStaffed, AnOrderThatThePlayerTakesIsTheirsToMakeWhileTheChefCooks) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    BurgerMachine& machine = TheBurgerMachine();
    player.WaitUntil(
        "a customer is at the counter while the chef cooks",
        [&] { return CustomerAtCounter() && machine.isChefOccupyMachine; }, 180);
    const Ref<CafeCustomer> customer = TakeAnOrder(player);
    ASSERT_GE(customer->playersOrderSince, 0);

    // At a grill that a chef holds, the player with an order to make is sent on to the burger machine.
    GrillMachine& grill = *Scene::FindAll<GrillMachine>().at(0);
    const bool wasHeld = std::exchange(grill.isChefOccupyMachine, true);
    player.WalkTo(grill).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Your chef is cooking patties here: make your order at the burger machine"));
    player.Picture(fmt::format("cafe_{}_grill_held_by_the_chef", GetParam()));
    grill.isChefOccupyMachine = wasHeld;

    // A chef at the machine leaves it, and whatever it was making, to the player who comes to cook: it stands before
    // the machine, and the aim passes on to the machine from behind it.
    const auto chefs = Scene::FindAll<CafeChef>();
    const auto cook = std::ranges::find_if(
        chefs, [&](const Ref<CafeChef>& chef) { return chef->currentMachineRef.Get() == &machine; });
    ASSERT_NE(cook, chefs.end());
    const Ref<CafeChef> chef = *cook;
    player.WaitUntil(
        "the chef cooks at the machine",
        [&] { return chef->cafeEmployeeActiveState == CafeChef::CafeChefState::Cooking; }, 30);
    const Object& between = chef->GetObject();
    player.WalkTo(between.Position() - between.Forward() * kBehindTheChef);
    player.AimAt(between.Position() + Vec3{0, kChestHeight, 0}).Wait(0.3f);
    ASSERT_TRUE(PlayerInteraction::instance->interactingObj.Get() == &between) << "the chef is not in the way";
    EXPECT_FALSE(customer->isAquiredByChef) << "the chef takes the order that the player took";
    EXPECT_FALSE(player.Reads("Your chef is cooking at this machine"));
    EXPECT_TRUE(player.Reads("Tap the Button To Enter Cooking Mode")) << "the aim does not pass on to the machine";
    player.Picture(fmt::format("cafe_{}_cooking_past_the_chef", GetParam()));
    player.WaitUntil(
        "the machine offers its cooking mode", [&] { return player.CanPress("CookButton"); }, 10);
    player.Press("CookButton").WaitToSee("LeaveMachine", 3);
    EXPECT_FALSE(machine.isChefOccupyMachine) << "the chef keeps cooking at the machine that the player came to";
    EXPECT_EQ(machine.currentRecipeOrder, customer->recipeID) << "the order panel shows the player's order";
    player.Wait(0.5f).Picture(fmt::format("cafe_cooking_view_{}", GetParam()));
    EXPECT_FALSE(player.Sees(*GameTutorialManager::instance->guide->screenMarker))
        << "the guide's distance marker lies over the machine's view, where the player walks nowhere";
    // What the chef had stacked of the same burger stays, and the panel shows it done.
    const size_t made = machine.finalProductPlacer.size();
    const std::vector<int> containers = ContainersOf(machine, customer->recipeID);
    Stack(player, machine, {containers.begin() + long(machine.stackedIngredients.size()), containers.end()});
    ASSERT_EQ(machine.finalProductPlacer.size(), made + 1);
    EXPECT_FALSE(customer->isAquiredByChef);
    // A tap on the made tray in the cooking view says how it is taken.
    player.Wait(0.5f).ClickOn(*machine.finalProductPlacer.back()->placedItemRef);
    EXPECT_EQ(player.Toast(), "Leave cooking mode with Leave machine (Esc), then aim at your order and tap to take it");
    player.Press("LeaveMachine").Wait(1.2f);

    // The tray waits for the player, whom the line sends to fetch it.
    const ProductPlacer placer = machine.finalProductPlacer.back();
    player.Wait(5);
    ASSERT_TRUE(placer->placedItemRef) << "the player's tray is gone from the machine";
    EXPECT_FALSE(placer->isPicked) << "a waiter carries off the tray that the player made";
    EXPECT_EQ(Stranger::AreaLine(),
              TrayLine(*customer, "Take {}'s {} from the burger machine: aim at its tray and tap"));
    // The chef comes back to cook the next order, and stands over the tray: the aim passes on to it.
    player.WaitUntil(
        "the chef cooks at the machine again",
        [&] {
            return machine.isChefOccupyMachine && chef->cafeEmployeeActiveState == CafeChef::CafeChefState::Cooking;
        },
        60);
    ASSERT_FALSE(placer->isPicked) << "a waiter carries off the tray that the player made";
    player.WalkTo(between.Position() - between.Forward() * kBehindTheChef);
    player.AimAt(between.Position() + Vec3{0, kChestHeight, 0}).Wait(0.3f);
    ASSERT_TRUE(PlayerInteraction::instance->interactingObj.Get() == &between) << "the chef is not in the way";
    const CafeTray& tray = *placer->placedItemRef->Get<CafeTray>();
    EXPECT_TRUE(player.Reads("Tap To Pick " + tray.itemName)) << "the player's tray is out of reach behind the chef";
    EXPECT_FALSE(player.Reads("Your chef is cooking at this machine"));
    player.Picture(fmt::format("cafe_{}_tray_past_the_chef", GetParam()));
    player.Click().WaitUntil(
        "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    EXPECT_FALSE(player.Reads("Tap To Pick Order")) << "the machine offers the order that is in hand";
    EXPECT_EQ(Stranger::AreaLine(), TrayLine(*customer, "Put {}'s {} on the delivery counter"))
        << "with the tray in hand";
    player.WalkTo("Cafe/DeliveryCounter").Click();
    player.WaitUntil(
        "the customer takes the player's burger", [&] { return HasTakenItsOrder(customer); }, 60);
}

/// The ship docking closes the cafe, but the order that the player took is still theirs to make and serve: the line
/// leads on to it rather than saying that the cafe is closed, and the customer waits for it and takes it.
TEST(PlayCafe, AnOrderTakenAsTheShipDocksIsStillServed) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    CruiseManager::instance->OnVoyageEnds();
    player.WaitUntil(
        "the offload completes", [] { return CruiseManager::instance->cruiseState == CruiseState::Maintenance; }, 60);
    ASSERT_NE(customer->customerStatus, CafeCustomerStatus::Leaving)
        << "the player's customer leaves without its order";
    EXPECT_FALSE(Cafe().IsBusinessOpend());
    EXPECT_NE(Stranger::AreaLine(), "Cafe is Closed. Open the cafe on the computer's home page.")
        << "the line gives up the order that the player took";
    Novice(player).DismissPopUp();
    MakeAndCarry(player, machine, *customer);
    player.WaitUntil(
        "the customer takes the player's burger",
        [&] { return customer->trayObj || (customer->foodBagRef && customer->foodBagRef->IsActive()); }, 60);
}

/// In the cooking view, the words on a card that shows lie clear of the machine's containers and the marker over them.
void ExpectClearOfTheContainers(const Text& text, const BurgerMachine& machine) {
    const Object& card = *text.GetObject().Parent();
    if (!card.IsActiveInScene()) {
        return;
    }
    const Rect rect = card.Get<UiRect>()->ScreenRect();
    for (const CafeMachineContainer& container : machine.machineContainers) {
        const Ref<Object> piece = BurgerMachine::TopPiece(container);
        for (const float above : {0.0f, 0.15f, 0.3f}) {
            const Vec3 at = (piece ? piece : container.containerParent)->Position() + Vec3{0, above, 0};
            const Vec3 seen = Camera::Main()->WorldToScreen(at);
            EXPECT_FALSE(rect.Contains({seen.x, seen.y}))
                << card.name << " lies over a container or its marker: " << text.text;
        }
    }
}

/// The ship docking while the player cooks shuts the cafe under them: the cooking view says so, and that the order is
/// still served; what they had stacked stays, and the burger that they finish goes to its customer.
TEST(PlayCafe, TheCafeShutsWhileThePlayerCooks) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    EnterCookingMode(player, machine);
    const std::vector<int> containers = ContainersOf(machine, customer->recipeID);
    Stack(player, machine, {containers.begin(), containers.begin() + 2});
    const std::string hint = fmt::format("Your order for {}: stack from the bottom up", customer->customerName);
    EXPECT_TRUE(player.Reads(hint));

    CruiseManager::instance->OnVoyageEnds();
    player.Wait(1).Picture("cafe_shut_while_cooking");
    EXPECT_TRUE(player.Reads("The cafe has closed, but this order is still served"))
        << "the cooking view does not say that the cafe has shut";
    EXPECT_FALSE(player.Reads(hint));
    // Nor does the news of the arrival lie over what the player taps.
    ExpectClearOfTheContainers(*UIController::instance->messages->instructionsText, machine);
    EXPECT_EQ(machine.stackedIngredients.size(), 2u) << "what the player stacked is gone";
    EXPECT_EQ(machine.currentRecipeOrder, customer->recipeID) << "the player's order is gone from the view";
    // The voyage's reward comes up over the view as the ship arrives, and is closed first.
    Novice novice(player);
    for (int beat = 0; beat < 10; ++beat) {
        novice.DismissPopUp();
        player.Wait(0.5f);
    }
    const size_t made = machine.finalProductPlacer.size();
    Stack(player, machine, {containers.begin() + 2, containers.end()});
    ASSERT_EQ(machine.finalProductPlacer.size(), made + 1);
    player.Press("LeaveMachine").Wait(1.2f);
    player.WalkTo(*machine.finalProductPlacer.back()->placedItemRef)
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    player.WalkTo("Cafe/DeliveryCounter").Click();
    player.WaitUntil(
        "the customer takes the player's burger", [&] { return HasTakenItsOrder(customer); }, 60);
}

/// A slow player, whose burger is done as the cooking view says so at once, carries it long after taking the order
/// while the ship docks and the cafe shuts: the line names the customer whose tray it is all the while, with no news
/// of another order over it, and on the delivery counter the customer still takes it and pays.
TEST(PlayCafe, ATrayMadeBeforeTheCafeShutsIsServedAfter) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    EnterCookingMode(player, machine);
    const std::vector<int> containers = ContainersOf(machine, customer->recipeID);
    Stack(player, machine, {containers.begin() + long(machine.stackedIngredients.size()), containers.end()});
    EXPECT_TRUE(player.Reads("Place order at delivery counter")) << "the cooking view's line lags behind the burger";
    EXPECT_FALSE(player.Reads("Tap on the Bun to take it")) << "the cooking view's line lags behind the burger";
    player.Picture("cafe_burger_made_in_cooking_view");
    player.Press("LeaveMachine").Wait(1.2f);
    EXPECT_EQ(Stranger::AreaLine(),
              TrayLine(*customer, "Take {}'s {} from the burger machine: aim at its tray and tap"));
    player.WalkTo(*machine.finalProductPlacer.back()->placedItemRef)
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem<CafeTray>()); }, 3);
    // Long past the while that the order counts as the player's, whatever the staff take on meanwhile.
    const std::string inHand = TrayLine(*customer, "Put {}'s {} on the delivery counter");
    for (const std::string& line : Stranger::AreaLinesOver(player, 150)) {
        EXPECT_EQ(line, inHand) << "with the tray in hand";
    }
    CruiseManager::instance->OnVoyageEnds();
    Novice novice(player);
    for (int beat = 0; beat < 10; ++beat) {
        novice.DismissPopUp();
        player.Wait(0.5f);
    }
    ASSERT_FALSE(Cafe().IsBusinessOpend());
    EXPECT_EQ(Stranger::AreaLine(), inHand) << "once the cafe has shut";
    player.Picture("cafe_tray_in_hand_in_port");
    EXPECT_FALSE(customer->isAquiredByEmployee) << "a waiter brings the customer another burger";
    const Ref<CafeTray> tray = HeldItem<CafeTray>();
    const int cash = Cash();
    player.WalkTo("Cafe/DeliveryCounter").Click().Wait(0.1f);
    EXPECT_EQ(Stranger::AreaLine(),
              fmt::format("Wait for {} to take their order at the delivery counter", customer->customerName));
    player.WaitUntil(
        "the customer takes the player's burger", [&] { return HasTakenItsOrder(customer); }, 60);
    player.Wait(1);
    EXPECT_FALSE(tray) << "the player's burger is left on the delivery counter";
    EXPECT_GE(Cash() - cash, Cafe().GetRecipe(customer->recipeID)->productSellingPrice) << "the burger is not paid";
    EXPECT_EQ(Stranger::AreaLine(), "Cafe is Closed. Open the cafe on the computer's home page.");
}

/// Two orders taken, the first made and left on the machine: while the tray is the player's, neither the news of the
/// chef taking over the second nor the order counter stands over it, and its line stays on its own customer. The
/// tray, made with the player's last step, goes to the staff no earlier than the second order.
TEST(PlayCafe, NewsOfAnotherOrderTakenOverDoesNotReadAsTheTrays) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> first = TakeTheNextOrder(player);
    player.WaitUntil(
        "a customer is at the counter", [] { return bool(CustomerAtCounter()); }, 180);
    const Ref<CafeCustomer> second = TakeAnOrder(player);
    EnterCookingMode(player, machine);
    const std::vector<int> containers = ContainersOf(machine, first->recipeID);
    Stack(player, machine, {containers.begin() + long(machine.stackedIngredients.size()), containers.end()});
    player.Press("LeaveMachine").Wait(1.2f);
    const Ref<CafeTray> tray = machine.finalProductPlacer.back()->placedItemRef->Get<CafeTray>();
    ASSERT_TRUE(tray && tray->assignedCustomerRef);
    const std::string trayLine =
        TrayLine(*tray->assignedCustomerRef, "Take {}'s {} from the burger machine: aim at its tray and tap");
    std::set<std::string> lines;
    player.WaitUntil(
        "the chef takes over the second order",
        [&] {
            if (Cafe().IsPlayersTray(*tray)) {
                lines.insert(Stranger::AreaLine());
            }
            return second->playersOrderSince < 0;
        },
        150);
    EXPECT_EQ(lines, std::set<std::string>{trayLine}) << "while the made tray waits on the machine";
    lines.clear();
    for (int look = 0; look < 6 && Cafe().IsPlayersTray(*tray); ++look) {
        lines.insert(Stranger::AreaLine());
        player.Wait(0.5f);
    }
    EXPECT_TRUE(lines.empty() || lines == std::set<std::string>{trayLine}) << "once the second order is taken over";
}

/// An order that the player took and left, to the lobby, is the chef's to make: the line says so as they come back.
TEST_P(PlayCafeStaffed, AnOrderLeftToTheChefIsToldOnComingBack) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    ASSERT_GE(customer->playersOrderSince, 0);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Lobby").Wait(1);
    player.WaitUntil(
        "the chef takes the order on", [&] { return customer->isAquiredByChef || HasTakenItsOrder(customer); }, 120);
    player.Wait(5).Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1).HoldKey(Key::W, 2).Wait(1);
    EXPECT_EQ(Stranger::AreaLine(), "Your chef took over " + customer->customerName + "'s order")
        << "the player is not told what became of their order";
    player.Picture(fmt::format("cafe_{}_order_taken_over", GetParam()));
    player.Wait(10);
    EXPECT_NE(Stranger::AreaLine(), "Your chef took over " + customer->customerName + "'s order")
        << "the news keeps the line";
}

/// Whether the camera draws some part of the figure.
bool IsSeenBy(const Camera& camera, const Object& figure) {
    if ((camera.layers & (1u << figure.Layer())) == 0) {
        return false;
    }
    return std::ranges::any_of(figure.GetAllInChildren<MeshRenderer>(),
                               [&](const MeshRenderer* part) { return camera.Sees(part->WorldBounds()); });
}

/// In the cooking view the machine is all there is: a chef that waited at it for its next order steps aside unseen, and
/// the view's line lies clear of the containers and the marker over them.
TEST_P(PlayCafeStaffed, TheCookingViewIsClearOfTheChefAndOfItsOwnLine) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    BurgerMachine& machine = TheBurgerMachine();
    const auto idleChef = [&]() -> Ref<CafeChef> {
        for (CafeChef* chef : Scene::FindAll<CafeChef>()) {
            if (chef->IsIdleAt(machine)) {
                return chef;
            }
        }
        return nullptr;
    };
    player.WaitUntil(
        "the chef cooks at the machine",
        [&] {
            return std::ranges::any_of(Scene::FindAll<CafeChef>(), [&](CafeChef* chef) {
                return chef->currentMachineRef.Get() == &machine &&
                       chef->cafeEmployeeActiveState == CafeChef::CafeChefState::Cooking;
            });
        },
        180);
    player.WalkTo(machine).Wait(0.3f);
    player.WaitUntil(
        "the chef waits at the machine for its next order", [&] { return bool(idleChef()); }, 60);
    player.WaitUntil(
        "the machine offers its cooking mode", [&] { return player.CanPress("CookButton"); }, 10);
    player.Press("CookButton").WaitToSee("LeaveMachine", 3);
    // Nor does the chef show as it walks off, through the view.
    for (int look = 0; look < 30; ++look) {
        for (CafeChef* chef : Scene::FindAll<CafeChef>()) {
            EXPECT_FALSE(IsSeenBy(*Camera::Main(), chef->GetObject())) << "the chef shows in the cooking view";
        }
        player.Wait(0.1f);
    }
    EXPECT_FALSE(idleChef()) << "the chef stands at the machine that the player cooks at";
    player.Picture(fmt::format("cafe_{}_cooking_view_clear", GetParam()));

    for (const Ref<Text>& text : {CafeHud::instance->machineProgressText, CafeHud::instance->cookingLineText}) {
        ExpectClearOfTheContainers(*text, machine);
    }
    player.Press("LeaveMachine").Wait(1.2f);
}

/// With a chef and a waiter at work and no order of the player's, the line stays on the player's own next step, at the
/// order counter, rather than follow the staff's: no made burger is the player's to carry with empty hands.
/// At the order counter the view looks down over the counter at the customer who orders, from their hat to their hips
/// above the order's panel, rather than out of the window over their head.
TEST_P(PlayCafeStaffed, TheCounterViewFacesTheCustomerWhoOrders) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/AcceptOrder", 30).Wait(1.5f);
    const Ref<Customer> customer = CafeCustomerManager::instance->counterQueue.Front();
    ASSERT_TRUE(customer);
    const Camera& view = *Camera::Main();
    const Rect panel = player.Find("CafeCounterPanel/Order").Get<UiRect>()->ScreenRect();
    for (const float height : {1.85f, 0.9f}) {
        const Vec3 seen = view.WorldToScreen(customer->Position() + Vec3{0, height, 0});
        EXPECT_GT(seen.z, 0) << height;
        EXPECT_GT(seen.y, panel.max.y) << "at " << height << " m the customer is hidden by the order's panel";
        EXPECT_LT(seen.y, Screen::Size().y * 0.9f) << "at " << height << " m the customer is out of view";
    }
    player.Picture(fmt::format("cafe_{}_counter_view", GetParam()));
    player.Press("LeaveCafeCounter").Wait(1.2f);
}

TEST_P(PlayCafeStaffed, WithNoOrderOfThePlayersTheLineStaysOnTheOrderCounter) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    player.WalkTo(TheBurgerMachine(), 3);
    // Nor is the player told to carry the burgers that the chef makes meanwhile: the waiter carries them.
    const int served = Cafe().ServedCustomerCount();
    std::set<std::string> lines;
    bool isToldToCarry = false;
    for (int look = 0; look < 120; ++look) {
        lines.insert(Stranger::AreaLine());
        isToldToCarry |= player.Toast() == "Order prepared, place at delivery counter";
        player.Wait(0.5f);
    }
    EXPECT_EQ(lines, std::set<std::string>{"Serve Customers At The Counter"})
        << fmt::format("{}", fmt::join(lines, " | "));
    EXPECT_GT(Cafe().ServedCustomerCount(), served) << "the staff serve nobody meanwhile";
    EXPECT_FALSE(isToldToCarry) << "the player is told to carry the waiter's burger";
}

/// With the whole staff at work, the order that the player takes keeps the line while it is theirs, whoever comes to
/// the counter meanwhile; and one who has ordered does not read as nobody at the counter.
TEST_P(PlayCafeStaffed, TheLineStaysOnThePlayersOrderUntilItIsServed) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    ASSERT_GE(customer->playersOrderSince, 0);
    EXPECT_EQ(CafeCustomerManager::instance->NobodyAtTheCounter().find("Nobody waits"), std::string::npos)
        << "the customer who waits for the player's order reads as nobody";
    player.WalkTo(TheBurgerMachine(), 3);
    const std::set<std::string> ownSteps = {
        kCookingLine, "Your Chef Puts Patties In The Burger Machine: Cook Your Order There In A Moment",
        TrayLine(*customer, "Take {}'s {} from the burger machine: aim at its tray and tap")};
    for (int look = 0; look < 60 && customer->playersOrderSince >= 0; ++look) {
        EXPECT_TRUE(ownSteps.contains(Stranger::AreaLine())) << Stranger::AreaLine();
        player.Wait(0.5f);
    }
}

/// At the order counter that the player holds, those who have all ordered leave word of what the player can do
/// meanwhile: the order that they took is theirs to make at the burger machine.
TEST_P(PlayCafeStaffed, AtTheOrderCounterThoseWhoHaveOrderedLeaveWordOfWhatComesNext) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel", 3);
    CafeCustomerManager& customers = *CafeCustomerManager::instance;
    // Those who queue already order here in turn; nobody new comes meanwhile.
    customers.spawningTimer = 1e6f;
    std::vector<Ref<CafeCustomer>> taken;
    player.WaitUntil(
        "all at the counter have ordered",
        [&] {
            if (player.CanPress("CafeCounterPanel/AcceptOrder")) {
                const Ref<CafeCustomer> customer = CustomerAtCounter();
                player.Press("CafeCounterPanel/AcceptOrder").Wait(1);
                if (customer && customer->customerStatus != CafeCustomerStatus::AtCounter) {
                    taken.push_back(customer);
                }
            }
            return !taken.empty() && player.Sees("CafeCounterPanel/Order/Waiting") &&
                   customers.WhyNobodyOrders() == "Those at the counter have ordered and wait for their food";
        },
        120);
    player.Wait(0.5f).Picture(fmt::format("cafe_{}_counter_all_ordered", GetParam()));
    const Text& waiting = *player.Find("CafeCounterPanel/Order/Waiting").Get<Text>();
    std::vector<std::string> told;
    for (const Ref<CafeCustomer>& customer : taken) {
        told.push_back(TrayLine(*customer,
                                "Those at the counter have ordered and wait for their food: you can make "
                                "{}'s {} at the burger machine meanwhile"));
    }
    EXPECT_NE(std::ranges::find(told, waiting.text), told.end())
        << "the counter reads \"" << waiting.text << "\", which names no order that the player took";
    EXPECT_FALSE(waiting.Overflows()) << waiting.text;
    player.Press("LeaveCafeCounter").Wait(1.2f);
}

/// Where the chef cooks at the burger machine, the player who brings a pack to it for an order of their own puts it
/// in, and the chef leaves the machine to them; with anything else in hand they are told how to have it.
TEST_P(PlayCafeStaffed, APackBroughtForThePlayersOrderGoesInWhereTheChefCooks) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    BurgerMachine& machine = TheBurgerMachine();
    player.WaitUntil(
        "a customer is at the counter while the chef cooks",
        [&] { return CustomerAtCounter() && machine.isChefOccupyMachine; }, 180);
    const Ref<CafeCustomer> customer = TakeAnOrder(player);
    ASSERT_GE(customer->playersOrderSince, 0);
    const auto chefs = Scene::FindAll<CafeChef>();
    const auto cook = std::ranges::find_if(
        chefs, [&](const Ref<CafeChef>& chef) { return chef->currentMachineRef.Get() == &machine; });
    ASSERT_NE(cook, chefs.end());
    const Ref<CafeChef> chef = *cook;
    player.WaitUntil(
        "the chef cooks at the machine",
        [&] { return chef->cafeEmployeeActiveState == CafeChef::CafeChefState::Cooking; }, 30);
    const Object& between = chef->GetObject();
    TakeOut(player, kCheese);
    ASSERT_TRUE(HeldItem<CafeMachineItemDeliveryRack>());
    player.WalkTo(between.Position() - between.Forward() * kBehindTheChef);
    player.AimAt(between.Position() + Vec3{0, kChestHeight, 0}).Wait(0.3f);
    EXPECT_FALSE(player.Reads("Your chef is cooking at this machine"));
    EXPECT_TRUE(player.Reads("Tap to Place Item in Machine")) << "the pack in hand does not go in";
    player.Picture(fmt::format("cafe_{}_pack_past_the_chef", GetParam()));
    player.Click().Wait(1);
    EXPECT_FALSE(machine.isChefOccupyMachine) << "the chef keeps the machine from the player's order";
    EXPECT_FALSE(customer->isAquiredByChef);
}

/// While the player walks to the burger machine and back, the order that they took stays theirs to make: no waiter
/// brings its customer a burger that the chef made for somebody else.
TEST_P(PlayCafeStaffed, TheWaiterLeavesAnOrderThatThePlayerTookToThem) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    for (int look = 0; look < 200; ++look) {
        if (look % 40 == 0) {
            player.WalkTo(TheBurgerMachine(), 3);
        } else if (look % 40 == 20) {
            player.WalkTo("Cafe/OrderCounter", 3);
        }
        ASSERT_FALSE(customer->isAquiredByEmployee) << "after " << look / 2 << " s, a waiter brings the order";
        ASSERT_GE(customer->playersOrderSince, 0) << "after " << look / 2 << " s, the order is taken over";
        player.Wait(0.5f);
    }
}

/// Uses up what a raw ingredient's container of the machine holds, as the chef does with its last piece, and lets the
/// cafe see it.
void UseUpAll(BurgerMachine& machine, int container) {
    for (int slot = 0; slot < int(machine.machineContainers[container].itemPlacers.size()); ++slot) {
        if (machine.machineContainers[container].itemPlacers[slot].isOccupied) {
            machine.UseUpIngredient(container, slot);
        }
    }
    Cafe().CheckCafeProgress();
}

/// A raw ingredient's container that this recipe does not take from.
int UnusedContainer(const BurgerMachine& machine, int recipeId) {
    const std::vector<int> used = ContainersOf(machine, recipeId);
    for (int container = 1; container < int(machine.machineContainers.size()); ++container) {
        if (std::ranges::count(used, container) == 0 &&
            machine.machineContainers[container].First().itemStage == ItemStage::Raw) {
            return container;
        }
    }
    throw std::logic_error("every container serves the order");
}

/// With the whole staff at work, an ingredient used up while the player makes their own order is the restocker's to
/// put back: the line keeps to the player's own step, in the cooking view too, and with the made tray in hand it and
/// the marker lead to the delivery counter. The made order is told once, and not while the player carries it.
TEST_P(PlayCafeStaffed, AnIngredientUsedUpIsTheRestockersWhileThePlayerServes) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    const int emptied = UnusedContainer(machine, customer->recipeID);
    const std::string missing = "Place " + machine.ProcessName(emptied) + " At Burger Machine";
    const auto readsMissing = [&] { return Stranger::AreaLine() == missing || player.Reads(missing); };

    EnterCookingMode(player, machine);
    UseUpAll(machine, emptied);
    EXPECT_FALSE(readsMissing()) << "the line follows the restocker's step";
    const std::vector<int> containers = ContainersOf(machine, customer->recipeID);
    Stack(player, machine, {containers.begin() + long(machine.stackedIngredients.size()), containers.end()});
    EXPECT_EQ(player.Toast(), "Order prepared, place at delivery counter") << "the player's own order is told";
    // Once the next order comes up, the news no longer covers the containers that it is taken from.
    player.Wait(1.2f).Picture("cafe_made_in_cooking_view");
    if (machine.currentRecipeOrder >= 0) {
        EXPECT_NE(player.Toast(), "Order prepared, place at delivery counter");
    }
    player.Press("LeaveMachine").Wait(1.2f);
    player.WalkTo(*machine.finalProductPlacer.back()->placedItemRef)
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    UseUpAll(machine, emptied);
    player.Wait(0.6f);
    EXPECT_EQ(Stranger::AreaLine(), TrayLine(*customer, "Put {}'s {} on the delivery counter"));
    EXPECT_EQ(UIController::instance->areaProgress->Place().Get(), &Cafe().cafeDeliveryCounter->GetObject())
        << "the marker leads elsewhere than to the delivery counter";
    player.Picture("cafe_tray_in_hand");
    // Whatever the chef makes meanwhile is the waiter's to carry, and the player carries theirs.
    player.Wait(3.5f);
    for (int look = 0; look < 20; ++look) {
        EXPECT_NE(player.Toast(), "Order prepared, place at delivery counter") << "the hint comes back";
        EXPECT_FALSE(readsMissing());
        player.Wait(0.5f);
    }
    player.WalkTo("Cafe/DeliveryCounter").Picture("cafe_delivery_counter").Click();
    player.WaitUntil(
        "the customer takes the player's burger", [&] { return HasTakenItsOrder(customer); }, 60);
}

GrillMachine& TheGrill() {
    for (const Ref<CafeMachine>& machine : Cafe().cafeMachines) {
        if (const Ref<GrillMachine> grill = machine.As<GrillMachine>()) {
            return *grill;
        }
    }
    throw std::logic_error("no grill");
}

/// An order that needs cooked patties, with none in the burger machine nor on the grill: the line and the guide's
/// marker lead to the grill's switch, wait out the cook there, take the patties from it and put them in the burger
/// machine, and a stranger who follows them makes and serves the order by hand within five minutes.
TEST(PlayCafe, ThePattiesThatAnOrderNeedsAreCookedAtTheGrillAsTheLineLeads) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true, OrderedStock::Held, Staffing::Nobody);
    BurgerMachine& machine = TheBurgerMachine();
    GrillMachine& grill = TheGrill();
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    player.WaitUntil(
        "a customer is at the counter", [] { return bool(CustomerAtCounter()); }, 180);
    constexpr int kClassicBurger = 2;
    CustomerAtCounter()->recipeID = kClassicBurger;
    const Ref<CafeCustomer> customer = TakeAnOrder(player);
    ASSERT_EQ(customer->recipeID, kClassicBurger);
    // What is cooked goes: the burger machine's patties, and those on the grill.
    const int patties = machine.GetContainerID(int(CategoryName::Cafe), 4, cafe_items::kPatty, int(ItemStage::Cooked));
    UseUpAll(machine, patties);
    for (const ProductPlacer& placer : std::vector<ProductPlacer>(grill.finalProductPlacer)) {
        Cafe().OnRemoveGrillMachineFinalProduct(placer->finalProductProps);
        if (placer->placedItemRef) {
            placer->placedItemRef->Destroy();
        }
        grill.RemoveFinalProduct(placer);
    }
    if (grill.ItemsCountInGrillMachine() < grill.PlaceableItemsLimitInGrillMachine()) {
        Stock(player, kRawPatties, grill);
    }
    ASSERT_EQ(grill.ItemsCountInGrillMachine(), grill.PlaceableItemsLimitInGrillMachine());
    player.Wait(1);
    EXPECT_EQ(Stranger::AreaLine(), "Tap the grill machine's switch to cook the patties");
    EXPECT_EQ(UIController::instance->areaProgress->Place().Get(), &grill.controlSwitch->GetObject())
        << "the marker does not lead to the grill's switch";
    player.WalkTo(grill).Picture("cafe_grill_switch_to_tap");
    // The cooking view, once the bun is down, sends the player to the grill too; and the line outside leads on there.
    player.WalkTo(machine).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
    Stack(player, machine, {0});
    EXPECT_TRUE(player.Reads("Order Patties And Cook Patties in Grill Machine"));
    player.Press("LeaveMachine").Wait(1.2f);
    EXPECT_EQ(Stranger::AreaLine(), "Tap the grill machine's switch to cook the patties");

    // Each step of the grill's, as the line tells it, up to the order served.
    std::vector<std::string> steps;
    const auto isServed = [&] {
        if (const std::string line = Stranger::AreaLine(); steps.empty() || steps.back() != line) {
            steps.push_back(line);
        }
        return HasTakenItsOrder(customer);
    };
    Stranger(player).ServeByHand("Cafe", isServed, 5 * 60);
    const std::vector<std::string> grillSteps = {
        "Tap the grill machine's switch to cook the patties",
        "Wait at the grill machine while the patties cook, then take them",
        "Get Burger Patties From Grill Machine",
        "Put the grilled patties in the burger machine",
        kCookingLine,
    };
    auto at = steps.begin();
    for (const std::string& step : grillSteps) {
        at = std::find(at, steps.end(), step);
        EXPECT_NE(at, steps.end()) << "the line never says \"" << step
                                   << "\" in its turn: " << fmt::format("{}", fmt::join(steps, " | "));
    }
}

namespace {

/// Near enough to a machine to use it.
constexpr float kAtTheMachine = 1.8f;

/// Walks as a person who knows only what the guide shows: toward the pointer over the place while it shows, else
/// toward the marker, turning to the side where it stands at the window's edge. True once they are there; false when
/// they stand stuck against something for a few seconds. Each step is shown to `onStep`.
bool WalkByTheGuide(
    Player& player, const std::function<bool()>& isThere, float seconds, const std::string& pictures,
    const std::function<void()>& onStep = [] {}) {
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const float start = Time::Now();
    Vec3 last = player.Position();
    float stuckSince = -1;
    int shots = 0;
    while (Time::Now() - start < seconds) {
        onStep();
        if (isThere()) {
            return true;
        }
        const Camera& camera = *Camera::Main();
        if (guide.targetPointer->IsActiveInScene()) {
            const Vec3 at = guide.targetPointer->Position();
            player.AimAt(Vec3{at.x, camera.Position().y - 0.3f, at.z});
        } else if (UiSystem::IsShown(guide.screenMarker->GetObject())) {
            // Toward the marker: to its pin, or, past the window's edge, the way that its arrow turns.
            const Vec3 at = guide.LedTo();
            player.AimAt(Vec3{at.x, camera.Position().y - 0.3f, at.z});
        }
        if (shots < 12 && int(Time::Now() - start) >= shots * 3) {
            player.Picture(fmt::format("{}_{:02}", pictures, shots++));
        }
        player.HoldKey(Key::W, 0.4f);
        if (Distance(Flat(player.Position()), Flat(last)) > 0.15f) {
            stuckSince = -1;
        } else if (stuckSince < 0) {
            stuckSince = Time::Now();
        } else if (Time::Now() - stuckSince > 4) {
            player.Picture(pictures + "_stuck");
            return false;
        }
        last = player.Position();
    }
    return false;
}

/// True once the crosshair is on the goal within reach.
bool FollowTheGuide(Player& player, const Object& goal, float seconds, const std::string& pictures) {
    const auto isNear = [&] { return Distance(Flat(player.Position()), Flat(goal.Position())) < kAtTheMachine; };
    if (!WalkByTheGuide(player, isNear, seconds, pictures)) {
        return false;
    }
    player.AimAt(goal.Position() + Vec3{0, 0.8f, 0}).Wait(0.3f);
    const Ref<Object> aimed = player.Aimed();
    return aimed && aimed->IsWithin(goal);
}

} // namespace

/// From the order counter, a player who follows only the line and the marker reaches the burger machine that the
/// line names, and reads the same name on it: the grill beside it, whose display says to tap it to cook, is not it.
TEST(PlayCafe, FromTheOrderCounterTheMarkerLeadsToTheMachineThatTheLineNames) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    TakeTheNextOrder(player);
    player.Wait(0.5f);
    const std::string line = ToLower(Stranger::AreaLine());
    const Ref<Object> plate = machine.GetObject().Find("NamePlate");
    ASSERT_TRUE(plate) << "the burger machine bears no name";
    const std::string name = ToLower(plate->GetAllInChildren<Text>().at(0)->text);
    EXPECT_NE(line.find(name), std::string::npos) << "the line \"" << line << "\" names no \"" << name << "\"";
    EXPECT_TRUE(FollowTheGuide(player, machine.GetObject(), 40, "cafe_marker_to_machine"))
        << "the marker leads elsewhere: the line says \"" << Stranger::AreaLine() << "\"";
    player.Picture("cafe_led_to_the_burger_machine");
}

/// An order that the player took stays theirs for as long as they go on with it, however long after they took it: one
/// who spends most of two minutes on the dining floor, and then walks to the machine and cooks it slowly, keeps it and
/// serves it, where the chef took it over two minutes after the accept while they were on their way.
TEST(PlayCafe, AnOrderStaysThePlayersWhileTheyGoOnWithIt) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    const float taken = Time::Now();
    std::set<std::string> lines;
    const auto keepsIt = [&](std::string_view when) {
        lines.insert(Stranger::AreaLine());
        ASSERT_TRUE(Cafe().IsPlayersOrder(*customer))
            << when << ", " << RoundToInt(Time::Now() - taken) << " s after the accept";
    };
    player.WalkTo(Cafe().GetObject().ToWorld({-6, 0, 2.5f}));
    player.Wait(100 - (Time::Now() - taken));
    keepsIt("on the dining floor");
    player.WalkTo(machine, 3);
    keepsIt("on the way to the machine");
    EnterCookingMode(player, machine);
    const std::vector<int> containers = ContainersOf(machine, customer->recipeID);
    for (size_t piece = machine.stackedIngredients.size(); piece < containers.size(); ++piece) {
        player.Wait(6);
        keepsIt("cooking");
        Stack(player, machine, {containers[piece]});
    }
    ASSERT_GT(Time::Now() - taken, 125) << "the cooking is over before the order would have gone";
    player.Press("LeaveMachine").Wait(1.2f);
    const Ref<CafeTray> tray = machine.finalProductPlacer.back()->placedItemRef->Get<CafeTray>();
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->assignedCustomerRef, customer) << "the player's burger is not for the customer whose order it is";
    player.WalkTo(*tray).Click().WaitUntil(
        "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    player.WalkTo("Cafe/DeliveryCounter").Click();
    player.WaitUntil(
        "the customer takes the player's burger", [&] { return HasTakenItsOrder(customer); }, 60);
    EXPECT_FALSE(lines.contains("Your chef took over " + customer->customerName + "'s order"));
}

/// The pay for a sale says whose it was: one that the waiter served says so, and the player's own names the order,
/// on the money line too, where a bare "$14 is Added!" read as the pay for the order that the player was still to make.
TEST(PlayCafe, ThePayForASaleSaysWhoseItWas) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    std::string waiters;
    player.WaitUntil(
        "the waiter serves somebody while the player's order waits",
        [&] {
            if (const std::string toast = player.Toast(); toast.find("is Added!") != std::string::npos) {
                waiters = toast;
            }
            return !waiters.empty();
        },
        120);
    EXPECT_TRUE(waiters.find("Your waiter served") != std::string::npos) << waiters;
    EXPECT_TRUE(Cafe().IsPlayersOrder(*customer));

    const Recipe& recipe = *Cafe().GetRecipe(customer->recipeID);
    const std::string pay = fmt::format("${} is Added!", recipe.productSellingPrice);
    bool isTold = false;
    MakeAndCarry(player, machine, *customer);
    player.WaitUntil(
        "the customer takes the player's burger",
        [&] {
            isTold = isTold || player.Toast() == pay;
            return HasTakenItsOrder(customer);
        },
        60);
    player.Wait(0.5f);
    EXPECT_TRUE(isTold || player.Toast() == pay) << player.Toast();
    EXPECT_EQ(UIController::instance->messages->moneyNewsTexts.at(size_t(MoneyWay::In))->text,
              fmt::format("{} paid ${} for the {} that you served", customer->customerName, recipe.productSellingPrice,
                          recipe.recipeName));
    player.Picture("cafe_players_sale_told");
}

/// Where the player stands to use this thing, as the guide leads them there.
const Object& UseSpotOf(const Object& thing) {
    return *thing.Get<UseSpot>()->spot;
}

bool IsAt(const Player& player, const Object& spot) {
    return Distance(Flat(player.Position()), Flat(spot.Position())) < 0.9f;
}

/// Before the order counter's front, where the queue stands and orders.
bool IsAlongTheCustomersSide(Vec3 at) {
    const Vec3 local = Cafe().cafeCashCounter->GetObject().ToLocal(at);
    return local.z > 0.5f && local.z < 2.5f && std::abs(local.x) < 1.0f;
}

/// A new player who follows only the line and the marker from the cafe's door is led by the way that a person walks:
/// round the order counter to the cashier's side, where they take over, not along the front where the queue stands;
/// then to the burger machine, where the card says whose the next order is once theirs is made, and with the tray to
/// the delivery counter, where they are paid.
TEST_P(PlayCafeStaffed, ANewPlayerFollowsTheMarkerFromTheDoorToThePay) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    const std::string pictures = fmt::format("cafe_{}_new_player", GetParam());
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    const float start = Time::Now();
    const Object& counter = Cafe().cafeCashCounter->GetObject();
    // In through the door, which the player faces, until the cafe's line shows.
    player.WaitUntil(
        "the cafe's line as the player walks in",
        [&] {
            player.HoldKey(Key::W, 0.2f);
            return Stranger::AreaLine() == "Serve Customers At The Counter";
        },
        10);
    std::optional<Vec3> alongTheQueue;
    const auto watch = [&] {
        if (!alongTheQueue && IsAlongTheCustomersSide(player.Position())) {
            alongTheQueue = player.Position();
        }
    };
    const Object& takeOver = UseSpotOf(counter);
    ASSERT_TRUE(WalkByTheGuide(
        player, [&] { return IsAt(player, takeOver); }, 60, pictures + "_to_counter", watch))
        << "the marker does not lead to the cashier's side";
    EXPECT_FALSE(alongTheQueue) << "led along the queue, at counter-local "
                                << fmt::format("{}", counter.ToLocal(alongTheQueue.value_or(Vec3{})).z);
    player.AimAt(counter.Position() + Vec3{0, 0.9f, 0}).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!")) << fmt::format("{}", player.ScreenTexts());
    player.Picture(pictures + "_take_over");
    player.WaitUntil(
        "a customer is at the counter", [] { return bool(CustomerAtCounter()); }, 180);
    player.AimAt(counter.Position() + Vec3{0, 0.9f, 0}).Click().WaitToSee("CafeCounterPanel/AcceptOrder", 3);
    const Ref<CafeCustomer> customer = CustomerAtCounter();
    player.WaitUntil(
        "the order is taken",
        [&] {
            if (player.CanPress("CafeCounterPanel/AcceptOrder")) {
                player.Press("CafeCounterPanel/AcceptOrder").Wait(2);
            }
            return customer->customerStatus != CafeCustomerStatus::AtCounter;
        },
        120);
    player.Press("LeaveCafeCounter").Wait(1.2f);

    BurgerMachine& machine = TheBurgerMachine();
    EXPECT_EQ(Stranger::AreaLine(), kCookingLine);
    // There where the machine offers its cooking mode, as past the chef who stands before it.
    ASSERT_TRUE(WalkByTheGuide(
        player, [&] { return IsAt(player, UseSpotOf(machine.GetObject())) || player.CanPress("CookButton"); }, 60,
        pictures + "_to_machine"))
        << "the marker does not lead to the burger machine's front";
    player.AimAt(machine.GetObject().Position() + Vec3{0, 0.8f, 0});
    player.WaitUntil(
        "the machine offers its cooking mode", [&] { return player.CanPress("CookButton"); }, 10);
    player.Press("CookButton").WaitToSee("LeaveMachine", 3);
    const std::vector<int> containers = ContainersOf(machine, customer->recipeID);
    Stack(player, machine, {containers.begin() + long(machine.stackedIngredients.size()), containers.end()});
    player.Wait(1.5f);
    // The next order's recipe, shown a moment later, says whose it is.
    const CafeHud& hud = *CafeHud::instance;
    if (UiSystem::IsShown(*hud.recipePanel)) {
        EXPECT_TRUE(hud.recipeHintText->text.starts_with("Next in line: ")) << hud.recipeHintText->text;
        EXPECT_NE(hud.recipeHintText->text.find("Yours waits on its tray"), std::string::npos);
    }
    player.Picture(pictures + "_made");
    player.Press("LeaveMachine").Wait(1.2f);

    EXPECT_EQ(Stranger::AreaLine(),
              TrayLine(*customer, "Take {}'s {} from the burger machine: aim at its tray and tap"));
    const Ref<Object> tray = machine.finalProductPlacer.back()->placedItemRef;
    ASSERT_TRUE(tray);
    ASSERT_EQ(GameTutorialManager::instance->guide->PointedObject().Get(), tray.Get())
        << "the pointer is not over the tray";
    player.AimAt(tray->Position())
        .Click()
        .WaitUntil(
            "the tray is in hand", [] { return bool(HeldItem()); }, 3);
    EXPECT_EQ(Stranger::AreaLine(), TrayLine(*customer, "Put {}'s {} on the delivery counter"));
    const Object& delivery = Cafe().cafeDeliveryCounter->GetObject();
    ASSERT_TRUE(WalkByTheGuide(
        player, [&] { return IsAt(player, UseSpotOf(delivery)); }, 60, pictures + "_to_delivery"))
        << "the marker does not lead to the delivery counter";
    player.AimAt(delivery.Position() + Vec3{0, 0.95f, 0}).Click();
    player.WaitUntil(
        "the customer takes the player's burger", [&] { return HasTakenItsOrder(customer); }, 60);
    const Recipe& recipe = *Cafe().GetRecipe(customer->recipeID);
    EXPECT_EQ(UIController::instance->messages->moneyNewsTexts.at(size_t(MoneyWay::In))->text,
              fmt::format("{} paid ${} for the {} that you served", customer->customerName, recipe.productSellingPrice,
                          recipe.recipeName));
    player.Picture(pictures + "_paid");
    std::cout << GetParam() << ": from the door to the pay in " << Time::Now() - start << " s\n";
}

/// Where the thing shows in this view: the box round what is drawn of it.
Rect ScreenBox(const Camera& camera, const Object& thing) {
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    for (const MeshRenderer* part : thing.GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                          corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec2 seen(camera.WorldToScreen(at));
            box = {glm::min(box.min, seen), glm::max(box.max, seen)};
        }
    }
    return box;
}

/// A new player's cooking view: as soon as it seems to be at the machine, well before its glide has ended, it shows
/// the order's card, the line and the Leave button, and takes a tap on what shows; the press that opened it takes
/// nothing. At each step the guide's pointer stands over the bin that the line names, in the frame that the line
/// names it, and before none of the pictures on the machine's board. Once the burger is made, a tap on its tray says
/// how it is taken, and so does the line once the player has left the machine: they aim at it and tap.
TEST(PlayCafe, TheCookingViewIsThePlayersAtOnceAndItsPointerStandsOverWhatTheLineNames) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    player.WalkTo(machine).Wait(0.3f);
    player.WaitUntil(
        "the machine offers its cooking mode", [&] { return player.CanPress("CookButton"); }, 10);
    const std::vector<int> containers = ContainersOf(machine, customer->recipeID);
    ASSERT_TRUE(machine.stackedIngredients.empty());
    const CafeHud& hud = *CafeHud::instance;
    const Recipe& recipe = *Cafe().GetRecipe(customer->recipeID);
    const auto lineFor = [&](size_t piece) {
        return "Tap on the " + recipe.requiredIngredients[piece].ingredientName + " to take it";
    };
    const float pressed = Time::Now();
    player.Press("CookButton").WaitToSee("LeaveMachine", 2);
    EXPECT_LT(Time::Now() - pressed, 0.6f) << "the view's Leave button comes long after the press";
    EXPECT_TRUE(machine.machineCameraScript->IsGliding()) << "the view shows nothing until its glide has ended";
    EXPECT_TRUE(UiSystem::IsShown(*hud.recipePanel)) << "no order's card with the Leave button";
    EXPECT_EQ(hud.cookingLineText->text, lineFor(0));
    EXPECT_TRUE(machine.stackedIngredients.empty()) << "the press that opened the view took an ingredient";
    player.Picture("cafe_cooking_view_opens");
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const auto bin = [&](size_t piece) -> Object& {
        return *machine.machineContainers[containers[piece]].containerParent->Parent();
    };
    const std::vector<Ref<Object>> pictures{machine.GetObject().Find("picture_bun"),
                                            machine.GetObject().Find("picture_patty")};
    for (const Ref<Object>& picture : pictures) {
        ASSERT_TRUE(picture) << "the machine's board has lost a picture";
    }
    // Checked in every frame, from the moment that the line names the piece until it has been taken.
    const auto expectPointerOver = [&](size_t piece) {
        const Camera& view = *Camera::Main();
        ASSERT_TRUE(guide.targetPointer->IsActive()) << "no pointer while the line reads " << hud.cookingLineText->text;
        const Vec3 over = bin(piece).ToLocal(guide.targetPointer->Position());
        EXPECT_TRUE(std::abs(over.x) < 0.15f && std::abs(over.z) < 0.1f)
            << "the line names the " << recipe.requiredIngredients[piece].ingredientName
            << " but the pointer stands elsewhere, at its bin's " << fmt::format("{} {}", over.x, over.z);
        const Rect arrow = ScreenBox(view, *guide.targetPointer);
        for (const Ref<Object>& picture : pictures) {
            EXPECT_FALSE(arrow.Overlaps(ScreenBox(view, *picture)))
                << "the pointer over the " << recipe.requiredIngredients[piece].ingredientName << " stands on "
                << picture->name;
        }
    };
    // The first tap comes at once, while the last of the glide is yet to end, and is taken.
    ASSERT_TRUE(machine.machineCameraScript->IsGliding());
    expectPointerOver(0);
    for (size_t piece = 0; piece < containers.size(); ++piece) {
        player.ClickOn(bin(piece).Find("Tap"));
        ASSERT_EQ(machine.stackedIngredients.size(), piece + 1)
            << "the tap on the " << recipe.requiredIngredients[piece].ingredientName << " is lost";
        const bool isLast = piece + 1 == containers.size();
        for (int frame = 0; frame < 120 && machine.isPlacingItem; ++frame) {
            if (hud.cookingLineText->text == lineFor(piece)) {
                expectPointerOver(piece);
            }
            player.Frames(1);
        }
        if (!isLast) {
            ASSERT_EQ(hud.cookingLineText->text, lineFor(piece + 1));
            expectPointerOver(piece + 1);
            player.Picture(fmt::format("cafe_cooking_pointer_{}", piece + 1));
        }
    }
    ASSERT_FALSE(machine.finalProductPlacer.empty());
    const Ref<Object> tray = machine.finalProductPlacer.back()->placedItemRef;
    player.Wait(0.5f).ClickOn(*tray);
    EXPECT_EQ(player.Toast(), "Leave cooking mode with Leave machine (Esc), then aim at your order and tap to take it");
    player.Press("LeaveMachine").Wait(1.2f);
    EXPECT_EQ(Stranger::AreaLine(),
              TrayLine(*customer, "Take {}'s {} from the burger machine: aim at its tray and tap"));
    EXPECT_FALSE(player.Toast().starts_with("Leave cooking mode")) << "out of the view, the toast says to leave it";
    player.Picture("cafe_tray_line_after_cooking");
    player.AimAt(tray->Position()).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Tap To Pick " + tray->Get<CafeTray>()->itemName));
    player.Click().WaitUntil(
        "the tray is in hand", [] { return bool(HeldItem()); }, 3);
}

/// A new player who has taken an order aims at the burger machine where a burger is seen to be made: at its empty
/// plate, where the made order appears, or at its bins. There, as at its front, the machine offers its cooking mode,
/// and E or a tap enters it, where the plate said only that no order was ready. Once the order is made, the plate
/// offers it to pick up, and E takes it.
TEST_P(PlayCafeStaffed, AnOrderIsCookedFromAnyPartOfTheBurgerMachine) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true, OrderedStock::Held, Staffing::Nobody);
    BurgerMachine& machine = TheBurgerMachine();
    const Ref<CafeCustomer> customer = TakeTheNextOrder(player);
    EXPECT_EQ(Stranger::AreaLine(), kCookingLine);
    ASSERT_TRUE(machine.IsMachineEmpty());
    const Object& body = machine.GetObject();
    const auto plateAt = [&](float x) { return body.ToWorld({x, 0.92f, 0.12f}); };
    struct Part {
        std::string name;
        Vec3 at;
        bool isTapped;
    };
    const Object& buns = *machine.machineContainers.at(0).containerParent->Parent();
    const Part parts[] = {{"empty plate", plateAt(0.64f), false},
                          {"buns' bin", buns.Position() + Vec3{0, 0.05f, 0}, true},
                          {"front", body.Position() + Vec3{0, 0.8f, 0}, true}};
    player.WalkTo(machine).Wait(0.3f);
    for (const Part& part : parts) {
        player.AimAt(part.at).Wait(0.3f);
        EXPECT_TRUE(player.Reads("Tap the Button To Enter Cooking Mode"))
            << part.name << ": " << fmt::format("{}", player.ScreenTexts());
        EXPECT_FALSE(player.Reads("First Prepare Order")) << part.name;
        EXPECT_TRUE(player.CanPress("CookButton")) << "no Cook button at the " << part.name;
        if (part.name == "empty plate") {
            player.Picture(fmt::format("cafe_{}_plate_offers_cooking", GetParam()));
        }
        if (part.isTapped) {
            player.Click();
        } else {
            player.Tap(Key::E);
        }
        if (!player.Eventually([&] { return player.Sees("LeaveMachine"); }, 3)) {
            ADD_FAILURE() << "no cooking view on a press at the " << part.name << "; the toast: " << player.Toast();
            continue;
        }
        EXPECT_TRUE(machine.stackedIngredients.empty()) << "the press at the " << part.name << " took an ingredient";
        player.Press("LeaveMachine").Wait(1.2f);
    }

    EnterCookingMode(player, machine);
    Stack(player, machine, ContainersOf(machine, customer->recipeID));
    player.Press("LeaveMachine").Wait(1.2f);
    ASSERT_FALSE(machine.IsMachineEmpty());
    // At the plate beside the made tray.
    const float trayAt = body.ToLocal(machine.finalProductPlacer.back()->placedItemRef->Position()).x;
    player.AimAt(plateAt(trayAt > 0.6f ? 0.38f : 0.9f)).Wait(0.3f);
    ASSERT_EQ(PlayerInteraction::instance->interactingObj.Get(), body.Find("ProductArea"));
    EXPECT_TRUE(player.Reads("Tap To Pick Order")) << fmt::format("{}", player.ScreenTexts());
    EXPECT_FALSE(player.Reads("Tap the Button To Enter Cooking Mode"));
    player.Tap(Key::E).WaitUntil(
        "the tray is in hand", [] { return bool(HeldItem<CafeTray>()); }, 3);
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayCafeStaffed, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

} // namespace
