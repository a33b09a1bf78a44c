// The cafe's rules where they once went wrong, each on a cafe that a save has set up.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "content/kit/plots.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_furniture.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/cafe/grill_machine.h"
#include "game/core/game_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/staff/employee_manager.h"
#include "game/ui/notification_manager.h"
#include "support/belongings.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

// CafeSave places its two machines under these ids, and the saved ingredients name their machine
// by them, so both must agree or the stock belongs to no machine.
constexpr int kBurgerMachineId = 0;
constexpr int kGrillId = 1;
constexpr int kVeggieBurger = 0;

// Needs a loaded scene: the instance is there only once a Player has been made from a save.
CafeManager& Cafe() {
    return *CafeManager::instance;
}

// Takes a place in the cafe plot's own coordinates and gives the pose on the map. The 180 degrees
// are also meant within the plot, and plot.At turns them along with the position, so the same
// local numbers serve the desert and the beach.
Pose InCafe(bool isBeach, Vec3 local) {
    const Plot& plot = (isBeach ? BeachPlots() : DesertPlots()).Get(PlotId::Cafe);
    const Spot spot = plot.At(Spot{local, 180});
    return {spot.position, Euler({0, spot.yaw, 0})};
}

// Furniture keeps the uniqueId of -1, since no other record refers to it. A machine needs its real
// id, or neither GetMachine nor its ingredients would find it.
void Place(PreparedSave& save, ItemKey item, Vec3 local, int uniqueId = -1) {
    const Pose pose = InCafe(save.map == "Beach", local);
    AddItem(save, {.mainCatId = item.category,
                   .subCatId = item.subCatId,
                   .itemId = item.itemId,
                   .itemUniqueId = uniqueId,
                   .isPlacedRight = true,
                   .isXpGiven = true,
                   .itemPosition = pose.position,
                   .itemRotation = pose.rotation});
}

/// A bought cafe with two tables, a stocked burger machine and a grill, all from the save.
PreparedSave CafeSave(std::string_view name = "desert_after_tutorial", int rawPatties = 0, int buns = 10) {
    PreparedSave save = PreparedSave::Named(name);
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 12;
    });
    Place(save, {CategoryName::Cafe, 0, 0}, {-5, 0, 3.5f});
    Place(save, {CategoryName::Cafe, 0, 0}, {-5, 0, 6.5f});
    Place(save, {CategoryName::Cafe, 1, 0}, {3, 0, 10.6f}, kBurgerMachineId);
    Place(save, {CategoryName::Cafe, 1, 1}, {-3, 0, 10.6f}, kGrillId);
    save.Edit<CafeSavableData>(CafeSavableData::kFileName, [rawPatties, buns](CafeSavableData& cafe) {
        // The status is saved as not ready, yet tests find the cafe ready right after loading. The
        // cafe works it out anew from its furniture and stock, so a test can change the stock
        // without touching the status.
        cafe.cafeStatus = int(CafeManager::CafeStatus::NotReady);
        const auto add = [&cafe](int machine, int container, int item, int count) {
            for (int place = 0; place < count; ++place) {
                cafe.placedItems.push_back(
                    std::make_shared<CafeItems>(CafeItems{5, 4, item, machine, container, place, 1, 0}));
            }
        };
        // With the defaults the burger machine gets 10 + 6 + 6 + 6 = 28 records and the grill
        // none. Container 4 of the burger machine, which takes cooked patties, stays empty, so a
        // burger with a patty needs the grill first.
        add(kBurgerMachineId, 0, 0, buns);
        add(kBurgerMachineId, 1, 1, 6);
        add(kBurgerMachineId, 2, 2, 6);
        add(kBurgerMachineId, 3, 3, 6);
        add(kGrillId, 0, 4, rawPatties);
    });
    return save;
}

BurgerMachine& Burgers() {
    return *Cafe().GetMachine(kBurgerMachineId).As<BurgerMachine>();
}

GrillMachine& Grill() {
    return *Cafe().GetMachine(kGrillId).As<GrillMachine>();
}

// Counts the saved records and not the objects in the machine, so it shows what a sale leaves
// behind in the save.
int RecordsOf(int machineId) {
    return int(std::ranges::count(Cafe().cafeSaveableData->placedItems, machineId, &CafeItems::machineId));
}

/// A customer standing at the counter with this order, as if it had walked there.
CafeCustomer& AtCounter(int recipe) {
    // Does by hand what the walk to the counter would have done: takes slot 0 of the queue, joins
    // the customers' list, and sets order, target and status. Slot 0 has to be free, so a test
    // that wants several customers accepts each one before it asks for the next.
    CafeCustomerManager& customers = *CafeCustomerManager::instance;
    CafeCustomer& customer =
        *customers.customersPool.Take(0, customers.counterQueue.slots[0].queuePoint->GetPose()).Get<CafeCustomer>();
    customers.counterQueue.Take(0, customer);
    customers.customersList.emplace_back(customer);
    customer.recipeID = recipe;
    customer.targetPoint = customers.counterQueue.slots[0].queuePoint;
    customer.customerStatus = CafeCustomerStatus::AtCounter;
    return customer;
}

