/*
 * Runs the gym's machines: who holds which point, how long an exercise lasts and what each kind of
 * machine moves or hands out. GetFreeMachine proposes a point, the Set...Occupy methods claim it,
 * and StartExercise begins the exercise when the customer arrives. RunExercise then waits, calls
 * EndExercise and reports to the customer, whose StopExercise call frees the point for the next
 * one waiting. A point's state and customerReference change together, and the customer's own
 * indices must agree with them. The rest treats a machine as an item that is picked up, sold and
 * registered with the gym.
 */
#include "game/leisure/gym_machine.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "game/goods/hands.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_manager.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr int kShortestExercise = 20;
constexpr int kLongestExercise = 39;

/// The number that the customers' animations know an exercise by: that of its type, except that the bench press and
/// the pull-down trade theirs.
int AnimationNumber(ExerciseType type) {
    switch (type) {
        case ExerciseType::PullDown:
            return 1;
        case ExerciseType::BenchPress:
            return 0;
        default:
            return int(type);
    }
}

int FreePoint(const std::vector<GymMachinePoint>& points) {
    for (int index = 0; index < int(points.size()); ++index) {
        if (points[index].state == PointState::Unoccupied) {
            return index;
        }
    }
    return -1;
}

void Clear(GymMachinePoint& point) {
    point.state = PointState::Unoccupied;
    point.customerReference.Reset();
}
} // namespace

// Writes the found index into the customer but does not occupy the point, so SetExercisePosOccupy
// must follow before another customer asks. Without a customer it is a plain query, and when
// nothing is free the customer's indices stay as they were.
int GymMachine::GetFreeExercisePoint(GymCustomer* customer) {
    const int found = FreePoint(exercisePoints);
    if (customer && found >= 0) {
        customer->exercisePoint = found;
        customer->waitingPoint = -1;
    }
    return found;
}

int GymMachine::GetFreeWaitingPoint(GymCustomer* customer) {
    const int found = FreePoint(waitingPoints);
    if (customer && found >= 0) {
        customer->exercisePoint = -1;
        customer->waitingPoint = found;
    }
    return found;
}

void GymMachine::SetExercisePosOccupy(GymCustomer& customer) {
    // at() throws when the customer holds no exercise point, since -1 becomes a huge index.
    GymMachinePoint& point = exercisePoints.at(customer.exercisePoint);
    point.state = PointState::Occupied;
    point.customerReference = customer;
}

void GymMachine::SetWaitingPosOccupy(GymCustomer& customer) {
    GymMachinePoint& point = waitingPoints.at(customer.waitingPoint);
    point.state = PointState::Occupied;
    point.customerReference = customer;
}

void GymMachine::ResetExercisePoint(int index) {
    if (index >= 0 && index < int(exercisePoints.size())) {
        Clear(exercisePoints[index]);
    }
}

void GymMachine::ResetWaitingPoint(int index) {
    if (index >= 0 && index < int(waitingPoints.size())) {
        Clear(waitingPoints[index]);
    }
}

// Waiting points count too, and points are claimed at the reception, so a machine is in use while
// its customer is still changing clothes.
bool GymMachine::IsCurrentlyInUse() const {
    const auto occupied = [](const GymMachinePoint& point) { return point.state == PointState::Occupied; };
    return std::ranges::any_of(exercisePoints, occupied) || std::ranges::any_of(waitingPoints, occupied);
}

// Frees an exercise point and hands it to the first waiting customer in the order of the waiting
// points. If point 0 is freed and waiting point 1 holds the only customer, that customer gets
// exercisePoint 0 and waitingPoint -1, and walks over. With an index out of range nobody is moved
// up.
void GymMachine::CheckAnyCustomerInQueue(int index) {
    ResetExercisePoint(index);
    if (index < 0 || index >= int(exercisePoints.size())) {
        return;
    }
    for (GymMachinePoint& waiting : waitingPoints) {
        if (waiting.state != PointState::Occupied) {
            continue;
        }
        // The reference is copied before Clear resets it.
        const Ref<GymCustomer> next = waiting.customerReference;
        Clear(waiting);
        // The customer is gone, so its waiting point stays cleared and the search goes on.
        if (!next) {
            continue;
        }
        GymMachinePoint& point = exercisePoints[index];
        // The point is taken again before the customer is told, so it cannot be given to someone
        // else during the walk.
        point.state = PointState::Occupied;
        point.customerReference = next;
        next->exercisePoint = index;
        next->waitingPoint = -1;
        next->OnExercisePointFree(*point.pointTransform);
        return;
    }
}

void GymMachine::SetExcerciseLoopTime() {
    // The upper bound of the integer range is exclusive, so the result is 20 to 39 whole seconds.
    excerciseLoopTime = Random::Range(kShortestExercise, kLongestExercise + 1);
}

