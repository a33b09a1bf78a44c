// The proprietor's day: what comes first, the objectives, the staff and the voyage.

#include "support/proprietor.h"

#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/floor_incidents.h"
#include "game/cruise/incident_passengers.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/goods/delivery_truck_ui_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/door_open.h"
#include "game/player/item_pickand_place.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/product_tray.h"
#include "game/retail/store_rack.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/rats.h"
#include "support/errands.h"

namespace {

// Seconds of rest after a chore. When there was nothing to do, Act waits for kIdleSeconds instead.
constexpr float kBeat = 0.3f;
constexpr float kIdleSeconds = 2;
// Blitz the player must own before any goes on hurrying a delivery.
constexpr int kSpareBlitz = 30;
constexpr int kSnacks = 1;
constexpr int kTops = 0;
constexpr int kBlockedWalksBeforeTravel = 2;

/// What comes up unasked.
constexpr const char* kPopUps[] = {"LevelUp",    "RewardPanel",           "StoryPanel", "DailyReward",
                                   "ThiefIntro", "StoreRestockerExpired", "EventPanel"};

/// The chore in hand cannot go on.
struct GivenUp {};

// Looks by the number on display, which is a different field from roomNumber. The room must exist,
// as the search result is dereferenced unchecked.
Room& RoomNumbered(int number) {
    return **std::ranges::find(RoomManager::instance->rooms, number,
                               [](const Ref<Room>& room) { return room->roomProperties.roomDisplayNumber; });
}

/// The cafe machine that a pack is emptied into: raw patties go on the grill, buns into the burger machine.
Ref<CafeMachine> MachineTaking(const CafeMachineItemDeliveryRack& pack) {
    // Category, subcategory, item and stage must all match. A full machine is still returned, so
    // ask HasRoomFor before filling it; null means that no machine takes the pack.
    for (const Ref<CafeMachine>& machine : CafeManager::instance->cafeMachines) {
        for (const CafeMachineContainer& container : machine->machineContainers) {
            if (std::ranges::any_of(container.placeableItemIdsInContainer, [&](const PlaceableItemIdInContainer& id) {
                    return id.Is(int(pack.mainCat), pack.SubCatId, pack.itemId, pack.GetObjectItemStage());
                })) {
                return machine;
            }
        }
    }
    return nullptr;
}

// One and the same container must have space and take this item. Room left in a container for
// another ingredient does not count.
bool HasRoomFor(const CafeMachine& machine, const CafeMachineItemDeliveryRack& pack) {
    return std::ranges::any_of(machine.machineContainers, [&](const CafeMachineContainer& container) {
        return container.placedItemsCount < container.Capacity() &&
               std::ranges::any_of(container.placeableItemIdsInContainer, [&](const PlaceableItemIdInContainer& id) {
                   return id.Is(int(pack.mainCat), pack.SubCatId, pack.itemId, pack.GetObjectItemStage());
               });
    });
}

const ItemData* CheapestFurniture(int kind) {
    const std::vector<const ItemData*> items = OnSale(CategoryName::Furniture, kind);
    // Relies on OnSale listing the cheapest first. Null means nothing of this kind is for sale.
    return items.empty() ? nullptr : items.front();
}

} // namespace

// Both reactions throw GivenUp, which unwinds a chore from however deep in the player's calls it
// is, up to Act.
Proprietor::Proprietor(Player& player) : player(player) {
    player.WhenInterrupted([] { throw GivenUp(); });
    player.WhenThwarted([this](std::string_view why) {
        // A failure while something has popped up is put down to the pop-up and not recorded as a
        // mishap.
        if (!IsPoppedUp()) {
            mishaps.push_back(fmt::format("at {:.0f} s: {} ({})", Time::Now(), why, this->player.Toast()));
        }
        // Counts blocked walks in a row, so any other failure starts again from 0. The text must
        // stay in step with the failure message in Player::WalkTo.
        blockedWalks = why.starts_with("cannot get within reach") ? blockedWalks + 1 : 0;
        throw GivenUp();
    });
}