/// A customer who has ordered and queues behind the counter.
CafeCustomer& Ordered(int recipe) {
    // Only borrows the position of slot 1 and does not take the slot. Being in the customers' list
    // with a recipe and a status is enough for the stock to count the order as promised.
    CafeCustomerManager& customers = *CafeCustomerManager::instance;
    CafeCustomer& customer =
        *customers.customersPool.Take(0, customers.counterQueue.slots[1].queuePoint->GetPose()).Get<CafeCustomer>();
    customers.customersList.emplace_back(customer);
    customer.recipeID = recipe;
    customer.customerStatus = CafeCustomerStatus::InQueue;
    return customer;
}

// A slot of -1 means that the product is not on the delivery counter; from 0 on it is the place
// there. The record is shared, so the cafe's list and the spawned tray can refer to the same one.
FinalProduct Product(int recipe, int machine = kBurgerMachineId, int slot = -1) {
    return std::make_shared<FinalProductSaved>(FinalProductSaved{machine, recipe, slot, false});
}

} // namespace

TEST(Cafe, ClosingAlwaysStopsTheCafeAndOnlyOpeningNeedsItReady) {
    Player player = Player::FromSave(CafeSave());
    ASSERT_TRUE(Cafe().IsReady());
    Cafe().SetOpen(true);
    EXPECT_TRUE(CafeCustomerManager::instance->startSpawning);
    // A machine runs out, and the cafe is no longer ready.
    Cafe().cafeSaveableData->cafeStatus = int(CafeManager::CafeStatus::NotReady);
    // IsReady is false by now. If closing asked for it as opening does, the customers would go on
    // spawning.
    Cafe().SetOpen(false);
    EXPECT_FALSE(Cafe().IsBusinessOpend());
    EXPECT_FALSE(CafeCustomerManager::instance->startSpawning);
    Cafe().SetOpen(true);
    EXPECT_FALSE(CafeCustomerManager::instance->startSpawning) << "an unready cafe does not open";
}

TEST(Cafe, AReservedSeatStaysWithItsTableWhenAnotherTableGoes) {
    Player player = Player::FromSave(CafeSave());
    ASSERT_EQ(Cafe().sittingTables.size(), 2u);
    const Ref<CafeFurniture> first = Cafe().sittingTables[0];
    const Ref<CafeFurniture> second = Cafe().sittingTables[1];
    // Each call reserves a seat, and the first table fills up before the second is used. As many
    // calls as it has seats leave none there, so the next call must name the second table.
    for (size_t seat = 0; seat < first->cafeFurnitureProperties.size(); ++seat) {
        Cafe().FindFreeSpaceAvailableAtTable();
    }
    const auto [table, seat] = Cafe().FindFreeSpaceAvailableAtTable();
    ASSERT_EQ(table, second);
    // The customer below keeps a reference to its table and not a position in sittingTables,
    // because positions may shift when a table is removed. The first table is only taken out of
    // the cafe here, so its seats can still be checked afterwards.
    Cafe().OnRemoveItem(first->GetObject(), CategoryName::Cafe, 0, 0);

    CafeCustomer& customer = AtCounter(kVeggieBurger);
    customer.freeTable = table;
    customer.sittingAreaIndex = seat;
    customer.OnRejectCustomerAtQueue();
    EXPECT_FALSE(second->IsTableCurrentlyInUse()) << "the rejected customer frees its seat at its own table";
    EXPECT_TRUE(first->IsTableCurrentlyInUse()) << "and leaves the other table's seats alone";
}

TEST(Cafe, SellingWhatWasNeverPlacedEmptiesNoSlot) {
    Player player = Player::FromSave(CafeSave());
    // A copy, so that the comparison at the end sees each slot as it was before both removals.
    const std::vector<DynamicPlacedItems> before = Cafe().cafeProperties.cafePlacedItems;
    // It has the same category and ids as the two placed tables but is another object. A removal
    // that matched by ids alone would empty the slot of a table still standing.
    Object& loose = GameManager::instance->GetItem({CategoryName::Cafe, 0, 0})->itemPrefab.Spawn();
    Cafe().OnRemoveItem(loose, CategoryName::Cafe, 0, 0);
    Object& looseMachine = GameManager::instance->GetItem({CategoryName::Cafe, 1, 0})->itemPrefab.Spawn();
    Cafe().OnRemoveItem(looseMachine, CategoryName::Cafe, 1, 0);
    EXPECT_EQ(Cafe().cafeProperties.cafePlacedItems, before);
    EXPECT_EQ(Cafe().cafeMachines.size(), 2u);
    EXPECT_TRUE(Cafe().IsReady());
}

