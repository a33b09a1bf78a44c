#pragma once

#include "game/staff/employee.h"

class LaundaryBucket;
class LaundaryCleanClothRack;
class LaundaryDryerMachine;
class LaundaryMachines;
class LaundaryWashingMachine;

/// A worker's step within one fetch and carry.
enum class LaundryEmployeeState { Waiting, MovingToPickBucket, Pickup, MovingToDropBucket, Drop };

/// What laundrymen and the laundry receptionist share: the job in hand, the walk to pick a bucket up, the walk to put
/// it down, and letting go of it all.
class LaundryWorker : public Employee {
public:
    Ref<LaundaryBucket> currentBucketRef;
    Ref<LaundaryCleanClothRack> currentCleanRackRef;
    Ref<LaundaryDryerMachine> currentDryerMachineRef;
    Ref<LaundaryWashingMachine> currentWashingMachineRef;
    /// The hands, where a carried bucket hangs.
    Ref<Object> bucketPickupPoint;
    LaundryEmployeeState laundryState = LaundryEmployeeState::Waiting;

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    /// Whether this machine is held for his job.
    bool Holds(const LaundaryMachines& machine) const;
    /// Whether his job is still only a walk to a bucket that he has not reached: he can let it go to the player.
    bool MayGiveWay() const;
    /// Lets go of a job not yet begun, to the player who takes it on, and goes back to his post.
    void GiveWay();
    /// About how long until the bucket that he has reached or carries is put down at this place, in seconds: the
    /// rest of the pick-up, the walk there and the put-down.
    float SecondsToDrop(const Object& destination) const;
    /// A frozen worker lets go of its job: the bucket in its hands falls where it stands, unclaimed.
    void OnSuspension() override;

protected:
    explicit LaundryWorker(std::string_view name) { employeeName = name; }

    void AwaitWork() override;
    void Serve() override;
    void MoveToRestingPlace() override;
    /// Looks for a job once `servingTime` has run out while waiting.
    virtual void CheckForTaskAssign() = 0;
    /// At the pick-up point, 1 s after arriving.
    virtual void PickUpBucket() = 0;
    /// At the destination, 0.2 s after arriving.
    virtual void DropBucket() = 0;
    /// What to do once the bucket has been put down: walk back to the post, or wait at it.
    virtual void AfterDrop() = 0;

    void MoveToCollectBucket(const Object& point, float stoppingDistance, bool keepHeading);
    /// Walks to a bucket that lies where it fell or was put down: to the bucket itself, as the point before it turns
    /// with it and may lie under the floor or inside a machine.
    void MoveToLooseBucket(const LaundaryBucket& bucket);
    void MoveToDropBucket(const Object& point, float stoppingDistance);
    /// Ends a job whose destination has gone: the bucket is put down where the worker stands.
    void AbandonJob();
    /// Frees the bucket's claim and the reservations, and forgets the job.
    void RemoveAllRefrences();
    /// Puts a carried bucket down where the worker stands, unclaimed.
    void FreeBucketWhileLeaving();

    Ref<Object> currentTarget;
    float targetStoppingDistance = 0.3f;

private:
    bool IsHeadingFor(const Object& destination) const;
    void OnArrival();
    /// Whether the job has lost the place that it walks to.
    bool HasLostTarget() const;

    bool reachedDes = false;
    bool doNotRotate = false;
};
