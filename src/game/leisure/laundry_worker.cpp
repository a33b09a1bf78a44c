/*
 * Carries one fetch-and-carry job from claim to put-down, leaving to the derived worker which
 * bucket to take and where it goes. While waiting, AwaitWork counts down to CheckForTaskAssign,
 * which claims a bucket and starts a walk; Serve then steers to currentTarget until OnArrival
 * schedules the pick-up or the drop. laundryState and reachedDes together tell how far the job has
 * got, and the isOccupied and isRackOccupied flags keep a bucket, machine or rack reserved for it.
 * RemoveAllRefrences reads laundryState to know which reservations to release.
 */
#include "game/leisure/laundry_worker.h"

#include "engine/navigation/navigation.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_clean_cloth_rack.h"
#include "game/leisure/laundary_machines.h"

namespace {
constexpr float kPickUpDelay = 1;
constexpr float kDropDelay = 0.2f;
constexpr float kAfterDropDelay = 0.02f;
constexpr float kPostArrival = 0.3f;
/// From taking a bucket up to setting out with it.
constexpr float kSetOffDelay = 0.5f;
/// A worker takes a bucket from this far above the floor he stands on: from a counter, a machine or a shelf.
constexpr float kArmsReach = 2;
/// How near a loose bucket a worker comes to take it up: it may lie against a wall or a machine, off his way.
constexpr float kLooseBucketReach = 0.8f;

/// Standing at the point, or under it within arm's reach: a bucket thrown onto a counter lies above the floor that
/// its pick-up point is measured from.
bool IsWithinReach(Vec3 at, Vec3 goal, float stoppingDistance) {
    // For a worker at height 0 with a stopping distance of 0.3, a bucket 1.2 up is in reach once
    // he is 0.3 or less away on the flat; one 2.5 up is not, however near.
    const float rise = goal.y - at.y;
    return Distance(Vec2(at.x, at.z), Vec2(goal.x, goal.z)) <= stoppingDistance && rise >= -stoppingDistance &&
           rise <= kArmsReach;
}
} // namespace

void LaundryWorker::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float newServingTime,
                            float newCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, newServingTime, newCommunicationDelay);
    // No job survives a restart; a worker who was frozen stays so.
    if (!IsSuspended()) {
        ChangeEmployeeState(Employeestate::MovingToWorkPlace);
    }
}

bool LaundryWorker::Holds(const LaundaryMachines& machine) const {
    return currentWashingMachineRef.Get() == &machine || currentDryerMachineRef.Get() == &machine;
}

bool LaundryWorker::MayGiveWay() const {
    // The state stays MovingToPickBucket through the second's pause after arrival, so reachedDes
    // is what rules out giving way once the pick-up has been scheduled.
    return laundryState == LaundryEmployeeState::MovingToPickBucket && !reachedDes;
}

void LaundryWorker::GiveWay() {
    if (!MayGiveWay()) {
        return;
    }
    // Must run before the state changes: it is MovingToPickBucket that makes it free the
    // destination as well as the source.
    RemoveAllRefrences();
    laundryState = LaundryEmployeeState::Waiting;
    ChangeEmployeeState(Employeestate::MovingToWorkPlace);
}

float LaundryWorker::SecondsToDrop(const Object& destination) const {
    const float speed = agent && agent->speed > 0 ? agent->speed : 1;
    switch (laundryState) {
        case LaundryEmployeeState::MovingToPickBucket:
        case LaundryEmployeeState::Pickup: {
            // At 6 units away and speed 2, a worker in Pickup needs 0.5 + 3 + 0.2 = 3.7 s; one
            // still to pick up needs 1 s more.
            const float still =
                laundryState == LaundryEmployeeState::Pickup ? kSetOffDelay : kPickUpDelay + kSetOffDelay;
            return still + Distance(Position(), destination.Position()) / speed + kDropDelay;
        }
        case LaundryEmployeeState::MovingToDropBucket: {
            // Without a settled path the remaining distance says nothing usable, so the straight
            // line stands in for it.
            const bool isOnTheWay = agent && agent->IsEnabled() && agent->HasPath() && !agent->IsPathPending();
            const float left = isOnTheWay ? agent->RemainingDistance() : Distance(Position(), destination.Position());
            return left / speed + kDropDelay;
        }
        default:
            return kDropDelay;
    }
}

void LaundryWorker::AwaitWork() {
    SetWorkerToIdle();
    // CheckForTaskAssign has to restart servingTimer, or the search would run again at each call
    // from here on.
    if ((servingTimer -= Time::Delta()) <= 0) {
        CheckForTaskAssign();
    }
}

void LaundryWorker::MoveToRestingPlace() {
    if (WalkTo(restPoint->Position())) {
        TakePost(*restPoint);
        SetWorkerToIdle();
        servingTimer = servingTime;
        ChangeEmployeeState(Employeestate::Waiting);
    }
}