void GymMachine::StartExercise(GymCustomer& customer) {
    // Only the pull-down machine moves by itself, and it alone needs its animator.
    if (bool(animator) != bool(dynamic_cast<PullDownMachine*>(this))) {
        return;
    }
    const bool endsWithMove = BeginExercise(customer);
    SetExcerciseLoopTime();
    // The end is stored for NextFreeAt. Started at 100 with a loop of 25 seconds, an exercise ends
    // at 126.2 with a closing move and at 125 without one.
    customer.exerciseEndsAt =
        Time::Now() + float(excerciseLoopTime) + (endsWithMove ? GymCustomer::kEndMoveSeconds : 0.0f);
    Start(RunExercise(customer, endsWithMove));
}

Routine GymMachine::RunExercise(Ref<GymCustomer> customer, bool endsWithMove) {
    co_await Seconds(float(excerciseLoopTime));
    // The customer may have gone during the wait, so the reference is tested again after each one.
    if (!customer) {
        co_return;
    }
    EndExercise(*customer);
    // The customer is released only after its closing move has had time to play.
    if (endsWithMove) {
        customer->FinishExercise();
        co_await Seconds(GymCustomer::kEndMoveSeconds);
    }
    if (customer) {
        customer->OnAnimationComplete();
    }
}

// Does nothing by default; machines that move parts or hand out props override it.
void GymMachine::EndExercise(GymCustomer&) {}

// The index is read from the customer, so this has to run before the customer resets it.
void GymMachine::StopExercise(GymCustomer& customer) {
    CheckAnyCustomerInQueue(customer.exercisePoint);
}

// Picks one of the mat's exercises at random; only the bicycle crunch has a closing move, so only
// it returns true.
bool LargeMatMachine::BeginExercise(GymCustomer& customer) {
    currentExercise = Random::Range(0, int(exerciseType.size()));
    const ExerciseType type = exerciseType.at(currentExercise);
    customer.currentlyExerciseType = int(type);
    customer.PlayExercise(AnimationNumber(type), true);
    return type == ExerciseType::BicyleCrunch;
}

bool PullDownMachine::BeginExercise(GymCustomer& customer) {
    customer.currentlyExerciseType = int(exerciseType.front());
    animator->SetInteger("MachineState", 1);
    customer.PlayExercise(AnimationNumber(ExerciseType::PullDown), false);
    return true;
}

void PullDownMachine::EndExercise(GymCustomer&) {
    // State 1 runs during the exercise, 2 during the customer's closing move, and 0 follows when
    // that move is over, with both timed by the same constant.
    animator->SetInteger("MachineState", 2);
    After(GymCustomer::kEndMoveSeconds, [this] { OnAnimationComplete(); });
}

void PullDownMachine::OnAnimationComplete() {
    animator->SetInteger("MachineState", 0);
}

bool TreadmillMachine::BeginExercise(GymCustomer& customer) {
    customer.currentlyExerciseType = int(exerciseType.front());
    // The customer walks to the exercise point on the floor and is then set onto the machine
    // itself.
    customer.GetObject().PlaceAt(*machinePos);
    customer.PlayExercise(AnimationNumber(ExerciseType::Treadmill), true);
    return false;
}

void TreadmillMachine::StopExercise(GymCustomer& customer) {
    // Back to the floor point first, so that the customer starts its next walk from where it
    // stepped on.
    customer.GetObject().PlaceAt(*exercisePoints.front().pointTransform);
    GymMachine::StopExercise(customer);
}

bool BenchPressMachine::BeginExercise(GymCustomer& customer) {
    customer.currentlyExerciseType = int(exerciseType.front());
    customer.GetObject().PlaceAt(*machinePos);
    customer.PlayExercise(AnimationNumber(ExerciseType::BenchPress), false);
    // Swaps the rack's bar for one in the customer's hands; StopExercise swaps them back.
    customer.BenchBarPicking();
    return true;
}

void BenchPressMachine::BenchBarPicking() {
    benchPressObj->SetActive(false);
}

void BenchPressMachine::OnBenchBarPlacing() {
    benchPressObj->SetActive(true);
}

void BenchPressMachine::StopExercise(GymCustomer& customer) {
    // The bar returns to the rack before the point is passed on, so the next customer finds it in
    // place.
    customer.BenchBarPlacing();
    customer.GetObject().PlaceAt(*exercisePoints.front().pointTransform);
    GymMachine::StopExercise(customer);
}

bool DumbellMachine::BeginExercise(GymCustomer& customer) {
    customer.currentlyExerciseType = int(exerciseType.front());
    const Prefab& dumbbell = GymMachineManager::instance->dumbelPrefab;
    // The dumbbells become children of the hand points, where EndExercise finds them again.
    dumbbell.Spawn(customer.leftHandDumbellPos);
    dumbbell.Spawn(customer.rightHandDumbellPos);
    customer.PlayExercise(AnimationNumber(ExerciseType::BicepCurl), true);
    return false;
}

void DumbellMachine::EndExercise(GymCustomer& customer) {
    for (const Ref<Object>& hand : {customer.leftHandDumbellPos, customer.rightHandDumbellPos}) {
        // EndExercise removes the first child of each hand, so nothing else may be attached to
        // these points ahead of the dumbbell.
        if (hand->ChildCount() > 0) {
            hand->Child(0).Destroy();
        }
    }
    GymMachine::EndExercise(customer);
}

// As a placed item.

