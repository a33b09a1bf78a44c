/*
 * Holds the constant table that describes the businesses, and the lookups that read it. The staff
 * lists come first because the rows point into them; both last as long as the program, so the
 * pointers and spans handed out stay valid. A lookup by kind indexes the table directly, so the
 * rows must stand in the order of the enum. Lookups by relation, tutorial link or worker search
 * from the top and take the first match, so such a value should belong to one row.
 */
#include "game/business/business_table.h"

#include <algorithm>
#include <array>

#include "game/base/area_types.h"
#include "game/base/employee_types.h"
#include "game/base/game_types.h"
#include "game/base/ui_types.h"
#include "game/core/game_data.h"

namespace {

// Each map is one bit, at the position of its enum value, so a row can join several maps with |.
// IsOnMap() makes the same shift when it tests them.
constexpr int kDesert = 1 << int(GameEnvironment::Desert);
// The ship goes by the enumerator Beach.
constexpr int kShip = 1 << int(GameEnvironment::Beach);

using enum BusinessKind;
using When = HireWhen;

// The workers of each business, and when they may be hired.
constexpr StaffRow kSupermarketStaff[] = {
    {EmployeeType::Cashier,
     {When::Ready, "Purchase and ready Superstore To Hire Cashier", "HireCashier", "HirTryBfStrOpn"},
     {When::Open, "Open Super Store To Hire Cashier"}},
    {EmployeeType::StoreRestocker,
     {When::Open, "Open Super Store To Hire Restocker"},
     {When::Open, "Open Super Store To Hire Restocker"}},
};
// The strings of a gate go by position: refusal, allowed event, refused event. The empty one in
// the middle keeps the last in the place of the refused event; without it, the event would be
// reported for a hire that was allowed. The cashier's two gates differ: cash asks for Ready, a
// video for Open.
constexpr StaffRow kClothStoreStaff[] = {
    {EmployeeType::ApparelCashier,
     {When::Ready, "Open Cloth Store To Hire Cashier", "", "HirTryBfClthStrOpn"},
     {When::Open, "Open Cloth Store To Hire Cashier"}},
    {EmployeeType::ClothingRestocker,
     {When::Open, "Open Cloth Store To Hire Restocker", "", "ClthStckrHirTryBfStrOpn"},
     {When::Open, "Open Cloth Store To Hire Restocker"}},
};
// All three workers ask for Ready, for cash and for a video alike. Their gates name no events, so
// those fields stay empty.
constexpr StaffRow kCafeStaff[] = {
    {EmployeeType::CafeCashier,
     {When::Ready, "Open Cafe To Hire Cafe Cashier"},
     {When::Ready, "Open Cafe To Hire Cafe Cashier"}},
    {EmployeeType::CafeWaiter,
     {When::Ready, "Open Cafe To Hire Cafe Waiter"},
     {When::Ready, "Open Cafe To Hire Cafe Waiter"}},
    {EmployeeType::CafeChef,
     {When::Ready, "Open Cafe To Hire Cafe Chef"},
     {When::Ready, "Open Cafe To Hire Cafe Chef"}},
};
// The laundryman's gates carry the same refused event for cash and for a video, so that event
// alone does not tell which way was tried.
constexpr StaffRow kLaundryStaff[] = {
    {EmployeeType::Laundryman,
     {When::Ready, "Complete Laundry Setup To Hire Laundryman", "", "Emp1HirTryBfLndryOpn"},
     {When::Ready, "Complete Laundry Setup To Hire Laundryman", "", "Emp1HirTryBfLndryOpn"}},
    {EmployeeType::LaundryReceptionist,
     {When::Ready, "Complete Laundry Setup To Hire Laundry Receptionist"},
     {When::Ready, "Complete Laundry Setup To Hire Laundry Receptionist"}},
};
// The gym's receptionist has a type apart from the laundry's, which EmployerOf() needs, as it
// tells employers apart by the worker's type alone.
constexpr StaffRow kGymStaff[] = {
    {EmployeeType::GymReceptionist,
     {When::Ready, "Prepare Gym To Hire Gym Receptionist"},
     {When::Ready, "Prepare Gym To Hire Gym Receptionist"}},
};
// Both gates ask for Open, but the one for cash alone names a refused event.
constexpr StaffRow kGasStationStaff[] = {
    {EmployeeType::FuelAttendants,
     {When::Open, "Open Gas Station To Hire Fuel Attendant", "", "HirTryBfGsStatnOpn"},
     {When::Open, "Open Gas Station To Hire Fuel Attendant"}},
};
// Two types under one business: EmployerOf() gives the car wash's row for either, together with
// the entry that holds that worker's own refusals and events.
constexpr StaffRow kCarWashStaff[] = {
    {EmployeeType::CarWasher,
     {When::Open, "Open Car Wash To Hire Car Washer", "", "HirTryBfWasherOpn"},
     {When::Open, "Open Car Wash To Hire Car Washer"}},
    {EmployeeType::CarWashOperator,
     {When::Open, "Open Auto Car Wash To Hire Car Wash Operator", "", "HirTryBfAutoWasherOpn"},
     {When::Open, "Open Auto Car Wash To Hire Car Wash Operator"}},
};

// One row for each kind, in the order of the kinds. A new business fills in its own row.
const std::array<BusinessRow, kBusinessKindCount> kRows{{
    {
        .kind = Reception,
        .key = "Motel",
        .relation = ObjectRelavance::Reception,
        .area = AreaType::Room,
        .customers = BusinessCustomerType::Motel,
        .openFlag = &GameData::motelOpenStatus,
        .cameraPage = "Reception",
        .keepsSnowOut = true,
        .tutorialArea = "Receptionist",
        .wording = {"Motel", "Your motel", "Guests check in to your ready rooms.", "Motel is Opened", "Motel is Closed",
                    "MotelOpened", "MotelClosed", "MotelNotReady"},
        .alert = {"WaitingGuests", "🛎️", "Waiting at reception"},
        .maps = kDesert | kShip,
        .hasSwitch = true,
        .cardSky = 0x9fd6f5,
    },
    {
        .kind = SuperStore,
        .key = "SuperStore",
        .relation = ObjectRelavance::SuperStore,
        .area = AreaType::SuperStore,
        .customers = BusinessCustomerType::SuperStore,
        .openFlag = &GameData::superStoreOpenStatus,
        .startOrder = 20,
        .loadingText = "Loading Super Store Data",
        .cameraPage = "Supermarket",
        .keepsSnowOut = true,
        .tutorialArea = "SuperStore",
        .wording = {"Super Store", "Supermarket", "Passengers buy what you put on the racks.", "Super Store Opened!",
                    "Super Store Closed!", "SuperStoreOpened", "SuperStoreClosed", "StoreNotReady"},
        .alert = {"WaitingShoppers", "🛒", "Waiting in the supermarket"},
        .servedTask = "SrvStoreCustmr",
        .staff = kSupermarketStaff,
        .maps = kDesert | kShip,
        .hasSwitch = true,
        .cardPicture = "rack_market_stall",
        .cardSky = 0xb9e6b0,
    },
    {
        .kind = GasStation,
        .key = "GasStation",
        .relation = ObjectRelavance::None,
        .customers = BusinessCustomerType::GasStation,
        .openFlag = &GameData::stationOpenStatus,
        .startOrder = 40,
        .loadingText = "Loading Gas Station Data",
        .cameraPage = "Gas Station",
        .tutorialArea = "GasStation",
        .tutorialLink = 1,
        .wording = {"Gas Station", "Gas Station", "Drivers stop to fill up their tanks.", "Gas Station Opened!",
                    "Gas Station Closed!", "FuelStationOpened", "FuelStationClosed", "StationNotReady"},
        .alert = {"WaitingDrivers", "⛽", "Waiting at the pumps"},
        .servedTask = "SrvGStatnCustmr",
        .staff = kGasStationStaff,
        .maps = kDesert,
        .hasSwitch = true,
        .cardPicture = "fuel_pump",
        .cardSky = 0xf5d99f,
    },
    {
        .kind = Pool,
        .key = "Pool",
        .relation = ObjectRelavance::Pool,
        .area = AreaType::Pool,
        .openFlag = &GameData::poolOpenStatus,
        .startOrder = 70,
        .loadingText = "Loading Pool Data",
        .cameraPage = "Pool",
        .tutorialArea = "Pool",
        .tutorialLink = 4,
        .wording = {"Pool", "Pool", "Swimmers pay at the counter and swim their rounds.", "Pool Opened!",
                    "Pool Closed!", "PoolOpened", "PoolClosed", "PoolNotReady"},
        // "Buy the pool", however it is bought. On the ship the pool opens only with a voyage, which the objective
        // holds back until its other tasks are done, so opening it could never count there.
        .boughtTask = {"OpenPool"},
        .boughtEvent = {"PoolUnlocked", true},
        .maps = kDesert | kShip,
        .hasSwitch = true,
        .cardPicture = "pool_lounger",
        .cardSky = 0xaee8f2,
    },
    {
        .kind = StorageRoom,
        .key = "Storage",
        .relation = ObjectRelavance::StorageRoom,
        .area = AreaType::StorageRoom,
        .startOrder = 10,
        .loadingText = "Loading Storage Data",
        .cameraPage = "Storage",
        .keepsSnowOut = true,
        .wording = {"Storage", "Storage Room", "Boxes wait here for the shelves.", "", "", "", "", ""},
        .maps = kDesert,
        .cardSky = 0xd8cdbf,
    },
    {
        .kind = Laundary,
        .key = "Laundry",
        .relation = ObjectRelavance::Laundary,
        .area = AreaType::Laundary,
        .customers = BusinessCustomerType::Laundry,
        .openFlag = &GameData::laundaryOpenStatus,
        .startOrder = 50,
        .loadingText = "Loading Laundry Data",
        .cameraPage = "Laundry",
        .tutorialArea = "Laundry",
        .tutorialLink = 2,
        .wording = {"Laundry", "Laundry", "Customers leave their washing and collect it clean.", "Laundry Opened!",
                    "Laundry Closed!", "LaundryOpened", "LaundryClosed", "LaundryNotReady"},
        .alert = {"WaitingLaundry", "🧺", "Waiting at the laundry"},
        .servedTask = "SrvLaundryCustmr",
        .boughtEvent = {"laundryunlocked"},
        .staff = kLaundryStaff,
        .maps = kDesert | kShip,
        .hasSwitch = true,
        .cardPicture = "laundry_washer",
        .cardSky = 0xc9e8f5,
    },
    {
        .kind = Gym,
        .key = "Gym",
        .relation = ObjectRelavance::Gym,
        .area = AreaType::Gym,
        .customers = BusinessCustomerType::Gym,
        .openFlag = &GameData::gymOpenStatus,
        .startOrder = 60,
        .loadingText = "Loading Gym Data",
        .cameraPage = "Gym",
        .tutorialArea = "Gym",
        .tutorialLink = 3,
        .wording = {"Gym", "Gym", "Members train on the machines that you set out.", "Gym Opened!", "Gym Closed!",
                    "GymOpened", "GymClosed", "GymNotReady"},
        .alert = {"WaitingGymGoers", "🏋️", "Waiting at the gym"},
        .boughtTask = {"OpenGym", true},
        .boughtEvent = {"GymUnLocked"},
        .staff = kGymStaff,
        .maps = kDesert | kShip,
        .hasSwitch = true,
        .cardPicture = "gym_treadmill",
        .cardSky = 0xd9f0b0,
    },
    {
        .kind = CarWasher,
        .key = "CarWash",
        .relation = ObjectRelavance::CarWasher,
        .area = AreaType::CarWasher,
        .customers = BusinessCustomerType::CarWasher,
        .openFlag = &GameData::carwasherOpenStatus,
        .startOrder = 80,
        .loadingText = "Loading Car Wash Data",
        .cameraPage = "Car Washer",
        .tutorialArea = "CarWasher",
        .tutorialLink = 5,
        .wording = {"Car Wash", "Car Wash", "Drivers leave with a shining car.", "Car Washer Opened!",
                    "Car Washer Closed!", "CarWasherOpened", "CarWasherClosed", "CarWasherNotReady"},
        .alert = {"WaitingCars", "🚗", "Waiting at the car wash"},
        .servedTask = "SrvCarWshrCustmr",
        .staff = kCarWashStaff,
        .maps = kDesert,
        .hasSwitch = true,
        .cardPicture = "water_gun",
        .cardSky = 0xa8e3f7,
    },
    {
        .kind = Cafe,
        .key = "Cafe",
        .relation = ObjectRelavance::Cafe,
        .area = AreaType::Cafe,
        .openFlag = &GameData::cafeOpenStatus,
        .startOrder = 90,
        .loadingText = "Loading Cafe Data",
        .cameraPage = "Cafe",
        .tutorialArea = "Cafe",
        .tutorialLink = 6,
        .wording = {"Cafe", "Cafe", "Burgers to take away or eat in.", "Cafe Opened!", "Cafe Closed!", "CafeOpened",
                    "CafeClosed", "CafeNotReady"},
        .servedTask = "SrvCafeCustmr",
        .staff = kCafeStaff,
        .maps = kDesert | kShip,
        .hasSwitch = true,
        .cardPicture = "burger_classic",
        .cardSky = 0xffd8a8,
    },
    {
        .kind = ClothStore,
        .key = "ClothStore",
        .relation = ObjectRelavance::ClothStore,
        .area = AreaType::ClothStore,
        .customers = BusinessCustomerType::ClothStore,
        .openFlag = &GameData::clothStoreOpenStatus,
        .startOrder = 30,
        .loadingText = "Loading Cloth Store Data",
        .cameraPage = "Cloth Store",
        .keepsSnowOut = true,
        .wording = {"Cloth Store", "Clothing Store", "Shoppers come for the latest fashion.", "Cloth Store Opened!",
                    "Cloth Store Closed!", "ClothStoreOpened", "ClothStoreClosed", "ClothStoreNotReady"},
        .alert = {"WaitingClothShoppers", "👕", "Waiting in the clothing store"},
        .servedTask = "SrvClothCustmr",
        .boughtTask = {"OpenClothStore", true},
        .staff = kClothStoreStaff,
        .maps = kDesert | kShip,
        .hasSwitch = true,
        .cardPicture = "mannequin",
        .cardSky = 0xf7c1d2,
    },
    {
        .kind = Cinema,
        .key = "Cinema",
        .relation = ObjectRelavance::Cinema,
        .area = AreaType::Cinema,
        .startOrder = 100,
        .loadingText = "Loading Cinema Data",
        // Its halls are watched through the cinema's own view, not the computer's camera pages.
        .keepsSnowOut = true,
        .tutorialArea = "Cinema",
        .wording = {"Cinema", "Cinema", "Passengers buy a ticket for the show.", "Cinema Opened!", "Cinema Closed!",
                    "CinemaOpened", "CinemaClosed", "CinemaNotReady"},
        .boughtTask = {"unlock_cinema"},
        .maps = kShip,
        .hasStateCard = true,
        .cardPicture = "cinema_projector",
        .cardSky = 0xc9b8f0,
    },
}};

} // namespace

