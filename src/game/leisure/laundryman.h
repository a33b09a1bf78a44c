#pragma once

#include "game/leisure/laundry_worker.h"

class LaundaryCustomer;

/// Carries dirty buckets to the washer, washed ones to the dryer and dry ones to a rack. It never serves customers.
class Laundryman : public LaundryWorker {
public:
    Laundryman() : LaundryWorker("Laundryman") {}

    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;

protected:
    void CheckForTaskAssign() override;
    void PickUpBucket() override;
    void DropBucket() override;
    void AfterDrop() override;

private:
    bool CheckForCleanRacks();
    bool CheckForDryerMachines();
    bool CheckForWashingMachines();
    /// Where the bucket in hand goes next, and how near counts as there; null when nowhere.
    Ref<Object> AssignBucketDropPoint(float& stoppingDistance) const;
};

/// Takes dry buckets off the racks and hands them to the customer at the desk.
class LaundryReceptionist : public LaundryWorker {
public:
    LaundryReceptionist() : LaundryWorker("Laundry Receptionist") {}

    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnHoverItems() override;

protected:
    void CheckForTaskAssign() override;
    void PickUpBucket() override;
    void DropBucket() override;
    void AfterDrop() override;
    /// The customer across the desk from the receptionist, whom the bucket in the player's hand is for; null while the
    /// player holds no bucket or nobody stands there.
    InteractableObjects* AimedPast() const override;

private:
    Ref<LaundaryCustomer> CustomerAcrossTheDesk() const;
};