TEST(Cafe, ASoldMachineTakesItsIngredientsAndItsCookWithIt) {
    Player player = Player::FromSave(CafeSave("desert_after_tutorial", GrillMachine::kPattiesToATray));
    ASSERT_EQ(RecordsOf(kBurgerMachineId), 28);
    ASSERT_EQ(RecordsOf(kGrillId), 6);
    // Both machines are fetched before the sale, since Grill() and Burgers() look them up by id
    // among the cafe's machines and cannot be relied on once they are removed.
    GrillMachine& grill = Grill();
    BurgerMachine& burgers = Burgers();
    grill.isButtonClicked = true;
    grill.controlSwitch->OperateGrillMachine(true);
    player.Wait(3);
    ASSERT_TRUE(grill.IsCooking());
    // A sale has two halves, in this order for either machine: the cafe lets go of it, then the
    // machine itself clears up.
    Cafe().OnRemoveItem(grill.GetObject(), CategoryName::Cafe, 1, 1);
    grill.OnSold();
    Cafe().OnRemoveItem(burgers.GetObject(), CategoryName::Cafe, 1, 0);
    burgers.OnSold();
    // The grill was cooking when it was sold. The wait gives a routine that outlived the sale time
    // to add its product, which the last check would then find.
    player.Wait(20);
    EXPECT_EQ(RecordsOf(kBurgerMachineId), 0);
    EXPECT_EQ(RecordsOf(kGrillId), 0);
    EXPECT_TRUE(Cafe().cafeSaveableData->finalProductsSaved.empty()) << "the sold grill cooks nothing";
}

TEST(Cafe, ARestoredIngredientTakesTheFirstFreePlaceOfItsContainer) {
    PreparedSave save = CafeSave();
    save.Edit<CafeSavableData>(CafeSavableData::kFileName, [](CafeSavableData& cafe) {
        // Two raw patties are saved at places 4 and 2, with 0, 1 and 3 empty. They are expected at
        // 0 and 1, so the saved place does not decide where an ingredient goes: each one takes the
        // lowest place still free, and no gap is left.
        for (const int place : {4, 2}) {
            cafe.placedItems.push_back(std::make_shared<CafeItems>(CafeItems{5, 4, 4, kGrillId, 0, place, 1, 0}));
        }
    });
    Player player = Player::FromSave(save);
    const std::vector<CafeMachineItemPlacers>& places = Grill().machineContainers.at(0).itemPlacers;
    std::vector<bool> occupied;
    for (const CafeMachineItemPlacers& place : places) {
        occupied.push_back(place.isOccupied);
    }
    std::vector<bool> expected(places.size(), false);
    expected[0] = expected[1] = true;
    EXPECT_EQ(occupied, expected);
    EXPECT_EQ(Grill().machineContainers.at(0).placedItemsCount, 2);
}

TEST(Cafe, TheChefTakesAGrillOnlyWhenItCanGivePatties) {
    // A tray takes six patties, so three raw ones count for as little as none: the chef would
    // occupy the grill and have nothing to carry away.
    const struct {
        int rawPatties;
        bool offered;
    } cases[] = {{0, false}, {3, false}, {GrillMachine::kPattiesToATray, true}};
    for (const auto [raw, offered] : cases) {
        Player player = Player::FromSave(CafeSave("desert_after_tutorial", raw));
        EXPECT_EQ(bool(Grill().MachineHasRequiredIngredientsOrFinalProducts()), offered) << raw << " raw patties";
    }
}

TEST(Cafe, TakesNoOrderThatItsStockCannotMakeAndSaysWhatToOrder) {
    // Buns for two burgers, and no patty for the burgers that take one.
    Player player = Player::FromSave(CafeSave("desert_after_tutorial", 0, 4));
    std::set<int> offered;
    // One draw gives only one recipe, so several are collected. The set must hold both recipes
    // that need no patty, and must never hold one that does.
    for (int draw = 0; draw < 20; ++draw) {
        offered.insert(Cafe().GetCustomerOrderOfRecipe());
    }
    EXPECT_EQ(offered, (std::set<int>{0, 1}));
    // A burger takes two buns, so these two orders promise all four, although the buns are still
    // in the machine. What can be offered depends on the stock less the open orders.
    CafeCustomer& first = Ordered(kVeggieBurger);
    Ordered(kVeggieBurger);
    EXPECT_EQ(Cafe().GetCustomerOrderOfRecipe(), -1) << "the buns left are promised";
    EXPECT_EQ(Cafe().LackingIngredients(), (std::vector<std::string>{"Buns", "Patties"}));

    Cafe().ReportStock(false);
    player.Frames();
    EXPECT_EQ(player.Toast(), "Cafe Is Out Of Buns, Patties. Order More From PC!");
    EXPECT_EQ(NotificationManager::instance->GetNotificationCount("CFStockOut"), 1);
    Cafe().ReportStock(false);
    EXPECT_EQ(NotificationManager::instance->GetNotificationCount("CFStockOut"), 1) << "told once";

    // Two of the four buns are free again, enough for one more burger. Nothing has to be handed
    // back, since the promise is counted from the customers' status.
    first.customerStatus = CafeCustomerStatus::Leaving;
    EXPECT_GE(Cafe().GetCustomerOrderOfRecipe(), 0) << "a customer who left gives back what was promised";
    Cafe().ReportStock(true);
    EXPECT_EQ(NotificationManager::instance->GetNotificationCount("CFStockOut"), 0);
}

