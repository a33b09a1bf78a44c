// What a player leaves half done at the counters, the desk, the pump and the wash bay, on a grown game: each is picked
// up again or taken back by the business, and each business serves again within two game minutes, with its staff at
// work or with nobody but the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/business/counter_offer.h"
#include "game/cafe/cafe_staff.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_staff.h"
#include "game/cruise/cruise_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/goods/box.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_receptionist.h"
#include "game/motel/customer_manager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/retail/cart_item.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/store_options.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

constexpr float kServesAgainWithin = 120;

/// Their duty ends, as when nobody renews it.
void SendHome(std::initializer_list<EmployeeType> kinds) {
    for (const Ref<Employee>& worker : std::vector(EmployeeManager::Instance->spawnedEmployees)) {
        if (worker && std::ranges::find(kinds, worker->Kind()) != kinds.end()) {
            worker->OnEndDuty();
        }
    }
}

/// Scans and takes payment from the shopper at the counter until they have paid.
void RingUp(Player& player, CheckoutCounter& counter) {
    const Ref<Shopper> shopper = counter.CustomerAtCounter();
    while (counter.CustomerAtCounter() == shopper) {
        const Ref<Object> key = counter.GetExpectedButtonToInteract();
        if (const Ref<CartItem> item = counter.NextItemToScan()) {
            player.ClickOn(item).Wait(0.7f);
        } else if (shopper->paymentCard->IsActive() || shopper->paymentCash->IsActive()) {
            player.ClickOn(shopper->paymentCard->IsActive() ? shopper->paymentCard : shopper->paymentCash).Wait(0.5f);
        } else if (key && key->IsActiveInScene()) {
            player.Press(key);
        } else {
            player.Wait(0.3f);
        }
    }
}

/// At a store's first counter: scans one item of a shopper's cart, walks off, and sees the shopper served.
void LeaveACheckoutHalfDone(Player& player, const Business& store, CheckoutCounter& counter, bool staffed) {
    const Ref<Object> stand = counter.GetObject().Find("Stand");
    player.WalkTo(stand).WaitUntil(
        "a shopper is at the counter", [&] { return counter.CustomerAtCounter() && counter.NextItemToScan(); }, 300);
    const Ref<Shopper> shopper = counter.CustomerAtCounter();
    player.Click().WaitToSee("LeaveCounter", 3);
    player.ClickOn(counter.NextItemToScan()).Wait(1);
    player.Press("LeaveCounter").Wait(1).WalkTo(stand->Position() + Vec3{0, 0, -6}, 1.0f);
    const int served = store.ServedCustomerCount();
    if (!staffed) {
        // Nobody takes it over: the shopper waits, and the cart is as the player left it.
        player.Wait(30);
        ASSERT_EQ(counter.CustomerAtCounter(), shopper) << "the shopper waits for the player";
        EXPECT_NE(counter.totalBillAmountText->text, "$ 0.0") << "what the player scanned stays on the bill";
        player.WalkTo(stand).Click().WaitToSee("LeaveCounter", 3);
        RingUp(player, counter);
        player.Press("LeaveCounter").Wait(1);
    }
    player.WaitUntil(
        "the store serves the shopper", [&] { return store.ServedCustomerCount() > served; }, kServesAgainWithin);
}

class PlayLeftHalfDone : public testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    const std::string& Map() const { return std::get<0>(GetParam()); }
    bool IsStaffed() const { return std::get<1>(GetParam()); }
};

