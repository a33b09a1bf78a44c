/*
 * Runs a cafe machine from both sides: what the player is offered when aiming at it, and what
 * happens in its close-up cooking view. Registering a machine first builds the places of its
 * containers from child objects; ingredients then fill those places, and each place, its saved
 * record and the container's count have to change together. SwitchToMachineCamera sets
 * userAtMachine and sends the camera in, the camera turns presses into OnContainerClicked, and
 * LeaveMachine brings it out, with userAtMachine cleared only when the way out has ended. The
 * flags for chef, stocker and waiter decide who may use the machine, and CafeManager is asked
 * whether a chef would give way to the player.
 */
#include "game/cafe/cafe_machine.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/cafe/grill_machine.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/goods/hands.h"
#include "game/player/controlsmanager.h"
#include "game/player/player_interaction.h"
#include "game/player/tool_action.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kDoubleTapSeconds = 1;
/// The cooking view is at its machine this near, in metres and degrees, where what shows no longer moves.
constexpr float kArrivedWithin = 0.01f;
constexpr float kArrivedWithinDegrees = 1;
/// A bun needs its top half too.
constexpr int kBunsToABurger = 2;

// Dereferences the instance unchecked, so the manager has to exist before a machine is registered,
// aimed at or used.
CafeManager& Cafe() {
    return *CafeManager::instance;
}

bool IsHoldingSellTool() {
    const Ref<Object> tool = HeldTool();
    return tool && tool->name == tools::kSellMachine;
}

/// What a tap on a made order says in the cooking view.
std::string TrayInViewNews() {
    return fmt::format(fmt::runtime(Translate(
                           "Leave cooking mode with Leave machine ({}), then aim at your order and tap to take it")),
                       Input::KeyName(Key::Escape));
}

} // namespace

// The local pose at creation is kept as the place to arrive at, so it has to be read before
// anything moves the camera.
void CafeMachineCamera::OnCreate() {
    CounterCamera::OnCreate();
    viewPosition = GetObject().LocalPosition();
    viewRotation = GetObject().LocalRotation();
}

// Both entering and leaving forget the last arrival, so that the next visit announces its own.
void CafeMachineCamera::TakeTaps(bool taken) {
    isTakingTaps = taken;
    hasArrived = false;
}

// Reached from OnUpdate when the view looks settled and from the callback given to Enter,
// whichever comes first. The exchange lets only the first of them open the machine's panel. After
// TakeTaps(false) a late callback does nothing, and it leaves hasArrived untouched.
void CafeMachineCamera::Arrive() {
    if (isTakingTaps && !std::exchange(hasArrived, true) && cafeMachine) {
        cafeMachine->OnCompleteEnterToCounter();
    }
}

// The saved local pose is carried into the world through the machine's present pose, so the test
// holds wherever the machine stands. A camera without a parent has nothing to be compared with and
// counts as arrived.
bool CafeMachineCamera::IsAtTheMachine() const {
    const Ref<Object> machine = GetObject().Parent();
    if (!machine) {
        return true;
    }
    const Quat rotation = machine->Rotation() * viewRotation;
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the division by 2: one degree gives a limit of cos(0.5°), about 0.99996. The absolute value
    // is needed because a quaternion and its negative are the same rotation.
    return Distance(Position(), machine->ToWorld(viewPosition)) < kArrivedWithin &&
           std::abs(glm::dot(Rotation(), rotation)) > std::cos(kArrivedWithinDegrees / 2 * kDegToRad);
}

