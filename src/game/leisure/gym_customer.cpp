/*
 * Drives a gym visitor as a state machine: OnUpdate waits for the current walk to end, and the
 * arrival starts the next stage. The path runs from the queue to the counter, where the reception
 * accepts or refuses, then to the changing room, the machines, the changing room again and an
 * exit, where the customer returns to the pool. Two stages are ended from outside: the machine
 * calls OnAnimationComplete when an exercise is over and OnExercisePointFree when a waiting
 * customer may start. currentMachine must be set, with one of the two point indices, before the
 * reception accepts.
 */
#include "game/leisure/gym_customer.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/notices.h"
#include "game/core/review_request.h"
#include "game/core/wallet.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_reception.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr int kFee = 10;
constexpr float kStepUpSeconds = 1;
constexpr float kChangingSeconds = 1;
constexpr float kQueueMovesSeconds = 1.3f;
constexpr float kRefusedQueueMovesSeconds = 1;
/// Inside the gym everybody strolls.
constexpr float kIndoorSpeed = 1.5f;
constexpr float kPointArrival = 0.1f;
constexpr float kRoomArrival = 0.5f;
constexpr const char* kMoveParameter = "Move";
/// "Move" for an exercise done on the spot.
constexpr int kStandStill = -1;
} // namespace

void GymCustomer::SetAnimation(std::string_view state) {
    // A state that the animator lacks is skipped, and the current animation goes on.
    if (anim->HasState(state)) {
        anim->CrossFade(state);
    }
}

void GymCustomer::PlayExercise(int animationNumber, bool standStill) {
    if (standStill) {
        anim->SetInteger(kMoveParameter, kStandStill);
    }
    // FinishExercise leaves this parameter at 1, so it is put back to 0 before the state is
    // entered; otherwise the closing move of the last exercise could cut into the new one.
    anim->SetInteger(kExerciseEndParameter, 0);
    anim->SetInteger(kExerciseParameter, animationNumber);
    SetAnimation(kExerciseState);
}

void GymCustomer::FinishExercise() {
    anim->SetInteger(kExerciseEndParameter, 1);
}

void GymCustomer::SetValuesForCustomerOnSpawn(GymObjectCategory membership, int slot, Object& target) {
    agent->speed = customerSpeed;
    targetPoint = target;
    gymCustomerMembership = membership;
    gymFees = kFee;
    customerStatus = GymCustomerStatus::Idle;
    queueIndex = slot;
    currentMachine.Reset();
    exercisePoint = waitingPoint = -1;
    doneMachineExercises.clear();
    // A customer back from the pool is a new arrival, and is waited for again.
    customerReachedToQueue = false;
    meshRenderer->mesh = customerNormalCloth;
    StopWalking();
    // The target is looked up when the second is over, not captured now, so a slot change made
    // meanwhile by UpdateEnqueueCustomerTarget counts.
    After(kStepUpSeconds, [this] { Go(GymCustomerStatus::MovingToCounter, *targetPoint); });
}

void GymCustomer::Go(GymCustomerStatus status, const Object& target) {
    customerStatus = status;
    targetPoint = const_cast<Object&>(target);
    SetAnimation("Idle");
    WalkTo(target.Position());
}

void GymCustomer::GoToChangingRoom(GymCustomerStatus status) {
    Go(status, *Random::Pick(GymCustomerManager::instance->changingRoomPoints));
}

void GymCustomer::UpdateEnqueueCustomerTarget(int slot, Object& target) {
    queueIndex = slot;
    switch (customerStatus) {
        // Still at the door, about to step up: they set out for the slot that they hold now, not the one they came for,
        // where they would stand a place back, or on the next one to come.
        case GymCustomerStatus::Idle:
            targetPoint = target;
            break;
        // Someone in line goes back to walking, and the arrival in OnUpdate then decides by the
        // new queueIndex whether this is the counter or another place in line.
        case GymCustomerStatus::MovingToCounter:
        case GymCustomerStatus::InQueue:
            Go(GymCustomerStatus::MovingToCounter, target);
            break;
        // A customer at the counter or past it keeps to its own course when the queue moves.
        default:
            break;
    }
}

