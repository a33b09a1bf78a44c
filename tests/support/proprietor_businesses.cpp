// The proprietor at the businesses that come after the stores: the cafe, the gas station, the laundry, the gym, the
// pool and the car wash. Each is bought at its board, cleared, furnished from the store, switched on and left to its
// staff, whom the proprietor hires with cash.

#include "engine/physics/collider.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/grill_machine.h"
#include "game/contest/contest_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/water_gun.h"
#include "game/leagues/league_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/pool_lounger.h"
#include "game/leisure/pool_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/placable_item.h"
#include "game/player/removable_pieces.h"
#include "game/player/surroundings.h"
#include "game/staff/employee_manager.h"
#include "game/themes/external_theme_manager.h"
#include "platform/preferences.h"
#include "support/errands.h"
#include "support/proprietor.h"

/// Where each piece of a business goes, in its plot's coordinates.
struct BusinessPiece {
    // The whole key has to match in PieceOf and PlacedCount, and no two rows share one, so an item
    // leads to one row at most.
    ItemKey item;
    BusinessKind business;
    const char* plot;
    // The number of entries is also how many of the item the business needs. SetDown uses the
    // count already placed as an index here, so the pieces fill the places in this order: with one
    // of the pool's four down, the next goes to {-4.6f, 0, 12}.
    std::vector<Vec3> places;
};

namespace {

// The order of the rows is the order of furnishing, because SetUp always takes the first row that
// Missing reports. The table is built on the first call and lives until the program ends, which
// keeps the pointers that PieceOf and Missing hand out valid.
const std::vector<BusinessPiece>& Pieces() {
    using enum CategoryName;
    static const std::vector<BusinessPiece> settings = {
        {{Cafe, 0, 0}, BusinessKind::Cafe, "Cafe", {{-5, 0, 3.5f}}},
        {{Cafe, 1, 0}, BusinessKind::Cafe, "Cafe", {{3, 0, 10.6f}}},
        {{Cafe, 1, 1}, BusinessKind::Cafe, "Cafe", {{-3, 0, 10.6f}}},
        {{Laundary, 0, 0}, BusinessKind::Laundary, "Laundry", {{1, 0, 6.5f}}},
        {{Laundary, 1, 0}, BusinessKind::Laundary, "Laundry", {{-2.5f, 0, 10.5f}}},
        {{Laundary, 2, 0}, BusinessKind::Laundary, "Laundry", {{-1.2f, 0, 10.5f}}},
        {{Laundary, 3, 0}, BusinessKind::Laundary, "Laundry", {{3.5f, 0, 10.6f}}},
        {{Gym, 1, 0}, BusinessKind::Gym, "Gym", {{-3.2f, 0, 5.4f}}},
        {{Gym, 1, 1}, BusinessKind::Gym, "Gym", {{-0.9f, 0, 5.4f}}},
        {{Gym, 1, 2}, BusinessKind::Gym, "Gym", {{1.4f, 0, 5.6f}}},
        {{Gym, 1, 4}, BusinessKind::Gym, "Gym", {{-1.2f, 0, 2.4f}}},
        {{Pool, 2, 0}, BusinessKind::Pool, "Pool", {{-5.6f, 0, 12}, {-4.6f, 0, 12}, {4.6f, 0, 12}, {5.6f, 0, 12}}},
    };
    return settings;
}

// Null means that the item belongs to no business in the table, and SetDownHeld relies on that to
// turn away other things in the hands.
const BusinessPiece* PieceOf(ItemKey item) {
    const auto found = std::ranges::find(Pieces(), item, &BusinessPiece::item);
    return found == Pieces().end() ? nullptr : &*found;
}

// An item that is saved but not marked as rightly placed does not count, so Missing goes on
// listing its row until it is set down properly. The count goes by the item alone and does not
// look at which plot it stands on.
int PlacedCount(ItemKey item) {
    return int(std::ranges::count_if(ItemsSavingManager::instance->SavedItems(), [&](const auto& saved) {
        return saved->isPlacedRight && saved->CatalogueKey() == item;
    }));
}

/// The pieces a business still lacks, in the order of the table.
std::vector<const BusinessPiece*> Missing(BusinessKind business) {
    // A row is listed once, however many of its places are empty: a pool with one of its four
    // pieces down gives one entry. SetUp works out the number still to order.
    std::vector<const BusinessPiece*> missing;
    for (const BusinessPiece& piece : Pieces()) {
        if (piece.business == business && PlacedCount(piece.item) < int(piece.places.size())) {
            missing.push_back(&piece);
        }
    }
    return missing;
}

int PiecesInABox(ItemKey item) {
    return GameManager::instance->GetItem(item)->itemquantity;
}

// Also false when no such business is found, so code that has seen true may dereference
// Businesses::Find for the same kind, as SetUp does.
bool IsBought(BusinessKind kind) {
    const Ref<Business> business = Businesses::Find(kind);
    return business && business->IsPurchased();
}

constexpr ItemKey kIngredients[] = {{CategoryName::Cafe, 4, 0},
                                    {CategoryName::Cafe, 4, 1},
                                    {CategoryName::Cafe, 4, 2},
                                    {CategoryName::Cafe, 4, 3},
                                    {CategoryName::Cafe, 4, 4}};
// StaffCafe tries to hire in this order.
constexpr EmployeeType kCafeStaff[] = {EmployeeType::CafeCashier, EmployeeType::CafeChef, EmployeeType::CafeWaiter};

} // namespace

