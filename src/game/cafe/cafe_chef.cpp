/*
 * Takes a chef through an order: customer, recipe and machine are claimed together, a grill is
 * visited first if the order has one, its patty tray is carried to the cooking machine, and the
 * ingredients are placed one at a time. cafeEmployeeActiveState holds the step within the order,
 * while the employee state says whether the chef is serving, going to its work place or leaving.
 * HeadFor sets a target, Serve walks to it and OnArrived chooses the next step. The claims are
 * flags on the machines and the customer, so an order that is dropped has to release them through
 * RemoveAllRefrences.
 */
#include "engine/animation/animator.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/grill_machine.h"

namespace {

using enum Employeestate;
using State = CafeChef::CafeChefState;

constexpr float kGrillHandlingDelay = 1;
constexpr float kWalkOffDelay = 0.5f;
constexpr float kDropDelay = 0.2f;
constexpr float kIngredientPause = 1.5f;
constexpr float kBackToWorkDelay = 0.02f;
/// How near its cooking place a chef stands before a machine.
constexpr float kBeforeItsMachine = 1;

/// The figure's "AnimationState" for each of the chef's states.
int AnimationOf(State state) {
    switch (state) {
        case State::MovingToCook:
        case State::MovingToGrill:
            return 1;
        case State::StartGrillMachine:
            return 6;
        case State::Pick_PattyTray:
            return 3;
        case State::MovingToDropTray:
            return 2;
        case State::Drop_PattyTray:
        case State::PlacingPattiesInMachine:
            return 4;
        default:
            return 0;
    }
}

} // namespace

// Sets the step and its animation together. Ingredient placing and the arrival at the grill set
// the animation integer directly, because they change the pose without changing the step.
void CafeChef::ChangeCafeEmployeeState(CafeChefState state) {
    cafeEmployeeActiveState = state;
    anim->SetInteger("AnimationState", AnimationOf(state));
}

void CafeChef::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                       float managerCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    if (!IsSuspended()) {
        ChangeEmployeeState(MovingToWorkPlace);
    }
}

void CafeChef::RegisterWithWorkManager() {
    CafeEmployeeManager& staff = *CafeEmployeeManager::instance;
    // The count keeps a chef that registers twice from being listed twice.
    if (std::ranges::count(staff.chefAvlable, Ref<Employee>(this)) == 0) {
        staff.chefAvlable.emplace_back(this);
    }
    staff.DisableChefRV(WorkPlaceIndex());
}

void CafeChef::UnRegisterWithWorkManager() {
    CafeEmployeeManager& staff = *CafeEmployeeManager::instance;
    std::erase(staff.chefAvlable, Ref<Employee>(this));
    staff.EnableChefRV(WorkPlaceIndex());
    // The tray has to be freed first: the call after it clears currentPattyTrayRef, and the tray
    // would then never hear that its carrier is gone.
    FreeTrayWhileLeaving();
    RemoveAllRefrencesWhlieLeaving();
}

void CafeChef::OnSuspension() {
    Employee::OnSuspension();
    FreeTrayWhileLeaving();
    RemoveAllRefrencesWhlieLeaving();
}

void CafeChef::OnUpdate() {
    Employee::OnUpdate();
    // A frozen or departing chef takes no further step of an order.
    if (IsSuspended() || employeestate == Leaving) {
        return;
    }
    switch (cafeEmployeeActiveState) {
        case State::Cooking:
            // While an ingredient is being placed the timer stands still; the delayed call in
            // ContinueCooking refills it and lets it run again.
            if (!placingItem) {
                servingTimer -= Time::Delta();
                if (servingTimer <= 0) {
                    ContinueCooking();
                }
            }
            break;
        case State::waitingForNextCus:
            managerCommunicationDelayTimer -= Time::Delta();
            // The timer is not refilled here, so once it has run out the chef looks for work on
            // every update until it leaves this state or CheckForRequiredOrder refills the timer.
            if (managerCommunicationDelayTimer <= 0) {
                LookForWork();
            }
            break;
        case State::PlacingPattiesInMachine:
            // Placing ends when the tray reference has been cleared; until then the chef stays in
            // this step.
            if (!currentPattyTrayRef) {
                ChangeCafeEmployeeState(State::Cooking);
            }
            break;
        default:
            break;
    }
}

