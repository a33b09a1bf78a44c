// Where the cafe's orders go: what customers may order, the prepared products, and which machine makes what.

#include <fmt/ranges.h>

#include <map>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/cafe/grill_machine.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/notification_manager.h"

namespace {

constexpr int kFirstCustomers = 5;
constexpr std::string_view kStockOut = "CFStockOut";

/// An ingredient by what it is, whatever its stage: a raw patty on the grill is a patty for a burger.
using Ingredient = std::pair<int, int>;
using Stock = std::map<Ingredient, int>;

Ingredient Of(const RecipeIngredient& ingredient) {
    return {ingredient.subCategoryID, ingredient.itemID};
}

/// Whether the customer's order is still to be made: it has neither a tray of its own nor one on its way to it. A
/// customer who waits counts, whatever its order's state says, so that the stock is never promised twice.
bool AwaitsItsOrder(const CafeCustomer& customer) {
    return customer.customerStatus <= CafeCustomerStatus::Waiting && !customer.makedProductRef &&
           !customer.isAquiredByEmployee;
}

/// What the machines hold, less what the customers who have ordered and have nothing made yet will take.
Stock UnpromisedStock(const CafeManager& cafe) {
    // Three patties in the machines and two customers awaiting burgers of one patty each leave 1
    // here, so one more such order can be promised.
    Stock stock;
    for (const Ref<CafeMachine>& machine : cafe.cafeMachines) {
        for (const CafeMachineContainer& container : machine->machineContainers) {
            if (!container.placeableItemIdsInContainer.empty()) {
                const PlaceableItemIdInContainer& held = container.First();
                stock[{held.placableSubCatIds, held.itemId}] += container.placedItemsCount;
            }
        }
    }
    for (const Ref<CafeCustomer>& customer : CafeCustomerManager::instance->customersList) {
        const Recipe* recipe = cafe.GetRecipe(customer->recipeID);
        if (!recipe || !AwaitsItsOrder(*customer)) {
            continue;
        }
        for (const RecipeIngredient& ingredient : recipe->requiredIngredients) {
            // An ingredient that no machine holds starts at 0 through operator[] and goes below
            // it, to -1 after one promise. Shortage counts a negative amount as short, so such
            // entries must stay.
            --stock[Of(ingredient)];
        }
    }
    return stock;
}

/// The ingredients of the recipe that the stock is short of, each once.
std::vector<Ingredient> Shortage(const Stock& stock, const Recipe& recipe) {
    // Repeats are added up first: a recipe that lists an ingredient twice needs 2, so a stock of 1
    // is short, yet the ingredient comes out once.
    Stock needed;
    for (const RecipeIngredient& ingredient : recipe.requiredIngredients) {
        ++needed[Of(ingredient)];
    }
    std::vector<Ingredient> lacking;
    for (const auto& [ingredient, count] : needed) {
        const auto held = stock.find(ingredient);
        if (held == stock.end() || held->second < count) {
            lacking.push_back(ingredient);
        }
    }
    return lacking;
}

/// Whether a delivered box of the ingredient waits in stock, for the restocker or the player to put in a machine.
bool IsInStock(const Ingredient& ingredient) {
    // One delivered box is enough, however many pieces the recipe needs; boxes in another status
    // do not count.
    return std::ranges::any_of(BoxManager::instance->BoxesOf(CategoryName::Cafe), [&](const Ref<Box>& box) {
        return box && box->boxCurrentStatus == Box::BoxDeliveryStatus::Delivered &&
               Ingredient{box->GetObjectSubCategory(), box->GetObjectItemID()} == ingredient;
    });
}

// Takes out the first match and keeps the order of the rest. An item that is not in the list
// changes nothing, so callers need not check.
template <class T>
void EraseFirst(std::vector<T>& list, const T& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) {
        list.erase(found);
    }
}

} // namespace