// An empty answer means the task is not one of these, while false means it is but nothing can be
// done now. Each chain of || is a list of priorities: the first chore that does something ends the
// turn, and a later one gets its chance only when those before it had nothing to do.
std::optional<bool> Proprietor::WorkOnBusiness(const std::string& taskId) {
    using enum BusinessKind;
    // Answers false once the business is bought, which lets a chain such as OpenCafe's pass on to
    // the furnishing. It is also false when the business is not found or Unlock does nothing.
    const auto buy = [this](BusinessKind kind, const char* board) {
        const Ref<Business> business = Businesses::Find(kind);
        return business && !business->IsPurchased() && Unlock(board, business->requiredLevel, business->Price());
    };
    if (taskId == "OpenCafe") {
        return buy(Cafe, "Cafe/LockBoard") || SetUp(Cafe);
    }
    if (taskId == "cafefurniture" || taskId == "burgermachine" || taskId == "grillmachine") {
        return SetUp(Cafe);
    }
    if (taskId == "SrvCafeCustmr" || taskId == "SrvPattySpcfcCafeOrdr" || taskId.starts_with("SrvSpcfcCafeOrdr")) {
        // SetUp answers false for an unbought cafe as well as for a finished one, so each later
        // step checks for itself: SwitchOn asks IsReadyForStaff, StockCafe asks IsPurchased and
        // HireFor asks IsOpen. The cafe itself must exist, as the result of Find is dereferenced
        // unchecked.
        return SetUp(Cafe) || SwitchOn(*Businesses::Find(Cafe)) || StockCafe() || StaffCafe();
    }
    if (taskId == "OpenGasStation" || taskId == "UnlckFlMchn") {
        return BuyFillingPoint() || OrderFuel();
    }
    if (taskId == "SrvGStatnCustmr") {
        return BuyFillingPoint() || OrderFuel() || HireFor(GasStation, EmployeeType::FuelAttendants);
    }
    if (taskId == "FlTnkUpgrd") {
        return UpgradeTank();
    }
    if (taskId == "OpenLaundry") {
        return buy(Laundary, "Laundry/LockBoard") || SetUp(Laundary);
    }
    if (taskId == "SrvLaundryCustmr") {
        return SetUp(Laundary) || SwitchOn(*Businesses::Find(Laundary)) ||
               HireFor(Laundary, EmployeeType::Laundryman) || HireFor(Laundary, EmployeeType::LaundryReceptionist);
    }
    if (taskId == "OpenGym") {
        return buy(Gym, "Gym/LockBoard");
    }
    if (taskId == "pulldownmachine" || taskId == "tredmillmachine" || taskId == "benchpressmachine" ||
        taskId == "gymmachines" || taskId == "GymRdy") {
        return SetUp(Gym);
    }
    if (taskId == "SrvGymCustmr") {
        return SetUp(Gym) || SwitchOn(*Businesses::Find(Gym)) || HireFor(Gym, EmployeeType::GymReceptionist);
    }
    if (taskId == "OpenPool") {
        return buy(Pool, "Pool/LockBoard");
    }
    if (taskId == "placeLaungers" || taskId == "PoolRdy") {
        return SetUpPool();
    }
    if (taskId == "UnlckCarWshr" || taskId == "OpenCarWshrAto") {
        return BuyShed(taskId == "OpenCarWshrAto");
    }
    if (taskId == "SrvCarWshrCustmr" || taskId == "SrvAtoCarWshrCustmr") {
        // Both tasks share one chain, and this flag picks the shed and the worker. The machine is
        // started by hand only in the automatic case, and only when no operator was hired in this
        // turn.
        const bool automatic = taskId == "SrvAtoCarWshrCustmr";
        // A bay takes cars once its litter is cleared.
        return BuyShed(automatic) || ClearLitter(*Businesses::Find(CarWasher)) ||
               HireFor(CarWasher, automatic ? EmployeeType::CarWashOperator : EmployeeType::CarWasher) ||
               (automatic && StartWashMachine());
    }
    return std::nullopt;
}

