/*
 * Runs the grill from a tap on its switch to a tray of cooked patties, and the plate where a
 * machine's products are picked up. The switch starts a chain of delayed steps while OnUpdate
 * counts the cooking time; the steps show cooked copies over the raw patties, check them, and then
 * turn them into entries of finalProductPlacer. The player or a chef takes these entries a trayful
 * at a time. The chain shares stackedIngredients, which ties each copy to its raw patty, and two
 * marks on the switch's use: btnState while it runs, and isButtonClicked until shortly after the
 * check.
 */
#include "game/cafe/grill_machine.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/core/wallet.h"
#include "game/goods/hands.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kPattyContainer = 0;
constexpr float kStartDelay = 1;
// Smoke and the cooked look are both timed from StartCooking, which itself comes kStartDelay after
// the switch is turned on: 1 + 2 = 3 s and 1 + 4 = 5 s after the tap.
constexpr float kSmokeDelay = 2;
constexpr float kCookedLookDelay = 4;
constexpr float kCheckDelay = 2;
constexpr float kClickResetDelay = 2;
constexpr float kChefPickDelay = 1;
constexpr float kWaitForGrillDelay = 1;

CafeManager& Cafe() {
    return *CafeManager::instance;
}

// A kinematic body is not moved by gravity or collisions, so the product stays where it is put;
// one without a body is left as it is.
void Freeze(Object& product) {
    if (const Ref<Body> body = product.Get<Body>()) {
        body->SetKinematic(true);
    }
}

} // namespace

// The switch.

void GrillMachineControlSwitch::OnHoverItems() {
    ShowOutline(GetObject(), true);
    OfferInteraction("Tap Here To Start Machine");
}

void GrillMachineControlSwitch::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void GrillMachineControlSwitch::OnInteract() {
    Cafe().NotePlayersStep();
    GrillMachine& grill = *grillMachineRef;
    // This mark outlasts btnState: it is cleared only some seconds after the timer ends, so taps
    // during the check of the patties are ignored without a message.
    if (grill.isButtonClicked) {
        return;
    }
    if (isOccupied) {
        Instruct("Already in Use!");
    } else if (grill.ItemsCountInGrillMachine() == 0) {
        Instruct("No Item Placed in Machine!");
    } else if (grill.CheckIfPlacingItems()) {
        Instruct("Placing Items in Machine!");
    } else if (btnState) {
        Instruct("Grilling in Process!");
    } else {
        grill.isButtonClicked = true;
        OperateGrillMachine(true);
    }
}

// Turning on sets btnState at once, but the countdown begins only after kStartDelay. The checks
// for an empty or partly filled grill are in OnInteract, so any other caller has to make sure of
// the patties itself.
void GrillMachineControlSwitch::OperateGrillMachine(bool status) {
    btnState = status;
    SetMachineAnimationState(status ? 1 : 0);
    if (status) {
        grillMachineRef->After(
            kStartDelay, [this] { MachineStartDelay(); }, "GrillCook");
    } else if (machineControlBtn) {
        machineControlBtn->SetActive(false);
    }
}

void GrillMachineControlSwitch::MachineStartDelay() {
    if (machineControlBtn) {
        machineControlBtn->SetActive(true);
    }
    // OnUpdate counts only in this state, so the timer and the delayed steps of StartCooking start
    // from the same moment.
    grillMachineRef->currentStatus = GrillMachine::GrillMachineStatus::Working;
    grillMachineRef->StartCooking();
}

void GrillMachineControlSwitch::StopGrillMachine() {
    btnState = false;
    SetMachineAnimationState(0);
    if (machineControlBtn) {
        machineControlBtn->SetActive(false);
    }
}

void GrillMachineControlSwitch::SetMachineAnimationState(int value) {
    if (machineAnim) {
        machineAnim->SetInteger("AnimationState", value);
    }
}

// Where products are picked up.