void CafeManager::AddMachineRecipes(const std::vector<int>& recipes) {
    for (const int recipe : recipes) {
        // An id is entered once. A second entry would make Random::Pick favour the recipe, and the
        // single erase in RemoveMachineRecipes would leave a copy behind.
        if (std::ranges::count(cafeDeliverableRecipes, recipe) == 0) {
            cafeDeliverableRecipes.push_back(recipe);
        }
    }
}

void CafeManager::RemoveMachineRecipes(const std::vector<int>& recipes) {
    for (const int recipe : recipes) {
        EraseFirst(cafeDeliverableRecipes, recipe);
    }
}

// Picks at random among the recipes that the unpromised stock can fill, or gives -1 when there is
// no machine, no recipe or no full set of ingredients. GetRecipe answers null for -1, so a
// customer left with it reserves nothing in UnpromisedStock.
int CafeManager::GetCustomerOrderOfRecipe() const {
    if (cafeMachines.empty() || cafeDeliverableRecipes.empty()) {
        return -1;
    }
    const Stock stock = UnpromisedStock(*this);
    std::vector<int> makeable;
    for (const int recipe : cafeDeliverableRecipes) {
        if (GetRecipe(recipe) && Shortage(stock, *GetRecipe(recipe)).empty()) {
            makeable.push_back(recipe);
        }
    }
    if (makeable.empty()) {
        return -1;
    }
    // The first customers order the two simplest recipes, while the cafe has them.
    if (cafeSaveableData->totalServedCustomers < kFirstCustomers &&
        cafeProperties.totalSpawnedCustomers < kFirstCustomers) {
        std::vector<int> simplest;
        // These are recipe ids 0 and 1. With 1, 4 and 6 makeable an early customer gets 1; with 4
        // and 6 the list stays empty and the choice falls through to all makeable recipes.
        std::ranges::copy_if(makeable, std::back_inserter(simplest), [](int recipe) { return recipe < 2; });
        if (!simplest.empty()) {
            return Random::Pick(simplest);
        }
    }
    return Random::Pick(makeable);
}

// Names what has to be bought before the cafe can make something. An empty result means that
// nothing needs ordering: either some recipe can be had from the machines and the stock, or there
// is no valid recipe to ask about.
std::vector<std::string> CafeManager::LackingIngredients() const {
    const Stock stock = UnpromisedStock(*this);
    std::vector<std::string> names;
    for (const int id : cafeDeliverableRecipes) {
        const Recipe* recipe = GetRecipe(id);
        if (!recipe) {
            continue;
        }
        // What waits in stock is not to be ordered: the machines will have it once it is put in.
        std::vector<Ingredient> lacking = Shortage(stock, *recipe);
        std::erase_if(lacking, IsInStock);
        if (lacking.empty()) {
            // One recipe that needs no buying settles it, and names gathered from earlier recipes
            // are dropped. If the first lacks a bun that no box holds, but the second lacks only a
            // patty that waits in a box, the result is empty.
            return {};
        }
        for (const Ingredient& ingredient : lacking) {
            const auto pipeline = std::ranges::find_if(processingPipelines, [&](const ProcessingPipeline& each) {
                return Ingredient{each.subCategoryID, each.itemID} == ingredient;
            });
            // Found for sure, as Shortage took the ingredient from this same recipe, so it may be
            // dereferenced when no pipeline gives a name.
            const auto named = std::ranges::find(recipe->requiredIngredients, ingredient, Of);
            const std::string name =
                pipeline != processingPipelines.end() ? pipeline->processName : named->ingredientName;
            if (std::ranges::count(names, name) == 0) {
                names.push_back(name);
            }
        }
    }
    return names;
}

// Tells the player once per shortage. The notice is raised with the toast and removed when orders
// can be taken again, so that the next shortage is told anew.
void CafeManager::ReportStock(bool canTakeOrders) {
    // The notice is saved, so it is what tells whether the player has been told.
    NotificationManager& notices = *NotificationManager::instance;
    const bool isTold = notices.GetNotificationCount(kStockOut) > 0;
    if (canTakeOrders) {
        if (isTold) {
            notices.OnRemoveNotification(kStockOut, NotificationManager::kAll);
        }
        return;
    }
    // While what is lacking waits in stock, there is nothing to order.
    if (const std::vector<std::string> toOrder = LackingIngredients(); !isTold && !toOrder.empty()) {
        Toast(fmt::format("Cafe Is Out Of {}. Order More From PC!", fmt::join(toOrder, ", ")));
        notices.OnOverrideNotification(kStockOut, 1);
    }
}

