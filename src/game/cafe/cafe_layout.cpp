// What stands in the cafe: its tables and machines, the must-place slots, and whether it is ready to open.

#include "engine/input/input.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_furniture.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/cafe/grill_machine.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/goods/hands.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"

namespace {

void CompleteTask(std::string_view task) {
    GameTutorialManager::instance->SetSubTaskToComplete("CruiseCafe", task, true, true);
}

bool IsCafeCategory(const DynamicPlacedItems& slot) {
    return slot.mainCat == CategoryName::Cafe;
}

/// The line while an order waits to be made: where, and how the machine's cooking mode is entered from anywhere on it.
std::string CookingStep() {
    return fmt::format(
        fmt::runtime(Translate("Prepare Required Product At Burger Machine: Aim At It And Tap, Or Press Cook ({})")),
        Input::KeyName(Key::G));
}

} // namespace

void CafeManager::OnPlaceItemInCafe(Object& object, CategoryName category, int subCatId, int itemId) {
    if (const Ref<CafeMachine> machine = object.Get<CafeMachine>()) {
        if (std::ranges::count(cafeMachines, machine) == 0) {
            cafeMachines.push_back(machine);
        }
        AddMachineRecipes(machine->DeliverableRecipes());
    } else if (category == CategoryName::Cafe && subCatId == cafe_items::kFurniture) {
        if (const Ref<CafeFurniture> table = object.Get<CafeFurniture>();
            std::ranges::count(sittingTables, table) == 0) {
            sittingTables.push_back(table);
        }
    }
    std::vector<DynamicPlacedItems>& slots = cafeProperties.cafePlacedItems;
    const auto empty = std::ranges::find_if(slots, [&](const DynamicPlacedItems& slot) {
        return slot.mainCat == category && slot.subCatId == subCatId && slot.itemId < 0;
    });
    if (empty != slots.end()) {
        empty->itemId = itemId;
    } else {
        slots.push_back({category, subCatId, itemId});
    }
}

void CafeManager::OnRemoveItem(Object& object, CategoryName category, int subCatId, int itemId) {
    // Only what was registered leaves a slot, so an item sold before it was ever placed empties nobody's slot.
    bool wasRegistered = false;
    if (const Ref<CafeMachine> machine = object.Get<CafeMachine>()) {
        if (const auto listed = std::ranges::find(cafeMachines, machine); listed != cafeMachines.end()) {
            wasRegistered = true;
            const bool isLastOfItsKind = std::ranges::count_if(cafeMachines, [&](const Ref<CafeMachine>& other) {
                                             return other->cafeMachineCategory == machine->cafeMachineCategory;
                                         }) == 1;
            if (isLastOfItsKind) {
                RemoveMachineRecipes(machine->DeliverableRecipes());
            }
            cafeMachines.erase(listed);
        }
    } else if (const Ref<CafeFurniture> table = object.Get<CafeFurniture>()) {
        if (const auto listed = std::ranges::find(sittingTables, table); listed != sittingTables.end()) {
            wasRegistered = true;
            sittingTables.erase(listed);
        }
    }
    if (wasRegistered) {
        std::vector<DynamicPlacedItems>& slots = cafeProperties.cafePlacedItems;
        const auto match = std::find_if(slots.rbegin(), slots.rend(), [&](const DynamicPlacedItems& slot) {
            return slot.mainCat == category && slot.subCatId == subCatId && slot.itemId == itemId;
        });
        if (match == slots.rend()) {
            Log::Warning(
                fmt::format("OnRemoveItem: No matching item found for {} - {} - {}", int(category), subCatId, itemId));
        } else if (const int index = int(std::distance(slots.begin(), match.base())) - 1;
                   index < cafeProperties.mustPlacedItemsCount) {
            slots[index].itemId = -1;
        } else {
            slots.erase(slots.begin() + index);
        }
    }
    CheckCafeProgress();
}

