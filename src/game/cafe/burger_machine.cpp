/*
 * Runs the building of a burger, from a tap on a container to a finished tray. OnContainerClicked
 * hides the source item and starts StackPiece, which moves a stand-alone model onto the stack; a
 * bun that lands on other pieces leads to CheckRecipe, which either makes a product or sends the
 * pieces back. The list stackedIngredients ties each model to its source item, spawnCounter counts
 * the pieces that have landed, and isPlacingItem holds off taps in between. The order on show,
 * currentRecipeOrder, only steers the player's hints: what gets made depends on the stack alone.
 */
#include "game/cafe/burger_machine.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_tray.h"
#include "game/core/localization.h"
#include "game/core/wallet.h"
#include "game/goods/hands.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

namespace {

// The pause between a burger made by the player and the next order on the display.
constexpr float kNextOrderSeconds = 1;
// This one container gives both halves of the bun: the lower one onto an empty stack, the upper
// one onto anything else.
constexpr int kBunContainer = 0;

CafeManager& Cafe() {
    return *CafeManager::instance;
}

CafeHud& Hud() {
    return *CafeHud::instance;
}

// A product without a body is left as it is.
void Freeze(Object& product, bool frozen) {
    if (const Ref<Body> body = product.Get<Body>()) {
        body->SetKinematic(frozen);
    }
}

} // namespace

// Returns the first fitting tray in the order of finalProductPlacer. The player must stand outside
// the cooking view with empty hands and off the trolley, since otherwise they could not carry it.
Ref<CafeTray> BurgerMachine::TrayToTake() const {
    if (userAtMachine || !AreHandsEmpty() || IsRidingTrolley()) {
        return nullptr;
    }
    // A tray is passed over while it still slides to its point (isOccupied), once it is picked, or
    // once it has a delivery counter, whose ids start at 0.
    for (const ProductPlacer& placer : finalProductPlacer) {
        const Ref<CafeTray> tray = placer->placedItemRef && !placer->isPicked && !placer->isOccupied &&
                                           placer->finalProductProps->delieveryCounterID < 0
                                       ? placer->placedItemRef->Get<CafeTray>()
                                       : nullptr;
        if (tray && tray->canPick && Cafe().IsTrayForThePlayer(*tray)) {
            return tray;
        }
    }
    return nullptr;
}

// A chef at work here stands over the trays made on it: the player's aim passes on to the one that is theirs to carry.
void BurgerMachine::OnHoverItems() {
    if (const Ref<CafeTray> tray = isChefOccupyMachine ? TrayToTake() : nullptr) {
        tray->OnHoverItems();
        return;
    }
    // Also reached when a chef is at work but no tray here is the player's to take.
    CafeMachine::OnHoverItems();
    if (OffersCookingMode()) {
        OfferInteraction("Tap the Button To Enter Cooking Mode");
        Cafe().PlayerTriggerWithMachine(*this);
    }
}

bool BurgerMachine::OffersCookingMode() const {
    // A chef at the machine rules the offer out, unless that chef is to step aside for the player.
    return !userAtMachine && AreHandsEmpty() && !IsRidingTrolley() && (!isChefOccupyMachine || IsChefToStepAside()) &&
           IsPlacedRight() && !IsHeldForPlacement();
}

// A tap where the machine offers its cooking mode enters it, as its Cook button does.
void BurgerMachine::OnInteract() {
    // The same test as in OnHoverItems, so that a tap acts on the tray that the hover pointed out.
    if (const Ref<CafeTray> tray = isChefOccupyMachine ? TrayToTake() : nullptr) {
        tray->OnInteract();
        return;
    }
    if (OffersCookingMode()) {
        // The cafe is told which machine is meant before the camera is switched, as that call
        // names none.
        Cafe().PlayerTriggerWithMachine(*this);
        Cafe().EnableCafeMachineCamera();
        return;
    }
    CafeMachine::OnInteract();
}

void BurgerMachine::TurnOffOutline() {
    // The hover may have gone to a tray that TrayToTake no longer returns, because it was picked
    // or the chef left, so the outline is cleared on all of them and not just on the current one.
    for (const ProductPlacer& placer : finalProductPlacer) {
        if (const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr) {
            tray->TurnOffOutline();
        }
    }
    CafeMachine::TurnOffOutline();
}

void BurgerMachine::OnCompleteEnterToCounter() {
    CafeMachine::OnCompleteEnterToCounter();
    EnableCurrentRecipeOrderUI();
}

