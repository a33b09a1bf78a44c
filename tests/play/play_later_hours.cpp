// The later hours as a stranger plays them: on a grown game with every business and staff at every post, each business
// serves a customer by hand to somebody who does only what the screen shows, and sees nothing that misleads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_staff.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_reception.h"
#include "game/leisure/gym_receptionist.h"
#include "game/leisure/laundary_bucket.h"
#include "game/motel/customer_manager.h"
#include "game/motel/reception_computer.h"
#include "game/player/surroundings.h"
#include "game/retail/cashier.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/store.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"
#include "game/ui/hud_messages.h"
#include "game/ui/ui_controller.h"
#include "support/grown_game.h"
#include "support/screen_watch.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

constexpr float kMinute = 60;
/// The walk from the counter takes a worker a few seconds.
constexpr float kStepsAsideWithin = 6;

using Check = std::function<bool()>;

/// At the gym's counter, whose receptionist then rests, every customer let in is the player's.
Check ServedAtTheGymCounter(const Business& gym) {
    return [&gym, served = -1]() mutable {
        const Ref<GymReceptionComputer> counter = Scene::Find<GymReceptionComputer>();
        if (served < 0 && counter && counter->isAtCounter) {
            served = gym.ServedCustomerCount();
        }
        return served >= 0 && gym.ServedCustomerCount() > served;
    };
}

/// At a store's counter, whose cashier then rests, every shopper who pays is the player's.
Check ServedAtTheStoreCounter(const Business& business) {
    const auto& store = static_cast<const Store&>(business);
    return [&store, served = -1]() mutable {
        if (served < 0 && store.IsAtCounter()) {
            served = store.ServedCustomerCount();
        }
        return served >= 0 && store.ServedCustomerCount() > served;
    };
}

/// A customer whose order the player took at the order counter, whose cashier then rests, takes from the delivery
/// counter the tray that the player made for it and carried there, and pays: the serving is the player's. A tray that
/// the chef made, or that a waiter carried, does not count.
Check ServedAtTheCafeByHand(const Business& business) {
    const auto& cafe = static_cast<const CafeManager&>(business);
    return [&cafe, customer = Ref<CafeCustomer>(), atCounter = Ref<CafeCustomer>(), served = 0,
            isCarried = false]() mutable {
        const CafeCustomerManager& customers = *CafeCustomerManager::instance;
        if (cafe.cafeCashCounter->IsPlayerAtCounter() && !customer) {
            // One whose order is taken goes to wait for it; one who gives up, or is turned away, leaves; one whose
            // order stands ready on the delivery counter already takes it, made by whoever.
            const bool isTaken = atCounter && (atCounter->customerStatus == CafeCustomerStatus::MoveToWaitingPoint ||
                                               atCounter->customerStatus == CafeCustomerStatus::Waiting);
            if (isTaken) {
                customer = atCounter;
                served = cafe.ServedCustomerCount();
            } else {
                atCounter = customers.GetCustomerAtCounter();
            }
        }
        const Ref<Object> held = HeldItem();
        if (const Ref<CafeTray> tray = held ? held->Get<CafeTray>() : nullptr;
            customer && tray && tray->playersSince >= 0 && tray->RecipeId() == customer->recipeID) {
            isCarried = true;
        }
        // It pays as it takes its order, and then sits down or leaves.
        const bool isGone =
            customer && std::ranges::find(customers.customersList, customer) == customers.customersList.end();
        const bool hasTaken = customer && (customer->customerStatus == CafeCustomerStatus::MoveToTable ||
                                           customer->customerStatus == CafeCustomerStatus::Leaving || isGone);
        const bool isPaid = cafe.ServedCustomerCount() > served;
        // Dining in it sits down with its tray; taking away it leaves with a bag.
        const bool hasItsOrder = customer && (customer->customerStatus == CafeCustomerStatus::MoveToTable ||
                                              (customer->foodBagRef && customer->foodBagRef->IsActive()));
        if (hasItsOrder && !isCarried) {
            ADD_FAILURE() << "the customer whose order the player took is served with a tray that the player did not "
                             "carry";
        }
        if (hasTaken && !(isPaid && isCarried)) {
            customer = atCounter = nullptr;
            isCarried = false;
        }
        return hasTaken && isPaid && isCarried;
    };
}