// Does one step for one business and returns, so the next call starts again from the first
// business. Litter on an unbought plot is left alone, because IsBought is tested before
// ClearLitter. Stock and fuel get their turn only when nothing needs clearing or switching on.
bool Proprietor::RunBusinesses() {
    for (Business* business : Businesses::All()) {
        if (business->kind != BusinessKind::SuperStore && business->kind != BusinessKind::ClothStore &&
            business->kind != BusinessKind::Reception && IsBought(business->kind) &&
            (ClearLitter(*business) || SwitchOn(*business))) {
            return true;
        }
    }
    return StockCafe() || OrderFuel();
}

bool Proprietor::JoinContest() {
    const Ref<ContestManager> contest = ContestManager::instance;
    // The cash must cover the price and ten times the reserve: with a joining price of 500,
    // nothing happens below 1500.
    if (!contest || contest->savedData.isContestJoined || !player.CanPress("ContestButton") ||
        Cash() < contest->joiningPrice + kReserve * 10) {
        return false;
    }
    // Short of guards or cleaners, another of each is hired; the businesses come with the objectives.
    for (const int unmet : contest->UnmetPreReqs()) {
        // The answer of Hire ends the call either way, so the contest is not joined in the same
        // turn as a hire, nor while a guard or cleaner is still wanting.
        if (unmet == ContestManager::TwoGuards || unmet == ContestManager::TwoCleaners) {
            return Hire(unmet == ContestManager::TwoGuards ? EmployeeType::SecurityGuard : EmployeeType::Cleaner);
        }
        // A missing receptionist is passed over and does not hold up joining. Other unmet
        // conditions end the attempt.
        if (unmet != ContestManager::OneReceptionist) {
            return false;
        }
    }
    player.Press("ContestButton").WaitToSee("ContestPromoPanel", 3).Press("JoinWithCash");
    player.WaitToSee("AvatarSelectionPanel", 3).Press("ContestAvatar4").Press("ContinueButton");
    player.WaitToSee("ContestHomePanel", 5).Press("ContestHomePanel/Close");
    return true;
}