void CafeMachineCamera::OnUpdate() {
    // With time stopped, neither an arrival nor a tap is taken here.
    if (!cafeMachine || !cafeMachine->userAtMachine || !isTakingTaps || Time::Scale() <= 0) {
        return;
    }
    if (!hasArrived && IsAtTheMachine()) {
        Arrive();
    }
    if (!hasArrived) {
        return;
    }
    for (const InputEvent& event : Input::Events()) {
        const bool isPress = event.type == InputEvent::Type::TouchDown ||
                             (event.type == InputEvent::Type::KeyDown && event.key == Key::MouseLeft);
        // A press on the interface belongs to the interface and must not reach a container behind
        // it.
        if (!isPress || UiSystem::HitTest(event.position)) {
            continue;
        }
        // All hits along the ray are walked, so a collider that is neither a container nor a tray
        // of this machine does not swallow the tap. The first one that is ends the walk, and thus
        // one press never fills two containers. Further presses in the same frame are still
        // handled.
        for (const RayHit& hit : Physics::RaycastAll(Get<Camera>()->ScreenToRay(event.position), tapReach)) {
            const Ref<CafeMachineContainerClickHandler> handler = hit.object->Get<CafeMachineContainerClickHandler>();
            if (handler && handler->machineRef == cafeMachine) {
                Cafe().NotePlayersStep();
                cafeMachine->OnContainerClicked(handler->containerId);
                break;
            }
            // A made order is taken with the player's hands, outside the cooking view.
            if (const Ref<CafeTray> tray = hit.object->GetInParent<CafeTray>();
                tray && tray->machineRef == cafeMachine) {
                Instruct(TrayInViewNews());
                break;
            }
        }
    }
}

// While a chef holds the machine its news is shown only if the player is around; otherwise the
// messages come from the player's own cooking and are shown wherever they are.
void CafeMachine::ReportCooking(std::string_view text) const {
    if (!isChefOccupyMachine || Cafe().IsPlayerAround()) {
        Instruct(text);
    }
}

bool CafeMachine::CanPickItem() {
    return !IsOccupiedByEmployee() && !userAtMachine && Rack::CanPickItem();
}

// The order of the branches decides what is offered: the cooking view silences everything, then a
// worker who will not give way, then free hands, then a held item, then the sell tool. A worker
// does not hide the branches below from a player who holds the sell tool.
void CafeMachine::OnHoverItems() {
    // In cooking mode the view is the machine's own, and nothing in it is aimed at.
    if (userAtMachine) {
        ShowOutline(GetObject(), false);
        return;
    }
    const bool isTrolley = IsRidingTrolley();
    // A machine that a worker holds says who, and offers nothing that it would refuse. A chef who would leave it to
    // the player is no such worker: the machine offers its cooking mode.
    if (const std::string worker = WhoWorksAtIt();
        !worker.empty() && !IsHoldingSellTool() && !IsChefToStepAside() && !IsChefToStepAsideForPack()) {
        UIController::instance->DisplayHoverObjectName(worker, true, HoverInstructionType::Warning);
        UIController::instance->OnChangeInteraction(InteractType::Pick, false);
        return;
    }
    if (AreHandsEmpty() && !isTrolley && !isStockerOccupyMachine) {
        // The two texts match OnInteract, where a plain tap picks up only a machine that is not
        // yet placed right.
        OfferInteraction(IsPlacedRight() ? "Tap and hold to Reposition" : "Tap To Pick");
        ShowOutline(GetObject(), true);
    } else if (HeldItem() && !isStockerOccupyMachine && (!isChefOccupyMachine || IsChefToStepAsideForPack()) &&
               !IsHeldForPlacement() && IsPlacedRight()) {
        OfferInteraction("Tap to Place Item in Machine", HoverInstructionType::Warning);
        ShowOutline(GetObject(), true);
    } else if (IsHoldingSellTool() && !isStockerOccupyMachine) {
        // The price and the offer appear under the same condition that OnInteract checks before a
        // sale.
        if (IsMachineEmpty()) {
            UIController::instance->UpdateSellingPrice(fmt::format("${}", itemSellPrice));
            OfferInteraction("Tap to Sell Machine!");
        }
    } else if (isStockerOccupyMachine) {
        OfferInteraction("Stocker is Placing Items in Machine", HoverInstructionType::Warning);
    } else {
        UIController::instance->DisplayHoverObjectName(itemName, true, HoverInstructionType::Unknown);
    }
}