// The span looks into the table itself and copies nothing, so it costs little to call and stays
// valid. Position i in it is the row of the kind with the value i.
std::span<const BusinessRow> BusinessRows() {
    return kRows;
}

// Takes the kind's value as the position, without a search. Pool stands fourth in the table, so
// its value has to be 3; a row out of place would be handed out for another kind. A value past the
// end, or a negative one, which turns into a huge size, makes at() throw std::out_of_range.
const BusinessRow& RowOf(BusinessKind kind) {
    return kRows.at(std::size_t(kind));
}

// Unlike the lookup by kind, this one can find nothing, so it returns a pointer that callers must
// check.
const BusinessRow* RowOf(ObjectRelavance relation) {
    // The gas station's row has the relation None. Without this test, the search would return the
    // gas station for whatever belongs to no business.
    if (relation == ObjectRelavance::None) {
        return nullptr;
    }
    const auto row = std::ranges::find(kRows, relation, &BusinessRow::relation);
    // A relation that no row names ends the search at end(), which must not be dereferenced; &*
    // turns a found iterator into a plain pointer to the row.
    return row == kRows.end() ? nullptr : &*row;
}

bool IsOnMap(BusinessKind kind, GameEnvironment map) {
    // The shift binds tighter than &, so the map's bit is made first and then tested. For the gas
    // station, maps is 1; the ship's bit is 1 << 1 = 2, and 1 & 2 is 0, so it is not on the ship.
    // A kind out of range throws in RowOf().
    return (RowOf(kind).maps & 1 << int(map)) != 0;
}