bool Proprietor::IsPoppedUp() const {
    return std::ranges::any_of(kPopUps, [this](const char* name) { return player.Sees(name); });
}

Proprietor::~Proprietor() {
    // The player outlives this object, and one of the reactions holds a pointer to it, so both
    // must be taken back.
    player.WhenInterrupted({});
    player.WhenThwarted({});
}

// Does at most one chore per call. A chore given up halfway is not resumed; the next call chooses
// afresh from how things stand then.
void Proprietor::Act() {
    try {
        player.Wait(DoAChore() ? kBeat : kIdleSeconds);
        // Reached only if nothing was thrown, so a finished or idle turn clears the count of
        // blocked walks.
        blockedWalks = 0;
    } catch (GivenUp) {
        // The chore may have been cut off while Ctrl was held, and the key would otherwise stay
        // down for the next one.
        player.KeyUp(Key::Ctrl).Wait(kBeat);
        // Boxed in, say by the cars queueing at a wash bay: the player travels out, as anyone would.
        if (blockedWalks >= kBlockedWalksBeforeTravel) {
            // It takes another two blocked walks before the player travels again.
            blockedWalks = 0;
            player.Tap(Key::M).Wait(0.4f).PressText(IsOnBeach() ? "Main Deck" : "Ground Floor");
            player.Press("FastTravelPanel/Lobby").Wait(1.5f);
        }
    }
}

bool Proprietor::DoAChore() {
    Store& supermarket = *SuperStoreManager::instance;
    Store& clothStore = *ClothStoreManager::instance;
    // One truck serves both, so a supermarket that has sold out must not wait behind the other's orders.
    Store& first = supermarket.IsOutOfItems() ? supermarket : clothStore;
    Store& second = supermarket.IsOutOfItems() ? clothStore : supermarket;
    // The order is the priority: the first chore that returns true ends the turn. Panels come
    // first because the rest need the view, and hands are emptied before anything new is picked
    // up.
    return ClosePanel() || EmptyHands() || WorkOnObjective() || RenewStaff() || CheckInAGuest() || Run(first) ||
           Run(second) || CleanARoom() || Sail() || Serve(supermarket) || Serve(clothStore) || RunCinema() ||
           RunBusinesses() || JoinLeague() || JoinContest() || BuyTheme() || HurryDelivery();
}

// Returns false only when the cursor is captured, that is, when no panel is in the way. In all
// other cases the turn is used up, even if no button could be pressed yet.
bool Proprietor::ClosePanel() {
    if (Input::IsCursorCaptured()) {
        return false;
    }
    // The weekly league's invitation is taken up.
    if (player.CanPress("LeagueJoinPanel/NameField")) {
        player.Press("LeagueJoinPanel/NameField").Type("Proprietor").Press("Avatar3").Press("JoinLeagueButton");
        return true;
    }
    for (const FreeCursor* panel : Roster<FreeCursor>::All()) {
        // Copied before the press, which may take the panel away.
        const std::string name = panel->GetObject().name;
        // The first of these buttons that can be pressed wins, so a panel with both Continue and
        // Close is continued.
        for (const char* way : {"Continue", "Next", "Close", "CloseComputer", "CloseDecor", "LeaveReception"}) {
            const Ref<Object> button = panel->GetObject().Find(way, Search::Active);
            if (button && player.CanPress(button)) {
                ++closedPanels[name];
                player.Press(button);
                return true;
            }
        }
    }
    // These are looked for by name in the whole scene, for views that no button of a FreeCursor
    // panel gets rid of.
    for (const char* way : {"StoryPanel", "Guide/TapPanel", "LeaveCounter", "LeaveReception"}) {
        if (player.CanPress(way)) {
            ++closedPanels[way];
            player.Press(way);
            return true;
        }
    }
    // A payment that a panel broke into has to be finished before the counter can be left.
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter(); counter && counter->CustomerAtCounter()) {
        RingUp(*counter);
    }
    return true;
}