TEST(Cafe, WhatWaitsInStockIsNotToBeOrdered) {
    PreparedSave save = CafeSave("desert_after_tutorial", 0, 0);
    AddItem(save, {.mainCatId = CategoryName::Cafe, .subCatId = 4, .itemId = 0, .isInBox = true, .itemCount = 10});
    Player player = Player::FromSave(save);
    // The two questions have different answers here. An order needs buns in the machine, and there
    // are none; a shopping list also counts the boxes in the inventory, so it stays empty.
    EXPECT_EQ(Cafe().GetCustomerOrderOfRecipe(), -1) << "no buns in the machine";
    EXPECT_TRUE(Cafe().LackingIngredients().empty()) << "a box of buns is in the inventory";
    Cafe().ReportStock(false);
    EXPECT_EQ(NotificationManager::instance->GetNotificationCount("CFStockOut"), 0);
}

TEST(Cafe, ACustomerWhosePromisedTrayWentToAnotherIsOwedOneAgain) {
    Player player = Player::FromSave(CafeSave());
    CafeCustomer& customer = Ordered(kVeggieBurger);
    customer.customerStatus = CafeCustomerStatus::Waiting;
    // Its tray was made and then taken by another customer with the same order.
    customer.orderState = OrderState::Maked;
    // The search for the next recipe also puts such an order right. No tray exists in this save to
    // back the Maked state, so the customer goes back to Waiting and its recipe is cooked again.
    // Otherwise it would wait for good.
    EXPECT_EQ(CafeCustomerManager::instance->FindCurrentRecipe(CafeMachineCategory::BurgerMachine), kVeggieBurger);
    EXPECT_EQ(customer.orderState, OrderState::Waiting);
}

TEST(Cafe, ACustomerSentToACounterTrayIsPromisedNoOther) {
    Player player = Player::FromSave(CafeSave());
    Cafe().cafeDeliveryCounter->OnSpawnSavedData(Product(kVeggieBurger, kBurgerMachineId, 0));
    Burgers().SpawnSavedFinalProductAtMachine(Product(kVeggieBurger));
    CafeCustomer& customer = AtCounter(kVeggieBurger);
    // The argument tells who accepts the customer: true for the player, false for a cashier. With
    // every waiting place taken, only the player's attempt brings a notice.
    CafeCustomerManager::instance->OnAcceptCustomerInQueue(false);
    EXPECT_EQ(customer.customerStatus, CafeCustomerStatus::MoveToDeliveryCounter);
    // There are two trays of the same recipe, one on the counter and one on the machine. If the
    // customer were given both, the second would stay reserved for someone who never comes for it.
    const Ref<CafeTray> onMachine = Burgers().finalProductPlacer.at(0)->placedItemRef->Get<CafeTray>();
    EXPECT_FALSE(onMachine->assignedCustomerRef) << "the tray on the machine is left for someone else";
}

TEST(Cafe, ATrayPutDownWhileItsCustomerWalksToWaitIsFoundOnArrival) {
    Player player = Player::FromSave(CafeSave());
    CafeCustomer& customer = AtCounter(kVeggieBurger);
    CafeCustomerManager::instance->OnAcceptCustomerInQueue(false);
    ASSERT_EQ(customer.customerStatus, CafeCustomerStatus::MoveToWaitingPoint);
    // The tray lands while the customer is still walking and nobody waits yet. A check made only
    // when a tray is put down would miss this customer, so it has to look at the counter again
    // when it arrives.
    Cafe().cafeDeliveryCounter->OnSpawnSavedData(Product(kVeggieBurger, kBurgerMachineId, 1));
    player.WaitUntil(
        "the customer goes for the tray",
        [&] { return customer.customerStatus == CafeCustomerStatus::MoveToDeliveryCounter; }, 20);
    EXPECT_EQ(customer.deliveryPoint, 1);
}