void BurgerMachine::EnableCurrentRecipeOrderUI() {
    // MakeProduct also calls this after a delay, by which time the player may have left the
    // machine.
    if (!userAtMachine) {
        return;
    }
    const int recipe = CafeCustomerManager::instance->FindCurrentRecipe(cafeMachineCategory);
    if (recipe < 0) {
        // This has to be reset before the instruction is updated: UpdateIngredientInstruction
        // looks the recipe up from this field, and falls back to the line for no order only when
        // it finds none.
        currentRecipeOrder = -1;
        Hud().DisableCurrentRecipeUI();
        UpdateIngredientInstruction(-1);
        return;
    }
    currentRecipeOrder = recipe;
    // The news of the last order made would cover the containers that the next one is taken from.
    UIController::instance->WithdrawInstruction("Order prepared, place at delivery counter");
    Hud().ShowRecipeUI(recipe, WhoseOrder(CafeCustomerManager::instance->NextOrderToMake()));
    // With pieces already on the stack, left from an earlier visit or order, it must first be
    // checked whether they suit this recipe.
    if (stackedIngredients.empty()) {
        UpdateIngredientInstruction(spawnCounter);
    } else {
        EnableAlreadyRecipeUIItem();
    }
}

/// Under the recipe's name, whose order it is: the player's own, or the next in line, which would read as the player's
/// while the tray that they made waits here.
std::string BurgerMachine::WhoseOrder(const Ref<CafeCustomer>& customer) const {
    if (!customer) {
        return Translate("Stack from the bottom up");
    }
    const std::string name = Translate(customer->customerName);
    if (Cafe().IsPlayersOrder(*customer)) {
        // The translated text is only known at run time, hence fmt::runtime. A translation may not
        // use more placeholders than there are arguments, or formatting fails.
        return fmt::format(fmt::runtime(Translate("Your order for {}: stack from the bottom up")), name);
    }
    const bool isTrayWaiting = std::ranges::any_of(finalProductPlacer, [](const ProductPlacer& placer) {
        const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
        return tray && !placer->isPicked && Cafe().IsPlayersTray(*tray);
    });
    // The way out is named because TrayToTake gives nothing while the player is at the machine.
    if (isTrayWaiting) {
        return fmt::format(
            fmt::runtime(Translate("Next in line: {}'s order. Yours waits on its tray: Leave machine ({}) to take it")),
            name, Input::KeyName(Key::Escape));
    }
    return fmt::format(fmt::runtime(Translate("Next in line: {}'s order: stack from the bottom up")), name);
}

// Expects currentRecipeOrder to be a recipe that the cafe knows, and pieces on the stack. It
// compares the source items, which stay in their placers, hidden, until the burger is made, and
// not the models on the stack.
void BurgerMachine::EnableAlreadyRecipeUIItem() {
    const Recipe* recipe = Cafe().GetRecipe(currentRecipeOrder);
    const int length = int(recipe->requiredIngredients.size());
    const auto matches = [&](int i) {
        const StackedIngredients& piece = stackedIngredients[i];
        return recipe->requiredIngredients[i].Matches(
            *machineContainers[piece.containerId].itemPlacers[piece.placerIndex].placedItemProps);
    };
    // A stack left here that this order cannot grow from would leave the player with no step to take: its pieces go
    // back into their containers, as they do when a chef starts a burger, and the order starts from its first piece.
    const int stacked = int(stackedIngredients.size());
    // The stack must be shorter than the recipe, so that a next step remains; this also keeps the
    // index into the recipe in range. With five ingredients, four matching pieces lead on to index
    // 4, while five pieces are sent back even if they all match.
    bool leadsToOrder = stacked < length;
    for (int i = 0; i < stacked && leadsToOrder; ++i) {
        leadsToOrder = matches(i);
    }
    if (!leadsToOrder) {
        // This sets spawnCounter back to 0, so the next line asks for the first ingredient.
        ResetPlacedStackedIngredients();
        UpdateIngredientInstruction(spawnCounter);
        return;
    }
    // The recipe has just been shown afresh, so the pieces that already lie on the stack are
    // ticked off again.
    for (int i = 0; i < stacked; ++i) {
        Hud().OnCorrectlyItemPlaced(i);
    }
    UpdateIngredientInstruction(spawnCounter);
}