int CafeManager::OnNewMachinePlaced(CafeMachine& machine) {
    OnPlaceItemInCafe(machine.GetObject(), machine.mainCat, machine.SubCatId, machine.itemId);
    const int id = newSpawnedMachineId++;
    // The machine takes its id before the cafe looks at it again.
    machine.itemsSavingProps->itemUniqueId = id;
    CheckCafeProgress();
    return id;
}

void CafeManager::SetNewSpawningMachineId() {
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        newSpawnedMachineId = std::max(newSpawnedMachineId, machine->UniqueId());
    }
    ++newSpawnedMachineId;
}

Ref<CafeMachine> CafeManager::GetMachine(int machineId) const {
    const auto found = std::ranges::find_if(cafeMachines, [machineId](const Ref<CafeMachine>& machine) {
        return machine && machine->UniqueId() == machineId;
    });
    return found == cafeMachines.end() ? nullptr : *found;
}

int CafeManager::AnyRemainingItemToPlace() {
    const std::vector<DynamicPlacedItems>& slots = cafeProperties.cafePlacedItems;
    bool hasBurgerMachine = false;
    for (int i = 0; i < int(slots.size()); ++i) {
        if (slots[i].subCatId == cafe_items::kFurniture && slots[i].itemId < 0) {
            return i;
        }
        hasBurgerMachine |= slots[i].subCatId == cafe_items::kMachines && slots[i].itemId == cafe_items::kBurgerMachine;
    }
    if (!hasBurgerMachine) {
        CompleteTask("Prepare_Cafe_sitting_furniture");
        for (int i = 0; i < int(slots.size()); ++i) {
            if (slots[i].subCatId == cafe_items::kMachines && slots[i].itemId != cafe_items::kBurgerMachine) {
                return i;
            }
        }
    }
    if (!sittingTables.empty() && !cafeMachines.empty()) {
        CompleteTask("Prepare_Cafe");
    }
    return -1;
}

std::pair<bool, std::string> CafeManager::IsAnyProductPlacedInBurgerMachine() const {
    std::pair<bool, std::string> missing{false, {}};
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        if (machine->cafeMachineCategory != CafeMachineCategory::BurgerMachine) {
            continue;
        }
        missing = machine->CheckAnyProductMissingInMachine();
        if (!missing.first) {
            return {false, {}};
        }
    }
    return missing;
}

void CafeManager::CheckCafeProgress() {
    if (!IsDataInitialized() && !cafeSaveableData.IsLoaded()) {
        return;
    }
    const auto [isMissing, missingText] = IsAnyProductPlacedInBurgerMachine();
    const int remaining = AnyRemainingItemToPlace();
    CafeStatus status = CafeStatus::Ready;
    std::string text;
    Ref<Object> place;
    if (remaining >= 0) {
        const DynamicPlacedItems& slot = cafeProperties.cafePlacedItems[remaining];
        if (IsCafeCategory(slot)) {
            text = slot.subCatId == cafe_items::kMachines ? "Place Burger Machine in Cafe's Kitchen"
                                                          : "Place Furniture in Cafe";
        }
        status = CafeStatus::NotReady;
    } else if (isMissing) {
        CompleteTask("Prepare_Cafe");
        text = IsPlayersStepBeforeStock() ? ProgressText(true) : missingText;
        place = IsPlayersStepBeforeStock() ? ProgressPlace() : BurgerMachinePlace();
        status = CafeStatus::NotReady;
    } else {
        CompleteTask("Stock_Cafe_Raw");
        EnableCafeDemandingPeople(false);
        GameObjectiveManager::instance->OnPerformTask("OpenCafe");
        text = ProgressText(true);
        place = ProgressPlace();
    }
    isShortOfIngredients = remaining < 0 && isMissing;
    if (Status() > CafeStatus::NotPurchased) {
        SetStatus(status);
    }
    if (IsPlayerAround() && IsPurchased()) {
        UIController::instance->UpdateGameProgressText(!text.empty(), text, place);
        GuideAtCounter(text, place);
    }
}

