#pragma once

#include "game/business/customer.h"

class DirtyClothCounter;
class LaundaryBucket;
class Text;

/// Somebody who leaves a bucket of dirty clothes at a counter, waits out of sight, comes back once it is dry and pays
/// for it at the pick-up desk.
class LaundaryCustomer : public Customer {
public:
    enum class CustomerStatus {
        ComingToLaundary,
        Idle,
        MoveTowardsWaitingArea,
        WaitingForOrderComplete,
        MovingToCounter,
        InQueue,
        AtCounter,
        Leaving,
    };

    /// What it carries: dirty clothes on the way in, clean ones on the way out.
    Ref<Object> bucket;
    Ref<Object> cleanBucket;
    /// The board over its head at the desk.
    Ref<Object> OrderCanvas;
    /// Its number, on both faces of the board.
    std::vector<Ref<Text>> orderNumberText;
    CustomerStatus customerStatus = CustomerStatus::Idle;
    int customerOrderNumber = 0;
    Ref<LaundaryBucket> spawnedBucketRef;

    /// Sets out for a spot of a counter that has been reserved for it.
    void InitilizeLaundaryCustomer(int spot, DirtyClothCounter& counter);
    /// Its clothes are dry: it comes back to this slot of the desk's queue.
    void CallCustomerToPickOrder(int slot);
    void UpdateEnqueueCustomerTarget(int slot, Object& target) override;
    void MakeCustomerLeave() override;
    /// Takes a bucket, and pays when it is its own.
    void OnOrderCollected(LaundaryBucket* handed, bool grantXP);
    bool AvailableAtCounter() const { return customerStatus == CustomerStatus::AtCounter; }

    void OnHoverItems() override;
    void OnInteract() override;
    /// At the desk it takes its bucket from the hands; walking in or waiting its turn, it has nothing for a tap to do,
    /// and the aim goes on to the customer that it stands before.
    bool LetsTheAimPass() const override { return !AvailableAtCounter(); }
    void OnUpdate() override;

private:
    void PlaceBucketOnCounter();
    void Go(CustomerStatus status, Vec3 point);

    int spot = -1;
    Ref<DirtyClothCounter> counter;
};