// Without a current recipe the index is ignored and the line for no order is shown. With one, an
// index outside the recipe, such as -1, leaves the present line standing.
void BurgerMachine::UpdateIngredientInstruction(int ingredientIndex) {
    const Recipe* recipe = Cafe().GetRecipe(currentRecipeOrder);
    if (!recipe) {
        ShowNoOrderLine(CheckOrdersAtMachine());
        return;
    }
    if (ingredientIndex < 0 || ingredientIndex >= int(recipe->requiredIngredients.size())) {
        return;
    }
    const RecipeIngredient& ingredient = recipe->requiredIngredients[ingredientIndex];
    // The container is found by item id alone; the stage only matters further down, for where to
    // send the player when it is empty.
    const auto container = std::ranges::find_if(machineContainers, [&](const CafeMachineContainer& candidate) {
        return candidate.First().itemId == ingredient.itemID;
    });
    std::string text;
    Ref<Object> place;
    if (container == machineContainers.end()) {
        // No container here holds this ingredient, so the line is left blank and nothing is
        // marked.
        text = "";
    } else if (container->placedItemsCount > 0) {
        text = "Tap on the " + ingredient.ingredientName + " to take it";
        place = TopPiece(*container);
    } else if (ingredient.itemStageValue == int(ItemStage::Cooked)) {
        // A cooked ingredient cannot be ordered from the store, so the hint follows the grill
        // instead. Any cooked ingredient is treated as a patty here.
        text = CheckForDependentMachineInstruction(cafe_items::kCookedPattyRecipe);
    } else {
        text = "Order Some " + ingredient.ingredientName + " from Store";
    }
    Hud().UpdateCafeMachineProgressText(true, text, place);
}

void BurgerMachine::ShowNoOrderLine(bool isMade) {
    if (isMade) {
        Hud().UpdateCafeMachineProgressText(true, "Place order at delivery counter", DeliveryCounter());
        return;
    }
    // With no order to make there is no recipe to prepare: the cafe's own line says what comes next.
    Hud().UpdateCafeMachineProgressText(true, Cafe().ProgressText(true), Cafe().ProgressPlace());
}

// With an order on show only its hint changes; otherwise the whole line is worked out again, as
// the cafe's own text may differ now.
void BurgerMachine::OnCafeOpenChanged() {
    if (!userAtMachine) {
        return;
    }
    if (currentRecipeOrder >= 0) {
        Hud().ShowRecipeHint(Cafe().IsBusinessOpend());
    } else {
        ShowNoOrderLine(CheckOrdersAtMachine());
    }
}

/// The piece that lies on top of what a tap on the container takes from, for the marker to stand on.
Ref<Object> BurgerMachine::TopPiece(const CafeMachineContainer& container) {
    // Placers are searched from the last to the first, so the last one with an item still in it
    // counts as the top. A picked item is hidden and cannot carry the marker.
    for (auto placer = container.itemPlacers.rbegin(); placer != container.itemPlacers.rend(); ++placer) {
        if (placer->isOccupied && !placer->isPicked && placer->placedItemRef) {
            return placer->placedItemRef;
        }
    }
    return nullptr;
}

Ref<Object> BurgerMachine::DeliveryCounter() {
    const Ref<CafeDeliveryCounter> counter = Cafe().cafeDeliveryCounter;
    return counter ? Ref<Object>(&counter->GetObject()) : nullptr;
}

// A negative delivery counter id means that the product has not been put on a counter yet.
bool BurgerMachine::CheckOrdersAtMachine() const {
    return std::ranges::any_of(finalProductPlacer, [](const ProductPlacer& placer) {
        return placer->placedItemRef && placer->finalProductProps->delieveryCounterID < 0;
    });
}

// Three answers: no machine for the recipe, patties ready, or patties still to be cooked. They
// count as ready only when the machine holds at least six products and one or more is of this
// recipe: with five patties the player is still told to cook, with six to fetch them.
std::string BurgerMachine::CheckForDependentMachineInstruction(int recipeId) const {
    const Ref<CafeMachine> machine = Cafe().GetMachineForRequiredRecipe(recipeId);
    if (!machine) {
        return "Order and place Grill Machine To Prepare Patties For Burger";
    }
    const bool hasPatties = int(machine->finalProductPlacer.size()) >= 6 &&
                            std::ranges::any_of(machine->finalProductPlacer, [recipeId](const ProductPlacer& placer) {
                                return placer->placedItemRef && placer->finalProductProps->recipeId == recipeId;
                            });
    return hasPatties ? "Get Burger Patties From Grill Machine" : "Order Patties And Cook Patties in Grill Machine";
}

