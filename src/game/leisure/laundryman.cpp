/*
 * Chooses and carries out the jobs of two kinds of laundry staff on top of the shared
 * fetch-and-carry walk. The laundryman moves a bucket one stage at a time, from dirty to washer,
 * washer to dryer and dryer to rack; the receptionist brings the current customer's bucket to the
 * desk. A laundryman's search settles the destination first and then the bucket, and reserves both
 * before he sets out, so that he does not fetch a load with nowhere to put it. The base class then
 * calls PickUpBucket, DropBucket and AfterDrop in that order.
 */
#include "game/leisure/laundryman.h"

#include "engine/data/log.h"
#include "game/core/localization.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_clean_cloth_rack.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/laundry_staff_manager.h"
#include "game/player/surroundings.h"

namespace {
// The shared worker code has its own 0.5 under this name and counts it in SecondsToDrop, so a
// change here needs the same change there.
constexpr float kSetOffDelay = 0.5f;
/// How far apart the receptionist at the desk and the customer before it stand, at most.
constexpr float kAcrossTheDesk = 3;
} // namespace

void Laundryman::RegisterWithWorkManager() {
    LaundryStaffManager& manager = *LaundryStaffManager::Of(EmployeeType::Laundryman);
    manager.Register(*this);
    manager.ShowStation(WorkPlaceIndex(), false);
}

void Laundryman::UnRegisterWithWorkManager() {
    LaundryStaffManager& manager = *LaundryStaffManager::Of(EmployeeType::Laundryman);
    manager.Unregister(*this);
    manager.ShowStation(WorkPlaceIndex(), true);
    // The bucket is let go first: RemoveAllRefrences would forget it while it still hung in his
    // hands.
    FreeBucketWhileLeaving();
    RemoveAllRefrences();
}

void Laundryman::CheckForTaskAssign() {
    // One job at a time: a worker with a bucket claimed has one.
    // A job taken on is no longer the player's: the laundry's line says so at once.
    if (!currentBucketRef && (CheckForCleanRacks() || CheckForDryerMachines() || CheckForWashingMachines())) {
        LaundaryManager::instance->CheckLaundaryProgress(false);
    }
    servingTimer = servingTime;
}

bool Laundryman::CheckForCleanRacks() {
    LaundaryManager& laundry = *LaundaryManager::instance;
    laundry.CheckForCleanRacksWithSpace(*this);
    if (!currentCleanRackRef) {
        return false;
    }
    laundry.CheckForDryerMachineWithBucket(*this);
    if (!currentDryerMachineRef || !currentDryerMachineRef->currentBucketRef) {
        // The finders leave a field as it was when nothing fits, so a leftover reference would
        // look like a find at the next check. No flag needs clearing, as none has been set yet.
        currentCleanRackRef.Reset();
        currentDryerMachineRef.Reset();
        return false;
    }
    LaundaryDryerMachine& dryer = *currentDryerMachineRef;
    currentCleanRackRef->isRackOccupied = true;
    dryer.isOccupied = true;
    currentBucketRef = dryer.currentBucketRef;
    currentBucketRef->isOccupied = true;
    MoveToCollectBucket(*dryer.machineAccessPos, dryer.stoppingDistance, false);
    return true;
}