TEST(Cafe, WithEveryWaitingPlaceTakenOnlyThePlayerIsToldWhoToServeFirst) {
    Player player = Player::FromSave(CafeSave());
    CafeCustomerManager& customers = *CafeCustomerManager::instance;
    // Every accepted customer leaves the counter for a waiting place, which frees slot 0 for the
    // next. The names follow the order of acceptance, so Guest 0 is the first to be served.
    for (size_t point = 0; point < customers.cafeWaitingPoint.size(); ++point) {
        AtCounter(kVeggieBurger).customerName = fmt::format("Guest {}", point);
        customers.OnAcceptCustomerInQueue(true);
    }
    ASSERT_EQ(customers.CheckAnyWaitingPointAvailable(), -1);
    CafeCustomer& last = AtCounter(kVeggieBurger);
    // Gives the notices of the loop above time to go, so that what is read next comes from the
    // cashier's attempt alone.
    player.Wait(4);
    customers.OnAcceptCustomerInQueue(false);
    player.Frames();
    EXPECT_FALSE(player.Reads("First Serve The Waiting Customer!")) << "a cashier's retry is no news to the player";
    EXPECT_EQ(last.customerStatus, CafeCustomerStatus::AtCounter);
    customers.OnAcceptCustomerInQueue(true);
    player.Frames();
    const std::string recipe = Cafe().GetRecipe(kVeggieBurger)->recipeName;
    // The notice names the first guest and the step that its order needs next: to make it while no
    // tray exists, and further down to put it on the counter once one stands on the machine.
    EXPECT_TRUE(player.Reads("First Serve The Waiting Customer! Make Guest 0's " + recipe + " at the burger machine"));
    // Once it is made, it is to be put on the counter.
    Burgers().SpawnSavedFinalProductAtMachine(Product(kVeggieBurger));
    player.Wait(4);
    customers.OnAcceptCustomerInQueue(true);
    player.Frames();
    EXPECT_TRUE(player.Reads("First Serve The Waiting Customer! Put Guest 0's " + recipe + " on the delivery counter"));
}

TEST(Cafe, ATrayRestoredOnTheCounterCanBePickedThrownAndTaken) {
    Player player = Player::FromSave(CafeSave());
    CafeDeliveryCounter& counter = *Cafe().cafeDeliveryCounter;
    counter.OnSpawnSavedData(Product(kVeggieBurger, kBurgerMachineId, 0));
    const Ref<CafeTray> tray = counter.Slot(0)->spawnObj;
    ASSERT_TRUE(tray);
    // A tray restored here was never on a machine in this session, so it has no placer there.
    // Picking, throwing and handing it over must all work with that reference empty.
    EXPECT_FALSE(tray->finalProductPlacerOnMachine);
    tray->OnInteract();
    player.WaitUntil(
        "the tray is in hand", [&] { return HeldItem().Get() == &tray->GetObject(); }, 3);
    tray->ThrowPickedObjects();
    // Off the counter the record goes back to -1, or the next load would put the tray on its old
    // slot again.
    EXPECT_EQ(tray->finalProductSaved->delieveryCounterID, -1);

    // The second tray goes to another slot and is taken by a customer straight from the counter,
    // without passing through the player's hands.
    counter.OnSpawnSavedData(Product(kVeggieBurger, kBurgerMachineId, 2));
    CafeCustomer& customer = AtCounter(kVeggieBurger);
    counter.InCaseOfCustomerTakeAwayOrder(2, customer);
    EXPECT_TRUE(counter.Slot(2)->IsFree());
}

TEST(Cafe, ReleasingTheChefFreesTheGrillAndAFrozenChefTakesNoFurtherStep) {
    PreparedSave save = CafeSave("desert_after_tutorial", GrillMachine::kPattiesToATray);
    EmployForGood(save, EmployeeType::CafeChef, 0);
    Player player = Player::FromSave(save);
    player.WaitUntil(
        "the chef is at work", [] { return !CafeEmployeeManager::instance->chefAvlable.empty(); }, 10);
    CafeChef& chef = *CafeEmployeeManager::instance->chefAvlable[0].As<CafeChef>();
    GrillMachine& grill = Grill();

    // The chef is sent to the grill, then frozen before it hands over the patties.
    chef.currentGrillMachineRef = grill;
    chef.currentMachineRef = Burgers();
    grill.isChefOccupyMachine = true;
    grill.controlSwitch->isOccupied = true;
    grill.currentChefRef = chef;
    chef.OnSuspension();
    EXPECT_FALSE(grill.currentChefRef);
    EXPECT_FALSE(grill.isChefOccupyMachine);
    EXPECT_FALSE(grill.controlSwitch->isOccupied);
    // Only the reference is put back, while isChefOccupyMachine stays false. A hand-over that
    // looked at the reference alone would give a tray to a chef who has already let go.
    grill.currentChefRef = chef;
    grill.PickPattyByChefWithDelay();
    EXPECT_FALSE(chef.currentPattyTrayRef) << "a chef that no longer holds the grill is handed nothing";

    chef.currentRecipeID = kVeggieBurger;
    chef.currentMachineRef = Burgers();
    // The chef has all it needs to cook, a recipe, a machine and the right state, so only the
    // suspension can hold it back. An index of 0 after ten seconds means that no ingredient was
    // stacked.
    chef.ChangeCafeEmployeeState(CafeChef::CafeChefState::Cooking);
    player.Wait(10);
    EXPECT_EQ(chef.currentRecipeIngredientIndex, 0) << "a frozen chef stacks nothing";
}