void CafeManager::RefreshGuidance() {
    if ((Status() != CafeStatus::Ready && !isShortOfIngredients) || !IsPurchased()) {
        return;
    }
    std::string text = ProgressText(true);
    Ref<Object> place = ProgressPlace();
    NoteWayToTheOrder(place);
    // An ingredient that the chef or the player has used the last of is told at once: what to put in the machine.
    if (const auto [isMissing, missingText] = IsAnyProductPlacedInBurgerMachine();
        isMissing && !IsPlayersStepBeforeStock() && (isShortOfIngredients || text == CookingStep())) {
        text = missingText;
        place = BurgerMachinePlace();
    }
    UIController::instance->UpdateGameProgressText(true, text, place);
    GuideAtCounter(text, place);
}

/// Behind the order counter the HUD's line is hidden with the rest of the first-person panel. Once nobody stands there
/// whose order can be taken now, the counter's view shows the line itself, and the marker leads on to the place that it
/// names: with every waiting place taken, the orders of those who wait are to be made first.
void CafeManager::GuideAtCounter(std::string_view text, Ref<Object> place) const {
    if (!cafeCashCounter || !cafeCashCounter->IsPlayerAtCounter() || !CafeHud::instance) {
        return;
    }
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    const Ref<CafeCustomer> ordering = customers ? customers->GetCustomerAtCounter() : nullptr;
    const bool isOrdering =
        ordering && (customers->CheckAnyWaitingPointAvailable() >= 0 ||
                     (cafeDeliveryCounter && cafeDeliveryCounter->HasFreeTrayOf(ordering->recipeID)));
    const bool isHere = place.Get() == &cafeCashCounter->GetObject();
    CafeHud::instance->UpdateCafeMachineProgressText(!isOrdering && !text.empty(), text, isHere ? nullptr : place);
}

/// Whether the player has an order under way: a customer waits for the order that they took, or a tray that they made
/// is in their hands or waits on its machine for them.
bool CafeManager::IsAnyOrderToServe() const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    return HeldTray() || PlayersTrayWaits() ||
           (customers && std::ranges::any_of(customers->customersList, [this](const auto& customer) {
                const bool isWaiting =
                    customer->IsWaiting() || customer->customerStatus == CafeCustomerStatus::MoveToWaitingPoint;
                return isWaiting && IsPlayersOrder(*customer);
            }));
}

/// Whether the player's next step is at the order counter: nothing of theirs is under way, and somebody stands there
/// while they are elsewhere or the staff see to what waits. An order that the player took keeps the line until it is
/// served or the staff take it on.
bool CafeManager::IsToTakeOnNext() const {
    return !IsAnyOrderToServe() && (IsAnyoneToTakeOn() || IsKitchensWork());
}

/// Whether somebody stands at the order counter while the player is elsewhere: the next customer to serve.
bool CafeManager::IsAnyoneToTakeOn() const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    return customers && customers->GetCustomerAtCounter() && !cafeCashCounter->IsPlayerAtCounter();
}