// Recipe ids are indexes into allRecipes. Callers have to test for null, which covers -1 and ids
// past the end.
const Recipe* CafeManager::GetRecipe(int recipeId) const {
    return recipeId >= 0 && recipeId < int(allRecipes.size()) ? &allRecipes[recipeId] : nullptr;
}

void CafeManager::OnAddFinalProduct(const FinalProduct& item) {
    cafeSaveableData->finalProductsSaved.push_back(item);
}

// Counts a customer as served besides dropping the saved product. The count feeds the early choice
// in GetCustomerOrderOfRecipe, so grill products go through OnRemoveGrillMachineFinalProduct,
// which leaves it alone.
void CafeManager::OnRemoveFinalProduct(const FinalProduct& item) {
    EraseFirst(cafeSaveableData->finalProductsSaved, item);
    ++cafeSaveableData->totalServedCustomers;
}

void CafeManager::OnRemoveGrillMachineFinalProduct(const FinalProduct& item) {
    EraseFirst(cafeSaveableData->finalProductsSaved, item);
}

void CafeManager::OnCompleteServing(int recipeId) {
    if (std::ranges::count(pattyContainingRecipeIds, recipeId) > 0) {
        GameObjectiveManager::instance->OnPerformTask("SrvPattySpcfcCafeOrdr");
    }
}

void CafeManager::OnAddItem(const CafeItem& item) {
    cafeSaveableData->placedItems.push_back(item);
}

void CafeManager::RemoveIngredientItem(const CafeItem& item) {
    EraseFirst(cafeSaveableData->placedItems, item);
}

void CafeManager::AddCafeDeliveredItem(CafeMachineItemDeliveryRack& pack) {
    if (std::ranges::count(cafeDeliveredItems, Ref<CafeMachineItemDeliveryRack>(&pack)) == 0) {
        cafeDeliveredItems.emplace_back(pack);
    }
}

void CafeManager::RemoveCafeDeliveredItem(CafeMachineItemDeliveryRack& pack) {
    EraseFirst(cafeDeliveredItems, Ref<CafeMachineItemDeliveryRack>(&pack));
}

// Answers through the waiter: a tray that fits fills in its recipe, tray, machine and customer.
// When none fits they keep their values, so the caller has to look at them to learn the outcome.
void CafeManager::CheckForRequiredRecipe(CafeWaiter& waiter, int requiredRecipeID, CafeCustomer& customer) {
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        if (machine->isWaiterOccupyMachine || machine->IsHeldForPlacement()) {
            continue;
        }
        for (const ProductPlacer& placer : machine->finalProductPlacer) {
            const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
            // A tray that the player made is theirs to serve while they are about it.
            if (tray && !placer->isOccupied && tray->canPick && tray->RecipeId() == requiredRecipeID &&
                !IsPlayersTray(*tray)) {
                waiter.currentRecipeID = requiredRecipeID;
                waiter.currentRecipeTrayRef = tray;
                waiter.currentMachineRef = machine;
                waiter.currentAquiredCustomerRef = customer;
                break;
            }
        }
    }
}