TEST(Cafe, ARestockerWhosePackIsGoneLetsGoOfTheMachine) {
    PreparedSave save = CafeSave("desert_after_tutorial", 0, 0);
    // Without isInBox the pack lies in the cafe already, and shows up in cafeDeliveredItems as the
    // restocker's goal.
    AddItem(save, {.mainCatId = CategoryName::Cafe, .subCatId = 4, .itemId = 0, .itemCount = 10});
    EmployForGood(save, EmployeeType::CafeRestocker, 0);
    Player player = Player::FromSave(save);
    player.WaitUntil(
        "the restocker sets out for the buns", [] { return Burgers().isStockerOccupyMachine; }, 30);
    ASSERT_EQ(Cafe().cafeDeliveredItems.size(), 1u);
    // The pack is sold before the restocker gets to it.
    Cafe().cafeDeliveredItems[0]->GetObject().SetActive(false);
    // Without this the machine would stay occupied by a worker who has nothing to bring.
    player.WaitUntil(
        "the restocker lets go of the machine", [] { return !Burgers().isStockerOccupyMachine; }, 5);
}

TEST(Cafe, ARestockerFillsTheMachineFromABoxInStockAndTheCafeIsReadyAgain) {
    // The buns ran out; a box of them was ordered and waits in the inventory.
    PreparedSave save = CafeSave("desert_after_tutorial", 0, 0);
    // Unlike a pack lying in the cafe, this box has to be fetched out of the inventory first,
    // hence the longer limit on the wait below.
    AddItem(save, {.mainCatId = CategoryName::Cafe, .subCatId = 4, .itemId = 0, .isInBox = true, .itemCount = 10});
    EmployForGood(save, EmployeeType::CafeRestocker, 0);
    Player player = Player::FromSave(save);
    // The player in the cafe sees it not ready for want of buns.
    Cafe().SetPlayerAround(true);
    Cafe().CheckCafeProgress();
    ASSERT_FALSE(Cafe().IsReady());
    player.WaitUntil(
        "the restocker fills the burger machine with buns",
        [] { return Burgers().machineContainers[0].placedItemsCount == 10; }, 90);
    // The test does not call CheckCafeProgress again: filling the container must itself bring the
    // status up to date.
    player.WaitUntil(
        "the cafe is ready again", [] { return Cafe().IsReady(); }, 5);
}

TEST(Cafe, OnlyThePlayersOwnPackSaysThatItsContainerIsFull) {
    // The buns' container is full, and a pack of buns lies in the cafe.
    PreparedSave save = CafeSave("desert_after_tutorial", 0, 10);
    AddItem(save, {.mainCatId = CategoryName::Cafe, .subCatId = 4, .itemId = 0, .itemCount = 10});
    Player player = Player::FromSave(save);
    Cafe().SetPlayerAround(true);
    ASSERT_EQ(Cafe().cafeDeliveredItems.size(), 1u);
    CafeMachineItemDeliveryRack& pack = *Cafe().cafeDeliveredItems[0];
    // A worker's, such as the chef's tray of patties, would read as something that the player did.
    for (const bool isWorkers : {true, false}) {
        // The same pack goes through the same call twice, and this flag alone tells whose it is.
        // The worker's turn comes first, while no toast from the player's can still be on the
        // screen.
        pack.isStockerPlacingItems = isWorkers;
        Burgers().PlaceRackItemsInMachineContainer(pack);
        EXPECT_EQ(player.Toast() == "Container Filled", !isWorkers) << (isWorkers ? "a worker's" : "the player's");
        player.Wait(4);
    }
}