void CafeMachine::OnInteract() {
    Cafe().NotePlayersStep();
    // Asked once, before anything changes: the answer both lets the tap past the worker check and
    // decides whether a chef is sent away before the pack goes in.
    const bool isForPack = IsChefToStepAsideForPack();
    if (IsOccupiedByEmployee() && !IsChefToStepAside() && !isForPack) {
        Instruct(WhoWorksAtIt());
        return;
    }
    // With something in hand or a trolley, the tap ends in this block. A pack is unloaded, another
    // item or a trolley is refused, the sell tool sells, and any other tool is ignored, so
    // Rack::OnInteract is reached with free hands only.
    if (HeldItem() || HeldTool() || IsRidingTrolley()) {
        if (const Ref<CafeMachineItemDeliveryRack> pack = HeldItem<CafeMachineItemDeliveryRack>()) {
            if (const Ref<CafeChef> chef = isForPack ? Cafe().ChefToStepAside(*this) : nullptr) {
                chef->StepAside();
            }
            PlaceRackItemsInMachineContainer(*pack);
        } else if (!HeldTool()) {
            Instruct("Already Picked An Item!");
        } else if (!IsHoldingSellTool()) {
            return;
        } else if (IsMachineEmpty()) {
            // Only finished products block a sale. Ingredients still in the containers do not, and
            // Unregister drops their records before the sale goes on.
            Unregister();
            FireSellMachine();
            OnSellItem();
        } else {
            Instruct("Cannot Sell A Machine With Undelivered Products!");
        }
        return;
    }
    if (IsPlacedRight()) {
        return;
    }
    Rack::OnInteract();
}

// Covers the free-handed player; IsChefToStepAsideForPack covers the one who brings a pack. At
// most one of the two holds, and either is enough to get past the chef in OnHoverItems and
// OnInteract.
bool CafeMachine::IsChefToStepAside() const {
    // A waiter who picks up a tray meanwhile is in nobody's way.
    return !isStockerOccupyMachine && AreHandsEmpty() && !IsRidingTrolley() && Cafe().ChefToStepAside(*this);
}

bool CafeMachine::IsChefToStepAsideForPack() const {
    // What the player brings for their own order goes in: the chef leaves the machine to them, as with free hands.
    return !isStockerOccupyMachine && !IsRidingTrolley() && HeldItem<CafeMachineItemDeliveryRack>() &&
           Cafe().HasPlayersOrderToMake() && Cafe().ChefToStepAside(*this);
}

// Gives the line for whoever holds the machine, or an empty string when nobody does, which
// OnHoverItems uses as its test for a worker. The chef is asked about first, so with a chef and a
// waiter both there the chef's line is shown. Among the chef's lines the special cases have to
// stand before the general one.
std::string CafeMachine::WhoWorksAtIt() const {
    if (isChefOccupyMachine) {
        // At the grill the chef cooks only patties: an order that the player took is theirs to make at a burger
        // machine.
        if (dynamic_cast<const GrillMachine*>(this) && Cafe().HasPlayersOrderToMake()) {
            return Translate("Your chef is cooking patties here: make your order at the burger machine");
        }
        // At the burger machine the chef gives way to the player once it has put in the patties that it brought.
        if (dynamic_cast<const BurgerMachine*>(this) && !Cafe().ChefToStepAside(*this)) {
            return Translate("Your chef is putting patties in: the machine is yours in a moment");
        }
        // With an order of their own, the player is told how to have the machine: the chef gives way to free hands.
        // A made tray in hand goes to the delivery counter first, as the line says.
        if (dynamic_cast<const BurgerMachine*>(this) && Cafe().HasPlayersOrderToMake() && !HeldItem<CafeTray>()) {
            return fmt::format(
                fmt::runtime(Translate("Your chef is cooking here: put down what you hold with Throw ({}) and the "
                                       "chef steps aside for your order")),
                Input::KeyName(Key::Q));
        }
        return Translate("Your chef is cooking at this machine");
    }
    if (isStockerOccupyMachine) {
        return Translate("Stocker is Placing Items in Machine");
    }
    if (isWaiterOccupyMachine) {
        return Translate("Your waiter is taking an order from this machine");
    }
    return {};
}