void CafeChef::LookForWork() {
    if (CafeCustomerManager::instance->CanServeCustomer()) {
        CheckForRequiredOrder();
    }
}

// The customer manager fills in the order on the chef it is given. Customer, recipe and machine
// must all be there for the order to count, while the grill is optional. A chef that already has a
// customer and a recipe returns at once, so an order is not replaced halfway.
void CafeChef::CheckForRequiredOrder() {
    if (currentAquiredCustomerRef && currentRecipeID >= 0) {
        return;
    }
    CafeCustomerManager::instance->CheckForRecipeToMade(*this);
    if (currentAquiredCustomerRef && currentRecipeID >= 0 && currentMachineRef) {
        // The cooking machine is claimed even when the grill comes first, so that it is still held
        // for this chef when the patties arrive.
        currentMachineRef->isChefOccupyMachine = true;
        currentAquiredCustomerRef->isAquiredByChef = true;
        CafeManager::instance->StaffTakeOn(*currentAquiredCustomerRef, false);
        if (const Ref<GrillMachine> grill = currentGrillMachineRef) {
            grill->isChefOccupyMachine = true;
            grill->controlSwitch->isOccupied = true;
            ChangeCafeEmployeeState(State::MovingToGrill);
            HeadFor(*grill->machineChefPoint, grill->cookingPointStoppingDistance);
        } else {
            ChangeCafeEmployeeState(State::MovingToCook);
            HeadFor(*currentMachineRef->machineChefPoint, currentMachineRef->cookingPointStoppingDistance);
        }
        return;
    }
    const bool wasAtMachine = cafeEmployeeActiveState == State::waitingForNextCus;
    // A partial find is given back too, so a customer without a machine does not stay marked as
    // taken.
    RemoveAllRefrences();
    if (wasAtMachine) {
        ChangeCafeEmployeeState(State::Waiting);
        After(kBackToWorkDelay, [this] { ChangeEmployeeState(MovingToWorkPlace); });
        managerCommunicationDelayTimer = managerCommunicationDelay;
    }
}

// Clearing reachedDes is what lets Serve act again. The animation is set once more at the end,
// after the change of employee state, so that the chef's own step decides the pose.
void CafeChef::HeadFor(Object& target, float stoppingDistance) {
    currentTarget = target;
    targetStoppingDistance = stoppingDistance;
    reachedDes = false;
    ChangeEmployeeState(Serving);
    anim->SetInteger("AnimationState", AnimationOf(cafeEmployeeActiveState));
}

void CafeChef::Serve() {
    if (!currentTarget || reachedDes) {
        return;
    }
    // The floor of 0.2 lets a stopping distance of 0 still count as arrival: 0 becomes 0.2, while
    // 0.5 stays 0.5.
    if (Distance(Position(), currentTarget->Position()) > std::max(targetStoppingDistance, 0.2f)) {
        WalkTo(currentTarget->Position());
        return;
    }
    // Set before OnArrived, so that one HeadFor leads to one arrival.
    reachedDes = true;
    TakePost(*currentTarget);
    OnArrived();
}

void CafeChef::OnArrived() {
    const Ref<GrillMachine> grill = currentGrillMachineRef;
    // The grill is told by the target and not by the step. ReceiveOrderAtPickup clears the grill
    // reference, so the second walk of the same order falls through to the tests below.
    if (grill && currentTarget == grill->machineChefPoint) {
        anim->SetInteger("AnimationState", 0);
        After(kGrillHandlingDelay, [this] { HandleGrillMachine(); });
        return;
    }
    if (cafeEmployeeActiveState == State::MovingToCook) {
        ChangeCafeEmployeeState(State::Cooking);
        servingTimer = servingTime;
    } else if (cafeEmployeeActiveState == State::MovingToDropTray && currentPattyTrayRef) {
        ChangeCafeEmployeeState(State::Drop_PattyTray);
        After(kDropDelay, [this] { DropPattyTrayAtMachine(); });
    }
}