TEST(Cafe, AChefCooksPattiesOnTheGrillForAnOrderThatNeedsThem) {
    // This recipe takes a cooked patty, and the burger machine starts without any. The chef
    // therefore has to run the grill, carry a tray of six over and only then stack the burger.
    constexpr int kClassicBurger = 2;
    PreparedSave save = CafeSave("desert_after_tutorial", GrillMachine::kPattiesToATray);
    EmployForGood(save, EmployeeType::CafeChef, 0);
    Player player = Player::FromSave(save);
    ASSERT_FALSE(Cafe().IsPlayerAround());
    CafeCustomer& customer = AtCounter(kClassicBurger);
    CafeCustomerManager::instance->OnAcceptCustomerInQueue(false);
    bool isTold = false;
    player.WaitUntil(
        "a classic burger stands on the burger machine",
        [&] {
            // Looked for at every poll, because a notice shown halfway would be gone again by the
            // time the burger is ready.
            isTold = isTold || player.Reads("Patties Cooked") || player.Reads("Order prepared");
            return std::ranges::any_of(Burgers().finalProductPlacer, [](const ProductPlacer& placer) {
                return placer->finalProductProps->recipeId == kClassicBurger;
            });
        },
        180);
    EXPECT_FALSE(isTold) << "the chef's cooking is no news to a player outside the cafe";
    EXPECT_EQ(Burgers().machineContainers[4].placedItemsCount, GrillMachine::kPattiesToATray - 1)
        << "the six patties went into the burger machine, and one is on the burger";
    EXPECT_TRUE(Grill().IsMachineEmpty());
    // The burger stands on the machine a little before the chef lets go of the customer, so this
    // needs a wait of its own.
    player.WaitUntil(
        "the chef is done with the order", [&] { return !customer.isAquiredByChef; }, 10);
}

TEST(Cafe, SellingATrayOfCookedPattiesTakesThemOffTheGrill) {
    Player player = Player::FromSave(CafeSave());
    // Each patty is entered twice under one record, in the cafe's saved products and on the grill,
    // just as cooking would leave it. The sale must clear both, or the grill would look empty and
    // fill up again on the next load.
    for (int patty = 0; patty < GrillMachine::kPattiesToATray; ++patty) {
        const FinalProduct record = Product(cafe_items::kCookedPattyRecipe, kGrillId);
        Cafe().OnAddFinalProduct(record);
        Grill().SpawnSavedFinalProductAtMachine(record);
    }
    // Gathers the six patties into a single tray in the player's hand.
    Grill().PickFinalProduct();
    const Ref<CafeMachineItemDeliveryRack> tray = HeldItem()->Get<CafeMachineItemDeliveryRack>();
    ASSERT_TRUE(tray);
    tray->ThrowPickedObjects();
    player.Wait(1);
    tray->SellItem();
    EXPECT_TRUE(Grill().finalProductPlacer.empty());
    EXPECT_TRUE(Grill().IsMachineEmpty()) << "so the grill can be sold";
    EXPECT_TRUE(Cafe().cafeSaveableData->finalProductsSaved.empty());
}

TEST(Cafe, UnlockingTheShipsCafeByVideosMovesItsLessonOn) {
    // Early in the game, where the ship's tutorial still has its lessons to give.
    PreparedSave save = PreparedSave::Named("beach_new");
    save.Set("_gameData", "playerLevel", 12);
    Player player = Player::FromSave(save);
    ASSERT_FALSE(GameTutorialManager::instance->IsAreaTutorialComplete("CruiseCafe", "Open_Cafe"));
    for (int video = 0; video < Cafe().RequiredVideos(); ++video) {
        // Nothing here calls Purchase: the last video buys the cafe, and this way of buying must
        // complete the tutorial's step too.
        Cafe().OnUnlockVideoWatched();
    }
    ASSERT_TRUE(Cafe().IsPurchased());
    EXPECT_TRUE(GameTutorialManager::instance->IsAreaTutorialComplete("CruiseCafe", "Open_Cafe"));
}

TEST(Cafe, TheCaptainsCallForACafeBringsAskingPassengersUntilItIsReady) {
    PreparedSave save = CafeSave("beach_after_tutorial");
    // Replaces the status that CafeSave wrote. With this one the cafe loads as not bought,
    // although its furniture and stock are in place.
    save.Edit<CafeSavableData>(CafeSavableData::kFileName, [](CafeSavableData& cafe) { cafe.cafeStatus = 1; });
    Player player = Player::FromSave(save);
    ASSERT_FALSE(Cafe().IsPurchased());
    Cafe().OnAskingCaptionRead();
    ASSERT_TRUE(Cafe().cafeeDemandingPeople.at(0)->IsActive());
    EXPECT_TRUE(player.WalkTo(Cafe().cafeeDemandingPeople.at(0), 3).Wait(0.5f).Reads("No food service available."));
    // Buying is the last thing missing, so the cafe is ready at once and the passengers who asked
    // for it go away.
    ASSERT_TRUE(Cafe().Purchase());
    EXPECT_TRUE(Cafe().IsReady()) << "the save had furnished and stocked it";
    EXPECT_FALSE(Cafe().cafeeDemandingPeople.at(0)->IsActive());
}