void FinalProductInteraction::OnHoverItems() {
    CafeMachine& machine = *cafeMachine;
    const bool isGrill = bool(cafeMachine.As<GrillMachine>());
    // With nothing here to pick up, the plate is the machine's own, whose cooking mode is where an order is made.
    isMachinesAim = !machine.isWaiterOccupyMachine && !HasOrderToPick() && machine.OffersCookingMode();
    // A waiter closes the plate on any machine, while a chef closes it only on the grill.
    if (machine.isWaiterOccupyMachine || (isGrill && machine.isChefOccupyMachine)) {
        return;
    }
    if (isMachinesAim) {
        machine.OnHoverItems();
    } else if (HeldTool()) {
        UIController::instance->DisplayHoverObjectName("Pick Order With An Empty Hand", true,
                                                       HoverInstructionType::Unknown);
    } else if (HeldItem()) {
        // The order just picked up is in hand: nothing is offered here any more.
        ClearHoverLabel();
    } else if (machine.IsMachineEmpty()) {
        UIController::instance->DisplayHoverObjectName("First Prepare Order", true, HoverInstructionType::Warning);
    } else if (!HasOrderToPick()) {
        // What stands here is on its way to the hands, or claimed already.
        ClearHoverLabel();
    } else {
        OfferInteraction("Tap To Pick Order");
    }
}

// Both flags must be clear. A tray in the player's hands has both set, while patties claimed for a
// chef have only isOccupied set, so testing isPicked alone would offer the chef's patties to the
// player.
bool FinalProductInteraction::HasOrderToPick() const {
    return std::ranges::any_of(cafeMachine->finalProductPlacer, [](const ProductPlacer& placer) {
        return placer->placedItemRef && !placer->isPicked && !placer->isOccupied;
    });
}

void FinalProductInteraction::OnInteract() {
    Cafe().NotePlayersStep();
    CafeMachine& machine = *cafeMachine;
    const bool isGrill = bool(cafeMachine.As<GrillMachine>());
    if (productPicking) {
        return;
    }
    if (machine.isWaiterOccupyMachine) {
        Instruct("Machine Already Occupied by Waiter");
    } else if (isGrill && machine.isChefOccupyMachine) {
        Instruct("Machine Already Occupied by Chef");
    } else if (HeldItem() || HeldTool()) {
        // Hands that are full end the tap without a message; this has to come before the cooking
        // mode and the pick-up, which would otherwise start with something in hand.
        return;
    } else if (!HasOrderToPick() && machine.OffersCookingMode()) {
        machine.OnInteract();
    } else if (machine.IsMachineEmpty()) {
        Instruct("No Order Is Ready");
    } else {
        ClearHoverLabel();
        // Swallows further taps for 0.2 s, so that a double tap does not take a second order.
        productPicking = true;
        machine.PickFinalProduct();
        After(0.2f, [this] { productPicking = false; });
    }
}

// The exchange clears the mark as it reads it, so the machine's own outline is turned off once for
// a hover that marked it, and not again.
void FinalProductInteraction::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    // The machine's offer goes with the aim, as it does from the machine itself.
    if (std::exchange(isMachinesAim, false)) {
        cafeMachine->TurnOffOutline();
    }
}

// The grill.

int GrillMachine::ItemsCountInGrillMachine() const {
    return machineContainers.at(kPattyContainer).placedItemsCount;
}

int GrillMachine::PlaceableItemsLimitInGrillMachine() const {
    return machineContainers.at(kPattyContainer).Capacity();
}

// A partly filled container counts as still being filled. With room for 6, say, 4 patties give
// true, while 0 and 6 give false; the switch tests the empty case separately.
bool GrillMachine::CheckIfPlacingItems() const {
    const int count = ItemsCountInGrillMachine();
    return count > 0 && count < PlaceableItemsLimitInGrillMachine();
}

