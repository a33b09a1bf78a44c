/*
 * Runs a hired worker as a state machine: OnUpdate carries out the current state, and the state
 * changes when the worker reaches a post or a timer runs out. For time-based workers a duty timer
 * runs alongside, and at its end the worker either pays for another day or walks out.
 * ChangeEmployeeState alters just the running state, while ChangeSavedState also writes it to the
 * saved data. OnSpawn must come first, as it fetches the agent and the posts that the states use.
 */
#include "game/staff/employee.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"

namespace {

using enum Employeestate;

constexpr float kArrivalDistance = 0.2f;

// The values of a figure's parameter "AnimationState".
constexpr int kIdle = 0;
constexpr int kWalk = 1;
constexpr int kWork = 2;
constexpr int kPickUp = 3;

/// Counts a timer down; each time it runs out it is wound up again, and the answer is true.
bool RunsOut(float& timer, float period) {
    timer -= Time::Delta();
    if (timer > 0) {
        return false;
    }
    // Winds up to the full period and drops any overshoot: a period of 2 restarts at 2 even if the
    // timer had reached -0.4. One long frame therefore counts once.
    timer = period;
    return true;
}

bool IsOnDuty(Employeestate state) {
    // Relies on the order of the enumerators. A state inserted between these two would use up duty
    // time as well.
    return state >= MovingToWorkPlace && state <= Rest;
}

} // namespace

std::string FormatDutyTime(float seconds, int dayCycleMinutes) {
    // One second of duty counts as one game minute, and dayCycleMinutes is the number of game
    // hours in a day, so it must not be zero. With 24, 1500 seconds are 25 hours, shown as "1D :
    // 1H : 0M".
    const int minutes = FloorToInt(seconds);
    const int hours = minutes / 60;
    return fmt::format("{}D : {}H : {}M", hours / dayCycleMinutes, hours % dayCycleMinutes, minutes % 60);
}

bool Employee::IsSuspended() const {
    return employeestate == MovingToSuspensionPlace || employeestate == Suspend;
}

std::string Employee::RemainingDutyText() const {
    return FormatDutyTime(savableData.remDutyTime, GameController::instance->dayCycleMinutes);
}

const EmployeeData& Employee::Profile() const {
    // The saved id is a position in the department's list, so reordering that list would give
    // saved workers another profile.
    return Department().avlEmployees.at(savableData.employeeId);
}

void Employee::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float newServingTime,
                       float newCommunicationDelay) {
    savableData = data;
    workPlace.isOccupied = true;
    spawnPoint = workPlace.spawnPoint;
    workPoint = workPlace.workPoint;
    restPoint = workPlace.restPoint;
    leavePoint = workPlace.leavingPoint;
    // Both timers start full, so the first step comes after a whole period.
    servingTimer = servingTime = newServingTime;
    managerCommunicationDelayTimer = managerCommunicationDelay = newCommunicationDelay;
    // Fetched before the calls below, since changing state sets the animation and taking a post
    // disables the agent.
    anim = Get<Animator>();
    agent = Get<NavAgent>();

    ChangeEmployeeState(data.employeeState);
    // A frozen worker stays frozen, whatever else it is waiting for.
    if (tutorialPending && !IsSuspended()) {
        ChangeEmployeeState(WaitingForTutorial);
    }
    timerCanvas->SetActive(IsTimeBased());
    remaningutyTimeText->text = RemainingDutyText();
    // Has to follow the state changes above, because the state decides which post the worker
    // appears at.
    SetPosition();
    RegisterWithWorkManager();
}

void Employee::SetPosition() {
    switch (employeestate) {
        case Waiting:
        case Serving:
            return TakePost(*workPoint);
        case Rest:
        case Suspend:
            return TakePost(*restPoint);
        case Leaving:
            return TakePost(*leavePoint);
        default:
            // Workers on their way somewhere, and those waiting for a workplace or the tutorial,
            // start at the spawn point and walk from there.
            return TakePost(*spawnPoint);
    }
}

void Employee::ChangeEmployeeState(Employeestate state) {
    employeestate = state;
    if (state == Waiting || state == Rest || state == Suspend) {
        // Serving sets its own animation in Serve. The two states that wait for an unlock or the
        // tutorial start out walking, as they first head for the rest point, and WaitAtRestPoint
        // turns them idle there.
        SetWorkerToIdle();
    } else if (state != Serving && state != SwitchingAgentSurface) {
        SetWorkerToWalking();
    }
}