void GymCustomer::OnUpdate() {
    switch (customerStatus) {
        case GymCustomerStatus::MovingToCounter:
            if (HasArrived(kPointArrival)) {
                StopWalking();
                agent->speed = kIndoorSpeed;
                // Only slot 0 leads to the counter: with queueIndex 2 the customer stands in line,
                // and after moving up twice it arrives again with 0 and is served.
                customerStatus = queueIndex <= 0 ? GymCustomerStatus::AtCounter : GymCustomerStatus::InQueue;
                GetObject().PlaceAt(*targetPoint);
                // Each move up the line ends here again, and the flag keeps one customer from
                // being counted as waiting more than once.
                if (!std::exchange(customerReachedToQueue, true)) {
                    GymCustomerManager::instance->UpdateCustomersInWait(1);
                }
                if (customerStatus == GymCustomerStatus::AtCounter) {
                    GymReceptionUI::instance->SetDataInGymReceptionPanel(*this);
                }
            }
            break;
        case GymCustomerStatus::MoveToChangingRoom:
            if (HasArrived(kRoomArrival)) {
                // The status changes before the coroutine starts, or the next update would find
                // the customer still arrived and start changing again.
                customerStatus = GymCustomerStatus::Idle;
                StopWalking();
                Start(ChangeClothes(true));
            }
            break;
        case GymCustomerStatus::MoveToMachine:
            if (HasArrived(kPointArrival)) {
                customerStatus = GymCustomerStatus::DoingExcercise;
                StopWalking();
                GetObject().PlaceAt(*targetPoint);
                currentMachine->StartExercise(*this);
            }
            break;
        // On arrival the customer just stands idle; it sets off again when the machine hands it a
        // freed exercise point.
        case GymCustomerStatus::WaitingForExercise:
            if (HasArrived(kRoomArrival)) {
                customerStatus = GymCustomerStatus::Idle;
                GetObject().PlaceAt(*targetPoint);
                StopWalking();
            }
            break;
        case GymCustomerStatus::DoneExercise:
            if (HasArrived(kRoomArrival)) {
                customerStatus = GymCustomerStatus::Idle;
                StopWalking();
                agent->speed = customerSpeed;
                Start(ChangeClothes(false));
            }
            break;
        case GymCustomerStatus::Leaving:
            if (HasArrived(kRoomArrival)) {
                StopWalking();
                GymCustomerManager::instance->ReturnCustomer(*this);
            }
            break;
        default:
            break;
    }
}

Routine GymCustomer::ChangeClothes(bool intoGymClothes) {
    co_await Seconds(kChangingSeconds);
    meshRenderer->mesh = intoGymClothes ? customerGymCloth : customerNormalCloth;
    if (intoGymClothes) {
        MoveToMachine();
    } else {
        OnLeavingArea();
    }
}

void GymCustomer::OnAllowCustomerFromReception() {
    GymCustomerManager::instance->OnAcceptCustomer();
    Start(OnGymAssigned(true));
}

void GymCustomer::OnAllowCustomerReceptionist() {
    GymCustomerManager::instance->OnAcceptCustomer();
    Start(OnGymAssigned(false));
}

// Claims the place at the machine, takes the fee and sends the customer off at once, but holds its
// queue slot for another 1.3 seconds so that the next in line does not walk into it. The status
// has left AtCounter by then, so GetCustomerAtCounter no longer finds it.
Routine GymCustomer::OnGymAssigned(bool grantXp) {
    // Choosing a machine only wrote the index into the customer; this marks the point itself as
    // occupied, so that nobody else is given it during the walk and the change of clothes.
    OnFindExerciseMachineIndex();
    GymManager& gym = *GymManager::instance;
    const int fee = gym.Boosted(gymFees);
    GymReceptionUI::instance->PlayCashSound();
    ChangeCash(fee);
    // The pop-ups' bare figures do not say what the money was for, so the player who let the member in is told.
    if (grantXp) {
        TellMoneyNews(fmt::format("A member paid ${} for the gym", fee));
    }
    gym.ReportServed(fee);
    GoToChangingRoom(GymCustomerStatus::MoveToChangingRoom);
    co_await Seconds(kQueueMovesSeconds);
    GymCustomerManager::instance->OnRemoveCustomerFromQueue(*this);
    gym.OnServeCustomer();
    if (grantXp) {
        GrantXp(checkInXP);
    }
    GameObjectiveManager::instance->OnPerformTask("SrvGymCustmr");
}

void GymCustomer::OnRejectGymRequest() {
    GymCustomerManager::instance->OnDeclineCustomer();
    OnLeavingArea();
    // The refused customer walks off first, and its slot is freed a second later.
    After(kRefusedQueueMovesSeconds, [this] { GymCustomerManager::instance->OnRemoveCustomerFromQueue(*this); });
}

void GymCustomer::OnFindExerciseMachineIndex() {
    if (exercisePoint == -1) {
        // The waiting index must be valid here, as SetWaitingPosOccupy looks it up with at(),
        // which throws for -1.
        currentMachine->SetWaitingPosOccupy(*this);
    } else {
        currentMachine->SetExercisePosOccupy(*this);
    }
}