// A wet bucket that lies about, thrown or put down, goes in before the washer's next load: while customers keep the
// washer busy it has finished whenever the dryer frees, and the bucket on the floor would wait for as long.
bool Laundryman::CheckForDryerMachines() {
    LaundaryManager& laundry = *LaundaryManager::instance;
    // Here the dryer is the destination; in CheckForCleanRacks the same field names the machine to
    // empty.
    laundry.CheckForDryerMachineWithSpace(*this);
    if (!currentDryerMachineRef) {
        return false;
    }
    laundry.CheckForWetBuckets(*this);
    if (currentBucketRef) {
        // currentWashingMachineRef stays empty on this path: the bucket is loose, so no washer has
        // to be reserved to fetch it.
        currentDryerMachineRef->isOccupied = true;
        currentBucketRef->isOccupied = true;
        MoveToLooseBucket(*currentBucketRef);
        return true;
    }
    laundry.CheckForWashingMachineWithBucket(*this);
    if (!currentWashingMachineRef || !currentWashingMachineRef->currentBucketRef) {
        currentWashingMachineRef.Reset();
        currentDryerMachineRef.Reset();
        return false;
    }
    LaundaryWashingMachine& washer = *currentWashingMachineRef;
    currentDryerMachineRef->isOccupied = true;
    washer.isOccupied = true;
    currentBucketRef = washer.currentBucketRef;
    currentBucketRef->isOccupied = true;
    MoveToCollectBucket(*washer.machineAccessPos, washer.stoppingDistance, false);
    return true;
}

bool Laundryman::CheckForWashingMachines() {
    LaundaryManager& laundry = *LaundaryManager::instance;
    laundry.CheckForWashingMachineWithSpace(*this);
    if (!currentWashingMachineRef) {
        return false;
    }
    // Asked only once a washer with space has been found, so a dirty bucket stays unclaimed while
    // there is none.
    laundry.CheckForDirtyBuckets(*this);
    if (!currentBucketRef) {
        currentWashingMachineRef.Reset();
        return false;
    }
    currentWashingMachineRef->isOccupied = true;
    LaundaryBucket& bucket = *currentBucketRef;
    bucket.isOccupied = true;
    const Ref<DirtyClothCounter> counter =
        bucket.bucketContainerRef ? bucket.bucketContainerRef->Get<DirtyClothCounter>() : nullptr;
    const int spot = bucket.containingPlacerIndex;
    // With four placers, spots 0 to 3 lead to the matching stand point; a spot of -1, or a
    // container that is no counter, sends him to the bucket itself.
    if (counter && spot >= 0 && spot < int(counter->counterPlacers.size())) {
        MoveToCollectBucket(*counter->counterPlacers[spot].placerStandPoint, counter->stoppingDistance, false);
    } else {
        MoveToLooseBucket(bucket);
    }
    return true;
}

void Laundryman::PickUpBucket() {
    laundryState = LaundryEmployeeState::Pickup;
    SetWorkerToPick();
    if (!currentBucketRef) {
        AbandonJob();
        return;
    }
    LaundaryBucket& bucket = *currentBucketRef;
    bucket.OnTakenUpByWorker(false);
    if (bucket.currentStatus == BucketStatus::Dirty) {
        bucket.ChangeParentAndReposition(*bucketPickupPoint);
        bucket.RemoveRackRefrence();
    } else if (bucket.currentStatus == BucketStatus::BetweenTask) {
        // A bucket inside a machine: Dirty before means the washer, Wet the dryer.
        const Ref<LaundaryMachines> holder = bucket.previousStatus == BucketStatus::Wet
                                                 ? Ref<LaundaryMachines>(currentDryerMachineRef)
                                                 : Ref<LaundaryMachines>(currentWashingMachineRef);
        // The claim was made before the walk, so the machine is asked again whether it still holds
        // this very bucket.
        if (!holder || holder->currentBucketRef.Get() != &bucket) {
            AbandonJob();
            return;
        }
        // A bucket still BetweenTask has no drop point in AssignBucketDropPoint, so the hand-over
        // must have moved its status on before he sets off: to Wet from a washer, for example.
        holder->DeliverOrderToEmployee(*bucketPickupPoint);
    } else {
        bucket.ChangeParentAndReposition(*bucketPickupPoint);
        bucket.RemoveRackRefrence();
    }
    After(kSetOffDelay, [this] {
        float stoppingDistance = 0;
        // Looked up after the pause rather than at pick-up, so a destination that has gone in that
        // half second is noticed before he walks.
        if (const Ref<Object> drop = AssignBucketDropPoint(stoppingDistance)) {
            MoveToDropBucket(*drop, stoppingDistance);
        } else {
            Log::Warning("Laundryman: No drop point for the bucket; it is put down where he stands.");
            AbandonJob();
        }
    });
}