bool Proprietor::EmptyHands() {
    const Ref<Object> held = HeldItem();
    if (!held) {
        return false;
    }
    // What is held decides where it goes, and the order of the tests matters. A loose piece is set
    // down inside its own condition, so if SetDownHeld refuses, the later branches still get their
    // turn.
    if (held->Get<LostItem>()) {
        player.WalkTo("LostItemOwner").Click();
    } else if (const Ref<StoreRack> rack = held->Get<StoreRack>()) {
        PlaceRack(*Store::Of(rack->objectRelatedTo));
    } else if (const Ref<ProductTray> tray = held->Get<ProductTray>()) {
        ShelveTray(*Store::Of(tray->objectRelatedTo), {tray->mainCat, tray->SubCatId, tray->itemId});
    } else if (const Ref<ItemPickandPlace> piece = held->Get<ItemPickandPlace>();
               piece && SetDownHeld({piece->mainCat, piece->SubCatId, piece->itemId})) {
    } else if (const Ref<CafeMachineItemDeliveryRack> pack = held->Get<CafeMachineItemDeliveryRack>();
               pack && MachineTaking(*pack)) {
        // A chef may have filled the machine on the way there; then the pack is dropped rather than held for good.
        if (HasRoomFor(*MachineTaking(*pack), *pack)) {
            EmptyPackInto(*MachineTaking(*pack));
        } else {
            player.Tap(Key::Q).Wait(1);
        }
    } else {
        // Whatever none of the branches above could place is treated as furniture.
        PlaceFurniture();
    }
    // Having held something uses up the turn, whichever branch dealt with it.
    return true;
}

// Goes through the unfinished tasks in order and stops at the first on which something could be
// done. A task that must wait, for money or a level say, does not hold up those after it.
bool Proprietor::WorkOnObjective() {
    const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    const GameObjective* objective = objectives.GetCurrentRunningObjective();
    return objective && std::ranges::any_of(objective->objectiveTasks, [&](const ObjectiveTask& task) {
               return !objectives.isCurrentSubTaskObjectiveComplete(task.taskId) && WorkOn(task.taskId);
           });
}

/// Serving and cleaning are left to the daily round.
bool Proprietor::WorkOn(const std::string& taskId) {
    // The kind comes first and its numbers follow: "RmRdyRent_12_300" asks for room 12 at a rent
    // of 300.
    const std::vector<std::string> parts = Split(taskId, '_');
    const std::string& kind = parts.front();
    // A missing or unreadable number throws a standard exception, which Act does not catch, so a
    // malformed task id is not mistaken for a chore given up.
    const auto number = [&parts](size_t index) { return ParseInt(parts.at(index)).value(); };
    Store& supermarket = *SuperStoreManager::instance;
    Store& clothStore = *ClothStoreManager::instance;

    // An empty answer means that the task is not the cinema's. A false one means that it is but
    // cannot be done now, and no other branch may then try it.
    if (const std::optional<bool> cinema = WorkOnCinema(taskId)) {
        return *cinema;
    }
    if (const std::optional<bool> business = WorkOnBusiness(taskId)) {
        return *business;
    }
    if (kind == "RmRdy") {
        return Prepare(RoomNumbered(number(1)));
    }
    if (kind == "RmRdyRent") {
        return RaiseRent(RoomNumbered(number(1)), number(2));
    }
    if (kind == "PlaceAny") {
        // The kind of furniture is the second number here, not the first.
        return Furnish(RoomManager::instance->GetEmptyRoom().Get(), CheapestFurniture(number(2)));
    }
    if (kind == "Hr") {
        return Hire(EmployeeType(number(1)));
    }
    if (kind == "TruckPrchsd") {
        return BuyTruck(number(1));
    }
    if (kind == "SSRack" || kind == "CSRack") {
        return kind == "SSRack" ? AddRack(supermarket, kSnacks) : AddRack(clothStore, kTops);
    }
    if (kind == "Products" || kind == "ClothStoreItems") {
        return kind == "Products" ? Supply(supermarket, number(1)) : Supply(clothStore, kTops);
    }
    if (kind == "OpenClothStore") {
        return Unlock("ClothStore/LockBoard", clothStore.requiredLevel, clothStore.Price());
    }
    if (kind == "SSExpand") {
        // The task names no particular aisle: it is the first expansion, while the counter task
        // below takes the last counter.
        const Supermarketexpension& aisle = supermarket.expansions.front();
        return Unlock("Supermarket/Expansion0/ExpansionBoard", aisle.levelRequired, aisle.expensionCost);
    }
    if (kind == "UnlckCshCuntr") {
        const PosCounters& counter = supermarket.posCounters.back();
        return Unlock("Supermarket/Counter1/CounterBoard", counter.requiredLevelToUnlock, counter.Cost);
    }
    // Any other id is taken for an incident, and those are handled only at sea.
    return CruiseManager::IsOnVoyage() && HandleIncident(taskId);
}