void BurgerMachine::OnContainerClicked(int containerId) {
    if (containerId < 0 || containerId >= int(machineContainers.size())) {
        Log::Warning(fmt::format("No container {} on the burger machine", containerId));
        return;
    }
    // A tap during a move is dropped. The next target is read from the last piece, which would
    // still be on its way, and the piece would end up in mid-air.
    if (isPlacingItem) {
        return;
    }
    CafeMachineContainer& container = machineContainers[containerId];
    // The first item that is neither missing nor already on the stack is taken.
    const auto placer = std::ranges::find_if(container.itemPlacers, [](const CafeMachineItemPlacers& candidate) {
        return candidate.isOccupied && !candidate.isPicked;
    });
    if (placer == container.itemPlacers.end()) {
        Instruct("No items available, Place " + ProcessName(containerId) + " in it");
        return;
    }
    const Prefab* model = nullptr;
    if (containerId == kBunContainer) {
        model = stackedIngredients.empty() ? &Cafe().lowerBun : &Cafe().upperBun;
    } else {
        const CafeItems& item = *placer->placedItemProps;
        model = Cafe().GetProcessedPrefab(item.catId, item.subCatId, item.itemId, item.itemStageValue);
    }
    // Nothing has been changed up to here, so leaving needs no undoing.
    if (!model) {
        return;
    }
    // Each piece carries, as its first child, the point where the next one sits.
    const Pose target = stackedIngredients.empty() || stackedIngredients.back().spawnObj->ChildCount() == 0
                            ? makingPoint->GetPose()
                            : stackedIngredients.back().spawnObj->Child(0).GetPose();
    // The source item is only marked and hidden, not removed: CheckRecipe still reads its
    // properties, and ResetPlacedStackedIngredients can bring it back. A separate model makes the
    // trip from its place to the stack.
    placer->isPicked = true;
    placer->placedItemRef->SetActive(false);
    Object& piece = model->Spawn(placer->placedItemRef->GetPose(), GetObject());
    piece.SetActive(true);
    // Indices are kept rather than the item itself, as using up and putting back both work on the
    // placer.
    stackedIngredients.push_back({containerId, int(placer - container.itemPlacers.begin()), piece});
    isPlacingItem = true;
    Start(StackPiece(piece, target, containerId));
}

Routine BurgerMachine::StackPiece(Ref<Object> piece, Pose target, int containerId) {
    const Pose start = piece->GetPose();
    for (float elapsed = Time::Delta(); elapsed < placingProductDuration; elapsed += Time::Delta()) {
        // The stack can be cleared while this waits for the next frame, which destroys the piece;
        // the routine then ends without counting it.
        if (!piece) {
            co_return;
        }
        const float t = std::clamp(elapsed / placingProductDuration, 0.0f, 1.0f);
        piece->SetPose({Lerp(start.position, target.position, t), Slerp(start.rotation, target.rotation, t)});
        co_await NextFrame();
    }
    if (!piece) {
        co_return;
    }
    piece->SetPose(target);
    if (!ChefAtWork()) {
        // Must come before the counter goes up, because it reads spawnCounter as the index of the
        // piece that has just landed.
        UpdateCurrentOrderUI();
    }
    ++spawnCounter;
    isPlacingItem = false;
    // The piece was added to the list when tapped, so the bottom bun sees a size of 1 and passes.
    // A bun on anything else closes the burger.
    if (containerId == kBunContainer && stackedIngredients.size() > 1) {
        CheckRecipe();
    }
}

void BurgerMachine::UpdateCurrentOrderUI() {
    const Recipe* recipe = Cafe().GetRecipe(currentRecipeOrder);
    if (!recipe) {
        ShowNoOrderLine(!IsMachineEmpty());
        return;
    }
    const int length = int(recipe->requiredIngredients.size());
    // A stack may grow beyond the recipe on show; the extra pieces have nothing to be ticked off
    // against.
    if (spawnCounter >= length || spawnCounter >= int(stackedIngredients.size())) {
        return;
    }
    const StackedIngredients& piece = stackedIngredients[spawnCounter];
    const CafeItems& item = *machineContainers[piece.containerId].itemPlacers[piece.placerIndex].placedItemProps;
    // A wrong piece gets no tick and no message, and the line stays as it was. The stack is judged
    // only when the top bun lands.
    if (recipe->requiredIngredients[spawnCounter].Matches(item)) {
        Hud().OnCorrectlyItemPlaced(spawnCounter);
        if (spawnCounter + 1 < length) {
            UpdateIngredientInstruction(spawnCounter + 1);
        }
    }
}