void LaundryWorker::MoveToCollectBucket(const Object& point, float stoppingDistance, bool keepHeading) {
    currentTarget = const_cast<Object&>(point);
    laundryState = LaundryEmployeeState::MovingToPickBucket;
    ChangeEmployeeState(Employeestate::Serving);
    SetWorkerToWalking();
    targetStoppingDistance = std::max(stoppingDistance, kPostArrival);
    reachedDes = false;
    doNotRotate = keepHeading;
}

void LaundryWorker::MoveToLooseBucket(const LaundaryBucket& bucket) {
    MoveToCollectBucket(bucket.GetObject(), kLooseBucketReach, true);
}

void LaundryWorker::MoveToDropBucket(const Object& point, float stoppingDistance) {
    currentTarget = const_cast<Object&>(point);
    laundryState = LaundryEmployeeState::MovingToDropBucket;
    ChangeEmployeeState(Employeestate::Serving);
    SetWorkerToPick();
    targetStoppingDistance = std::max(stoppingDistance, kPostArrival);
    reachedDes = false;
}

bool LaundryWorker::HasLostTarget() const {
    const bool walking = laundryState == LaundryEmployeeState::MovingToPickBucket ||
                         laundryState == LaundryEmployeeState::MovingToDropBucket;
    return walking && !currentTarget;
}

void LaundryWorker::Serve() {
    if (HasLostTarget()) {
        AbandonJob();
        return;
    }
    // Once reachedDes is set, later calls stop here, so one arrival schedules one pick-up or drop.
    if (!currentTarget || reachedDes) {
        return;
    }
    const Vec3 goal = currentTarget->Position();
    if (!IsWithinReach(Position(), goal, targetStoppingDistance)) {
        EnableAgent();
        agent->SetDestination(goal);
        return;
    }
    reachedDes = true;
    DisableAgent();
    OnArrival();
}

void LaundryWorker::OnArrival() {
    if (laundryState == LaundryEmployeeState::MovingToDropBucket) {
        laundryState = LaundryEmployeeState::Drop;
        SetWorkerToWorking();
        GetObject().SetRotation(currentTarget->Rotation());
        After(kDropDelay, [this] {
            // The bucket is put down while the references still stand, as DropBucket needs them to
            // find its destination; they are released just after, and AfterDrop runs with the job
            // forgotten.
            DropBucket();
            After(kAfterDropDelay, [this] {
                RemoveAllRefrences();
                AfterDrop();
            });
        });
    } else if (laundryState == LaundryEmployeeState::MovingToPickBucket) {
        SetWorkerToIdle();
        if (!doNotRotate) {
            GetObject().SetRotation(currentTarget->Rotation());
        }
        doNotRotate = false;
        After(kPickUpDelay, [this] { PickUpBucket(); });
    }
}

bool LaundryWorker::IsHeadingFor(const Object& destination) const {
    return currentTarget && currentTarget->IsWithin(destination);
}

void LaundryWorker::RemoveAllRefrences() {
    reachedDes = false;
    if (currentBucketRef) {
        currentBucketRef->isOccupied = false;
    }
    currentBucketRef.Reset();
    // On the way to the pick-up everything is still reserved; later only the destination is.
    const bool freeAll = laundryState == LaundryEmployeeState::MovingToPickBucket;
    // Carrying a wet load from washer to dryer, the target lies within the dryer: its flag is
    // cleared, and the washer's is not touched here.
    if (currentCleanRackRef && (freeAll || IsHeadingFor(currentCleanRackRef->GetObject()))) {
        currentCleanRackRef->isRackOccupied = false;
    }
    if (currentDryerMachineRef && (freeAll || IsHeadingFor(currentDryerMachineRef->GetObject()))) {
        currentDryerMachineRef->isOccupied = false;
    }
    if (currentWashingMachineRef && (freeAll || IsHeadingFor(currentWashingMachineRef->GetObject()))) {
        currentWashingMachineRef->isOccupied = false;
    }
    currentCleanRackRef.Reset();
    currentDryerMachineRef.Reset();
    currentWashingMachineRef.Reset();
    currentTarget.Reset();
}

void LaundryWorker::FreeBucketWhileLeaving() {
    if (currentBucketRef) {
        currentBucketRef->DropWhereItIs();
        // With the reference gone, RemoveAllRefrences no longer reaches this bucket, so ending its
        // claim rests on DropWhereItIs.
        currentBucketRef.Reset();
    }
}

void LaundryWorker::AbandonJob() {
    FreeBucketWhileLeaving();
    // Whatever else was reserved for the job is freed, wherever the worker was heading.
    laundryState = LaundryEmployeeState::MovingToPickBucket;
    RemoveAllRefrences();
    laundryState = LaundryEmployeeState::Waiting;
    ChangeEmployeeState(Employeestate::MovingToWorkPlace);
}

void LaundryWorker::OnSuspension() {
    Employee::OnSuspension();
    AbandonJob();
    // AbandonJob ends by choosing MovingToWorkPlace, so the saved state is set after it, not
    // before.
    ChangeSavedState(Employeestate::MovingToSuspensionPlace);
}