void CafeMachine::TurnOffOutline() {
    // In the cooking view the aim leaves the machine while the player is still using it, so the
    // trigger is kept. OnCompleteLeaveToCounter makes up for this at the end of the visit.
    if (!userAtMachine && Cafe().playerTriggerWithMachine.Get() == this) {
        Cafe().ResetPlayerTriggerWithMachine();
    }
    ShowOutline(GetObject(), false);
    UIController::instance->DisableSellBtn();
}

// A sale goes through OnInteract with the sell tool; this way in just refuses.
void CafeMachine::SellItem() {
    Instruct("Cannot Sell This Machine");
}

void CafeMachine::OnCarried(bool carried) {
    // A machine in the player's hands can no longer be the one that they stand at, so the manager
    // forgets it. Another machine's trigger is left alone.
    if (carried && Cafe().playerTriggerWithMachine.Get() == this) {
        Cafe().ResetPlayerTriggerWithMachine();
    }
    if (!carried) {
        Start(MakeCollidersTriggers());
    }
}

Routine CafeMachine::MakeCollidersTriggers() {
    // Walkers pass through the body's own box; its parts stay solid to the aim.
    co_await NextFrame();
    co_await NextFrame();
    co_await NextFrame();
}

bool CafeMachine::IsInItsArea() const {
    return IsLastArea(AreaType::Cafe);
}

void CafeMachine::ReportPlacedInArea() const {
    GameManager::CallFireBase(fmt::format("ItmPlcdCafe_{}_{}_{}", int(mainCat), SubCatId, itemId));
    // The objectives hang on the exact, untranslated itemName: renaming a machine in its data
    // would stop its objective from being counted.
    if (itemName == "Burger Machine") {
        GameObjectiveManager::instance->OnPerformTask("burgermachine");
    } else if (itemName == "Grill Machine") {
        GameObjectiveManager::instance->OnPerformTask("grillmachine");
    }
}

// The places have to exist before the manager hears of the machine, since without them a container
// has no room for any ingredient. RegisterSaved keeps the same order.
int CafeMachine::RegisterNew() {
    InitializeMachine();
    return Cafe().OnNewMachinePlaced(*this);
}

void CafeMachine::RegisterSaved() {
    InitializeMachine();
    Cafe().OnPlaceItemInCafe(GetObject(), mainCat, SubCatId, itemId);
}

// The manager is told first, and then OnSold clears what the containers hold.
void CafeMachine::Unregister() {
    Cafe().OnRemoveItem(GetObject(), mainCat, SubCatId, itemId);
    OnSold();
}

void CafeMachine::OnSold() {
    // Its ingredients leave the save with it, so that they cannot turn up in another machine after a reload.
    for (CafeMachineContainer& container : machineContainers) {
        for (CafeMachineItemPlacers& placer : container.itemPlacers) {
            if (placer.placedItemProps) {
                Cafe().RemoveIngredientItem(placer.placedItemProps);
            }
            // The new value is built from the old id and point before it is assigned, so the place
            // itself survives and the record, the object and both flags go back to their defaults.
            placer = {placer.containerId, placer.itemPlacerPoint};
        }
        container.placedItemsCount = 0;
    }
    CancelAllCalls();
}

// Makes one place for each child of a container's parent object, in child order, which is
// therefore also the order of filling. Containers that already have places are skipped, so a
// machine registered again keeps its contents.
void CafeMachine::InitializeMachine() {
    for (int id = 0; id < int(machineContainers.size()); ++id) {
        CafeMachineContainer& container = machineContainers[id];
        if (!container.itemPlacers.empty()) {
            continue;
        }
        for (Object* point : container.containerParent->Children()) {
            container.itemPlacers.push_back({id, point});
        }
    }
}