// Finds the chef a machine in two passes. The first takes a free machine that has everything for
// the recipe; the second settles for one that lacks just a cooked patty, provided that a grill can
// supply it. On false the chef's fields are untouched.
bool CafeManager::CheckSuitableMachine(CafeChef& chef, CafeCustomer& customer) {
    struct Lacking {
        Ref<CafeMachine> machine;
        std::vector<int> missing;
    };
    std::vector<Lacking> lacking;
    const Recipe* recipe = GetRecipe(customer.recipeID);
    if (!recipe) {
        return false;
    }
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        if (machine->isChefOccupyMachine || machine->isFillingRack || machine->IsHeldForPlacement() ||
            machine->userAtMachine || IsPlayersTurnAt(*machine)) {
            continue;
        }
        std::vector<int> missing;
        // The answer is -1 when the chef can start at once. On 0, missing holds positions in the
        // recipe's requiredIngredients, which the second pass reads; other answers rule the
        // machine out.
        const int answer = machine->MachineHasRecipeAndAllRequiredIngredients(customer.recipeID, missing);
        if (answer == -1) {
            chef.currentAquiredCustomerRef = customer;
            chef.currentMachineRef = machine;
            chef.currentRecipeID = customer.recipeID;
            if (playerTriggerWithMachine == machine) {
                ResetPlayerTriggerWithMachine();
            }
            return true;
        }
        if (answer == 0) {
            lacking.push_back({machine, missing});
        }
    }
    for (const Lacking& option : lacking) {
        // The chef is sent for one ingredient at most: a machine that lacks a patty and a bun has
        // two entries and is passed over.
        if (option.missing.size() != 1) {
            continue;
        }
        const RecipeIngredient& ingredient = recipe->requiredIngredients.at(option.missing[0]);
        if (ingredient.itemID != cafe_items::kPatty || ingredient.itemStageValue != int(ItemStage::Cooked)) {
            continue;
        }
        if (const Ref<GrillMachine> grill = CheckForGrillMachine()) {
            chef.currentAquiredCustomerRef = customer;
            chef.currentMachineRef = option.machine;
            chef.currentRecipeID = customer.recipeID;
            chef.currentGrillMachineRef = grill;
            return true;
        }
    }
    return false;
}

namespace {
/// How long an order that the player took waits for their next step for it, before the chef may make it.
constexpr float kPlayersOrderSeconds = 120;
/// How much nearer to their order's place the player comes for that to count as a step on the way.
constexpr float kStride = 1;
/// How long the line tells that the staff took on an order of the player's, from when the player is about to read it.
constexpr float kTakenOverSeconds = 8;
} // namespace

// An order is the player's while its clock is set, the player is around and under 120 seconds have
// passed. One stamped at 100 holds until just before 220; a step at 150 moves that to 270. Running
// out does not reset the clock to -1.
bool CafeManager::IsPlayersOrder(const CafeCustomer& customer) const {
    return customer.playersOrderSince >= 0 && IsPlayerAround() &&
           Time::Now() - customer.playersOrderSince < kPlayersOrderSeconds;
}

// Restarts the clocks of the orders and trays that are still the player's. Those that have run out
// fail the check and are not revived, so a step must come in time.
void CafeManager::NotePlayersStep() {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    if (!customers) {
        return;
    }
    for (const Ref<CafeCustomer>& customer : customers->customersList) {
        if (IsPlayersOrder(*customer)) {
            customer->playersOrderSince = Time::Now();
        }
    }
    // A tray that they made and left on its machine is one of them, which no waiter carries off meanwhile.
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        for (const ProductPlacer& placer : machine->finalProductPlacer) {
            const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
            if (tray && !placer->isPicked && IsPlayersTray(*tray)) {
                tray->playersSince = Time::Now();
            }
        }
    }
}

// Turns walking towards the place into steps. stepDistance is the mark to beat, or -1 when nothing
// is measured. From a first distance of 10, 9.5 changes nothing, 9 counts as a step and becomes
// the mark, and the next step comes at 8.
void CafeManager::NoteWayToTheOrder(const Ref<Object>& place) {
    const Ref<Camera> eye = Camera::Main();
    if (!place || !eye || !HasPlayersOrderToMake()) {
        stepDistance = -1;
        return;
    }
    const float distance = Distance(Flat(place->Position()), Flat(eye->Position()));
    if (stepDistance < 0 || distance > stepDistance - kStride) {
        // Moving away keeps the old mark. If the mark followed the player, pacing back and forth
        // would renew the order again and again.
        stepDistance = stepDistance < 0 ? distance : stepDistance;
        return;
    }
    stepDistance = distance;
    NotePlayersStep();
}