bool Proprietor::JoinLeague() {
    // Returns with LeagueJoinPanel on the screen, unlike JoinContest, which closes its last panel
    // itself.
    const Ref<LeagueManager> league = LeagueManager::instance;
    if (!league || league->IsLeagueJoined() || !league->IsLeagueActive() || PlayerLevel() < league->GetReqLevel()) {
        return false;
    }
    // The invitation comes by itself only as the map opens; the panel's invitation is filled in with the others.
    player.Press("LeagueButton").WaitToSee("LeaguePanel", 3).Press("LeagueLockPanel/JoinButton");
    player.WaitToSee("LeagueJoinPanel", 3);
    return true;
}

// Takes at least two calls on a fresh game: one downloads the themes and returns, and a later one,
// finding them loaded, buys.
bool Proprietor::BuyTheme() {
    const Ref<ExternalThemeManager> themes = ExternalThemeManager::instance;
    if (!themes || themes->isLoadingThemes || PlayerLevel() < themes->reqLevel) {
        return false;
    }
    // The prices are known once the themes are downloaded, which costs nothing.
    if (!themes->desertThemesLoaded) {
        // The download is already recorded but the themes are not loaded, so it is not started a
        // second time; a later call looks again.
        if (Preferences::Current().GetInt("ThemesDownloaded") == 1) {
            return false;
        }
        player.Tap(Key::Tab).Press("Computer/TabHome").Wait(0.3f).Press("DownloadThemes").WaitToSee("ThemesButton", 10);
        CloseComputer();
        return true;
    }
    // Only a motel that still wears Theme_0 gets a new theme. The size is tested before entry 1 is
    // read for its price, and 3000 must remain after paying: a theme at 2000 needs 5000 in cash.
    if (!themes->isDataInitialized || themes->savedData.appliedThemeId != "Theme_0" ||
        themes->externalThemes.size() < 2 || Cash() < themes->externalThemes[1].themePrice + kReserve * 30) {
        return false;
    }
    player.Tap(Key::Tab).Press("Computer/TabHome").Wait(0.3f);
    // Tested after opening the preview and again after moving to the next theme, so that no button
    // is pressed while the themes' routine is still running.
    const auto painted = [&] { return !themes->isRoutineRunning; };
    player.Press("ThemesButton").WaitUntil("the theme is painted", painted, 5).Wait(1).Press("NextTheme");
    player.WaitUntil("the theme is painted", painted, 5).Wait(1).Press("BuyTheme").Press("ConfirmTheme");
    player.WaitUntil(
        "the preview closes", [&] { return !themes->isInThemePreviewMode; }, 5);
    CloseComputer();
    return true;
}

// Removes one piece per call and answers true, so the caller comes back until false says that
// nothing is left.
bool Proprietor::ClearLitter(const Business& business) {
    // The halls' litter is the cinema round's, which leaves a hall to its cleaner: going for a piece that the cleaner
    // is about to pick up ends in front of nothing.
    if (business.kind == BusinessKind::Cinema) {
        return false;
    }
    std::vector<std::string> containers = {"Litter", "DustPatches"};
    if (const Ref<CarWasherManager> wash =
            business.kind == BusinessKind::CarWasher ? CarWasherManager::instance : nullptr) {
        // The car wash keeps its litter per shed, and only bought sheds are searched. With sheds 0
        // and 2 bought, the names are Shed0/Trash, Shed0/Dust, Shed2/Trash and Shed2/Dust. With
        // none bought the list stays empty and the answer is false.
        containers.clear();
        for (int shed = 0; shed < int(wash->carWashShed.size()); ++shed) {
            if (wash->Saved(shed).IsBought()) {
                containers.push_back(fmt::format("Shed{}/Trash", shed));
                containers.push_back(fmt::format("Shed{}/Dust", shed));
            }
        }
    }
    for (const std::string& name : containers) {
        // A container that the business does not have counts as one without children.
        const Ref<Object> container = business.GetObject().Find(name);
        for (Object* piece : container ? container->Children() : std::vector<Object*>{}) {
            // Inactive children and those without a RemovablePiece are skipped; otherwise they
            // would be clicked again and again and the business would never count as cleared.
            if (piece->IsActive() && piece->Get<RemovablePiece>()) {
                player.WalkTo(*piece).Click().Wait(1);
                return true;
            }
        }
    }
    return false;
}