std::string CafeManager::ProgressText(bool) const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    // The staff taking on an order of the player's is told before whatever comes next, but not over a tray that the
    // player made: the news of another order would read as the tray's.
    if (const std::string_view taken = TakenOverNews(); !taken.empty() && !IsAnyOrderToServe()) {
        return std::string(taken);
    }
    // A tray in the player's hands goes to the delivery counter before anybody new is served, whose it is, open or
    // closed: an order that the player made before the cafe closed, as it does when the ship docks, is still served.
    if (const Ref<CafeTray> tray = HeldTray() && cafeDeliveryCounter ? HeldItem<CafeTray>() : nullptr) {
        return TrayLine(*tray, "Put {}'s {} on the delivery counter");
    }
    if (const Ref<CafeCustomer> coming = CustomerComingForTray(); coming && !IsBusinessOpend()) {
        return fmt::format(fmt::runtime(Translate("Wait for {} to take their order at the delivery counter")),
                           Translate(coming->customerName));
    }
    // An order that the player took before the cafe closed is still theirs to make and serve.
    if (!IsBusinessOpend() && !IsAnyOrderToServe()) {
        return "Cafe is Closed. Open the cafe on the computer's home page.";
    }
    if (!customers || !customers->CheckWaitingCustomer() || IsToTakeOnNext()) {
        return "Serve Customers At The Counter";
    }
    if (IsTrayToCarry()) {
        const Ref<Object> made = MadeTray();
        const Ref<CafeTray> tray = made ? made->Get<CafeTray>() : nullptr;
        return tray ? TrayLine(*tray, "Take {}'s {} from the burger machine: aim at its tray and tap")
                    : "Place Prepared Product on Delivery Counter";
    }
    if (const auto [step, place] = PattyStep(); !step.empty()) {
        return step;
    }
    // The chef leaves its machine to the player who comes to cook, unless it is just putting patties in: then it does
    // so a moment later, and makes nothing of the player's order meanwhile.
    const Ref<Object> machine = BurgerMachinePlace();
    const Ref<CafeMachine> burgers = machine ? machine->Get<CafeMachine>() : nullptr;
    return burgers && burgers->isChefOccupyMachine && !ChefToStepAside(*burgers)
               ? "Your Chef Puts Patties In The Burger Machine: Cook Your Order There In A Moment"
               : CookingStep();
}

Ref<Object> CafeManager::ProgressPlace() const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    if (!TakenOverNews().empty() && !IsAnyOrderToServe()) {
        return nullptr;
    }
    if (HeldTray() && cafeDeliveryCounter) {
        return &cafeDeliveryCounter->GetObject();
    }
    if (CustomerComingForTray() && !IsBusinessOpend()) {
        return cafeDeliveryCounter ? Ref<Object>(&cafeDeliveryCounter->GetObject()) : nullptr;
    }
    if (!IsBusinessOpend() && !IsAnyOrderToServe()) {
        return nullptr;
    }
    if (!customers || !customers->CheckWaitingCustomer() || IsToTakeOnNext()) {
        return cafeCashCounter ? Ref<Object>(&cafeCashCounter->GetObject()) : nullptr;
    }
    if (IsTrayToCarry()) {
        // A made tray is fetched first.
        if (const Ref<Object> made = MadeTray()) {
            return made;
        }
        return cafeDeliveryCounter ? Ref<Object>(&cafeDeliveryCounter->GetObject()) : nullptr;
    }
    if (auto [step, place] = PattyStep(); !step.empty()) {
        return place;
    }
    return BurgerMachinePlace();
}

/// Whether a tray that the player made waits on its machine for them to carry.
bool CafeManager::PlayersTrayWaits() const {
    return std::ranges::any_of(cafeMachines, [this](const Ref<CafeMachine>& machine) {
        return std::ranges::any_of(machine->finalProductPlacer, [this](const ProductPlacer& placer) {
            const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
            return tray && !placer->isPicked && IsPlayersTray(*tray);
        });
    });
}

/// The customer that a made tray goes to: the one that it was made for while they wait for it, else the first who
/// waits for that order with nothing made yet.
Ref<CafeCustomer> CafeManager::TrayCustomer(const CafeTray& tray) const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    if (!customers) {
        return nullptr;
    }
    const auto isHere = [&](const Ref<CafeCustomer>& customer) {
        return std::ranges::count(customers->customersList, customer) > 0 &&
               (customer->IsWaiting() || customer->customerStatus == CafeCustomerStatus::MoveToWaitingPoint);
    };
    if (const Ref<CafeCustomer> promised = tray.assignedCustomerRef;
        promised && isHere(promised) && promised->recipeID == tray.RecipeId()) {
        return promised;
    }
    for (const Ref<CafeCustomer>& customer : customers->customersList) {
        if (isHere(customer) && customer->recipeID == tray.RecipeId() && !customer->makedProductRef &&
            !customer->isAquiredByEmployee) {
            return customer;
        }
    }
    return nullptr;
}