// Ends the player's claim and prepares the line that tells them. It tests for a set clock, not
// IsPlayersOrder, so an order whose time ran out is still announced, while one already handed over
// is not.
void CafeManager::StaffTakeOn(CafeCustomer& customer, bool isWaiter) {
    if (customer.playersOrderSince < 0) {
        return;
    }
    customer.playersOrderSince = -1;
    const char* told =
        isWaiter ? "Your waiter is taking {}'s order to the delivery counter" : "Your chef took over {}'s order";
    // fmt::runtime is needed because the translated text is known only at run time, while fmt
    // checks plain format strings during compilation. A translation may have no more than the one
    // {} for the name.
    takenOverLine = fmt::format(fmt::runtime(Translate(told)), Translate(customer.customerName));
    takenOverToldSince = IsPlayerAround() ? Time::Now() : -1;
    CheckCafeProgress();
}

// The view points into takenOverLine, so it must be used before the next StaffTakeOn replaces the
// text. A clock of -1 gives an empty view.
std::string_view CafeManager::TakenOverNews() const {
    const bool isFresh = takenOverToldSince >= 0 && Time::Now() - takenOverToldSince < kTakenOverSeconds;
    return isFresh ? std::string_view(takenOverLine) : std::string_view();
}

bool CafeManager::IsPlayersTurnAt(const CafeMachine& machine) const {
    // With an order of their own to make, the machine that the player is at, whose cooking button they see, or on
    // which they have begun a burger, is not taken from under them.
    const auto* burgers = dynamic_cast<const BurgerMachine*>(&machine);
    // The cast is null for other kinds of machine, which makes the answer false, so this test
    // never keeps the staff from a grill.
    return burgers && (playerTriggerWithMachine.Get() == &machine || !burgers->stackedIngredients.empty()) &&
           HasPlayersOrderToMake();
}

// Narrower than IsPlayersOrder: the customer must also be waiting and have no product yet.
// Otherwise a finished order would go on reserving machines through IsPlayersTurnAt.
bool CafeManager::HasPlayersOrderToMake() const {
    const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance;
    return customers && std::ranges::any_of(customers->customersList, [&](const Ref<CafeCustomer>& customer) {
               return !customer->makedProductRef && customer->orderState == OrderState::Waiting &&
                      IsPlayersOrder(*customer);
           });
}

// The same rule as for orders, on a clock kept by the tray itself, so a tray can run out and
// become free for a waiter on its own time.
bool CafeManager::IsPlayersTray(const CafeTray& tray) const {
    return tray.playersSince >= 0 && IsPlayerAround() && Time::Now() - tray.playersSince < kPlayersOrderSeconds;
}

Ref<CafeChef> CafeManager::ChefToStepAside(const CafeMachine& machine) const {
    // Only a burger machine is the player's to cook at; the grill cooks by itself.
    if (!machine.isChefOccupyMachine || !dynamic_cast<const BurgerMachine*>(&machine) ||
        !CafeEmployeeManager::instance) {
        return nullptr;
    }
    for (const Ref<Employee>& worker : CafeEmployeeManager::instance->chefAvlable) {
        // The chef must be assigned to this very machine and agree through CanStepAside; if not,
        // the result is null.
        if (const Ref<CafeChef> chef = worker.As<CafeChef>();
            chef && chef->currentMachineRef.Get() == &machine && chef->CanStepAside()) {
            return chef;
        }
    }
    return nullptr;
}

Ref<GrillMachine> CafeManager::CheckForGrillMachine() const {
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        if (const Ref<GrillMachine> grill = machine.As<GrillMachine>()) {
            if (const Ref<GrillMachine> found = grill->MachineHasRequiredIngredientsOrFinalProducts()) {
                return found;
            }
        }
    }
    return nullptr;
}

// A product with a delieveryCounterID of 0 or more already has a counter and does not count, so
// true means that one is still to be given out.
bool CafeManager::InquireMachinesForRequiredProduct(int requiredRecipeID) const {
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        for (const ProductPlacer& placer : machine->finalProductPlacer) {
            if (placer->placedItemRef && placer->finalProductProps->recipeId == requiredRecipeID &&
                placer->finalProductProps->delieveryCounterID < 0) {
                return true;
            }
        }
    }
    return false;
}