/// Behind the reception desk, whose receptionist then rests, every guest given a room is the player's.
Check CheckedInByHand(const Business&) {
    return [served = -1]() mutable {
        const Ref<ReceptionComputer> desk = Scene::Find<ReceptionComputer>();
        const int given = CustomerManager::instance->totalAllotedCustomers;
        if (served < 0 && desk && desk->isAtReception) {
            served = given;
        }
        return served >= 0 && given > served;
    };
}

/// At a ticket window whose cashier is at work, and then rests, every ticket sold is the player's.
Check SoldAtTheTicketWindow(const Business& cinema) {
    return [&cinema, served = -1]() mutable {
        if (const CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter(); served < 0 && counter) {
            EXPECT_TRUE(counter->cashier) << "the player takes over the window from its cashier";
            served = cinema.ServedCustomerCount();
        }
        return served >= 0 && cinema.ServedCustomerCount() > served;
    };
}

/// A dry bucket in the player's hand is handed to its customer, who pays, and the player is told whose it was; the
/// receptionist serving meanwhile does not count.
Check HandedOverByHand(const Business& laundry) {
    return [&laundry, served = -1]() mutable {
        const Ref<Object> held = HeldItem();
        const Ref<LaundaryBucket> bucket = held ? held->Get<LaundaryBucket>() : nullptr;
        if (bucket && bucket->IsDry()) {
            served = laundry.ServedCustomerCount();
        }
        const std::string& toast = UIController::instance->messages->instructionsText->text;
        return served >= 0 && !bucket && laundry.ServedCustomerCount() > served &&
               toast.starts_with("You handed order");
    };
}

/// Nothing is pressed at the pool: its line says so, and a swimmer pays at its counter.
Check PaidOnTheirOwn(const Business& pool) {
    return [&pool, earned = -1]() mutable {
        if (earned < 0 && Stranger::AreaLine().find("on their own") != std::string::npos) {
            earned = pool.EarnedCash();
        }
        return earned >= 0 && pool.EarnedCash() > earned;
    };
}

/// The car at the pump whose nozzle the player took is filled and paid for.
Check FilledByHand(const Business& business) {
    const auto& station = static_cast<const GasStationManager&>(business);
    return [&station, car = Ref<GasStationVehicle>(), served = 0]() mutable {
        const Ref<Object> held = HeldItem();
        if (const Ref<FuelNozel> nozel = held ? held->Get<FuelNozel>() : nullptr; nozel && !car) {
            if (const Ref<GasStationVehicle> waiting = station.GetFillingFuelVehicle(nozel->fillingPointIndex)) {
                car = waiting;
                served = station.ServedCustomerCount();
            }
        }
        return car && station.ServedCustomerCount() > served && car->IsRequiredFuelDelivered() &&
               !car->IsVehicleAtStation();
    };
}

/// The car in the bay of the gun in the player's hand is washed and paid for.
Check WashedByHand(const Business& business) {
    const auto& wash = static_cast<const CarWasherManager&>(business);
    return [&wash, car = Ref<CarWasherVehicle>(), served = 0]() mutable {
        const Ref<Object> held = HeldItem();
        if (const Ref<WaterGun> gun = held ? held->Get<WaterGun>() : nullptr; gun && !car) {
            if (const Ref<CarWasherVehicle> waiting = wash.GetCarInShed(gun->gunShedIndex)) {
                car = waiting;
                served = wash.ServedCustomerCount();
            }
        }
        return car && car->isCompleted && wash.ServedCustomerCount() > served;
    };
}