TEST(Cafe, TheComputerOpensInTheCafeOnThePageItNeedsNext) {
    Player player = Player::FromSave(CafeSave());
    player.WalkTo(InCafe(false, {0, 0, 6}).position);
    // Gives every tile under the parent an entry in the saved ids, which is what the cafe goes by
    // when it decides whether a surface is done.
    const auto paint = [](const Ref<Object>& tiles, std::vector<int>& ids) {
        ids.assign(size_t(tiles->ChildCount()), 10);
    };
    const struct {
        std::function<void()> change;
        std::string_view shown;
    } pages[] = {
        {[] {}, "Espresso Checker"},
        {[&] { paint(Cafe().cafeProperties.floorTilesParent, Cafe().cafeSaveableData->floorTilesTextureIds); },
         "Cream Panels"},
    };
    // The changes add up, so the order of the rows matters: with nothing laid the computer shows
    // floor tiles, and with the floor done it shows panels. The ceiling follows after the loop.
    for (const auto& [change, shown] : pages) {
        change();
        player.Tap(Key::Tab).Wait(0.5f);
        EXPECT_TRUE(player.Reads(shown)) << shown;
        player.Press("Computer/CloseComputer").Wait(0.3f);
    }
    // Ready and closed, the cafe needs nothing from the shop: the computer opens on the businesses' switches.
    paint(Cafe().cafeProperties.ceilTilesParent, Cafe().cafeSaveableData->ceilTilesTextureIds);
    ASSERT_TRUE(Cafe().IsReady());
    ASSERT_FALSE(Cafe().IsBusinessOpend());
    player.Tap(Key::Tab).Wait(0.5f);
    EXPECT_TRUE(player.Reads("Your businesses"));
}

TEST(Cafe, BehindTheCounterAnOrderTakenLeavesNothingOfItAndTheLineLeadsOn) {
    Player player = Player::FromSave(CafeSave());
    Cafe().SetOpen(true);
    // Opening the cafe has just turned this on. It goes off again so that no other customer takes
    // slot 0 before the test's own.
    CafeCustomerManager::instance->startSpawning = false;
    player.WalkTo("Cafe/OrderCounter").Click().Wait(2);
    ASSERT_TRUE(Cafe().cafeCashCounter->IsPlayerAtCounter());
    AtCounter(kVeggieBurger);
    // The customer was put at the counter without walking there, so the panel has to be told to
    // look again.
    CafeCustomerManager::instance->RefreshCounterPanel();
    player.Wait(1);
    EXPECT_TRUE(player.Sees("CafeCounterPanel/Order/Ingredients"));
    EXPECT_FALSE(player.Sees("CafeMachineProgress")) << "while somebody orders, the order is all the panel shows";
    player.PressText("Accept").Wait(1);
    EXPECT_FALSE(player.Sees("CafeCounterPanel/Order/Ingredients")) << "no picture of the order taken stays behind";
    EXPECT_FALSE(player.Sees("CafeCounterPanel/Order/ProductCard"));
    EXPECT_TRUE(player.Reads("Prepare Required Product At Burger Machine: Aim At It And Tap, Or Press Cook (G)"));
    EXPECT_EQ(GameTutorialManager::instance->guide->PointedObject().Get(), &Burgers().GetObject());
    // Set without a real chef, so the hint has only this flag to go by. The order is still open,
    // but the player is told to wait instead of being sent to a machine in use.
    Burgers().isChefOccupyMachine = true;
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Your Chef Puts Patties In The Burger Machine: Cook Your Order There In A Moment"))
        << "the chef's machine is not the player's";
    player.Press("LeaveCafeCounter").Wait(2);
    EXPECT_FALSE(player.Sees("CafeMachineProgress"));
    // The machine says so too, at a look.
    player.WalkTo(Burgers()).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Your chef is putting patties in: the machine is yours in a moment"));
}

TEST(Cafe, AStrangerTakesAnOrderCooksItAndCarriesItsTrayAsTheCafeShows) {
    Player player = Player::FromSave(CafeSave());
    Cafe().SetOpen(true);
    Stranger stranger(player);
    bool isCarried = false;
    int served = 0;
    stranger.ServeByHand(
        "Cafe",
        [&] {
            const Ref<Object> held = HeldItem();
            // While the tray is in hand, served keeps following the count. The run therefore ends
            // only when the hand is empty and the count has grown since: held at 0, put down, then
            // 1. A tray dropped elsewhere leaves the count at 0 and the run goes on.
            if (held && held->Get<CafeTray>()) {
                isCarried = true;
                served = Cafe().ServedCustomerCount();
            }
            return isCarried && !held && Cafe().ServedCustomerCount() > served;
        },
        5 * 60);
    // ADD_FAILURE does not end the test, so a single run reports every entry.
    for (const std::string& cover : stranger.Covers()) {
        ADD_FAILURE() << cover;
    }
}