void GrillMachine::OnUpdate() {
    CafeMachine::OnUpdate();
    if (currentStatus != GrillMachineStatus::Working) {
        return;
    }
    machineTimer += Time::Delta();
    // The cast drops the fraction: with 75 s to cook and 9.5 s gone, 65.5 becomes 65 and shows as
    // 01:05. The clamp in SetMachineTimer keeps the last frame, which may overshoot, from showing
    // a negative time.
    SetMachineTimer(int(machineWorkingTime - machineTimer));
    if (machineTimer >= machineWorkingTime) {
        StopSmoke();
        machineTimer = 0;
        controlSwitch->StopGrillMachine();
        machineDisplayText->text = "00:00";
        currentStatus = GrillMachineStatus::TaskComplete;
        OnCompleteCooking();
    }
}

void GrillMachine::SetMachineTimer(int remainingSeconds) {
    remainingSeconds = std::max(0, remainingSeconds);
    machineDisplayText->text = fmt::format("{:02}:{:02}", remainingSeconds / 60, remainingSeconds % 60);
}

// The steps share the key kCookSteps so that OnSold can cancel them together. CookPatties has to
// run before the check that follows the countdown by kCheckDelay, so machineWorkingTime must be
// more than 4 - 2 = 2 s; with 1 s the check would come at 3 s and find nothing stacked.
void GrillMachine::StartCooking() {
    After(
        kSmokeDelay, [this] { StartSmoke(); }, kCookSteps);
    After(
        kCookedLookDelay, [this] { CookPatties(); }, kCookSteps);
}

void GrillMachine::StartSmoke() {
    if (smokeParticals.empty()) {
        return;
    }
    // The two picks are independent and may hit the same object, so one or two smokes show.
    // StopSmoke therefore turns off the whole list instead of remembering which were chosen.
    for (int pick = 0; pick < 2; ++pick) {
        Random::Pick(smokeParticals)->SetActive(true);
    }
}

void GrillMachine::StopSmoke() {
    for (const Ref<Object>& smoke : smokeParticals) {
        smoke->SetActive(false);
    }
}

// Hides each raw patty and shows a cooked copy in its place. The raw patty is kept, only marked as
// picked, because the check may still fail and ResetPlacedStackedIngredients then brings it back.
// The copy is for looks alone: the product with its own record is made in MovePattiesOnceCooked.
void GrillMachine::CookPatties() {
    const Recipe* cooked = Cafe().GetRecipe(cafe_items::kCookedPattyRecipe);
    CafeMachineContainer& container = machineContainers.at(kPattyContainer);
    for (int place = 0; place < container.Capacity() && cooked; ++place) {
        CafeMachineItemPlacers& placer = container.itemPlacers[place];
        if (!placer.isOccupied || !placer.placedItemRef) {
            Log::Warning("The grill has a place without a patty");
            // Stopping early leaves fewer stacked patties than the container's capacity, which
            // makes the later check reject the cook.
            break;
        }
        placer.isPicked = true;
        placer.placedItemRef->SetActive(false);
        Object& copy = cooked->finalItemPrefab.Spawn(placer.placedItemRef->GetPose(), GetObject());
        Freeze(copy);
        if (const Ref<CafeTray> tray = copy.Get<CafeTray>()) {
            tray->SetEnabled(false);
        }
        stackedIngredients.push_back({kPattyContainer, place, copy});
    }
}

void GrillMachine::OnCompleteCooking() {
    After(
        kCheckDelay, [this] { MovePattiesOnceCooked(); }, kCookSteps);
    // The grill is free before its patties are checked, but isButtonClicked still holds the
    // switch: the check comes after 2 s and the release 2 s later, so the next tap is taken about
    // 4 s after the countdown ends.
    currentStatus = GrillMachineStatus::Free;
    machineDisplayText->text = "TAP TO COOK";
}

// Hands out the spawn points in turn: with 4 points the indexes run 0, 1, 2, 3, 0. The index
// carries on from one cook to the next and does not look at what already stands on a point. At
// least one point is required.
Pose GrillMachine::NextProductPoint() {
    const Pose pose = finalProductSpawnPoint.at(finalProductSpawnIndex)->GetPose();
    finalProductSpawnIndex = (finalProductSpawnIndex + 1) % int(finalProductSpawnPoint.size());
    return pose;
}

