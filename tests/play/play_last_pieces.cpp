// The gym's exercises as its customers' animator sees them, the cafe's copy of the supermarket checkout serving a
// shopper, and a cafe extra bought and placed: played through the test player's input.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/kit/palette.h"
#include "content/kit/plots.h"
#include "content/progression/progression_tables.h"
#include "content/retail/checkout.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/cafe/cafe_cash_counter_manager.h"
#include "game/cafe/cafe_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/goods/hands.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_machine.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_records.h"
#include "game/leisure/leisure_status.h"
#include "game/motel/room.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_types.h"
#include "game/retail/cart_item.h"
#include "game/retail/shopper.h"
#include "game/retail/store_counters.h"
#include "game/retail/store_records.h"
#include "game/retail/super_store_manager.h"
#include "game/retail/till.h"
#include "game/ui/ui_controller.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/story.h"

namespace {

/// Every kind of machine in a bought, ready and open gym, each with what its customers' "ExcerciseType" reads.
struct GymMachineInSave {
    int itemId;
    // In the gym plot's own frame; OpenGym turns it into a place in the world.
    Vec3 place;
    // A negative number means that the machine has no fixed exercise, and the test then accepts
    // any of several.
    int exercise;
};
constexpr GymMachineInSave kGymMachines[] = {
    {0, {-3.2f, 0, 5.4f}, 4}, // the treadmill
    {1, {-0.9f, 0, 5.4f}, 0}, // the bench press
    {2, {1.4f, 0, 5.6f}, 1},  // the pull-down
    {4, {-1.2f, 0, 2.4f}, 3}, // the dumbbells
    {3, {1.8f, 0, 2.5f}, -1}, // the mat, whose number is the exercise drawn
};

// Writes a finished gym straight into the save, so the test starts with customers to watch instead
// of first buying, cleaning and furnishing the place.
PreparedSave OpenGym() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 12;
        data.gymOpenStatus = true;
    });
    const Plot& plot = DesertPlots().Get(PlotId::Gym);
    for (const GymMachineInSave& machine : kGymMachines) {
        // The plot maps both position and heading, so the table above stays valid wherever the gym
        // stands on the map.
        const Spot spot = plot.At(Spot{machine.place, 180});
        AddItem(save, {.mainCatId = CategoryName::Gym,
                       .subCatId = 1,
                       .itemId = machine.itemId,
                       .isPlacedRight = true,
                       .isXpGiven = true,
                       .itemPosition = spot.position,
                       .itemRotation = Euler({0, spot.yaw, 0})});
    }
    save.Edit<GymSavableData>(GymSavableData::kFileName, [](GymSavableData& gym) {
        gym.isGymReady = gym.openStatus = true;
        gym.gymStatus = int(LeisureStatus::Ready);
        gym.mopTrashCounter = gym.dustBinTrashCounter = 99;
    });
    // The gym's part of the tutorial is entered as completed, since the prepared save is for a
    // game in which the gym was not yet played.
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        tutorial.areas.push_back({.areaId = "Gym", .isTutorialCompleted = true});
    });
    // Who signs the customers in.
    EmployForGood(save, EmployeeType::GymReceptionist);
    return save;
}

} // namespace