// Puts an ingredient from the save back into its container. Every check comes before the first
// change, so a refused record leaves both the machine and the record as they were. OnAddItem is
// not called, unlike in AddItemToMachine, where the record is new.
void CafeMachine::SpawnItemToMachine(const CafeItem& item) {
    if (item->containerId < 0 || item->containerId >= int(machineContainers.size())) {
        Log::Warning(fmt::format("Invalid container ID {} for item placement.", item->containerId));
        return;
    }
    // The first empty place: a container fills from its front, whatever place the record was saved in.
    const int place = GetEmptyPlacerPointIndex(item->containerId);
    if (place < 0) {
        Log::Warning(fmt::format("No empty slot available in container {}", item->containerId));
        return;
    }
    const Prefab* model = Cafe().GetProcessedPrefab(item->catId, item->subCatId, item->itemId, item->itemStageValue);
    if (!GameManager::instance->GetItem({CategoryName(item->catId), item->subCatId, item->itemId}) || !model) {
        Log::Error(
            fmt::format("No model for the saved ingredient {}_{}_{}", item->catId, item->subCatId, item->itemId));
        return;
    }
    CafeMachineContainer& container = machineContainers[item->containerId];
    CafeMachineItemPlacers& placer = container.itemPlacers[place];
    Object& piece = model->Spawn(placer.itemPlacerPoint);
    // With its colliders off, the piece is there only to be seen; taps are meant for the
    // container's own click handler.
    for (Collider* collider : piece.GetAllInChildren<Collider>()) {
        collider->SetEnabled(false);
    }
    // The record has to follow the piece. Saved at place 5 with place 2 the first one empty, it
    // goes to 2 and from now on says 2.
    item->containerPlaceId = place;
    placer.placedItemRef = piece;
    placer.placedItemProps = item;
    placer.isOccupied = true;
    placer.isPicked = false;
    ++container.placedItemsCount;
}

// Gives the lowest free place, or -1 both for a full container and for an id out of range, so
// callers need one test only.
int CafeMachine::GetEmptyPlacerPointIndex(int containerId) const {
    if (containerId < 0 || containerId >= int(machineContainers.size())) {
        return -1;
    }
    const std::vector<CafeMachineItemPlacers>& placers = machineContainers[containerId].itemPlacers;
    const auto free = std::ranges::find(placers, false, &CafeMachineItemPlacers::isOccupied);
    return free == placers.end() ? -1 : int(free - placers.begin());
}

// Also serves as the range check for AddItemToMachine: null means that the container or the place
// does not exist.
Ref<Object> CafeMachine::GetMachineItemPlacerPoint(int containerId, int placerIndex) const {
    if (containerId < 0 || containerId >= int(machineContainers.size()) || placerIndex < 0 ||
        placerIndex >= machineContainers[containerId].Capacity()) {
        return nullptr;
    }
    return machineContainers[containerId].itemPlacers[placerIndex].itemPlacerPoint;
}

// The caller must name a free place, for instance one from GetEmptyPlacerPointIndex: the count
// goes up without a look at isOccupied. The place keeps a shared pointer to the new record, and
// the same pointer is handed to the manager.
void CafeMachine::AddItemToMachine(int containerId, int placerIndex, int itemStageVal, Object& itemRef,
                                   const ItemData& item) {
    if (!GetMachineItemPlacerPoint(containerId, placerIndex)) {
        Log::Warning("Invalid container or placer index.");
        return;
    }
    auto record = std::make_shared<CafeItems>(CafeItems{int(item.mainCatID), item.subCatID, item.itemID, UniqueId(),
                                                        containerId, placerIndex, item.itemSellingPrice, itemStageVal});
    CafeMachineContainer& container = machineContainers[containerId];
    CafeMachineItemPlacers& placer = container.itemPlacers[placerIndex];
    placer.placedItemProps = record;
    placer.placedItemRef = itemRef;
    placer.isOccupied = true;
    placer.isPicked = false;
    ++container.placedItemsCount;
    Cafe().OnAddItem(record);
}

// Takes one ingredient out for good: its record, its object and its share of the count. Indexes
// out of range throw, through at(). The place is reset last, because the steps before it still
// read the record and the flag.
void CafeMachine::UseUpIngredient(int containerId, int placerIndex) {
    CafeMachineContainer& container = machineContainers.at(containerId);
    CafeMachineItemPlacers& placer = container.itemPlacers.at(placerIndex);
    if (placer.placedItemProps) {
        const CafeItems& used = *placer.placedItemProps;
        ReportContestItem("CT_3", used.catId, used.subCatId, used.itemId);
        Cafe().RemoveIngredientItem(placer.placedItemProps);
    }
    if (placer.placedItemRef) {
        placer.placedItemRef->Destroy();
    }
    // Counting down only for an occupied place keeps a second call on the same place from lowering
    // the count again.
    if (placer.isOccupied) {
        --container.placedItemsCount;
    }
    placer = {placer.containerId, placer.itemPlacerPoint};
}