void Employee::ChangeSavedState(Employeestate state) {
    savableData.employeeState = state;
    ChangeEmployeeState(state);
}

void Employee::OnUpdate() {
    RunState();
    if (IsTimeBased() && IsOnDuty(employeestate)) {
        CountDutyDown();
    }
}

void Employee::RunState() {
    switch (employeestate) {
        case MovingToWorkPlace:
            return MoveToWorkPlace();
        case Waiting:
            return AwaitWork();
        case Serving:
            return Serve();
        case MovingToRestingPlace:
            return MoveToRestingPlace();
        case Rest:
            return WhileResting();
        case Leaving:
            return WalkOut();
        case WaitingForWorkPlaceToUnlock:
            return WorkPlaceIsLocked();
        case WaitingForTutorial:
            return WaitingForTutorialComplete();
        case MovingToSuspensionPlace:
            return WalkToPost(*restPoint, Suspend);
        case SwitchingAgentSurface:
        case Suspend:
            return;
    }
}

void Employee::MoveToWorkPlace() {
    WalkToPost(*workPoint, Waiting);
}

void Employee::MoveToRestingPlace() {
    WalkToPost(*restPoint, Rest);
}

void Employee::AwaitWork() {
    if (RunsOut(managerCommunicationDelayTimer, managerCommunicationDelay)) {
        LookForWork();
    }
}

void Employee::Serve() {
    SetWorkerToWorking();
    if (RunsOut(servingTimer, servingTime)) {
        DoServingStep();
    }
}

bool Employee::WaitAtRestPoint() {
    if (WalkTo(restPoint->Position())) {
        TakePost(*restPoint);
        SetWorkerToIdle();
    }
    // The recheck timer also runs during the walk, so the answer can be true before the worker
    // arrives.
    return RunsOut(recheckTimer, kRecheckSeconds);
}

void Employee::WorkPlaceIsLocked() {
    // The manager is asked only when the recheck timer runs out, not on every frame.
    if (WaitAtRestPoint() && (IsWorkPlaceUnlocked() || EmployeeManager::Instance->isWorkPlaceFreeAndUnlockYet(*this))) {
        ChangeEmployeeState(MovingToWorkPlace);
    }
}

void Employee::WaitingForTutorialComplete() {
    if (WaitAtRestPoint() && IsTutorialDone(tutorialCompletionAreaId)) {
        // The end of the tutorial does not imply an open workplace, so a worker whose place is
        // locked goes on to wait for that.
        ChangeEmployeeState(IsWorkPlaceUnlocked() ? MovingToWorkPlace : WaitingForWorkPlaceToUnlock);
    }
}

void Employee::WalkOut() {
    if (WalkTo(leavePoint->Position())) {
        GetObject().Destroy();
    }
}

bool Employee::WalkTo(Vec3 point) {
    // Called every frame while walking. Anything within 0.2 counts as arrived, and TakePost closes
    // the remaining gap.
    if (Distance(Position(), point) <= kArrivalDistance) {
        return true;
    }
    // TakePost leaves the agent disabled, so it has to be enabled before it gets a destination.
    EnableAgent();
    agent->SetDestination(point);
    return false;
}

void Employee::WalkToPost(const Object& post, Employeestate stateThere) {
    if (WalkTo(post.Position())) {
        TakePost(post);
        ChangeEmployeeState(stateThere);
    }
}

void Employee::TakePost(const Object& post) {
    // Navigation is switched off first, so that it no longer steers the figure once it stands
    // exactly on the post.
    DisableAgent();
    GetObject().PlaceAt(post);
}

void Employee::CountDutyDown() {
    const int secondsBefore = FloorToInt(savableData.remDutyTime);
    savableData.remDutyTime -= Time::Delta();
    if (savableData.remDutyTime <= 0) {
        // Redraws the text only when the whole second changes: 12.4 to 12.1 leaves it alone, 12.1
        // to 11.9 updates it.
        HandleEndDuty();
    } else if (FloorToInt(savableData.remDutyTime) != secondsBefore) {
        remaningutyTimeText->text = RemainingDutyText();
    }
}