/// A refusal that what the player sees belies: the game says that nobody waits at the counter while somebody stands at
/// it, or tells the player to wait without saying for what. Looked at as each message first shows.
std::string BeliedRefusal(const Player& player) {
    if (player.Toast().find("Nobody waits at this checkout") != std::string::npos) {
        for (const BusinessKind kind : {BusinessKind::SuperStore, BusinessKind::ClothStore}) {
            const Ref<Business> business = Businesses::Find(kind);
            const auto* store = business ? static_cast<const Store*>(business.Get()) : nullptr;
            for (const PosCounters& pos : store ? store->posCounters : std::vector<PosCounters>{}) {
                if (pos.isActive && (pos.counter->CustomerAtCounter() || pos.counter->queue.Length() > 0) &&
                    Distance(pos.counter->GetObject().Position(), player.Position()) < 4) {
                    return "\"" + player.Toast() + "\" while a shopper stands at the checkout";
                }
            }
        }
    }
    if (player.Toast().find("Nobody waits at the cafe's order counter") != std::string::npos &&
        std::ranges::any_of(CafeCustomerManager::instance->customersList, [](const Ref<CafeCustomer>& customer) {
            return customer->customerStatus == CafeCustomerStatus::MovingToCounter ||
                   customer->customerStatus == CafeCustomerStatus::InQueue ||
                   customer->customerStatus == CafeCustomerStatus::AtCounter;
        })) {
        return "\"" + player.Toast() + "\" while customers queue at the cafe's order counter";
    }
    // The cafe's counter sends the player to make an order at the burger machine, whose chef leaves it to them.
    if (player.Toast() == "Your chef is cooking at this machine" ||
        player.Toast() == "Machine Already Occupied by Employee") {
        return "\"" + player.Toast() + "\" at the machine where the cafe sends the player to cook";
    }
    if (player.Toast().find("Nobody waits at the gym counter") != std::string::npos &&
        GymCustomerManager::instance->counterQueue.Front()) {
        return "\"" + player.Toast() + "\" while a customer stands at the gym counter";
    }
    if (player.Toast().find("Nobody waits at the reception desk") != std::string::npos &&
        CustomerManager::instance->counterQueue.Front()) {
        return "\"" + player.Toast() + "\" while a guest stands at the desk";
    }
    // At a ticket window the wait is always for something: the cashier's sale, a customer on the way, or nobody yet.
    const CinemaCounter* window =
        CinemaCounterManager::Instance ? CinemaCounterManager::Instance->PlayerCounter() : nullptr;
    if (window && player.Toast().starts_with("Wait for the customer!") &&
        (player.Toast() == "Wait for the customer!" || window->CustomerToServe())) {
        return "\"" + player.Toast() + "\" with " + std::string(window->WhatTheWindowWaitsFor()) +
               " at the ticket window";
    }
    if (player.Toast() == "No Passengers to serve!" && CinemaCustomerManager::Instance &&
        CinemaCustomerManager::Instance->AnyCustomerWaitingAtCounter()) {
        return "\"" + player.Toast() + "\" while passengers queue at a ticket window";
    }
    return {};
}

/// The worker of the counter that the player holds now, who is to step aside; none while the player holds none.
using CounterWorker = Ref<Employee> (*)();

Ref<Employee> CheckoutCashier() {
    const Ref<CheckoutCounter> counter = Store::PlayersCounter();
    return counter ? Ref<Employee>(counter->cashier) : nullptr;
}

Ref<Employee> DeskReceptionist() {
    const Ref<ReceptionComputer> desk = Scene::Find<ReceptionComputer>();
    return desk && desk->isAtReception ? CustomerManager::instance->receptionist : nullptr;
}

Ref<Employee> OrderCounterCashier() {
    return CafeManager::instance->cafeCashCounter->IsPlayerAtCounter() ? CafeEmployeeManager::instance->cashierAvlable
                                                                       : nullptr;
}

Ref<Employee> GymCounterReceptionist() {
    const Ref<GymReceptionComputer> counter = Scene::Find<GymReceptionComputer>();
    return counter && counter->isAtCounter ? Ref<Employee>(GymCustomerManager::instance->receptionist) : nullptr;
}

Ref<Employee> WindowCashier() {
    const CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter();
    return counter ? Ref<Employee>(counter->cashier) : nullptr;
}

/// Whether a worker of this kind is busy with a customer.
bool IsServing(EmployeeType kind) {
    return std::ranges::any_of(EmployeeManager::Instance->spawnedEmployees, [kind](const Ref<Employee>& worker) {
        return worker && worker->Kind() == kind && worker->employeestate == Employeestate::Serving;
    });
}

struct Visit {
    /// As the fast-travel panel names it.
    const char* place;
    BusinessKind kind;
    /// Game time for getting there and serving.
    float budget;
    Check (*servedByHand)(const Business&);
    /// Who serves there while the player does not; the player starts while one of them is busy.
    std::optional<EmployeeType> worker = std::nullopt;
    CounterWorker counterWorker = nullptr;
};