// Tries each recipe of this machine, not just the order on show, so a burger that differs from the
// current order can still be made. Pieces are compared by position from the bottom up, so the same
// ingredients in another order do not match.
void BurgerMachine::CheckRecipe() {
    for (const CafeMachineRecipes& candidate : machineRecipes) {
        const Recipe* recipe = Cafe().GetRecipe(candidate.recipeID);
        // Equal sizes also keep the index into the recipe in range below.
        if (!recipe || recipe->requiredIngredients.size() != stackedIngredients.size()) {
            continue;
        }
        bool matches = true;
        for (int i = 0; i < int(stackedIngredients.size()) && matches; ++i) {
            const StackedIngredients& piece = stackedIngredients[i];
            matches = recipe->requiredIngredients[i].Matches(
                *machineContainers[piece.containerId].itemPlacers[piece.placerIndex].placedItemProps);
        }
        if (matches) {
            MakeProduct(candidate.recipeID);
            return;
        }
    }
    ReportCooking("Wrong Recipe");
    Hud().OnWrongRecipeResetPlacedProductUI();
    // Puts the pieces back and spawnCounter to 0, so the player is then asked for the first
    // ingredient.
    ResetPlacedStackedIngredients();
    if (!ChefAtWork()) {
        UpdateIngredientInstruction(spawnCounter);
    }
}

// Hands out the product points in turn: with three of them the indices run 0, 1, 2 and then 0
// again. It moves on with each call, so call it once per product. The list must not be empty.
Pose BurgerMachine::NextProductPoint() {
    const Pose pose = finalProductSpawnPoint.at(finalProductSpawnIndex)->GetPose();
    finalProductSpawnIndex = (finalProductSpawnIndex + 1) % int(finalProductSpawnPoint.size());
    return pose;
}

// Builds the product, its record and its placer, then uses up the stack. The tray and this
// machine's list share the same record and placer, so a change made through one shows in the
// other.
void BurgerMachine::MakeProduct(int recipeId) {
    auto record = std::make_shared<FinalProductSaved>(FinalProductSaved{UniqueId(), recipeId, -1, false});
    Cafe().OnAddFinalProduct(record);
    auto placer = std::make_shared<CafeMachineFinalProductPlacers>();
    placer->finalProductProps = record;
    Object& product = Cafe().GetRecipe(recipeId)->finalItemPrefab.Spawn(makingPoint->GetPose());
    Freeze(product, true);
    placer->placedItemRef = product;
    if (const Ref<CafeTray> tray = product.Get<CafeTray>()) {
        tray->finalProductSaved = record;
        tray->finalProductPlacerOnMachine = placer;
        tray->machineRef = this;
        // Occupied while it slides: TrayToTake and PickFinalProduct both skip it until the
        // callback below clears the flag.
        placer->isOccupied = true;
        // Only a tray that the player made is stamped and promised to them; a chef's tray is not.
        if (!ChefAtWork()) {
            tray->playersSince = Time::Now();
            CafeCustomerManager::instance->PromisePlayersTray(*tray);
        }
    }
    finalProductPlacer.push_back(placer);
    // The callback holds its own share of the placer, which therefore lives until the move ends,
    // even if it has left the list by then.
    Start(MoveItemSmoothly(product, NextProductPoint(), placingProductDuration, [placer](Object&) {
        // It rests on its point; nothing knocks it off, so it stays frozen.
        placer->isOccupied = false;
    }));
    OnIngredientUsedRemoveSaveItem();
    // Said once for what the player is to carry: not again while they carry a tray or another waits for them.
    if (const Ref<CafeTray> tray = product.Get<CafeTray>(); !tray || Cafe().IsMadeTrayNews(*tray)) {
        ReportCooking("Order prepared, place at delivery counter");
    }
    // Cleared before the instruction is updated below, which then finds no recipe and shows the
    // line for no order.
    currentRecipeOrder = -1;
    Hud().DisableCurrentRecipeUI();
    if (!ChefAtWork()) {
        // The line moves on with the player's step at once: it still asked for the top bun that made the burger.
        if (userAtMachine) {
            UpdateIngredientInstruction(-1);
        }
        // Experience and the next order's display are for the player's own burgers, not for a
        // chef's.
        GrantXp(xpPerProduct, true);
        After(kNextOrderSeconds, [this] { EnableCurrentRecipeOrderUI(); });
    }
}