// Steps one link back along the chain. The car wash has link 5, so the search for 4 finds the
// pool; the pool in turn leads to the gym with 3. The links must be unique and without gaps for
// this to reach the right business.
const BusinessRow* TutorialPredecessor(const BusinessRow& row) {
    // Rows that set no link keep 0. That covers the cinema, which has a tutorial area but no place
    // in the chain, and the supermarket itself, which comes before the first link.
    if (row.tutorialLink <= 0) {
        return nullptr;
    }
    // The supermarket has link 0 like other rows outside the chain, so the first link can't be
    // resolved by searching for 0: that would stop at the reception, the top row.
    if (row.tutorialLink == 1) {
        return &RowOf(SuperStore);
    }
    const auto before = std::ranges::find(kRows, row.tutorialLink - 1, &BusinessRow::tutorialLink);
    // A gap in the numbering gives null here, the same answer as for a row outside the chain.
    return before == kRows.end() ? nullptr : &*before;
}

// Goes through the staff lists in table order and stops at the first entry of this type. A type
// listed under two businesses would be found for the earlier row alone. The two pointers are
// either both set or both null, so testing one is enough.
std::pair<const BusinessRow*, const StaffRow*> EmployerOf(EmployeeType type) {
    for (const BusinessRow& row : kRows) {
        // A business without staff has an empty span, where the search ends at once and the loop
        // goes on to the next row.
        if (const auto staff = std::ranges::find(row.staff, type, &StaffRow::type); staff != row.staff.end()) {
            // The span only views the list, so the entry's address points into the constant array
            // and outlives this call.
            return {&row, &*staff};
        }
    }
    // EmployeeType::Receptionist ends up here, for example: the motel's row lists no staff.
    return {nullptr, nullptr};
}

// Filters the table by map, sorts what is left by startOrder and returns the kinds. The ship gets
// SuperStore (20), ClothStore (30), Laundary (50), Gym (60), Pool (70), Cafe (90) and Cinema
// (100); the storage, gas station and car wash drop out.
std::vector<BusinessKind> StartOrder(GameEnvironment map) {
    // Sorting pointers leaves the table in the order that RowOf() relies on, and avoids copying
    // whole rows.
    std::vector<const BusinessRow*> rows;
    for (const BusinessRow& row : kRows) {
        // The reception is on both maps and its startOrder is the default 0, so without this test
        // it would come first in the list.
        if (row.kind != Reception && IsOnMap(row.kind, map)) {
            rows.push_back(&row);
        }
    }
    // The empty braces choose the default ascending comparison, made on startOrder. Rows with
    // equal numbers would keep their table order; the numbers go up in tens, so a new business
    // fits between two others without renumbering.
    std::ranges::stable_sort(rows, {}, &BusinessRow::startOrder);
    std::vector<BusinessKind> kinds;
    for (const BusinessRow* row : rows) {
        kinds.push_back(row->kind);
    }
    return kinds;
}