// Finds what an incident has put into the scene, walks to it and clicks. Without a visible sign it
// returns false, and the objective's next task is tried.
bool Proprietor::HandleIncident(const std::string& taskId) {
    static const std::map<std::string, std::string> kSigns = {
        {"LostItem", "LostItem"},        {"SlipperyFloor", "WetFloor"},
        {"SickPerson", "SickPassenger"}, {"ConfusedPersons", "ConfusedPassenger"},
        {"StartParty", "PartyGuest"},    {"RatAlert", "KillableRat"},
    };
    if (taskId == "CabinComfort") {
        for (const Ref<Room>& cabin : RoomManager::instance->rooms) {
            // Asks by roomNumber, not by the display number that RoomNumbered goes by. One cabin
            // is seen to per turn.
            if (RoomManager::instance->isRoomNeededComfort(cabin->roomProperties.roomNumber)) {
                player.WalkTo(cabin->Door).Click();
                return true;
            }
        }
    }
    const auto sign = kSigns.find(taskId);
    if (sign == kSigns.end() || !player.Sees(sign->second)) {
        return false;
    }
    // The guests only show that a party is due; it is started at the desk.
    player.WalkTo(taskId == "StartParty" ? "DjDesk" : sign->second).Click();
    // A confused passenger is asking the way, and the click leaves an answer to be picked.
    if (taskId == "ConfusedPersons") {
        player.PressText("Superstore");
    }
    player.Wait(2);
    return true;
}

// Leaves only when setting off is all that remains of the objective, and not while a room is
// empty, a guest waits at the counter or the supermarket has sold out.
bool Proprietor::Sail() {
    const CustomerManager& guests = *CustomerManager::instance;
    if (!GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask) || !CruiseManager::instance ||
        RoomManager::instance->GetEmptyRoom() || guests.IsCustomerAtCounter() ||
        SuperStoreManager::instance->IsOutOfItems()) {
        return false;
    }
    player.Tap(Key::N).Wait(1).Press("StartVoyage");
    return true;
}

namespace {

/// Whether the business that employs this kind takes on staff just now, as the hiring tab will ask: a cafe that has
/// run out of an ingredient, say, is not ready for them until it is stocked again.
bool IsTakingOn(EmployeeType kind) {
    const auto [row, staff] = EmployerOf(kind);
    // A kind that no business employs has no such condition.
    if (!row) {
        return true;
    }
    const Ref<Business> business = Businesses::Find(row->kind);
    switch (staff->forCash.when) {
        case HireWhen::Ready:
            // A business that cannot be found takes on nobody, except under Always, which does not
            // look at it.
            return business && business->IsReadyForStaff();
        case HireWhen::Open:
            return business && business->IsOpen();
        case HireWhen::Always:
            return true;
    }
    return false;
}

} // namespace