TEST(PlayLastPieces, GymGoersTellTheirAnimatorsWhichExerciseTheyDo) {
    Player player = Player::FromSave(OpenGym());
    // Inside, the computer opens on the gym's page of the shop that its floor needs.
    const Plot& plot = DesertPlots().Get(PlotId::Gym);
    player.WalkTo(plot.At(Vec3{2, 0, 3})).Tap(Key::Tab).Wait(0.5f);
    EXPECT_TRUE(player.Reads("Rubber Teal"));
    player.Picture("last_pieces_gym_shop").Press("Computer/CloseComputer");

    // By the machine's item id: what its customer's animator read while the exercise went on.
    std::map<int, std::pair<int, std::string>> seen;
    // Called again and again by Eventually below. It collects one sighting for each machine and
    // reports success once the map holds all five.
    const auto look = [&] {
        for (const Ref<GymMachine>& machine : GymMachineManager::instance->gymMachines) {
            for (const GymMachinePoint& point : machine->exercisePoints) {
                // The reference is empty while nobody uses this point. A customer who is not
                // exercising yet, or whose current machine is another one, is passed over too.
                const Ref<GymCustomer> customer = point.customerReference;
                if (!customer || customer->customerStatus != GymCustomerStatus::DoingExcercise ||
                    customer->currentMachine != machine) {
                    continue;
                }
                const Animator& animator = *customer->GetObject().Get<Animator>();
                const std::string& state = animator.State();
                // Idle and the general exercise state say nothing about which exercise was chosen,
                // so a sighting counts once the animator has gone on to a particular one.
                if (state != "Idle" && state != GymCustomer::kExerciseState) {
                    // Number and state are stored together, from the same moment. The first
                    // sighting stays: try_emplace ignores later ones for the same machine.
                    seen.try_emplace(machine->itemId, animator.GetInteger(GymCustomer::kExerciseParameter), state);
                }
            }
        }
        return seen.size() == std::size(kGymMachines);
    };
    // On a timeout, a line for each machine tells which were seen and in what state. The test then
    // returns, because the lookups with at() below would throw for a machine that is missing.
    if (!player.Eventually(look, 1800)) {
        for (const Ref<GymMachine>& machine : GymMachineManager::instance->gymMachines) {
            ADD_FAILURE() << "machine " << machine->itemId << " category " << int(machine->gymMachineCategory)
                          << (seen.contains(machine->itemId) ? " seen " + seen[machine->itemId].second : " unseen");
        }
        return;
    }
    player.PictureFrom("last_pieces_gym", plot.At(Vec3{4, 2.8f, 0.6f}), plot.At(Vec3{-1, 0.6f, 4.6f}));
    // Item 3, the mat, is left out: its exercise varies, and the loop below looks up a state only
    // for machines with a fixed number.
    const std::map<int, std::string> states = {
        {0, "JogTreadmill"}, {1, "LieBenchPress"}, {2, "PullDown"}, {4, "BicepCurl"}};
    // The treadmill, item 0, must have shown number 4 together with "JogTreadmill". The mat may
    // show 2, 5 or 6, whatever its state is called.
    for (const GymMachineInSave& machine : kGymMachines) {
        const auto& [number, state] = seen.at(machine.itemId);
        if (machine.exercise >= 0) {
            EXPECT_EQ(number, machine.exercise) << state;
            EXPECT_EQ(state, states.at(machine.itemId));
        } else {
            EXPECT_TRUE(number == 2 || number == 5 || number == 6) << "the mat's " << state << " reads " << number;
        }
    }

    // The bench press ends with its closing move, and the customer stands up from it.
    const auto benchEnds = [] {
        for (const Ref<GymMachine>& machine : GymMachineManager::instance->gymMachines) {
            for (const GymMachinePoint& point : machine->exercisePoints) {
                if (point.customerReference &&
                    point.customerReference->GetObject().Get<Animator>()->State() == "LieBenchPressEnd") {
                    return point.customerReference->GetObject().Get<Animator>()->GetInteger(
                               GymCustomer::kExerciseEndParameter) == 1;
                }
            }
        }
        return false;
    };
    player.WaitUntil("a bench press's closing move", benchEnds, 600);
}