Ref<CafeMachine> CafeManager::GetMachineForRequiredRecipe(int requiredRecipeID) const {
    const auto found = std::ranges::find_if(
        cafeMachines, [requiredRecipeID](const Ref<CafeMachine>& machine) { return machine->Makes(requiredRecipeID); });
    return found == cafeMachines.end() ? nullptr : *found;
}

// All three ids must match. The pointer leads into processingPipelines and is good until that list
// changes. A miss is logged here, so callers need not log it again.
const ProcessingPipeline* CafeManager::FindPipeline(int mainCategory, int subCategoryID, int itemID) const {
    const auto found = std::ranges::find_if(processingPipelines, [&](const ProcessingPipeline& pipeline) {
        return int(pipeline.mainCategory) == mainCategory && pipeline.subCategoryID == subCategoryID &&
               pipeline.itemID == itemID;
    });
    if (found == processingPipelines.end()) {
        Log::Warning(fmt::format("No pipeline found for Item: {} - {} - {}", mainCategory, subCategoryID, itemID));
        return nullptr;
    }
    return &*found;
}

// An item without a pipeline passes, as no steps limit its stage. With one, the stage must be the
// input of some step: if the steps take 0 and 1, stage 1 passes and stage 2 is logged and refused.
bool CafeManager::IsValidProcessingStage(int mainCategory, int subCategoryID, int itemID, int currentStageValue) const {
    const ProcessingPipeline* pipeline = FindPipeline(mainCategory, subCategoryID, itemID);
    if (!pipeline) {
        return true;
    }
    if (std::ranges::count(pipeline->steps, currentStageValue, &ProcessingStep::inputStageValue) > 0) {
        return true;
    }
    Log::Warning(fmt::format("Item stage {} not found in pipeline for {} - {} - {}", currentStageValue, mainCategory,
                             subCategoryID, itemID));
    return false;
}

// Matches the step by its input stage and returns its output model. Null, for no pipeline or no
// step from this stage, makes the pack's PlaceItems place nothing.
const Prefab* CafeManager::GetProcessedPrefab(int mainCategory, int subCategoryID, int itemID,
                                              int currentStageValue) const {
    const ProcessingPipeline* pipeline = FindPipeline(mainCategory, subCategoryID, itemID);
    if (!pipeline) {
        return nullptr;
    }
    const auto step = std::ranges::find(pipeline->steps, currentStageValue, &ProcessingStep::inputStageValue);
    return step == pipeline->steps.end() ? nullptr : &step->outputPrefab;
}

void CafeManager::PlayerTriggerWithMachine(CafeMachine& machine) {
    // Only coming to a different machine is a step, so repeated calls at the same one do not keep
    // the player's orders alive.
    if (playerTriggerWithMachine.Get() != &machine) {
        NotePlayersStep();
    }
    playerTriggerWithMachine = machine;
    const Ref<CruiseDrivingSimulation> driving = CruiseDrivingSimulation::Instance;
    if (!(driving && driving->drivingCruise)) {
        CafeHud::instance->EnableMachineInteractBtn(true);
    }
}

// The reference and the button go together: once the reference is null, EnableCafeMachineCamera
// does nothing. CheckSuitableMachine calls this when a chef takes the machine.
void CafeManager::ResetPlayerTriggerWithMachine() {
    playerTriggerWithMachine = nullptr;
    CafeHud::instance->EnableMachineInteractBtn(false);
}

void CafeManager::EnableCafeMachineCamera() {
    if (const Ref<CafeMachine> machine = playerTriggerWithMachine) {
        NotePlayersStep();
        machine->SwitchToMachineCamera();
    }
}

void CafeManager::LeaveMachine() {
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        if (machine->IsAtMachine()) {
            machine->LeaveMachine();
            return;
        }
    }
}

void CafeManager::LeaveCashCounter() {
    cafeCashCounter->LeaveCounter();
}