// All conditions are checked before the computer is opened, because a button refused halfway would
// end the chore with the panel still up.
bool Proprietor::Hire(EmployeeType kind) {
    const Departments& department = EmployeeManager::Instance->Department(kind);
    // The price is that of the first candidate's first offer, matching the Candidate0 button
    // pressed below. Unlike trucks and unlocking, hiring keeps no reserve.
    if (!IsTakingOn(kind) || PlayerLevel() < department.reqLevel ||
        Cash() < department.avlEmployees.front().hiringCosts.front().price) {
        return false;
    }
    player.Tap(Key::Tab).Press("Computer/TabManagement").Press("HiringTab");
    player.Press(fmt::format("{}Dept", ToString(kind))).Press("Candidate0/Hire").Press("HiringConfirm/Confirm");
    player.Press("HiringResponse/Close").Press("CloseComputer");
    // Each kind is listed once. This also means that Hire, when called from RenewStaff, adds
    // nothing to the list being gone through.
    if (std::ranges::count(keptStaff, kind) == 0) {
        keptStaff.push_back(kind);
    }
    return true;
}

// Hires again for the first kind taken on earlier that now has nobody left. A kind that cannot be
// afforded yet is passed over for the next.
bool Proprietor::RenewStaff() {
    return std::ranges::any_of(keptStaff, [this](EmployeeType kind) {
        return !EmployeeManager::Instance->IsAnyEmployeeExist(kind) && Hire(kind);
    });
}

bool Proprietor::BuyTruck(int id) {
    // The reserve must be left over after paying, so that a truck does not eat up the money for
    // daily needs.
    if (Cash() < DeliveryTruckManager::instance->availabeDeliveryTruck.at(id).truckPrice + kReserve) {
        return false;
    }
    player.Tap(Key::Tab).Press("Computer/TabTrucks").Press(fmt::format("Computer/Truck{}", id)).Press("BuyTruck");
    return true;
}

// Comes last in DoAChore, so blitz is spent only when there is nothing else to do.
bool Proprietor::HurryDelivery() {
    const Ref<Button> skip = DeliveryTruckUIManager::Instance->blitzButton;
    if (GameController::instance->gameData.playerBlitz < kSpareBlitz || !player.CanPress(skip)) {
        return false;
    }
    player.Press(skip);
    return true;
}

// True means that the board was clicked, not that the unlocking was seen to happen.
bool Proprietor::Unlock(const Target& board, int level, int price) {
    if (PlayerLevel() < level || Cash() < price + kReserve) {
        return false;
    }
    player.WalkTo(board).Click();
    return true;
}

// Works over several turns: with none in the inventory it orders a box, and a later call takes the
// item out once it has arrived. False means that no order could be placed.
bool Proprietor::Fetch(const ItemData& item) {
    if (InInventory(item.Key()) == 0) {
        return OrderBoxes({item.Key()});
    }
    TakeOut(player, item.Key());
    return true;
}

/// One order at a time, so that nothing on its way is ordered again.
bool Proprietor::OrderBoxes(const std::vector<ItemKey>& boxes) {
    const DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    // The truck's charges come first, so even a single box is refused if the cash covers only its
    // price.
    int bill = trucks.GetActiveTruckDeliveryCharges() + trucks.GetActiveTruckUnloadingPrice();
    std::vector<ItemKey> order;
    for (const ItemKey box : boxes) {
        // The bill also grows by boxes left out, so the order is always the front part of the
        // list. With charges of 50, cash of 200 and boxes at 80, 90 and 20, only the first is
        // ordered: the bill runs 130, 220, 240.
        bill += GameManager::instance->GetItem(box)->itemPrice;
        if (bill <= Cash() && std::ssize(order) < trucks.GetActiveTruckLimitCount()) {
            order.push_back(box);
        }
    }
    if (order.empty() || !trucks.truckData->placedDeliveries.empty() || trucks.currentActiveTruck) {
        return false;
    }
    Order(player, order);
    return true;
}