void Employee::HandleEndDuty() {
    const int price = GetEmployeePrice();
    const int blitz = GameManager::instance->bliztPerRenewal;
    const GameData& funds = GameController::instance->gameData;
    // Both balances are checked before either is charged, so a renewal is never half paid. Amounts
    // exactly equal to the price are enough.
    if (!savableData.canAutoHire || funds.playerCash < price || funds.playerBlitz < blitz) {
        OnEndDuty();
        return;
    }
    ChangeCash(-price, "Wages");
    ChangeBlitz(-blitz);
    // Adds to the remaining time, so the overshoot below zero is taken off the new day.
    UpdateWorkingTime(GameController::instance->SecondsPerDay());
    TellMoneyLoss(fmt::format("{} stays a day: ${} and {} Blitz", Profile().DisplayName(), price, blitz));
}

int Employee::GetEmployeePrice() const {
    // Drops any fraction, so a price of 49.9 costs 49. The profile needs at least one hiring cost,
    // or at(0) throws.
    return int(Profile().hiringCosts.at(0).price);
}

void Employee::UpdateWorkingTime(float seconds) {
    savableData.remDutyTime += seconds;
    remaningutyTimeText->text = RemainingDutyText();
}

void Employee::OnHireForSession() {
    isHiredForSession = true;
    timerCanvas->SetActive(false);
}

void Employee::OnSuspension() {
    StopPendingSteps();
    // A worker that is suspended again gets Rest here, so a suspension state is not remembered as
    // its active one.
    lastActiveState = IsSuspended() ? Rest : employeestate;
    // Saved as well, so a worker spawned from this data is still suspended, and OnSpawn then skips
    // the wait for the tutorial.
    ChangeSavedState(MovingToSuspensionPlace);
}

void Employee::OnSuspensionEnd() {
    // The worker does not pick up where it stopped: it starts in its department's default state,
    // or rests if its workplace is locked.
    ChangeSavedState(IsWorkPlaceUnlocked() ? Department().defaultState : Rest);
}

void Employee::OnEndDuty() {
    // A worker already walking out is not removed from the manager a second time.
    if (employeestate == Leaving) {
        return;
    }
    StopPendingSteps();
    timerCanvas->SetActive(false);
    EmployeeManager::Instance->OnRemoveEmployee(*this);
    // Changes the running state alone; RunState then walks the worker to the leaving point, where
    // it is destroyed.
    ChangeEmployeeState(Leaving);
    UnRegisterWithWorkManager();
}

void Employee::StopPendingSteps() {
    StopRoutines();
    CancelAllCalls();
    // An interrupted serving step starts again with its full time.
    servingTimer = servingTime;
}

void Employee::OnHoverItems() {
    // When AimedPast returns something, hovering, interacting and the end of a hover are all
    // passed on to it, so a worker does not block it. The worker's own name shows only when there
    // is nothing to pass on to.
    if (InteractableObjects* past = AimedPast()) {
        past->OnHoverItems();
        return;
    }
    UIController::instance->DisplayHoverObjectName(employeeName, true, HoverInstructionType::Unknown);
}

void Employee::OnInteract() {
    if (InteractableObjects* past = AimedPast()) {
        past->OnInteract();
    }
}

void Employee::TurnOffOutline() {
    if (InteractableObjects* past = AimedPast()) {
        past->TurnOffOutline();
    }
}

Departments& Employee::Department() const {
    return EmployeeManager::Instance->Department(Kind());
}

bool Employee::IsWorkPlaceUnlocked() const {
    return EmployeeManager::Instance->IsWorkplaceUnlocked(Kind(), WorkPlaceIndex());
}

void Employee::EnableAgent() {
    agent->SetEnabled(true);
}

void Employee::DisableAgent() {
    agent->SetEnabled(false);
}

void Employee::SetAnimation(int animation) {
    // A figure without an animator is allowed and simply keeps its pose.
    if (anim) {
        anim->SetInteger("AnimationState", animation);
    }
}

void Employee::SetWorkerToIdle() {
    SetAnimation(kIdle);
}

void Employee::SetWorkerToWalking() {
    SetAnimation(kWalk);
}

void Employee::SetWorkerToWorking() {
    SetAnimation(kWork);
}

void Employee::SetWorkerToPick() {
    SetAnimation(kPickUp);
}