// Decides whether the cook succeeded and, if so, swaps the raw patties for products. A patty
// matches when it fits the first ingredient of one of the grill's recipes; the break keeps a patty
// that fits several recipes from being counted twice.
void GrillMachine::MovePattiesOnceCooked() {
    int matchedPattyCount = 0;
    for (const StackedIngredients& patty : stackedIngredients) {
        const CafeItems* item =
            machineContainers[patty.containerId].itemPlacers[patty.placerIndex].placedItemProps.get();
        for (const CafeMachineRecipes& candidate : machineRecipes) {
            const Recipe* recipe = Cafe().GetRecipe(candidate.recipeID);
            if (item && recipe && !recipe->requiredIngredients.empty() &&
                recipe->requiredIngredients.front().Matches(*item)) {
                ++matchedPattyCount;
                break;
            }
        }
    }
    // Queued before the outcome is known, so that the switch is released after a failed cook as
    // well as a good one.
    After(
        kClickResetDelay, [this] { isButtonClicked = false; }, kCookSteps);
    // The whole container must match: with room for 6, five matching patties fail just as none do.
    // The test for zero also rejects an empty stack when the capacity itself is 0.
    if (matchedPattyCount == 0 || matchedPattyCount != PlaceableItemsLimitInGrillMachine()) {
        ReportCooking("Wrong Recipe");
        ResetPlacedStackedIngredients();
        // A chef that waited for this cook gives up; the grill is no longer its.
        if (const Ref<CafeChef> chef = currentChefRef) {
            chef->OnGrillFailed();
        }
        return;
    }
    // A recipe is certain to have been found: CookPatties stacks nothing without it, and an empty
    // stack has returned above.
    const Recipe& cooked = *Cafe().GetRecipe(cafe_items::kCookedPattyRecipe);
    for (const StackedIngredients& patty : stackedIngredients) {
        // Each patty gets a record of its own, shared by the cafe, the machine entry and the tray
        // component, with -1 for not being on the counter.
        auto record = std::make_shared<FinalProductSaved>(
            FinalProductSaved{UniqueId(), cafe_items::kCookedPattyRecipe, -1, false});
        Cafe().OnAddFinalProduct(record);
        Object& product = cooked.finalItemPrefab.Spawn(patty.spawnObj->GetPose(), GetObject());
        Freeze(product);
        auto placer = std::make_shared<CafeMachineFinalProductPlacers>();
        placer->finalProductProps = record;
        placer->placedItemRef = product;
        if (const Ref<CafeTray> tray = product.Get<CafeTray>()) {
            // A single patty cannot be tapped up by itself; patties leave the grill by the trayful
            // through TakePatties.
            tray->canPick = false;
            tray->finalProductSaved = record;
            tray->finalProductPlacerOnMachine = placer;
            tray->machineRef = this;
        }
        finalProductPlacer.push_back(placer);
        Start(MoveItemSmoothly(product, NextProductPoint(), placingProductDuration, {}));
    }
    // The raw patties are used up, and their cooking copies go.
    for (const StackedIngredients& patty : stackedIngredients) {
        // This needs a second loop after the spawning one, which reads its start pose from the
        // cooking copy that is destroyed here.
        UseUpIngredient(patty.containerId, patty.placerIndex);
        patty.spawnObj->Destroy();
    }
    stackedIngredients.clear();
    // A chef carries its own patties on to the burger machine: only the player's grill asks the player to.
    if (!isChefOccupyMachine) {
        ReportCooking("Patties Cooked, Now Place In Burger Machine");
    }
    if (isChefOccupyMachine) {
        After(
            kChefPickDelay, [this] { PickPattyByChefWithDelay(); }, kCookSteps);
    } else {
        GrantXp(xpPerProduct, true);
    }
}