/// The line for a made tray, naming whose order it is; one that nobody waits for any longer is said to stay on the
/// delivery counter for the next customer who orders it.
std::string CafeManager::TrayLine(const CafeTray& tray, const char* step) const {
    const Recipe* recipe = GetRecipe(tray.RecipeId());
    const std::string name = recipe ? Translate(recipe->recipeName) : std::string();
    if (const Ref<CafeCustomer> customer = TrayCustomer(tray)) {
        return fmt::format(fmt::runtime(Translate(step)), Translate(customer->customerName), name);
    }
    return fmt::format(
        fmt::runtime(Translate("Nobody waits for this {} now: on the delivery counter it goes to the next customer "
                               "who orders it")),
        name);
}

/// A customer who walks to the delivery counter for a tray that lies there, to pay for it.
Ref<CafeCustomer> CafeManager::CustomerComingForTray() const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    if (!customers) {
        return nullptr;
    }
    for (const Ref<CafeCustomer>& customer : customers->customersList) {
        if (customer->customerStatus == CafeCustomerStatus::MoveToDeliveryCounter ||
            (customer->IsWaiting() && customer->movingToDeliveryCounter)) {
            return customer;
        }
    }
    return nullptr;
}

namespace {

bool NeedsCookedPatties(const Recipe& recipe) {
    return std::ranges::any_of(recipe.requiredIngredients, [](const RecipeIngredient& ingredient) {
        return ingredient.itemID == cafe_items::kPatty && ingredient.itemStageValue == int(ItemStage::Cooked);
    });
}

/// A pack of patties in the player's hands: grilled ones from the grill, or raw ones to cook.
Ref<CafeMachineItemDeliveryRack> HeldPatties(bool grilled) {
    const Ref<CafeMachineItemDeliveryRack> pack = HeldItem<CafeMachineItemDeliveryRack>();
    const bool isPatties = pack && pack->GetObjectItemID() == cafe_items::kPatty &&
                           (pack->GetObjectItemStage() == int(ItemStage::Cooked)) == grilled;
    return isPatties ? pack : nullptr;
}

/// A box of raw patties delivered and waiting in stock.
Ref<Object> RawPattiesInStock() {
    for (const Ref<Box>& box : BoxManager::instance->BoxesOf(CategoryName::Cafe)) {
        if (box && box->boxCurrentStatus == Box::BoxDeliveryStatus::Delivered &&
            box->GetObjectItemID() == cafe_items::kPatty) {
            return box->GetObject().IsActiveInScene() ? Ref<Object>(&box->GetObject()) : nullptr;
        }
    }
    return nullptr;
}

} // namespace

/// The recipe of the order that the player is to make next: the one that they took, else the first that waits.
const Recipe* CafeManager::OrderToMake() const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    if (!customers) {
        return nullptr;
    }
    const Recipe* first = nullptr;
    for (const Ref<CafeCustomer>& customer : customers->customersList) {
        const bool isWaiting =
            customer->customerStatus == CafeCustomerStatus::MoveToWaitingPoint || customer->IsWaiting();
        if (!isWaiting || customer->orderState != OrderState::Waiting || customer->makedProductRef) {
            continue;
        }
        if (IsPlayersOrder(*customer)) {
            return GetRecipe(customer->recipeID);
        }
        first = first ? first : GetRecipe(customer->recipeID);
    }
    return first;
}