void CafeChef::HandleGrillMachine() {
    // The order may have been dropped during the delay before this call, so the grill is read
    // again. The grill gets its chef before it is asked for the product, since OnGrillStarted,
    // OnGrillFailed and ReceiveOrderAtPickup report back to a chef.
    if (const Ref<GrillMachine> grill = currentGrillMachineRef) {
        grill->currentChefRef = this;
        grill->PickFinalProductByChef(*trayPickupPoint);
    }
}

void CafeChef::OnGrillStarted() {
    ChangeCafeEmployeeState(State::StartGrillMachine);
}

void CafeChef::OnGrillFailed() {
    // The grill cooked nothing for it: the order is given up and the customer left for a later look.
    RemoveAllRefrences();
    ChangeCafeEmployeeState(State::Waiting);
    ChangeEmployeeState(MovingToWorkPlace);
}

// A chef at a burger machine stands between it and the player who comes to cook there: the player's aim passes on to
// the machine, which offers its cooking mode as the chef steps aside.
InteractableObjects* CafeChef::AimedPast() const {
    // The first burger machine in the list whose chef point lies within 1 of the chef is taken,
    // even if a later one is nearer.
    for (const Ref<CafeMachine>& machine : CafeManager::instance->cafeMachines) {
        if (dynamic_cast<const BurgerMachine*>(machine.Get()) && machine->machineChefPoint &&
            Distance(machine->machineChefPoint->Position(), GetObject().Position()) <= kBeforeItsMachine) {
            return machine.Get();
        }
    }
    return nullptr;
}

// From picking up the patty tray until its contents are in the machine the chef has a tray in
// hand, and giving up the order then would leave that tray without a carrier.
bool CafeChef::CanStepAside() const {
    switch (cafeEmployeeActiveState) {
        case State::Pick_PattyTray:
        case State::MovingToDropTray:
        case State::Drop_PattyTray:
        case State::PlacingPattiesInMachine:
            return false;
        default:
            return true;
    }
}

void CafeChef::StepAside() {
    // Kept in a local because RemoveAllRefrences empties the field, and the customer is still
    // needed to hand the order to the player.
    const Ref<CafeCustomer> customer = currentAquiredCustomerRef;
    RemoveAllRefrences();
    placingItem = false;
    // The order that it was making is the player's now, unless the player has one of their own to make first.
    if (customer && !CafeManager::instance->HasPlayersOrderToMake()) {
        customer->playersOrderSince = Time::Now();
    }
    ChangeCafeEmployeeState(State::Waiting);
    ChangeEmployeeState(MovingToWorkPlace);
    // A full delay is set, so the chef does not look for a new order straight after making room.
    managerCommunicationDelayTimer = managerCommunicationDelay;
}

// Idle means holding no claim on a cooking machine, not merely standing still, so a chef waiting
// between two ingredients is not idle.
bool CafeChef::IsIdleAt(const CafeMachine& machine) const {
    return !currentMachineRef && machine.machineChefPoint &&
           Distance(machine.machineChefPoint->Position(), GetObject().Position()) <= kBeforeItsMachine;
}

// The grill is released as soon as the tray is in hand, so another order can use it while this
// chef walks. The grill's chef reference is cleared only if it still names this chef. Without a
// cooking machine there is nowhere to carry the tray, and it is freed.
void CafeChef::ReceiveOrderAtPickup() {
    ChangeCafeEmployeeState(State::Pick_PattyTray);
    if (const Ref<GrillMachine> grill = currentGrillMachineRef) {
        grill->controlSwitch->isOccupied = false;
        grill->isChefOccupyMachine = false;
        if (grill->currentChefRef.Get() == this) {
            grill->currentChefRef = nullptr;
        }
    }
    currentGrillMachineRef = nullptr;
    if (!currentMachineRef) {
        FreeTrayWhileLeaving();
        return;
    }
    currentTarget = currentMachineRef->machineChefPoint;
    After(kWalkOffDelay, [this] {
        // The order can be dropped during the half second before this runs.
        if (!currentMachineRef) {
            return;
        }
        // The step is changed before HeadFor, which reads it for the animation: MovingToDropTray
        // gives 2.
        ChangeCafeEmployeeState(State::MovingToDropTray);
        HeadFor(*currentMachineRef->machineChefPoint, currentMachineRef->cookingPointStoppingDistance);
    });
}