// Puts back what CookPatties changed: the raw patties are shown again and free to cook, and the
// copies go. The stack must end empty, or the next cook would add to it and its count would be too
// high.
void GrillMachine::ResetPlacedStackedIngredients() {
    for (const StackedIngredients& patty : stackedIngredients) {
        CafeMachineItemPlacers& placer = machineContainers[patty.containerId].itemPlacers[patty.placerIndex];
        placer.isOccupied = true;
        placer.isPicked = false;
        if (placer.placedItemRef) {
            placer.placedItemRef->SetActive(true);
        }
        if (patty.spawnObj) {
            patty.spawnObj->Destroy();
        }
    }
    stackedIngredients.clear();
}

int GrillMachine::AvailablePatties() const {
    return int(std::ranges::count_if(finalProductPlacer, [](const ProductPlacer& placer) {
        return !placer->isPicked && !placer->isOccupied && placer->placedItemRef;
    }));
}

// Claims up to one trayful and hides the patties, which are destroyed later, one by one, in
// RemovePickedPatty. It may return fewer, so callers first compare AvailablePatties with
// kPattiesToATray. Setting isOccupied is enough to take an entry out of the available count;
// isPicked is added only for the player.
std::vector<ProductPlacer> GrillMachine::TakePatties(bool byChef) {
    std::vector<ProductPlacer> taken;
    for (const ProductPlacer& placer : finalProductPlacer) {
        if (int(taken.size()) == kPattiesToATray) {
            break;
        }
        if (placer->isPicked || placer->isOccupied || !placer->placedItemRef) {
            continue;
        }
        placer->placedItemRef->SetActive(false);
        placer->isOccupied = true;
        placer->isPicked = !byChef;
        taken.push_back(placer);
    }
    return taken;
}

CafeMachineItemDeliveryRack& GrillMachine::MakePattyTray(const std::vector<ProductPlacer>&) {
    Object& object = grilledPattyRack.Spawn(Pose{finalProductSpawnPoint.at(0)->Position(), {}});
    CafeMachineItemDeliveryRack& tray = *object.Get<CafeMachineItemDeliveryRack>();
    // Ties the tray to the grill whose hidden patties it stands for.
    tray.lastMachineRef = this;
    return tray;
}

void GrillMachine::PickFinalProduct() {
    if (AvailablePatties() < kPattiesToATray) {
        Instruct("Not Enough Patties Available");
        return;
    }
    CafeMachineItemDeliveryRack& tray = MakePattyTray(TakePatties(false));
    tray.OnNewSpawnItem();
}

// Has three endings for a chef at the grill. With a trayful ready, the tray is handed over and the
// chef is let go; with too few patties and the switch on, nothing happens and the running cook is
// left to finish; with the switch off, a cook is started on the chef's behalf.
void GrillMachine::PickFinalProductByChef(Object& chefTrayPickPoint) {
    const Ref<CafeChef> chef = currentChefRef;
    if (!chef) {
        return;
    }
    if (AvailablePatties() < kPattiesToATray) {
        if (controlSwitch->btnState) {
            // The running cook calls back through PickPattyByChefWithDelay when it succeeds with
            // the chef still occupying the grill.
            return;
        }
        chef->OnGrillStarted();
        After(kWaitForGrillDelay, [this] {
            // The chef is looked up again, since it may have left or been replaced during the
            // delay.
            if (const Ref<CafeChef> waiting = currentChefRef) {
                waiting->ChangeCafeEmployeeState(CafeChef::CafeChefState::WaitingForGrill);
            }
        });
        // OnInteract sets this for the player, but the chef's start does not pass through it;
        // without it, the player's taps would not be held back during the check after this cook.
        isButtonClicked = true;
        controlSwitch->OperateGrillMachine(true);
        return;
    }
    CafeMachineItemDeliveryRack& tray = MakePattyTray(TakePatties(true));
    tray.OnStockerSpawnItem();
    tray.OnStockerOccupyObject();
    tray.ChangeParentAndReposition(chefTrayPickPoint);
    chef->currentPattyTrayRef = tray;
    chef->ReceiveOrderAtPickup();
    // Cleared last, once the tray is with the chef, so that a delayed pick-up still waiting finds
    // no chef and does not hand over a second tray.
    currentChefRef = nullptr;
}