// The items are used up before the list is cleared, since only the list knows which placers they
// came from. Taps are held off meanwhile.
void BurgerMachine::OnIngredientUsedRemoveSaveItem() {
    isPlacingItem = true;
    for (const StackedIngredients& piece : stackedIngredients) {
        UseUpIngredient(piece.containerId, piece.placerIndex);
    }
    ResetStackIngredients();
    isPlacingItem = false;
}

// Removes only the models on the stack and the count. OnIngredientUsedRemoveSaveItem and
// ResetPlacedStackedIngredients deal with the source items before they call this.
void BurgerMachine::ResetStackIngredients() {
    for (const StackedIngredients& piece : stackedIngredients) {
        if (piece.spawnObj) {
            piece.spawnObj->Destroy();
        }
    }
    stackedIngredients.clear();
    spawnCounter = 0;
}

// Undoes OnContainerClicked for each piece, from the top down: the source item is shown and can be
// picked again. This has to happen before the list is cleared, and does nothing to the containers
// when the stack is empty.
void BurgerMachine::ResetPlacedStackedIngredients() {
    for (auto piece = stackedIngredients.rbegin(); piece != stackedIngredients.rend(); ++piece) {
        CafeMachineItemPlacers& placer = machineContainers[piece->containerId].itemPlacers[piece->placerIndex];
        placer.isOccupied = true;
        placer.isPicked = false;
        if (placer.placedItemRef) {
            placer.placedItemRef->SetActive(true);
        }
    }
    // A piece still on its way is destroyed next, and its StackPiece then ends without clearing
    // this flag; left set, it would block further taps.
    isPlacingItem = false;
    ResetStackIngredients();
}

// Rebuilds a product from its saved record, which is reused instead of adding a new one to the
// cafe. It appears right on its point with no slide, and uses up no ingredients.
void BurgerMachine::SpawnSavedFinalProductAtMachine(const FinalProduct& item) {
    auto placer = std::make_shared<CafeMachineFinalProductPlacers>();
    placer->finalProductProps = item;
    Object& product = Cafe().GetRecipe(item->recipeId)->finalItemPrefab.Spawn(NextProductPoint());
    placer->placedItemRef = product;
    finalProductPlacer.push_back(placer);
    if (const Ref<CafeTray> tray = product.Get<CafeTray>()) {
        tray->finalProductSaved = item;
        tray->finalProductPlacerOnMachine = placer;
        tray->machineRef = this;
    }
}

// Takes at most one product, the first that is neither picked nor still sliding, and then marks
// its placer so that the next call passes on to another.
void BurgerMachine::PickFinalProduct() {
    for (int index = 0; index < int(finalProductPlacer.size()); ++index) {
        // A copy of the shared pointer, so the placer stays valid for the marks below even if
        // picking up the tray changes the list.
        const ProductPlacer placer = finalProductPlacer[index];
        if (placer->isPicked || !placer->placedItemRef || placer->isOccupied) {
            continue;
        }
        if (const Ref<CafeTray> tray = placer->placedItemRef->Get<CafeTray>()) {
            tray->machineRef = this;
            tray->OnPickObject(placer);
        }
        placer->isOccupied = true;
        placer->isPicked = true;
        return;
    }
}

// Reports the first empty container only. Those for cooked items are skipped, as they are not what
// the player is asked to place here: if container 1 is empty but cooked and container 2 empty and
// uncooked, the message is about container 2.
std::pair<bool, std::string> BurgerMachine::CheckAnyProductMissingInMachine() const {
    if (!Cafe().IsPlayerAround()) {
        return {false, {}};
    }
    for (int id = 0; id < int(machineContainers.size()); ++id) {
        const CafeMachineContainer& container = machineContainers[id];
        if (container.placedItemsCount == 0 && container.First().itemStage != ItemStage::Cooked) {
            return {true, "Place " + ProcessName(id) + " At " + itemName};
        }
    }
    return {false, {}};
}

void BurgerMachine::OnSold() {
    // The half-built stack goes before the base class deals with the sale; a StackPiece still
    // running ends by itself once its piece is gone.
    ResetStackIngredients();
    CafeMachine::OnSold();
}