// The status alone picks the destination: Dirty goes to the washer, Wet to the dryer, Ready or
// Dispatched to the rack. Null, for another status or a missing reference, makes the caller
// abandon the job. stoppingDistance is written only when the reference is there.
Ref<Object> Laundryman::AssignBucketDropPoint(float& stoppingDistance) const {
    if (!currentBucketRef) {
        return nullptr;
    }
    switch (currentBucketRef->currentStatus) {
        case BucketStatus::Dirty:
            if (currentWashingMachineRef) {
                stoppingDistance = currentWashingMachineRef->stoppingDistance;
                return currentWashingMachineRef->machineAccessPos;
            }
            return nullptr;
        case BucketStatus::Wet:
            if (currentDryerMachineRef) {
                stoppingDistance = currentDryerMachineRef->stoppingDistance;
                return currentDryerMachineRef->machineAccessPos;
            }
            return nullptr;
        case BucketStatus::Ready:
        case BucketStatus::Dispatched:
            if (currentCleanRackRef) {
                stoppingDistance = currentCleanRackRef->stoppingDistance;
                return currentCleanRackRef->rackPickPoint;
            }
            return nullptr;
        default:
            return nullptr;
    }
}

void Laundryman::DropBucket() {
    if (!currentBucketRef) {
        Log::Warning("Laundryman: No bucket found for drop point. Action canceled.");
        // The base class still releases the reservations and calls AfterDrop after this early
        // return.
        return;
    }
    LaundaryBucket& bucket = *currentBucketRef;
    // The reservation does not settle it: room on the rack or a Free machine is checked again at
    // the moment of the drop, and a failed check falls through to putting the bucket down.
    if (bucket.IsDry() && currentCleanRackRef && currentCleanRackRef->HasFreePlace()) {
        currentCleanRackRef->AcceptBucket(bucket, true);
    } else if (bucket.currentStatus == BucketStatus::Wet && currentDryerMachineRef &&
               currentDryerMachineRef->currentStatus == LaundaryMachines::MachineStatus::Free) {
        currentDryerMachineRef->TakeOrderFromEmployee(bucket);
    } else if (bucket.currentStatus == BucketStatus::Dirty && currentWashingMachineRef &&
               currentWashingMachineRef->currentStatus == LaundaryMachines::MachineStatus::Free) {
        currentWashingMachineRef->TakeOrderFromEmployee(bucket);
    } else {
        // Its destination has gone, as a machine sold on the way does: the bucket must not stay claimed in his hands.
        Log::Warning("Laundryman: Bucket placed safely on ground as fallback.");
        FreeBucketWhileLeaving();
    }
}

void Laundryman::AfterDrop() {
    // Leaving the state at Drop keeps HasLostTarget false now that currentTarget is empty.
    laundryState = LaundryEmployeeState::Drop;
    ChangeEmployeeState(Employeestate::MovingToWorkPlace);
}

// The receptionist.

void LaundryReceptionist::RegisterWithWorkManager() {
    LaundryStaffManager& manager = *LaundryStaffManager::Of(EmployeeType::LaundryReceptionist);
    manager.Register(*this);
    manager.ShowStation(WorkPlaceIndex(), false);
}

void LaundryReceptionist::UnRegisterWithWorkManager() {
    LaundryStaffManager& manager = *LaundryStaffManager::Of(EmployeeType::LaundryReceptionist);
    manager.Unregister(*this);
    manager.ShowStation(WorkPlaceIndex(), true);
    FreeBucketWhileLeaving();
    RemoveAllRefrences();
}