void GymCustomer::MoveToMachine() {
    // Without a machine the customer goes straight on to changing back, as after its last
    // exercise.
    if (!currentMachine) {
        GoToChangingRoom(GymCustomerStatus::DoneExercise);
        return;
    }
    if (exercisePoint != -1) {
        Go(GymCustomerStatus::MoveToMachine, *currentMachine->exercisePoints.at(exercisePoint).pointTransform);
    } else if (waitingPoint != -1) {
        Go(GymCustomerStatus::WaitingForExercise, *currentMachine->waitingPoints.at(waitingPoint).pointTransform);
    }
}

void GymCustomer::OnExercisePointFree(Object& point) {
    Go(GymCustomerStatus::MoveToMachine, point);
}

void GymCustomer::StopExercise() {
    if (currentMachine) {
        currentMachine->StopExercise(*this);
    }
}

// Frees the old point, records the exercise and then either moves on to another machine or goes to
// change back. The order matters: StopExercise needs the old machine and index, and the record
// must exist before GetFreeMachine is asked, or the same machine could be offered again.
void GymCustomer::OnAnimationComplete() {
    StopExercise();
    exercisePoint = waitingPoint = -1;
    SetAnimation("Idle");
    if (currentMachine) {
        AddMachineExerciseRecord(*currentMachine, ExerciseType(currentlyExerciseType));
    }
    currentMachine = GymMachineManager::instance->GetFreeMachine(*this);
    // After the first exercise the count is 1 and the customer goes on; after the second it is 2
    // and it finishes even if a machine is free. GetFreeMachine may have written new indices by
    // then, so they are cleared again, while the point itself was not yet occupied.
    if (!currentMachine || GetTotalExerciseCount() > 1) {
        currentMachine.Reset();
        exercisePoint = waitingPoint = -1;
        GoToChangingRoom(GymCustomerStatus::DoneExercise);
        return;
    }
    OnFindExerciseMachineIndex();
    MoveToMachine();
}

// Keeps one entry per machine with its distinct exercise types, so repeating a type on the same
// machine does not raise the total.
void GymCustomer::AddMachineExerciseRecord(const GymMachine& machine, ExerciseType type) {
    for (auto& [done, types] : doneMachineExercises) {
        if (done.Get() == &machine) {
            if (std::ranges::find(types, type) == types.end()) {
                types.push_back(type);
            }
            return;
        }
    }
    doneMachineExercises.push_back({const_cast<GymMachine*>(&machine), {type}});
}

int GymCustomer::GetTotalExerciseCount() const {
    int count = 0;
    for (const auto& [machine, types] : doneMachineExercises) {
        count += int(types.size());
    }
    return count;
}

bool GymCustomer::IsExerciseDone(const GymMachine& machine) const {
    return std::ranges::any_of(doneMachineExercises, [&](const auto& done) { return done.first.Get() == &machine; });
}

// Puts a bar of its own into the customer's hands while the machine hides the one on its rack; on
// any other kind of machine nothing happens.
void GymCustomer::BenchBarPicking() {
    const Ref<BenchPressMachine> bench = currentMachine.As<BenchPressMachine>();
    if (!bench) {
        return;
    }
    if (const Prefab& bar = GymMachineManager::instance->benchPressBar) {
        tempBenchPressBar = bar.Spawn(benchPressBarParent);
    }
    bench->BenchBarPicking();
}

// Undoes BenchBarPicking. It relies on currentMachine still being the bench, so it has to run
// before the customer takes its next machine.
void GymCustomer::BenchBarPlacing() {
    if (tempBenchPressBar) {
        tempBenchPressBar->Destroy();
        tempBenchPressBar.Reset();
    }
    if (const Ref<BenchPressMachine> bench = currentMachine.As<BenchPressMachine>()) {
        bench->OnBenchBarPlacing();
    }
}

void GymCustomer::OnLeavingArea() {
    customerStatus = GymCustomerStatus::Leaving;
    // The object lives on until it reaches the exit; dropping it from the list now ends its time
    // as a guest of the gym.
    std::erase(GymCustomerManager::instance->customersList, Ref<GymCustomer>(*this));
    agent->speed = customerSpeed;
    Go(GymCustomerStatus::Leaving, *Random::Pick(GymCustomerManager::instance->customerExitPoints));
    if (ReviewRequest::reviewRequest) {
        ReviewRequest::reviewRequest->Request();
    }
}

void GymCustomer::OnHoverItems() {
    UIController::instance->DisplayHoverObjectName(customerName, true, HoverInstructionType::Unknown);
    ShowOutline(GetObject(), true);
}