bool Proprietor::SwitchOn(const Business& business) {
    const BusinessRow& row = RowOf(business.kind);
    // The gas station opens with its first fuel, and a voyage opens the ship's businesses.
    if (IsOnBeach() || business.IsOpen() || business.kind == BusinessKind::GasStation || !business.IsReadyForStaff()) {
        return false;
    }
    // Where the table gives a business a switch, the button on the home tab is named after its
    // key. The other case presses the car wash's switch on the fuel tab, so a further business
    // without a switch would need a branch of its own.
    if (row.hasSwitch) {
        player.Tap(Key::Tab).Press("Computer/TabHome").Wait(0.3f).Press(fmt::format("{}Switch", row.key));
    } else {
        player.Tap(Key::Tab).Press("Computer/TabFuel").Wait(0.3f).Press("CarWasherSwitch");
    }
    CloseComputer();
    return true;
}

// Litter goes first, then everything lacking is ordered at once, then each call sets down one
// piece. False means that the business is unbought, complete, or that OrderBoxes did nothing.
bool Proprietor::SetUp(BusinessKind kind) {
    if (!IsBought(kind)) {
        return false;
    }
    if (ClearLitter(*Businesses::Find(kind))) {
        return true;
    }
    const std::vector<const BusinessPiece*> missing = Missing(kind);
    if (missing.empty()) {
        return false;
    }
    const BusinessPiece& next = *missing.front();
    // The order is made only when the next piece in line is not at hand, but it then covers the
    // later rows too, leaving out items already in the inventory.
    if (InInventory(next.item) == 0) {
        std::vector<ItemKey> order;
        for (const BusinessPiece* piece : missing) {
            // One entry for each empty place: a pool with one of four pieces placed and none in
            // the inventory adds three.
            for (int count = PlacedCount(piece->item); count < int(piece->places.size()); ++count) {
                if (InInventory(piece->item) == 0) {
                    order.push_back(piece->item);
                }
            }
        }
        return OrderBoxes(order);
    }
    TakeOut(player, next.item);
    SetDown(next);
    return true;
}

void Proprietor::SetDown(const BusinessPiece& piece) {
    // The count of pieces already placed is the index of the next free place. It is held to the
    // last place, so a fifth piece for the pool gives min(4, 3) = 3 instead of reading past the
    // end. Every row needs at least one place, or size() - 1 would wrap round.
    const size_t placed = std::min<size_t>(PlacedCount(piece.item), piece.places.size() - 1);
    PutDown(player, piece.plot, piece.places[placed]);
}

bool Proprietor::SetDownHeld(ItemKey item) {
    const BusinessPiece* piece = PieceOf(item);
    if (!piece) {
        return false;
    }
    SetDown(*piece);
    return true;
}

// The order of steps is fixed: litter, draining dirty water, furniture, the counter and last of
// all filling. Each call does one of them and reads the pool's state afresh.
bool Proprietor::SetUpPool() {
    PoolManager& pool = *PoolManager::instance;
    if (!pool.IsPurchased()) {
        return false;
    }
    if (ClearLitter(pool)) {
        return true;
    }
    if (pool.Water() == PoolWaterStatus::Dirty) {
        player.WalkTo("Pool/DrainValve").Click().Wait(5);
        return true;
    }
    // False can also mean that OrderBoxes did nothing, in which case the counter may be bought
    // before the furniture is complete.
    if (SetUp(BusinessKind::Pool)) {
        return true;
    }
    if (!pool.poolSaveableData->isCounterBuy) {
        // Level 0 leaves the price as the only thing to wait for. While it cannot be spared the
        // answer is false and the pool is not filled.
        return Unlock("Pool/PoolCounter", 0, pool.counterPrice);
    }
    if (pool.Water() == PoolWaterStatus::Empty) {
        player.WalkTo("Pool/FillValve").Click().Wait(1);
        return true;
    }
    return false;
}