namespace {

// Any number will do that differs from the supermarket's own counters, so that the cafe's counter
// can be told apart.
constexpr int kCafeCounterId = 7;

/// A desert supermarket, bought, open and stocked, and guests in three rooms to shop there.
PreparedSave OpenSupermarket() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 8;
        data.motelCustomerServed = 3;
        data.superStoreOpenStatus = true;
    });
    // Each room gets its own customer, vehicle and parking index, 0 to 2, so no two guests claim
    // the same one.
    for (int room = 0; room < 3; ++room) {
        save.Edit<RoomSaveable>(RoomSaveable::FileName(room), [room](RoomSaveable& data) {
            data.isRoomPurchased = data.isRoomReady = data.roomReadyOnce = data.isRoomOccupied = true;
            data.roomStatus = RoomStatus::Occopied;
            data.customerIndex = data.vehicleIndex = data.parkingIndex = room;
            // A long stay, so that the rooms remain occupied while the test needs their guests as
            // shoppers.
            data.remOccupiedTime = 5000;
        });
    }
    // Its first rack comes with it, and the chips are shelved on it as the game loads.
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, [](SuperStoreSavableData& store) {
        store.isStorePurchased = store.openStatus = true;
        store.initialRacksAssigned = false;
        // The slots run from 0 to 23, so no two of the 24 packs share a place on the rack.
        for (int slot = 0; slot < 24; ++slot) {
            store.placedItems.push_back(std::make_shared<SuperStoreItems>(SuperStoreItems{3, 1, 0, 0, -1, slot, 2.5f}));
        }
    });
    return save;
}

/// A checkout of the cafe's own, set up the way the supermarket's are, in front of the cafe on the road.
CafeCashCounterManager& BuildCafeCheckout(Player& player) {
    const Plot& plot = DesertPlots().Get(PlotId::Cafe);
    Object& holder = player.Find("Cafe").AddChild("CafeCheckoutHolder");
    // The holder stays inactive while the desk is put together beneath it. The counter thus
    // becomes active at the end, when its store, number and cashier's station are set; activating
    // it earlier would start it half built.
    holder.SetActive(false);
    // Measured from the cafe's door: 3.5 to its side and 4.5 in front of the plot's origin line.
    const Spot spot = plot.At(Spot{{plot.size.doorX + 3.5f, 0, -4.5f}, 180});
    Object& desk = holder.AddChild("CafeCheckout");
    desk.SetPosition(spot.position);
    desk.SetRotation(Euler({0, spot.yaw, 0}));
    auto& counter = desk.Add<CafeCashCounterManager>();
    BuildCheckout(counter, desk.AddChild("Stand").Add<CounterStand>(), palette::kCoral, 1);
    // The new counter works for the supermarket's store, whose shoppers it is going to serve.
    counter.store = SuperStoreManager::instance;
    counter.SetCounterID(kCafeCounterId);
    counter.rvCashier = desk.AddChild("HireStation");
    holder.SetActive(true);
    return counter;
}

/// Sends the next shopper who reaches the supermarket's first counter on to the cafe's.
Ref<Shopper> SendShopper(Player& player, CafeCashCounterManager& cafe) {
    // Takes a shopper who has already filled a cart, so the cafe's counter is tested with a real
    // customer and real wares.
    CheckoutCounter& first = SuperStoreManager::instance->Counter(0);
    player.WaitUntil(
        "a shopper at the supermarket's counter", [&] { return bool(first.CustomerAtCounter()); }, 300);
    const Ref<Shopper> shopper = first.CustomerAtCounter();
    // Copied before the first counter lets the shopper go, so the cafe receives the same list
    // whatever the release does to the shopper's own.
    ProductList wishes = shopper->customerWishList;
    first.Release(*shopper);
    shopper->SpawnNewCustomer(cafe, 0, std::move(wishes));
    // Waits for this very shopper, not just for somebody, because the caller goes on to check that
    // the same one has left.
    player.WaitUntil(
        "the shopper at the cafe's counter", [&] { return cafe.CustomerAtCounter() == shopper; }, 120);
    return shopper;
}

} // namespace