void CafeChef::DropPattyTrayAtMachine() {
    const Ref<CafeMachineItemDeliveryRack> tray = currentPattyTrayRef;
    if (!currentMachineRef || !tray) {
        return;
    }
    ChangeCafeEmployeeState(State::PlacingPattiesInMachine);
    tray->isStockerPlacingItems = true;
    currentMachineRef->PlaceRackItemsInMachineContainer(*tray);
}

// Runs when the serving timer is out and handles one ingredient per call. With three ingredients,
// the first three calls place indexes 0, 1 and 2, and the fourth finds index 3 past the end,
// finishes and releases the order. Two calls lie kIngredientPause plus servingTime apart. An order
// whose machine or recipe is gone is given up.
void CafeChef::ContinueCooking() {
    const Recipe* recipe = currentMachineRef ? CafeManager::instance->GetRecipe(currentRecipeID) : nullptr;
    if (!recipe) {
        RemoveAllRefrences();
        ChangeCafeEmployeeState(State::waitingForNextCus);
        return;
    }
    if (currentRecipeIngredientIndex == 0) {
        // A new order starts on an empty stack, so nothing from an earlier one is left under its
        // first ingredient.
        currentMachineRef->ResetPlacedStackedIngredients();
    }
    if (currentRecipeIngredientIndex < int(recipe->requiredIngredients.size())) {
        placingItem = true;
        anim->SetInteger("AnimationState", 5);
        currentMachineRef->PlaceIngredients(recipe->requiredIngredients[currentRecipeIngredientIndex]);
        ++currentRecipeIngredientIndex;
    } else {
        ChangeCafeEmployeeState(State::waitingForNextCus);
        RemoveAllRefrences();
    }
    After(kIngredientPause, [this] {
        placingItem = false;
        servingTimer = servingTime;
        if (cafeEmployeeActiveState == State::Cooking) {
            anim->SetInteger("AnimationState", 0);
        }
    });
}

// Releases the claims before clearing the references, since the flags can no longer be reached
// afterwards. The recipe becomes -1, because 0 counts as a valid one. The tray is only forgotten
// here; FreeTrayWhileLeaving is what tells it.
void CafeChef::RemoveAllRefrences() {
    if (currentMachineRef) {
        currentMachineRef->isChefOccupyMachine = false;
    }
    if (const Ref<GrillMachine> grill = currentGrillMachineRef) {
        grill->isChefOccupyMachine = false;
        grill->controlSwitch->isOccupied = false;
        if (grill->currentChefRef.Get() == this) {
            grill->currentChefRef = nullptr;
        }
    }
    if (currentAquiredCustomerRef) {
        currentAquiredCustomerRef->isAquiredByChef = false;
    }
    currentMachineRef = nullptr;
    currentGrillMachineRef = nullptr;
    currentAquiredCustomerRef = nullptr;
    currentPattyTrayRef = nullptr;
    currentTarget = nullptr;
    currentRecipeID = -1;
    currentRecipeIngredientIndex = 0;
    reachedDes = false;
}

void CafeChef::FreeTrayWhileLeaving() {
    if (const Ref<CafeMachineItemDeliveryRack> tray = currentPattyTrayRef) {
        tray->OnStockerFreeObject();
    }
    currentPattyTrayRef = nullptr;
    if (const Ref<CafeCustomer> customer = currentAquiredCustomerRef) {
        customer->isAquiredByChef = false;
    }
    currentAquiredCustomerRef = nullptr;
}

void CafeChef::RemoveAllRefrencesWhlieLeaving() {
    // The grill forgets this chef, so that a cook that ends later hands its tray to nobody.
    RemoveAllRefrences();
    // Delayed steps that are still pending would otherwise act on a chef that has left its post.
    CancelAllCalls();
}