bool Proprietor::StaffCafe() {
    // Stops at the first hire that succeeds, so a call takes on one worker at most. A kind that
    // cannot be hired now does not hold up the next.
    return std::ranges::any_of(kCafeStaff, [this](EmployeeType kind) { return HireFor(BusinessKind::Cafe, kind); });
}

bool Proprietor::HireFor(BusinessKind kind, EmployeeType worker) {
    const Ref<Business> business = Businesses::Find(kind);
    // Whether a worker exists is asked by kind alone, so calling this every turn does not take on
    // a second one.
    return business && business->IsOpen() && !EmployeeManager::Instance->IsAnyEmployeeExist(worker) && Hire(worker);
}

bool Proprietor::StockCafe() {
    const Ref<CafeManager> cafe = CafeManager::instance;
    if (!cafe || !cafe->IsPurchased()) {
        return false;
    }
    // Filled while going round the machines and ordered only at the end. Returning early to load a
    // machine drops the list, and the next call gathers it again.
    std::vector<ItemKey> wanted;
    for (const Ref<CafeMachine>& machine : cafe->cafeMachines) {
        for (const CafeMachineContainer& container : machine->machineContainers) {
            const PlaceableItemIdInContainer& takes = container.First();
            const ItemKey pack{takes.placableCategories, takes.placableSubCatIds, takes.itemId};
            // Only containers for raw items are stocked, and only when down to a third, rounded
            // down: with a capacity of 10, three pieces left call for more and four do not.
            if (takes.itemStage != ItemStage::Raw || container.placedItemsCount > container.Capacity() / 3) {
                continue;
            }
            // A pack already in the inventory is used before another is ordered. With a capacity
            // of 10 and a box of 8, it waits until two pieces or fewer are left. A box of 12 is
            // capped at the capacity, so it waits for an empty container and not for room that can
            // never come.
            if (InInventory(pack) == 0) {
                // Several containers may take the same pack; it is ordered once for all of them.
                if (std::ranges::count(wanted, pack) == 0) {
                    wanted.push_back(pack);
                }
            } else if (!machine->IsOccupiedByEmployee() && container.Capacity() - container.placedItemsCount >=
                                                               std::min(container.Capacity(), PiecesInABox(pack))) {
                // Not waiting for the counter to clear: once every waiting place holds an order that lacks this, the
                // customer at the counter stays there until the machine is stocked. A pack goes in only once there
                // is room for all of it, for what is left of one stays in the hands and keeps them from the next.
                TakeOut(player, pack);
                EmptyPackInto(*machine);
                return true;
            }
        }
        // A full grill that nobody is at is started by hand.
        if (const Ref<GrillMachine> grill = machine.As<GrillMachine>();
            grill && grill->currentStatus == GrillMachine::GrillMachineStatus::Free && !grill->currentChefRef &&
            grill->ItemsCountInGrillMachine() >= grill->PlaceableItemsLimitInGrillMachine() &&
            grill->AvailablePatties() == 0) {
            // Reached only when none of this machine's containers was loaded in this call, so
            // filling comes before starting.
            player.WalkTo(*grill->controlSwitch).Click().Wait(0.5f);
            return true;
        }
    }
    return OrderBoxes(wanted);
}

void Proprietor::EmptyPackInto(CafeMachine& machine) {
    // A worker at the machine has it to themselves for a while: the pack stays in the hands until they are done.
    if (!player.Eventually([&] { return !machine.IsOccupiedByEmployee(); }, 20)) {
        return;
    }
    player.WalkTo(machine);
    // The chef may be at the machine for a moment. Aimed at the middle of its body, whichever side it is seen from.
    const Ref<Collider> body = machine.GetObject().GetInChildren<Collider>();
    const Vec3 middle = body ? body->WorldBounds().Center() : machine.GetObject().Position();
    // Even tries aim at the object's position and odd ones at the middle of its body, since either
    // may miss. The loop ends as soon as the hands are empty, or after ten clicks.
    for (int tries = 0; tries < 10 && HeldItem(); ++tries) {
        player.AimAt(tries % 2 ? middle : machine.GetObject().Position()).Click().Wait(1);
    }
    // Gives a pack that is still emptying after the last click time to finish.
    player.WaitUntil(
        "the pack is empty", [] { return !HeldItem(); }, 10);
}