// The player who serves from behind the desk has the receptionist between them and the customer: what they hand over
// goes across to the customer, as if aimed past the receptionist.
Ref<LaundaryCustomer> LaundryReceptionist::CustomerAcrossTheDesk() const {
    const Ref<Object> held = HeldItem();
    const Ref<LaundaryCustomer> customer = LaundaryCustomerManager::instance->CustomerAtCounter();
    if (!held || !held->Get<LaundaryBucket>() || !customer || !customer->AvailableAtCounter()) {
        return nullptr;
    }
    // A customer exactly 3 away still counts; at 3.1 the receptionist is treated like other staff.
    return Distance(customer->GetObject().Position(), GetObject().Position()) <= kAcrossTheDesk ? customer : nullptr;
}

void LaundryReceptionist::OnHoverItems() {
    // The same test decides this prompt and AimedPast, so the offer shown and the customer aimed
    // at agree.
    if (const Ref<LaundaryCustomer> customer = CustomerAcrossTheDesk()) {
        OfferInteraction(fmt::format(fmt::runtime(Translate("Hand Over To {}")), Translate(customer->customerName)));
    } else {
        LaundryWorker::OnHoverItems();
    }
}

InteractableObjects* LaundryReceptionist::AimedPast() const {
    return CustomerAcrossTheDesk().Get();
}

void LaundryReceptionist::CheckForTaskAssign() {
    const LaundaryCustomerManager& customers = *LaundaryCustomerManager::instance;
    if (!currentBucketRef && customers.CanServeCustomer()) {
        LaundaryManager::instance->CheckForCleanBuckets(*this, customers.GetCurrentCustomerOrderNum());
        if (currentBucketRef) {
            LaundaryBucket& bucket = *currentBucketRef;
            // Claimed before the rack is looked at, so the busy-rack branch below has to withdraw
            // the claim.
            bucket.isOccupied = true;
            const Ref<LaundaryCleanClothRack> rack =
                bucket.bucketContainerRef ? bucket.bucketContainerRef->Get<LaundaryCleanClothRack>() : nullptr;
            if (!rack) {
                MoveToLooseBucket(bucket);
            } else if (!rack->isRackOccupied) {
                currentCleanRackRef = rack;
                rack->isRackOccupied = true;
                MoveToCollectBucket(*rack->rackPickPoint, rack->stoppingDistance, false);
            } else {
                // Somebody else is at that rack; the next check tries again.
                bucket.isOccupied = false;
                currentBucketRef.Reset();
            }
        }
    }
    // Restarted whether or not a job was found, so a missing bucket or a busy rack is tried again
    // after servingTime.
    servingTimer = servingTime;
}

void LaundryReceptionist::PickUpBucket() {
    laundryState = LaundryEmployeeState::Pickup;
    SetWorkerToPick();
    if (!currentBucketRef) {
        AbandonJob();
        return;
    }
    currentBucketRef->OnTakenUpByWorker(true);
    currentBucketRef->ChangeParentAndReposition(*bucketPickupPoint);
    currentBucketRef->RemoveRackRefrence();
    // The rack was held only for the pick-up: the desk, not the rack, is where the bucket goes, so the drop would not
    // free it, and the laundrymen could never rack another bucket.
    if (currentCleanRackRef) {
        currentCleanRackRef->isRackOccupied = false;
        currentCleanRackRef.Reset();
    }
    After(kSetOffDelay, [this] { MoveToDropBucket(*workPoint, 0.3f); });
}

void LaundryReceptionist::DropBucket() {
    if (currentBucketRef) {
        LaundaryCustomerManager::instance->DeliverBucketToCustomerAtCounter(*currentBucketRef);
    }
    // A bucket that the customer at the desk would not take is put down, not kept claimed.
    if (currentBucketRef && !currentBucketRef->GetObject().IsBeingDestroyed()) {
        FreeBucketWhileLeaving();
    }
}

void LaundryReceptionist::AfterDrop() {
    laundryState = LaundryEmployeeState::Drop;
    SetWorkerToIdle();
    // No walk back is needed, as the drop was at workPoint; servingTimer, restarted when the job
    // was taken, runs on from there.
    ChangeEmployeeState(Employeestate::Waiting);
}