TEST_P(PlayLeftHalfDone, ACheckoutOrACheckInLeftHalfDoneIsFinished) {
    Player player = GrownGame(Map(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    if (!IsStaffed()) {
        SendHome({EmployeeType::Cashier, EmployeeType::ApparelCashier, EmployeeType::Receptionist});
    }
    {
        SCOPED_TRACE("supermarket");
        SuperStoreManager& store = *SuperStoreManager::instance;
        LeaveACheckoutHalfDone(player, store, store.Counter(0), IsStaffed());
    }
    {
        SCOPED_TRACE("clothing store");
        ClothStoreManager& store = *ClothStoreManager::instance;
        LeaveACheckoutHalfDone(player, store, store.Counter(0), IsStaffed());
    }

    SCOPED_TRACE("reception");
    const CustomerManager& guests = *CustomerManager::instance;
    if (CruiseManager::instance) {
        // Passengers come to the desk only while the ship boards.
        player.WaitUntil(
            "passengers board", [] { return CruiseManager::instance->cruiseState == CruiseState::Boarding; }, 1800);
    }
    novice.Settle();
    player.WalkTo("Lobby/ReceptionDesk")
        .WaitUntil(
            "a guest is at the desk", [&] { return bool(guests.GetCustomerAtCounter()); }, 600);
    const Ref<CustomerMovement> guest = guests.GetCustomerAtCounter();
    player.Click().WaitToSee("ReceptionPanel", 3).Wait(1).Press("LeaveReception").Wait(1);
    if (!IsStaffed()) {
        // The guest waits for the player to come back, who gives them a room once one is ready.
        player.WalkTo("Lobby/ReceptionDesk").Click().WaitToSee("ReceptionPanel", 3);
        const int given = guests.totalAllotedCustomers;
        player.WaitUntil(
            "a room is given",
            [&] {
                for (Object* room : player.Find("ReceptionPanel/Card/Rooms").Children()) {
                    if (guests.GetCustomerAtCounter() && room->IsActive() &&
                        player.TextOf(*room->Find("State")) == "Ready") {
                        player.Press(*room);
                    }
                }
                return guests.totalAllotedCustomers > given;
            },
            900);
        player.Press("LeaveReception").Wait(1);
    }
    player.WaitUntil(
        "the desk deals with the guest", [&] { return guests.GetCustomerAtCounter() != guest; }, kServesAgainWithin);
}

INSTANTIATE_TEST_SUITE_P(, PlayLeftHalfDone, testing::Combine(testing::Values("Desert", "Beach"), testing::Bool()),
                         [](const auto& test) {
                             return std::get<0>(test.param) + (std::get<1>(test.param) ? "Staffed" : "Unstaffed");
                         });

constexpr const char* kWaitsAtTheTill =
    "The store shut in port: {}, whom you began to serve, waits for you at the till";

/// A store whose first till the player leaves half done, and what its line says of that shopper once the ship has
/// docked meanwhile, staffed or not.
struct LeftInPort {
    const char* place;
    Store& (*store)();
    const char* staffedNews;
    const char* unstaffedNews;
};

const LeftInPort kLeftInPort[] = {
    {"Supermarket", []() -> Store& { return *SuperStoreManager::instance; },
     "The store shut in port: {}, whom you began to serve, paid the cashier",
     "The store shut in port: {}, whom you began to serve, paid and left"},
    // The clothing store's shoppers do not go home as the ship docks.
    {"Clothing Store", []() -> Store& { return *ClothStoreManager::instance; },
     "The store shut in port: {}, whom you began to serve, paid the cashier", kWaitsAtTheTill},
};

/// The place that the guide's arrow leads to, if it shows one.
Ref<Object> Pointed() {
    return GameTutorialManager::instance->guide->PointedObject();
}

class PlayLeftHalfDoneInPort : public testing::TestWithParam<bool> {};

/// The player scans one item of a cart at each store, leaves the till and the store, and the ship docks while they
/// are away. Back in each store, shut in port, its line says once what became of that shopper: the cashier served
/// them, or with nobody at the till, they paid and left; at the clothing store they wait at the till still, which the
/// line says, leading there, until the player has served them.
TEST_P(PlayLeftHalfDoneInPort, WhatBecameOfAShopperLeftHalfServedIsToldOnComingBack) {
    const bool staffed = GetParam();
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    if (!staffed) {
        SendHome({EmployeeType::Cashier, EmployeeType::ApparelCashier});
    }
    std::vector<std::pair<Ref<Shopper>, std::string>> left;
    for (const LeftInPort& store : kLeftInPort) {
        SCOPED_TRACE(store.place);
        CheckoutCounter& counter = store.store().Counter(0);
        FastTravelTo(player, store.place);
        const Ref<Object> stand = counter.GetObject().Find("Stand");
        player.WalkTo(stand).WaitUntil(
            "a shopper with a cart of two or more waits",
            [&] {
                return std::ranges::count_if(counter.CartItems(),
                                             [](const Ref<CartItem>& item) { return item && !item->IsScanned(); }) >= 2;
            },
            300);
        const Ref<Shopper> shopper = counter.CustomerAtCounter();
        player.Click().WaitToSee("LeaveCounter", 3);
        player.ClickOn(counter.NextItemToScan()).Wait(1);
        ASSERT_TRUE(counter.NextItemToScan()) << "the cart is left half scanned";
        player.Press("LeaveCounter").Wait(1);
        const std::string news = staffed ? store.staffedNews : store.unstaffedNews;
        left.emplace_back(shopper, fmt::format(fmt::runtime(news), shopper->customerName));
        FastTravelTo(player, "Lobby");
    }

    // The ship comes into port while the player is in the lobby.
    CruiseManager::instance->cruiseSavableData->remainingSeconds = 5;
    player.WaitUntil(
        "the ship is in port", [] { return CruiseManager::instance->cruiseState != CruiseState::Voyage; }, 30);
    player.Wait(3);
    novice.Settle();

    for (size_t i = 0; i < left.size(); ++i) {
        const LeftInPort& store = kLeftInPort[i];
        const auto& [shopper, news] = left[i];
        SCOPED_TRACE(store.place);
        ASSERT_FALSE(store.store().IsBusinessOpend());
        FastTravelTo(player, store.place);
        player.HoldKey(Key::W, 1.5f);
        const std::set<std::string> lines = Stranger::AreaLinesOver(player, 3);
        player.Picture(fmt::format("left_half_done_in_port_{}_{}", staffed ? "staffed" : "unstaffed", store.place));
        CheckoutCounter& counter = store.store().Counter(0);
        if (news == fmt::format(fmt::runtime(kWaitsAtTheTill), shopper->customerName)) {
            ASSERT_EQ(counter.CustomerAtCounter(), shopper) << "the shopper waits at the till";
            EXPECT_EQ(lines, std::set<std::string>{news});
            ASSERT_TRUE(Pointed());
            EXPECT_TRUE(Pointed()->IsWithin(counter.GetObject())) << "the arrow is on " << Pointed()->Path();
            player.WalkTo(Pointed()).Click().WaitToSee("LeaveCounter", 3);
            RingUp(player, counter);
            player.Press("LeaveCounter").Wait(1.5f);
            EXPECT_EQ(Stranger::AreaLine(), store.store().options.closedLine) << "once the shopper has paid";
            continue;
        }
        EXPECT_NE(counter.CustomerAtCounter(), shopper);
        EXPECT_TRUE(lines.contains(news)) << "the line says nothing of the shopper; it read: " << *lines.begin();
        player.Wait(8);
        EXPECT_NE(Stranger::AreaLine(), news) << "the news keeps the line";
        FastTravelTo(player, "Lobby");
        FastTravelTo(player, store.place);
        player.HoldKey(Key::W, 1.5f);
        EXPECT_FALSE(Stranger::AreaLinesOver(player, 3).contains(news)) << "it is told once";
    }
}

INSTANTIATE_TEST_SUITE_P(, PlayLeftHalfDoneInPort, testing::Bool(),
                         [](const auto& test) { return test.param ? "Staffed" : "Unstaffed"; });

class PlayLeftHalfDoneOnTheForecourt : public testing::TestWithParam<bool> {};

TEST_P(PlayLeftHalfDoneOnTheForecourt, ANozzleLeftInACarAndAGunLeftInTheBayAreTakenBack) {
    const bool staffed = GetParam();
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    if (!staffed) {
        SendHome({EmployeeType::FuelAttendants, EmployeeType::CarWasher});
    }
    {
        SCOPED_TRACE("gas station");
        GasStationManager& station = *GasStationManager::instance;
        FillingPoint& point = station.fillingPoints[0];
        FuelNozel& nozel = *point.fuelNozel;
        player.WalkTo(*point.fuelMachine)
            .WaitUntil(
                "a car waits at the pump with its nozzle free",
                [&] { return station.GetFillingFuelVehicle(0) && !nozel.employeeHaveNozel && !nozel.socket; }, 300);
        GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
        player.Click();
        // Thrown away, it is back on its holder, and taken up again.
        player.Tap(Key::Q).Wait(1);
        EXPECT_FALSE(nozel.IsNozelSelected());
        player.WalkTo(*point.fuelMachine).Click();
        ASSERT_TRUE(nozel.IsNozelSelected());
        // Put into the car, which starts the pump, stopped at the pump, and left there.
        player.WalkTo(*car.activeFuelPoint).Click().Wait(1);
        ASSERT_TRUE(car.IsFuelNozelInjected());
        player.WalkTo(*point.fuelMachine).Click();
        ASSERT_FALSE(point.fuelMachine->IsFueling());
        const int served = station.ServedCustomerCount();
        const int failed = station.failFuelDeliverCount;
        player.WalkTo(station.GetObject().ToWorld({0, 0, -30}), 1.0f);
        if (staffed) {
            player.WaitUntil(
                "the attendant fills the car", [&] { return station.ServedCustomerCount() > served; },
                kServesAgainWithin);
        } else {
            player.WaitUntil(
                "the driver hangs the nozzle up and drives off",
                [&] { return !nozel.socket && station.failFuelDeliverCount > failed; }, kServesAgainWithin);
            player.WaitUntil(
                "the next car waits for the player", [&] { return bool(station.GetFillingFuelVehicle(0)); },
                kServesAgainWithin);
            // Taken up again, it fills the next car, which pays the player.
            GasStationVehicle& next = *station.GetFillingFuelVehicle(0);
            player.WalkTo(*point.fuelMachine).Click();
            ASSERT_TRUE(nozel.IsNozelSelected()) << "the player serves at the pump again";
            const int paid = station.ServedCustomerCount();
            player.WalkTo(*next.activeFuelPoint).Click();
            player.WaitUntil(
                "the next car pays the player", [&] { return station.ServedCustomerCount() > paid; },
                kServesAgainWithin);
            EXPECT_TRUE(next.IsRequiredFuelDelivered());
        }
    }
    {
        SCOPED_TRACE("car wash");
        CarWasherManager& wash = *CarWasherManager::instance;
        WaterGun& gun = *wash.carWashShed[0].washerGun;
        // A washer on the way to the gun lets the player have it; one who holds it already keeps it. Staffed, the
        // player waits by the holder for the next car; alone, the car in the bay waits for the player.
        WalkToTheGun(player, gun)
            .WaitUntil(
                "the gun is on its holder", [&] { return !gun.employeeHaveGun && (!staffed || !wash.GetCarInShed(0)); },
                300)
            .WaitUntil(
                "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 300);
        player.AimAt(gun).Click();
        ASSERT_TRUE(gun.gunPicked);
        const int served = wash.ServedCustomerCount();
        CarWasherVehicle& sprayed = *wash.GetCarInShed(0);
        player.WalkTo(sprayed.GetObject().ToWorld({1.9f, 0, 0}), 0.5f)
            .AimAt(sprayed.GetObject().ToWorld({0.8f, 0.9f, 0}))
            .HoldKey(Key::E, 1.5f);
        EXPECT_TRUE(sprayed.isPlayersWash);
        // Carried off, it goes back to its holder; a car that the player has begun goes back to the washer once the
        // player has gone.
        player.WalkTo(wash.GetObject().ToWorld({0, 0, -30}), 1.0f);
        EXPECT_FALSE(gun.gunPicked);
        if (staffed) {
            player.WaitUntil(
                "the washer washes the car", [&] { return wash.ServedCustomerCount() > served; }, kServesAgainWithin);
            // Begun and put back on its holder, with the player watching from the next bay, the car is the washer's
            // all the same.
            WalkToTheGun(player, gun)
                .WaitUntil(
                    "the next car waits with the gun on its holder",
                    [&] {
                        return wash.GetCarInShed(0) && !wash.GetCarInShed(0)->isOccupied && !gun.employeeHaveGun &&
                               wash.GetCarInShed(0)->CleanPercentShown() == 0;
                    },
                    300);
            player.AimAt(gun).Click();
            ASSERT_TRUE(gun.gunPicked);
            CarWasherVehicle& begun = *wash.GetCarInShed(0);
            player.WalkTo(begun.GetObject().ToWorld({1.9f, 0, 0}), 0.5f)
                .AimAt(begun.GetObject().ToWorld({0.8f, 0.9f, 0}))
                .HoldKey(Key::E, 1.5f);
            ASSERT_TRUE(begun.isPlayersWash);
            ASSERT_FALSE(begun.isCompleted);
            player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
            ASSERT_FALSE(gun.gunPicked);
            const int before = wash.ServedCustomerCount();
            player.WalkTo(*wash.carWashShed[1].washerGun->gunNozelPoint);
            player.WaitUntil(
                "the washer washes the car that the player began", [&] { return wash.ServedCustomerCount() > before; },
                kServesAgainWithin);
        } else {
            // Taken up again, it washes the car that waits for the player.
            WalkToTheGun(player, gun).Click();
            ASSERT_TRUE(gun.gunPicked) << "the player takes the gun up again";
            ASSERT_TRUE(wash.GetCarInShed(0));
            CarWasherVehicle& car = *wash.GetCarInShed(0);
            player.WalkTo(car, 3).Click();
            SprayClean(player, car);
            player.WaitUntil(
                "the player's wash is paid for", [&] { return wash.ServedCustomerCount() > served; },
                kServesAgainWithin);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlayLeftHalfDoneOnTheForecourt, testing::Bool(),
                         [](const auto& test) { return test.param ? "Staffed" : "Unstaffed"; });

} // namespace

namespace {

/// Where the player looks a worker in the face, in metres over the floor.
constexpr float kFaceHeight = 1.55f;

/// A counter of a grown game whose worker serves there while the player does not.
struct StaffedCounter {
    const char* place;
    const char* counter;
    Ref<Employee> (*worker)();
    /// What the player sees behind the counter, and the button that leaves it.
    const char* panel;
    const char* leave;
};

const StaffedCounter kStaffedCounters[] = {
    {"Cafe", "Cafe/OrderCounter", [] { return CafeEmployeeManager::instance->cashierAvlable; }, "CafeCounterPanel",
     "LeaveCafeCounter"},
    {"Gym", "Gym/gym_computer", [] { return Ref<Employee>(GymCustomerManager::instance->receptionist); },
     "GymReceptionPanel", "GymReceptionPanel/Leave"},
    {"Lobby", "Lobby/ReceptionDesk", [] { return CustomerManager::instance->receptionist; }, "ReceptionPanel",
     "LeaveReception"},
    {"Cinema", "Cinema/TicketCounter",
     [] {
         return CinemaCounterManager::Instance
                    ? Ref<Employee>(CinemaCounterManager::Instance->cinemaCounters.at(0)->cashier)
                    : nullptr;
     },
     "TicketCounterPanel", "LeaveCounter"},
};

class PlayStaffedCounters : public testing::TestWithParam<std::string> {};

/// Each counter whose worker is at its post says, where the player aims at it or at the worker behind it, that a tap
/// takes it over from them, and a tap on the worker puts the player behind the counter.
TEST_P(PlayStaffedCounters, EachOffersTheTakeOverFromItsWorker) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    const auto offersTakeOver = [&player] {
        return player.Reads("Tap To Take Over From The Cashier!") ||
               player.Reads("Tap To Take Over From The Receptionist!");
    };
    for (const StaffedCounter& staffed : kStaffedCounters) {
        // The motel has no cinema.
        if (std::string_view(staffed.place) == "Cinema" && GetParam() != "Beach") {
            continue;
        }
        SCOPED_TRACE(staffed.place);
        FastTravelTo(player, staffed.place);
        player.WalkTo(staffed.counter)
            .WaitUntil(
                "the worker is at its post", [&] { return IsAtItsCounter(staffed.worker().Get()); }, 120);
        player.AimAt(staffed.counter);
        player.Picture(fmt::format("take_over_{}_{}", GetParam(), staffed.place));
        EXPECT_TRUE(offersTakeOver()) << "aimed at " << (player.Aimed() ? player.Aimed()->Path() : "nothing");
        const Ref<Employee> worker = staffed.worker();
        player.AimAt(worker->GetObject().Position() + Vec3(0, kFaceHeight, 0)).Wait(0.2f);
        if (!IsAtItsCounter(worker.Get())) {
            continue;
        }
        // The cinema's cashier stands behind the window's glass, which answers for the window as they do.
        const bool isBehindGlass = std::string_view(staffed.place) == "Cinema" && player.Aimed() &&
                                   player.Aimed()->IsWithin(player.Find(staffed.counter));
        ASSERT_TRUE(player.Aimed() && (player.Aimed()->IsWithin(worker->GetObject()) || isBehindGlass))
            << "aimed at " << (player.Aimed() ? player.Aimed()->Path() : "nothing");
        EXPECT_TRUE(offersTakeOver()) << "aimed at the worker";
        player.Picture(fmt::format("take_over_{}_{}_worker", GetParam(), staffed.place));
        player.Click().WaitToSee(staffed.panel, 4);
        player.Press(staffed.leave).Wait(1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayStaffedCounters, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

} // namespace