// Compares with the first item that each container accepts, not with its whole list, and gives the
// lowest matching id, or -1.
int CafeMachine::GetContainerID(int mainCat, int subCatId, int itemId, int itemStage) const {
    for (int id = 0; id < int(machineContainers.size()); ++id) {
        if (machineContainers[id].First().Is(mainCat, subCatId, itemId, itemStage)) {
            return id;
        }
    }
    return -1;
}

void CafeMachine::PlaceRackItemsInMachineContainer(CafeMachineItemDeliveryRack& currentRack) {
    const int mainCat = int(currentRack.mainCat);
    const int stage = currentRack.GetObjectItemStage();
    int chosen = -1;
    // Here every item that a container accepts is looked at, and it must also be at a valid
    // processing stage. The search runs to the end, so if containers 1 and 3 both accept the pack,
    // 3 is chosen.
    for (int id = 0; id < int(machineContainers.size()); ++id) {
        for (const PlaceableItemIdInContainer& accepted : machineContainers[id].placeableItemIdsInContainer) {
            if (accepted.Is(mainCat, currentRack.SubCatId, currentRack.itemId, stage) &&
                Cafe().IsValidProcessingStage(mainCat, currentRack.SubCatId, currentRack.itemId, stage)) {
                chosen = id;
            }
        }
    }
    if (chosen < 0) {
        Instruct("This item cannot be placed in this machine.");
        return;
    }
    if (GetEmptyPlacerPointIndex(chosen) < 0) {
        // Only the player's own pack is told, as a worker's reads as something that the player did.
        if (!currentRack.isStockerPlacingItems) {
            Instruct("Container Filled");
        }
        return;
    }
    // Unloading is the pack's own work and may still be going on; a second tap must not start it
    // again.
    if (currentRack.IsPlacingProducts()) {
        Log::Info("Already Placing Items");
        return;
    }
    if (IsPlacedRight() && !IsHeldForPlacement()) {
        currentRack.PlaceItemsInMachine(chosen, GetObject());
    } else {
        Instruct("Cannot place item in the machine.");
    }
}

// Acts as a tap on the container that holds this ingredient. If no container does, nothing
// happens.
void CafeMachine::PlaceIngredients(const RecipeIngredient& reqIngredient) {
    const int id = GetContainerID(int(reqIngredient.mainCategory), reqIngredient.subCategoryID, reqIngredient.itemID,
                                  reqIngredient.itemStageValue);
    if (id >= 0) {
        OnContainerClicked(id);
    }
}

// Returns -2 if the machine cannot make the recipe at all, 0 if ingredients are short, and -1 if
// everything is there. The indexes of short ingredients are added to missing, which is never
// cleared here: it must come in empty, or old entries turn a -1 into a 0. After a -2 it may
// already hold some indexes.
int CafeMachine::MachineHasRecipeAndAllRequiredIngredients(int recipeIndex, std::vector<int>& missing) const {
    const Recipe* recipe = Makes(recipeIndex) ? Cafe().GetRecipe(recipeIndex) : nullptr;
    if (!recipe) {
        return -2;
    }
    for (int i = 0; i < int(recipe->requiredIngredients.size()); ++i) {
        const RecipeIngredient& ingredient = recipe->requiredIngredients[i];
        bool matched = false;
        for (const CafeMachineContainer& container : machineContainers) {
            if (!container.First().Is(int(ingredient.mainCategory), ingredient.subCategoryID, ingredient.itemID,
                                      ingredient.itemStageValue)) {
                continue;
            }
            matched = true;
            // A burger takes two pieces from the bun container: with one bun piece left the bun is
            // reported missing, while one patty is enough.
            const int needed = ingredient.itemID == cafe_items::kBun ? kBunsToABurger : 1;
            if (container.placedItemsCount < needed) {
                missing.push_back(i);
            }
        }
        if (!matched) {
            return -2;
        }
    }
    return missing.empty() ? -1 : 0;
}