void GrillMachine::PickPattyByChefWithDelay() {
    // Only a chef that still holds the grill is handed the tray.
    const Ref<CafeChef> chef = currentChefRef;
    if (chef && chef->currentGrillMachineRef.Get() == this) {
        PickFinalProductByChef(*chef->trayPickupPoint);
    }
}

// Removes one patty for each call. A claimed patty is known by being occupied and hidden, which
// leaves out those still standing on the grill. The return follows the removal directly, so the
// loop does not go on over a list that has just changed.
void GrillMachine::RemovePickedPatty() {
    for (const ProductPlacer& placer : finalProductPlacer) {
        if (placer->isOccupied && placer->placedItemRef && !placer->placedItemRef->IsActive()) {
            Cafe().OnRemoveGrillMachineFinalProduct(placer->finalProductProps);
            placer->placedItemRef->Destroy();
            RemoveFinalProduct(placer);
            return;
        }
    }
}

// Returns the grill if a chef would get patties from it: a trayful is ready, the container is full
// and can be cooked, or a cook is already running. It returns null while anyone else is using,
// filling or moving it.
Ref<GrillMachine> GrillMachine::MachineHasRequiredIngredientsOrFinalProducts() {
    if (isFillingRack || isChefOccupyMachine || IsHeldForPlacement() || userAtMachine) {
        return nullptr;
    }
    // A partly filled grill would cook nothing and keep the chef waiting.
    const bool isFull = ItemsCountInGrillMachine() == PlaceableItemsLimitInGrillMachine();
    if (AvailablePatties() >= kPattiesToATray || isFull || controlSwitch->btnState) {
        return this;
    }
    return nullptr;
}

// Builds the same entry as a fresh cook does, but around an existing record, which is not added to
// the cafe again and gets no experience points.
void GrillMachine::SpawnSavedFinalProductAtMachine(const FinalProduct& item) {
    const Recipe* recipe = Cafe().GetRecipe(item->recipeId);
    auto placer = std::make_shared<CafeMachineFinalProductPlacers>();
    placer->finalProductProps = item;
    Object& product = recipe->finalItemPrefab.Spawn(NextProductPoint(), GetObject());
    Freeze(product);
    placer->placedItemRef = product;
    finalProductPlacer.push_back(placer);
    if (const Ref<CafeTray> tray = product.Get<CafeTray>()) {
        tray->canPick = false;
        tray->finalProductSaved = item;
        tray->finalProductPlacerOnMachine = placer;
        tray->machineRef = this;
    }
}

// Reports only the first empty container, in order of index, and nothing while the player is away;
// a container with even one item counts as supplied.
std::pair<bool, std::string> GrillMachine::CheckAnyProductMissingInMachine() const {
    if (!Cafe().IsPlayerAround()) {
        return {false, {}};
    }
    for (int id = 0; id < int(machineContainers.size()); ++id) {
        if (machineContainers[id].placedItemsCount == 0) {
            return {true, "Place " + ProcessName(id) + " At " + itemName};
        }
    }
    return {false, {}};
}

void GrillMachine::OnSold() {
    // The cook is a set of delayed steps; a sold grill runs none of them.
    CancelCalls(kCookSteps);
    controlSwitch->CancelAllCalls();
    controlSwitch->StopGrillMachine();
    StopSmoke();
    currentStatus = GrillMachineStatus::Free;
    for (const StackedIngredients& patty : stackedIngredients) {
        if (patty.spawnObj) {
            patty.spawnObj->Destroy();
        }
    }
    stackedIngredients.clear();
    // The cafe's records are reached through these entries, so they are withdrawn before the list
    // is cleared.
    for (const ProductPlacer& placer : finalProductPlacer) {
        Cafe().OnRemoveGrillMachineFinalProduct(placer->finalProductProps);
    }
    finalProductPlacer.clear();
    // The shared selling steps come last, when no cook step, smoke or product of the grill is left
    // for them to meet.
    CafeMachine::OnSold();
}