const Visit kDesert[] = {
    {"Cafe", BusinessKind::Cafe, 8 * kMinute, ServedAtTheCafeByHand, EmployeeType::CafeChef, OrderCounterCashier},
    {"Supermarket", BusinessKind::SuperStore, 4 * kMinute, ServedAtTheStoreCounter, EmployeeType::Cashier,
     CheckoutCashier},
    {"Gym", BusinessKind::Gym, 4 * kMinute, ServedAtTheGymCounter, EmployeeType::GymReceptionist,
     GymCounterReceptionist},
    {"Pool", BusinessKind::Pool, 4 * kMinute, PaidOnTheirOwn},
    {"Laundry", BusinessKind::Laundary, 4 * kMinute, HandedOverByHand, EmployeeType::LaundryReceptionist},
    {"Gas Station", BusinessKind::GasStation, 5 * kMinute, FilledByHand, EmployeeType::FuelAttendants},
    {"Car Wash", BusinessKind::CarWasher, 5 * kMinute, WashedByHand, EmployeeType::CarWasher},
    {"Clothing Store", BusinessKind::ClothStore, 4 * kMinute, ServedAtTheStoreCounter, EmployeeType::ApparelCashier,
     CheckoutCashier},
    // With every room taken, the next guest may wait at the desk for one to be cleaned.
    {"Lobby", BusinessKind::Reception, 10 * kMinute, CheckedInByHand, EmployeeType::Receptionist, DeskReceptionist}};
// Tickets sell only at sea, and passengers check in only once the voyage is over.
const Visit kBeach[] = {
    {"Cinema", BusinessKind::Cinema, 4 * kMinute, SoldAtTheTicketWindow, EmployeeType::CinemaCashier, WindowCashier},
    {"Cafe", BusinessKind::Cafe, 8 * kMinute, ServedAtTheCafeByHand, EmployeeType::CafeChef, OrderCounterCashier},
    {"Supermarket", BusinessKind::SuperStore, 4 * kMinute, ServedAtTheStoreCounter, EmployeeType::Cashier,
     CheckoutCashier},
    {"Clothing Store", BusinessKind::ClothStore, 4 * kMinute, ServedAtTheStoreCounter, EmployeeType::ApparelCashier,
     CheckoutCashier},
    {"Gym", BusinessKind::Gym, 4 * kMinute, ServedAtTheGymCounter, EmployeeType::GymReceptionist,
     GymCounterReceptionist},
    {"Pool", BusinessKind::Pool, 4 * kMinute, PaidOnTheirOwn},
    {"Laundry", BusinessKind::Laundary, 4 * kMinute, HandedOverByHand, EmployeeType::LaundryReceptionist},
    {"Lobby", BusinessKind::Reception, 15 * kMinute, CheckedInByHand, EmployeeType::Receptionist, DeskReceptionist}};

class PlayLaterHours : public testing::TestWithParam<std::string> {};

TEST_P(PlayLaterHours, EveryBusinessServesACustomerByHandToAStranger) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Stranger stranger(player);
    // Stacked cards, messages that name no customer or place, and hints over what they point at, while serving.
    ScreenWatch watch(player);
    watch.Keep();
    const std::span<const Visit> visits =
        GetParam() == "Beach" ? std::span<const Visit>(kBeach) : std::span<const Visit>(kDesert);
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.place);
        const Business& business = *Businesses::Find(visit.kind);
        const Check isServed = visit.servedByHand(business);
        std::string lastToast;
        float heldSince = -1;
        bool isAside = true;
        stranger.ServeByHand(
            visit.place,
            [&] {
                if (const std::string toast = player.Toast(); std::exchange(lastToast, toast) != toast) {
                    if (const std::string belied = BeliedRefusal(player); !belied.empty()) {
                        ADD_FAILURE() << visit.place << ": " << belied;
                    }
                }
                // A worker whose counter the player holds goes to rest.
                if (const Ref<Employee> worker = visit.counterWorker ? visit.counterWorker() : nullptr) {
                    heldSince = heldSince < 0 ? Time::Now() : heldSince;
                    const bool isAtWork = worker->employeestate == Employeestate::Waiting ||
                                          worker->employeestate == Employeestate::Serving;
                    if (isAside && isAtWork && Time::Now() - heldSince > kStepsAsideWithin) {
                        isAside = false;
                        ADD_FAILURE() << visit.place << ": the " << ToString(worker->Kind())
                                      << " keeps serving at the counter that the player holds";
                    }
                } else {
                    heldSince = -1;
                }
                return isServed();
            },
            visit.budget, visit.worker ? std::function<bool()>([&] { return IsServing(*visit.worker); }) : nullptr);
        player.Picture(fmt::format("later_{}_{}", GetParam(), visit.place));
    }
    for (const std::string& cover : stranger.Covers()) {
        ADD_FAILURE() << cover;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayLaterHours, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

} // namespace