/// While the order to make needs cooked patties that the burger machine has run out of, the player's way to them, a
/// step at a time: raw patties into the grill, its switch, the cook, the tray of six from the grill, and the tray into
/// the burger machine. Empty while the burger machine has patties or the order needs none.
std::pair<std::string, Ref<Object>> CafeManager::PattyStep() const {
    const Ref<Object> place = BurgerMachinePlace();
    const Ref<BurgerMachine> burgers = place ? place->Get<BurgerMachine>() : nullptr;
    const Recipe* recipe = burgers ? OrderToMake() : nullptr;
    if (!recipe || !NeedsCookedPatties(*recipe)) {
        return {};
    }
    const auto container = std::ranges::find_if(burgers->machineContainers, [](const CafeMachineContainer& each) {
        return !each.placeableItemIdsInContainer.empty() && each.First().itemId == cafe_items::kPatty;
    });
    if (container == burgers->machineContainers.end() || container->placedItemsCount > 0) {
        return {};
    }
    if (HeldPatties(true)) {
        return {"Put the grilled patties in the burger machine", place};
    }
    Ref<GrillMachine> grill;
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        grill = grill ? grill : machine.As<GrillMachine>();
    }
    if (!grill || grill->IsHeldForPlacement()) {
        return {"Order and place Grill Machine To Prepare Patties For Burger", nullptr};
    }
    const Ref<Object> at = &grill->GetObject();
    if (grill->AvailablePatties() >= GrillMachine::kPattiesToATray) {
        const Ref<Object> area = grill->GetObject().Find("ProductArea");
        return {"Get Burger Patties From Grill Machine", area ? area : at};
    }
    if (grill->isChefOccupyMachine) {
        return {"Wait while your chef cooks patties at the grill machine for the burger machine", at};
    }
    if (grill->IsCooking() || grill->isButtonClicked) {
        return {"Wait at the grill machine while the patties cook, then take them", at};
    }
    if (grill->ItemsCountInGrillMachine() >= grill->PlaceableItemsLimitInGrillMachine()) {
        const Ref<Object> button = grill->controlSwitch ? Ref<Object>(&grill->controlSwitch->GetObject()) : at;
        return {"Tap the grill machine's switch to cook the patties", button};
    }
    if (HeldPatties(false)) {
        return {"Put the raw patties in the grill machine", at};
    }
    if (const Ref<Object> box = RawPattiesInStock()) {
        return {"Take the raw patties in stock to the grill machine", box};
    }
    return {"Take raw patties out of the inventory, or order them on the computer, to cook in the grill machine",
            nullptr};
}

namespace {

/// Whether one of these workers is at work, not frozen.
bool IsAnyAtWork(const std::vector<Ref<Employee>>& workers) {
    return std::ranges::any_of(workers, [](const Ref<Employee>& worker) { return worker && !worker->IsSuspended(); });
}

} // namespace

/// Whether what waits to be made and carried is the staff's, who see to it within seconds: a chef and a waiter are at
/// work and the player has no order of their own. The line then stays on the player's own next step, at the counter,
/// rather than follow the staff's steps.
bool CafeManager::IsKitchensWork() const {
    const Ref<CafeEmployeeManager> staff = CafeEmployeeManager::instance;
    return staff && IsAnyAtWork(staff->chefAvlable) && IsAnyAtWork(staff->waiterAvlable) && !IsAnyOrderToServe();
}

/// Whether a restocker is at work, who fills an emptied container within seconds.
bool CafeManager::IsRestockersWork() const {
    const Ref<EmployeeManager> staff = EmployeeManager::Instance;
    return staff && std::ranges::any_of(staff->spawnedEmployees, [](const Ref<Employee>& worker) {
               return worker && worker.As<CafeRestocker>() && !worker->IsSuspended();
           });
}

/// Whether the line keeps to the player's own step over an ingredient that the burger machines miss: a tray in the
/// player's hands goes to the delivery counter first, and the restocker's work is no step of the player's.
bool CafeManager::IsPlayersStepBeforeStock() const {
    return HeldTray() || IsRestockersWork();
}