TEST(PlayLastPieces, TheCafesCheckoutServesAShopperOnACounterOfItsOwn) {
    Player player = Player::FromSave(OpenSupermarket());
    CafeCashCounterManager& cafe = BuildCafeCheckout(player);
    EXPECT_EQ(cafe.GettCounterID(), kCafeCounterId);

    // The player scans carts, pays out change note by note, taking one back on the way, and types card amounts.
    std::set<PaymentMethod> taken;
    // Which way a shopper pays is not up to the test, so it keeps serving until both ways have
    // come up, or until six shoppers have been served. The variable also holds the count that the
    // counter should show after each round.
    for (int served = 1; taken.size() < 2 && served <= 6; ++served) {
        const Ref<Shopper> shopper = SendShopper(player, cafe);
        // True on the first round; afterwards the player stays at the counter until the loop is
        // over.
        if (!cafe.IsPlayerAtCounter()) {
            player.WalkTo("CafeCheckout/Stand").Click().WaitToSee("LeaveCounter", 3);
        }
        // Ends when the counter has nothing left to scan and returns an empty reference.
        while (const Ref<CartItem> item = cafe.NextItemToScan()) {
            player.ClickOn(item)
                .WaitUntil(
                    "it is scanned", [item] { return item->IsScanned(); }, 1)
                .Wait(0.7f);
        }
        // The shopper holds out either the card or the cash, and the active object tells which one
        // to click.
        const bool byCard = shopper->paymentCard->IsActive();
        player.ClickOn(byCard ? shopper->paymentCard : shopper->paymentCash)
            .WaitToSee(byCard ? "CardPanel" : "CashPanel", 1);
        // The bill is read off the screen: "$12.50" loses its sign, becomes 12.5 and then 1250
        // cents. Whole cents avoid rounding trouble in the comparisons that follow.
        const int bill = Till::Cents(std::stod(cafe.totalBillAmountText->text.substr(1)));
        const int before = Cash();
        if (byCard) {
            for (const char sign : Till::Amount(bill)) {
                // Relies on the digit keys having consecutive values, so '7' becomes the key seven
                // after Digit0. The point has a key of its own.
                player.Tap(sign == '.' ? Key::Period : Key(int(Key::Digit0) + sign - '0'));
            }
            player.Tap(Key::Enter);
        } else {
            // The counter names the next note to hand out. One is given and taken back, which must
            // bring the change to zero again before the real payout starts.
            player.Press(cafe.GetExpectedButtonToInteract()).Press("CashPanel/Undo");
            EXPECT_EQ(cafe.totalChangeGiventoCustomer->text, "$0.00");
            // Once the change is complete the expected button is the confirming one, which ends
            // the loop.
            while (cafe.GetExpectedButtonToInteract()->name != "Confirm") {
                player.Press(cafe.GetExpectedButtonToInteract());
            }
            player.Picture("last_pieces_cafe_change").Press("CashPanel/Confirm");
        }
        EXPECT_NE(cafe.CustomerAtCounter(), shopper);
        // Cash is kept in whole dollars and the bill is rounded up: 1250 cents give 1349 / 100 =
        // 13, while an even 1200 gives 1299 / 100 = 12.
        EXPECT_EQ(Cash() - before, (bill + 99) / 100);
        EXPECT_EQ(cafe.totalCustomersServed, served);
        taken.insert(byCard ? PaymentMethod::Card : PaymentMethod::Cash);
    }
    // Fails if the six shoppers ran out before both ways of paying were seen.
    EXPECT_EQ(taken.size(), 2u);
    player.Press("LeaveCounter").Wait(1.5f);
    // Kept after the player has left the counter, for comparison with the cashier's sale below.
    const int servedByPlayer = cafe.totalCustomersServed;

    // A cashier's work: the cart handed over, scanned and checked out, with no XP and no count for the player.
    const Ref<Shopper> shopper = SendShopper(player, cafe);
    const int xp = Record().mapXP;
    // Asking for the items also stands for the handover of the cart. The calls a cashier would
    // make are made here directly, in order: scan the items, update the customer, check out.
    for (const Ref<CartItem>& item : cafe.CashierRequestForCartItems()) {
        item->OnCashierInteract();
    }
    player.Wait(1);
    cafe.UpdateAnimationForCustomerForCashier();
    cafe.OnCashierCheckOut();
    EXPECT_NE(cafe.CustomerAtCounter(), shopper);
    // After the checkout there must be nothing left over that a cashier could scan a second time.
    EXPECT_TRUE(cafe.CashierRequestForCartItems().empty());
    EXPECT_EQ(Record().mapXP, xp);
    EXPECT_EQ(cafe.totalCustomersServed, servedByPlayer);
}