void GymMachine::OnPickItem() {
    // Only a machine standing in the gym is registered there, so one picked up elsewhere skips the
    // deregistration and the inventory entry.
    if (IsPlacedRight()) {
        Unregister();
        itemsSavingProps->isPlacedRight = false;
        PlayerInventoryManager::instance->OnAddItem(mainCat, SubCatId, itemId, GetObject(), true);
    }
    Rack::OnPickItem();
}

void GymMachine::OnHoverItems() {
    if (!AreHandsEmpty()) {
        return;
    }
    OfferInteraction((IsPlacedRight() ? "Tap And Hold To Pick " : "Tap To Pick ") + itemName);
    OfferSale(*this);
    ShowOutline(GetObject(), true);
}

void GymMachine::OnInteract() {
    // Refused even while the machine is only reserved, since the customers hold indices into its
    // points and will walk to them.
    if (IsCurrentlyInUse()) {
        Instruct("Machine is Currently In Use");
        return;
    }
    Rack::OnInteract();
}

void GymMachine::SellItem() {
    if (const std::string refusal = CheckForSellItem(); !refusal.empty()) {
        Instruct(refusal);
        return;
    }
    if (IsCurrentlyInUse()) {
        Instruct("Machine is Currently In Use");
        return;
    }
    // A machine still in its box or lying about was never in the gym, and takes no placed twin's slot with it.
    if (IsPlacedRight()) {
        Unregister();
    }
    SellWithMachine();
}

bool GymMachine::IsInItsArea() const {
    return IsLastArea(AreaType::Gym);
}

void GymMachine::ReportPlacedInArea() const {
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    objectives.OnPerformTask("gymmachines");
    // The general task above counts for any machine; those in this table count in addition, and
    // only on an exact match of the item's name.
    for (const auto& [task, name] : kGymMachineTasks) {
        if (itemName == name) {
            objectives.OnPerformTask(task);
        }
    }
    const ItemSavingProps& props = *itemsSavingProps;
    GameManager::CallFireBase(fmt::format("ItmPlcdGym__{}_{}_{}", int(props.mainCatId), props.subCatId, props.itemId));
}

int GymMachine::RegisterNew() {
    GymManager::instance->OnPlaceItemInGym(*this);
    GymManager::instance->CheckGymProgress(true);
    // No lasting id: a machine joins the gym again each time it is set down there.
    return -1;
}

void GymMachine::RegisterSaved() {
    // Unlike RegisterNew, this does not check the gym's progress, as the machine is restored and
    // not newly placed.
    GymManager::instance->OnPlaceItemInGym(*this);
}

void GymMachine::Unregister() {
    GymManager::instance->OnRemoveItem(*this);
}

void GymMachineManager::OnCreate() {
    instance = this;
}

void GymMachineManager::AddMachine(GymMachine& machine) {
    gymMachines.push_back(machine);
}

void GymMachineManager::RemoveMachine(GymMachine& machine) {
    // Removing a machine that is not in the list does nothing.
    if (const auto found = std::ranges::find(gymMachines, Ref<GymMachine>(machine)); found != gymMachines.end()) {
        gymMachines.erase(found);
    }
}

// A machine suits a customer of its own category who has not trained on it yet, so a second
// exercise has to be on a different machine.
bool GymMachineManager::IsFor(const GymMachine& machine, const GymCustomer& customer) {
    return machine.gymMachineCategory == customer.gymCustomerMembership && !customer.IsExerciseDone(machine);
}

// Looks through all the machines for a free exercise point before it settles for a waiting point.
// If the first machine has only a waiting point left and the second a free exercise point, the
// second is chosen. The index is written into the customer but not yet claimed, and null means
// that neither kind of point is free.
Ref<GymMachine> GymMachineManager::GetFreeMachine(GymCustomer& customer) const {
    const auto eligible = [&](const Ref<GymMachine>& machine) { return machine && IsFor(*machine, customer); };
    for (const Ref<GymMachine>& machine : gymMachines) {
        if (eligible(machine) && machine->GetFreeExercisePoint(&customer) >= 0) {
            return machine;
        }
    }
    for (const Ref<GymMachine>& machine : gymMachines) {
        if (eligible(machine) && machine->GetFreeWaitingPoint(&customer) >= 0) {
            return machine;
        }
    }
    return nullptr;
}

// Gives the earliest end among the exercises under way on machines that suit the customer, or
// nothing if there are none. With ends at 130.5 and 126.2 the result is 126.2.
std::optional<float> GymMachineManager::NextFreeAt(const GymCustomer& customer) const {
    std::optional<float> soonest;
    for (const Ref<GymMachine>& machine : gymMachines) {
        if (!machine || !IsFor(*machine, customer)) {
            continue;
        }
        for (const GymMachinePoint& point : machine->exercisePoints) {
            const Ref<GymCustomer> member = point.customerReference;
            // A customer still on its way holds the point but has no end time for this exercise
            // yet, so it is left out.
            if (member && member->customerStatus == GymCustomerStatus::DoingExcercise) {
                soonest = std::min(soonest.value_or(member->exerciseEndsAt), member->exerciseEndsAt);
            }
        }
    }
    return soonest;
}