bool CafeManager::IsTrayForThePlayer(const CafeTray& tray) const {
    const Ref<CafeEmployeeManager> staff = CafeEmployeeManager::instance;
    return !staff || !IsAnyAtWork(staff->waiterAvlable) || IsPlayersTray(tray);
}

bool CafeManager::IsMadeTrayNews(const CafeTray& made) const {
    if (!IsTrayForThePlayer(made) || HeldTray()) {
        return false;
    }
    return std::ranges::none_of(cafeMachines, [&](const Ref<CafeMachine>& machine) {
        return std::ranges::any_of(machine->finalProductPlacer, [&](const ProductPlacer& placer) {
            const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
            return tray && tray.Get() != &made && !placer->isPicked && IsTrayForThePlayer(*tray);
        });
    });
}

/// Whether a made order waits on its machine for the player to carry: a waiter at work carries those that the player
/// did not make.
bool CafeManager::IsTrayToCarry() const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    if (!customers || !customers->SearchForRequiredProduct()) {
        return false;
    }
    const Ref<CafeEmployeeManager> staff = CafeEmployeeManager::instance;
    if (!staff || !IsAnyAtWork(staff->waiterAvlable)) {
        return true;
    }
    // One on its way to the player's hands is still theirs.
    return std::ranges::any_of(cafeMachines, [this](const Ref<CafeMachine>& machine) {
        return std::ranges::any_of(machine->finalProductPlacer, [this](const ProductPlacer& placer) {
            const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
            return tray && IsPlayersTray(*tray);
        });
    });
}

/// A tray that the player carries.
bool CafeManager::HeldTray() {
    const Ref<Object> held = GameController::instance->currentPicketItem;
    return held && held->Get<CafeTray>();
}

/// A made order still on its machine, to be taken to the delivery counter.
Ref<Object> CafeManager::MadeTray() const {
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        for (const ProductPlacer& placer : machine->finalProductPlacer) {
            // One that a waiter has claimed is not the player's to take.
            const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
            if (tray && tray->canPick && !placer->isOccupied && !placer->isPicked && placer->finalProductProps &&
                placer->finalProductProps->delieveryCounterID < 0) {
                return placer->placedItemRef;
            }
        }
    }
    return nullptr;
}

Ref<Object> CafeManager::BurgerMachinePlace() const {
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        if (machine && machine->cafeMachineCategory == CafeMachineCategory::BurgerMachine) {
            return Ref<Object>(&machine->GetObject());
        }
    }
    return nullptr;
}

std::pair<Ref<CafeFurniture>, int> CafeManager::FindFreeSpaceAvailableAtTable() {
    for (const Ref<CafeFurniture>& table : sittingTables) {
        if (!table->IsInUse()) {
            continue;
        }
        if (const int seat = table->GetFreeSpaceAtTable(); seat >= 0) {
            return {table, seat};
        }
    }
    return {nullptr, -1};
}

bool CafeManager::OpenGameStore() {
    UIController& hud = *UIController::instance;
    int page = cafe_items::kFloorPaint;
    if (!AreAllFloorTilesPainted()) {
        page = cafe_items::kFloorPaint;
    } else if (!AreAllCeilTilesPainted()) {
        page = cafe_items::kCeilingPaint;
    } else if (const int slot = AnyRemainingItemToPlace(); slot >= 0) {
        // The page of the missing piece itself, so that a missing burger machine opens the machines.
        const DynamicPlacedItems& missing = cafeProperties.cafePlacedItems[slot];
        page = IsCafeCategory(missing) ? missing.subCatId : cafe_items::kFurniture;
    } else if (IsAnyProductPlacedInBurgerMachine().first) {
        page = cafe_items::kIngredients;
    } else if (IsReady() && !IsBusinessOpend()) {
        hud.OpenGameStorePanel(PcTab::Home, -1, -1);
        return true;
    }
    hud.OpenGameStorePanel(PcTab::Shop, int(CategoryName::Cafe), page);
    return true;
}