TEST(PlayLastPieces, ACafeExtraPlacedForTheFirstTimeReportsItsTaskOnce) {
    constexpr ItemKey kMenuBoard{CategoryName::Cafe, cafe_items::kExtras, 1};
    // For this board the task ends in the subcategory and the item, the latter being 1. It is the
    // name under which a first placing is reported.
    const std::string task = fmt::format("PlaceSpcfc_Cafe_{}_{}", kMenuBoard.subCatId, kMenuBoard.itemId);
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    // Level and cash are enough to buy the cafe and the board within the test.
    save.Set(GameData::kRecordName, "playerLevel", 8).Set(GameData::kRecordName, "playerCash", 20000);
    Player player = Player::FromSave(save);
    player.Tap(Key::Tab).Press("Computer/TabShop");
    // The shop's buttons are found by their path: the category comes first, and the second press
    // goes one level deeper, to the extras.
    player.Press(UIController::instance->FetchStoreDynamicBtns({"Cafe"}));
    player.Press(UIController::instance->FetchStoreDynamicBtns({"Cafe", std::to_string(kMenuBoard.subCatId)}));
    player.Wait(0.5f).Picture("last_pieces_cafe_extras_in_shop");
    for (const char* extra : {"Condiment Stand", "Chalk Menu Board", "Herb Planter"}) {
        EXPECT_TRUE(player.Sees(fmt::format("Shop/{}/AddToCart", extra))) << extra;
    }
    player.Press("Computer/CloseComputer");
    Order(player, {kMenuBoard});
    player.WalkTo("Cafe/LockBoard", 4).Click();
    ASSERT_TRUE(CafeManager::instance->IsPurchased());
    // Litter and dust are cleared before anything is placed, as a player would do after buying the
    // cafe.
    ClearAway(player, "Cafe/Litter");
    ClearAway(player, "Cafe/DustPatches");
    player.WaitUntil(
        "the order is delivered", [] { return InInventory(kMenuBoard) == 1; }, 120);

    // The running objective is given a task that counts the report, with room for a second one that must not come.
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    ASSERT_TRUE(objectives.GetCurrentRunningObjective());
    // The task goes into two lists: the objective's definition, which holds the required amount,
    // and the saved progress, which holds the count. Reports are read from the progress entry.
    objectives.currentObjective->objectiveTasks.push_back({.taskId = task, .requiredAmount = 2});
    objectives.objectiveData->currentObjectiveTasks.push_back({.taskId = task});
    // Looks the entry up on each call, so it gives the current count and not one from before the
    // placing.
    const auto reports = [&] { return objectives.objectiveData->FindTask(task)->taskCount; };
    const int xp = Record().mapXP;
    // The price is taken from the game's item data, so the expected XP follows it. Half of it is
    // worked out in whole numbers: a price of 75 would give 37.
    const int price = GameManager::instance->GetItem(kMenuBoard)->itemPrice;
    TakeOut(player, kMenuBoard);
    PutDown(player, "Cafe", {-5, 0, 3.5f});
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(Record().mapXP, xp + price / 2);
    EXPECT_EQ(InInventory(kMenuBoard), 0);
    const Object& cafe = CafeManager::instance->GetObject();
    player.PictureFrom("last_pieces_cafe_extra_placed", cafe.ToWorld({-5, 1.5f, 1}), cafe.ToWorld({-5, 0.5f, 3.5f}));

    // Moved to another spot, it is the same board: no second report and no more XP.
    player.AimAt("Chalk Menu Board").Hold(1.15f);
    // Stops here if the board was not picked up, since putting it down again would then prove
    // nothing.
    ASSERT_TRUE(HeldItem());
    PutDown(player, "Cafe", {-4, 0, 3.5f});
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(Record().mapXP, xp + price / 2);
    EXPECT_TRUE(CafeManager::instance->sittingTables.empty()) << "an extra seats nobody";
}