// Removes the first equal entry; a product that is no longer listed is ignored.
void CafeMachine::RemoveFinalProduct(const ProductPlacer& item) {
    if (const auto found = std::ranges::find(finalProductPlacer, item); found != finalProductPlacer.end()) {
        finalProductPlacer.erase(found);
    }
}

// Looks at finished products only, so a machine full of ingredients still counts as empty. An
// entry whose object is gone does not count either.
bool CafeMachine::IsMachineEmpty() const {
    return std::ranges::none_of(finalProductPlacer,
                                [](const ProductPlacer& placer) { return bool(placer->placedItemRef); });
}

bool CafeMachine::Makes(int recipeId) const {
    return std::ranges::count(machineRecipes, recipeId, &CafeMachineRecipes::recipeID) > 0;
}

std::vector<int> CafeMachine::DeliverableRecipes() const {
    std::vector<int> recipes;
    for (const CafeMachineRecipes& recipe : machineRecipes) {
        if (recipe.deliverableToCustomer) {
            recipes.push_back(recipe.recipeID);
        }
    }
    return recipes;
}

const std::string& CafeMachine::ProcessName(int containerId) const {
    // The result is a reference, so the empty name for a container without a valid pipeline has to
    // outlive the call.
    static const std::string kNone;
    const int pipeline = machineContainers.at(containerId).processingPipelineIndex;
    const std::vector<ProcessingPipeline>& pipelines = Cafe().processingPipelines;
    return pipeline >= 0 && pipeline < int(pipelines.size()) ? pipelines[pipeline].processName : kNone;
}

// The tray must be this very object and also carry the wanted recipe; otherwise nothing is picked.
// The tray learns its machine before the pick starts.
void CafeMachine::PickFinalProductByEmployee(int recipeID, Object& requiredTray) {
    for (int index = 0; index < int(finalProductPlacer.size()); ++index) {
        const ProductPlacer& placer = finalProductPlacer[index];
        if (placer->placedItemRef.Get() == &requiredTray && placer->finalProductProps->recipeId == recipeID) {
            CafeTray& tray = *requiredTray.Get<CafeTray>();
            tray.machineRef = this;
            tray.OnPickObjectByEmployee(placer);
            return;
        }
    }
}

bool CafeMachine::CanStockerOccupyRack() const {
    return !IsHeldForPlacement() && IsPlacedRight() && !isStockerOccupyMachine && !isFillingRack;
}

// Stockers bring raw goods only; any other stage is refused before the containers are looked at.
bool CafeMachine::CanStockerPlaceItem(int mainCat, int subCatId, int itemId, int itemStage) const {
    return itemStage == int(ItemStage::Raw) &&
           std::ranges::any_of(machineContainers, [&](const CafeMachineContainer& container) {
               return container.First().Is(mainCat, subCatId, itemId, int(ItemStage::Raw));
           });
}

// The first container whose leading item is this one, raw, gives the answer: with 8 places and 3
// filled it is 5. Any other stage gives 0.
int CafeMachine::GetRemainingPlaceCount(int itemId, int itemStage) const {
    for (const CafeMachineContainer& container : machineContainers) {
        const PlaceableItemIdInContainer& accepted = container.First();
        if (accepted.itemId == itemId && itemStage == int(ItemStage::Raw) && accepted.itemStage == ItemStage::Raw) {
            return container.Capacity() - container.placedItemsCount;
        }
    }
    return 0;
}