void Proprietor::CloseComputer() {
    // The button is pressed only if it is there, so this can be called whether or not the computer
    // is still open.
    if (player.CanPress("Computer/CloseComputer")) {
        player.Press("Computer/CloseComputer");
    }
}

bool Proprietor::BuyFillingPoint() {
    GasStationManager& station = *GasStationManager::instance;
    for (int index = 0; index < int(station.fillingPoints.size()); ++index) {
        const FillingPoint& point = station.fillingPoints[index];
        if (!station.isFillingPointActive(index)) {
            // The first inactive point decides the answer, even when its level or price is out of
            // reach, so the points are bought strictly in order and a later one is not tried
            // early.
            return Unlock(fmt::format("GasStation/Lock{}/LockBoard", index), point.reqLevel,
                          station.GetFillingPointPrice(index));
        }
    }
    return false;
}

bool Proprietor::OrderFuel() {
    const Ref<GasStationManager> station = GasStationManager::instance;
    // A pending order holds back the next one, and so does a reserve above a quarter of the
    // maximum: with a maximum of 1000, fuel is ordered at 250 but not at 251. At least 300 in cash
    // is needed.
    if (!station || !station->IsPurchased() || station->gasData->IsOrderPending() ||
        station->gasData->reserveGas > station->gasData->maxReserve / 4 || Cash() < kReserve * 3) {
        return false;
    }
    // The station opens with the delivery.
    player.Tap(Key::Tab).Press("Computer/TabFuel").Wait(0.3f).Press("OrderFuel");
    CloseComputer();
    return true;
}

bool Proprietor::UpgradeTank() {
    const GasStationManager& station = *GasStationManager::instance;
    // The maximum is tested first, and the reserve of 100 must remain after paying.
    if (station.IsMaxUpgradeCapacityReached() || Cash() < station.UpgradePrice() + kReserve) {
        return false;
    }
    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("UpgradeTank").Press("UpgradeForCash");
    CloseComputer();
    return true;
}

bool Proprietor::StartWashMachine() {
    CarWasherManager& wash = *CarWasherManager::instance;
    for (int index = 0; index < int(wash.carWashShed.size()); ++index) {
        const CarWashShed& shed = wash.carWashShed[index];
        // The shed's type is tested before its switch and machine are touched, so these are read
        // only for automatic sheds. A lever already pulled or a machine already moving is left
        // alone, so that a wash under way is not disturbed.
        if (shed.washerType == CarWasherType::Automatic && wash.Saved(index).IsBought() && wash.GetCarInShed(index) &&
            !shed.autoMachineControlSwitch->leverState && !shed.autoMachine->machineAnimOn) {
            player.WalkTo(*shed.autoMachineControlSwitch).Click().Wait(1);
            return true;
        }
    }
    return false;
}

bool Proprietor::BuyShed(bool automatic) {
    CarWasherManager& wash = *CarWasherManager::instance;
    for (int index = 0; index < int(wash.carWashShed.size()); ++index) {
        const CarWashShed& shed = wash.carWashShed[index];
        // Skips sheds of the other kind and those already bought. When a manual shed is wanted, an
        // automatic one gives true != false and is passed over.
        if ((shed.washerType == CarWasherType::Automatic) != automatic || wash.Saved(index).IsBought()) {
            continue;
        }
        // Only the first unbought shed of the kind is tried; if Unlock does nothing for it, the
        // call ends there.
        return Unlock(fmt::format("CarWash/Shed{}/Lock/LockBoard", index), shed.reqLevel, shed.carWasherPrice);
    }
    return false;
}