void CafeMachine::SwitchToMachineCamera() {
    // The flag goes up before any other check, so a try refused because of the trolley also blocks
    // further taps until the delay has run out.
    if (std::exchange(isButtonClicked, true)) {
        return;
    }
    After(kDoubleTapSeconds, [this] { isButtonClicked = false; });
    if (IsRidingTrolley()) {
        OfferInteraction("Cannot use machine with trolly");
        return;
    }
    // The chef leaves the machine and its order to the player, as workers at the counters do, and one that waits
    // there for its next order leaves too: where a cook stands, it would fill the machine's view.
    if (const Ref<CafeChef> chef = Cafe().ChefToStepAside(*this)) {
        chef->StepAside();
    }
    if (const Ref<CafeEmployeeManager> staff = CafeEmployeeManager::instance) {
        for (const Ref<Employee>& worker : staff->chefAvlable) {
            if (const Ref<CafeChef> chef = worker.As<CafeChef>(); chef && chef->IsIdleAt(*this)) {
                chef->StepAside();
            }
        }
    }
    // Has to be set before the view can work: the camera's OnUpdate ignores arrival and taps
    // without it, and CanPickItem and OnHoverItems stand back because of it.
    userAtMachine = true;
    CafeHud::instance->EnableMachineInteractBtn(false);
    Controlsmanager::instance->ActivateControls(false, 0);
    UIController::instance->EnableFPSPanel(false, true);
    ShowOutline(GetObject(), false);
    // The view's card, line and Leave button show, and it takes taps, as soon as it seems to be at the machine, well
    // before its glide ends: the card came only with that end, and a tap on the view that seemed to be there was lost.
    machineCameraScript->TakeTaps(true);
    machineCameraScript->Enter([script = machineCameraScript] { script->Arrive(); });
}

void CafeMachine::OnCompleteEnterToCounter() {
    ShowOutline(GetObject(), false);
    CafeHud::instance->EnableCafeMachinePanel(true);
    UIController::instance->EnableCashContainers(true);
}

void CafeMachine::LeaveMachine() {
    // Comes first so that no tap is taken on the way out, and so that an entry cut short cannot
    // open the panel afterwards.
    machineCameraScript->TakeTaps(false);
    // Once out of the view it would say to leave it, over the order that the player is to aim at.
    UIController::instance->WithdrawInstruction(TrayInViewNews());
    CafeHud::instance->EnableCafeMachinePanel(false);
    UIController::instance->EnableCashContainers(false);
    // Controls and userAtMachine wait for the end of the move; until then the machine cannot be
    // picked up or offered.
    machineCameraScript->Exit([this] { OnCompleteLeaveToCounter(); });
}

void CafeMachine::OnCompleteLeaveToCounter() {
    Controlsmanager::instance->ActivateControls(true, Controlsmanager::kWalkingSpeed);
    UIController::instance->EnableFPSPanel(true, true);
    userAtMachine = false;
    // TurnOffOutline kept the trigger during the visit. If the player now aims at something else,
    // it is dropped here, as no later call for this machine need come. The cast brings both
    // pointers to the same base type for the comparison.
    if (PlayerInteraction::instance->currentInteractingObj.Get() != static_cast<InteractableObjects*>(this)) {
        Cafe().ResetPlayerTriggerWithMachine();
    }
    CafeHud& hud = *CafeHud::instance;
    hud.DisableCurrentRecipeUI();
    ResetCurrentRecipeUIOrder();
    hud.UpdateCafeMachineProgressText(false, "");
    Cafe().CheckCafeProgress();
}

// Moves an item to a pose over several frames, then calls arrived, if one is given. The item must
// exist at the start, but it may be destroyed on the way: the routine then ends without calling
// arrived.
Routine CafeMachine::MoveItemSmoothly(Ref<Object> item, Pose target, float duration,
                                      std::function<void(Object&)> arrived) {
    const Pose start = item->GetPose();
    // The first step already counts one frame. With a duration of 0.5 and frames of 0.125, t runs
    // 0.25, 0.5, 0.75 and the loop ends. A duration of zero skips the loop and places the item at
    // once.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        if (!item) {
            co_return;
        }
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        item->SetPose({Lerp(start.position, target.position, t), Slerp(start.rotation, target.rotation, t)});
        co_await NextFrame();
    }
    if (!item) {
        co_return;
    }
    // The loop stops short of t = 1, so the exact target is set here, before arrived sees the
    // item.
    item->SetPose(target);
    if (arrived) {
        arrived(*item);
    }
}
