/*
 * Takes a laundry customer through a visit as a chain of states, with OnUpdate checking for
 * arrival and moving to the next one. They bring a bucket to their reserved spot, walk to the
 * waiting area and are switched off there until the dry bucket calls them back through
 * CallCustomerToPickOrder. They then queue up to the counter, where OnOrderCollected takes the
 * bucket, pays the laundry and sends them to the exit, and the manager gets them back.
 */
#include "game/leisure/laundary_customer.h"

#include "engine/navigation/navigation.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/review_request.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kSpotArrival = 0.5f;
constexpr float kExitArrival = 1.5f;
constexpr float kLingerAtCounter = 0.5f;
constexpr int kServedXp = 10;
} // namespace

void LaundaryCustomer::InitilizeLaundaryCustomer(int newSpot, DirtyClothCounter& newCounter) {
    spot = newSpot;
    counter = newCounter;
    agent->speed = customerSpeed;
    StopWalking();
    // Undoes what the end of a visit leaves behind, the dirty bucket hidden and the clean one
    // shown, so that the same customer can come again.
    bucket->SetActive(true);
    cleanBucket->SetActive(false);
    OrderCanvas->SetActive(false);
    spawnedBucketRef.Reset();
    customerStatus = CustomerStatus::Idle;
    // The counter and the spot are checked when this delayed call runs, not when it is made. If
    // they no longer hold, the customer stays Idle, a state for which OnUpdate does nothing.
    After(0, [this] {
        if (counter && spot >= 0 && spot < int(counter->counterPlacers.size())) {
            Go(CustomerStatus::ComingToLaundary, counter->counterPlacers[spot].placerStandPoint->Position());
        }
    });
}

void LaundaryCustomer::Go(CustomerStatus status, Vec3 point) {
    customerStatus = status;
    WalkTo(point);
}

void LaundaryCustomer::OnUpdate() {
    LaundaryCustomerManager& manager = *LaundaryCustomerManager::instance;
    switch (customerStatus) {
        case CustomerStatus::ComingToLaundary:
            // The counter may have been moved meanwhile; it cannot be sold while a spot is reserved.
            if (counter && HasArrived(kSpotArrival)) {
                PlaceBucketOnCounter();
            }
            break;
        case CustomerStatus::MoveTowardsWaitingArea:
            if (HasArrived(kSpotArrival)) {
                StopWalking();
                customerStatus = CustomerStatus::WaitingForOrderComplete;
                // The status stays WaitingForOrderComplete while the customer is switched off;
                // CallCustomerToPickOrder switches them on again.
                GetObject().SetActive(false);
            }
            break;
        case CustomerStatus::MovingToCounter:
            if (HasArrived(kSpotArrival - 0.01f)) {
                StopWalking();
                GetObject().PlaceAt(*manager.laundaryCounterQueue.slots.at(queueIndex).queuePoint);
                // Slot 0 is the counter itself. A customer sent to slot 2 arrives as InQueue;
                // moved up to slot 0, they walk again and arrive as AtCounter, and only then is
                // the order number shown.
                customerStatus = queueIndex <= 0 ? CustomerStatus::AtCounter : CustomerStatus::InQueue;
                if (customerStatus == CustomerStatus::AtCounter) {
                    OrderCanvas->SetActive(true);
                    for (const Ref<Text>& number : orderNumberText) {
                        number->text = std::to_string(customerOrderNumber);
                    }
                    LaundaryManager::instance->OnCustomerArrivedAtCounter();
                }
            }
            break;
        case CustomerStatus::Leaving:
            if (HasArrived(kExitArrival)) {
                StopWalking();
                manager.ReturnCustomer(*this);
            }
            break;
        default:
            break;
    }
}

void LaundaryCustomer::PlaceBucketOnCounter() {
    // Leaves ComingToLaundary at once: the customer lingers here for half a second, and in the old
    // state the next update would find them arrived again and put down a second bucket.
    customerStatus = CustomerStatus::Idle;
    StopWalking();
    bucket->SetActive(false);
    Object& made = LaundaryManager::instance->defaultBucketPrefab.Spawn(GetObject().Parent());
    spawnedBucketRef = made.Get<LaundaryBucket>();
    spawnedBucketRef->OnSpawnNewBucket(*this, customerOrderNumber, spot, counter->GetObject());
    LaundaryCustomerManager::instance->UpdateCustomersInWait(1);
    After(kLingerAtCounter, [this] {
        Go(CustomerStatus::MoveTowardsWaitingArea,
           LaundaryCustomerManager::instance->LaundaryCustomerWaitingPoint->Position());
    });
}

void LaundaryCustomer::CallCustomerToPickOrder(int slot) {
    LaundaryCustomerManager& manager = *LaundaryCustomerManager::instance;
    GetObject().SetActive(true);
    Object& place = manager.laundaryCounterQueue.Take(slot, *this);
    Go(CustomerStatus::MovingToCounter, place.Position());
}

void LaundaryCustomer::UpdateEnqueueCustomerTarget(int slot, Object& target) {
    // The slot is noted in whatever state the customer is, but only one walking to the queue or
    // standing in it is sent on. For one just called from the waiting area,
    // CallCustomerToPickOrder starts the walk itself, and one who is leaving is not turned back.
    queueIndex = slot;
    if (customerStatus == CustomerStatus::MovingToCounter || customerStatus == CustomerStatus::InQueue) {
        Go(CustomerStatus::MovingToCounter, target.Position());
    }
}

void LaundaryCustomer::MakeCustomerLeave() {
    Go(CustomerStatus::Leaving, LaundaryCustomerManager::instance->LaundaryCustomerExitPoint->Position());
}

void LaundaryCustomer::OnHoverItems() {
    if (AvailableAtCounter()) {
        OfferInteraction(customerName);
    } else {
        Customer::OnHoverItems();
    }
    ShowOutline(GetObject(), true);
}

void LaundaryCustomer::OnInteract() {
    if (!AvailableAtCounter() || !HeldItem()) {
        return;
    }
    // Something in the hand that is not a bucket arrives as null, and the order is left as it was.
    OnOrderCollected(HeldItem()->Get<LaundaryBucket>().Get(), true);
}

void LaundaryCustomer::OnOrderCollected(LaundaryBucket* handed, bool grantXP) {
    if (!handed) {
        return;
    }
    // Checked before anything changes: bucket 13 offered to the customer of order 12 brings the
    // notice alone, and the bucket, the queue and the cash stay as they were.
    if (handed->orderNumber != customerOrderNumber) {
        Instruct("Picked Wrong Bucket");
        return;
    }
    LaundaryManager& laundry = *LaundaryManager::instance;
    OrderCanvas->SetActive(false);
    // The clean clothes go home in a fresh bucket; the old one stays with the laundry's things.
    cleanBucket->SetActive(true);
    // The state turns to Leaving before the queue lets the customer go, so that a slot update in
    // between cannot send them back to the counter.
    MakeCustomerLeave();
    LaundaryCustomerManager::instance->OnRemoveCustomerFromQueue(*this);

    // Asked while the bucket still exists. The hand is emptied only if it held this very bucket:
    // when the order is handed over in another way, whatever the player carries stays with them.
    const bool wasInHand = HeldItem() && HeldItem()->Get<LaundaryBucket>().Get() == handed;
    laundry.RemoveBucket(*handed);
    if (wasInHand) {
        SetHeldItem(nullptr);
    }
    handed->GetObject().Destroy();
    spawnedBucketRef.Reset();

    // Worked out once, so that the cash added, the sum the player is told and the sum reported are
    // the same.
    const int pay = laundry.Boosted(laundry.washingProcessCost);
    ChangeCash(pay);
    // The player who hands it over is told whose it was and what they earned, as apart from the receptionist's.
    if (grantXP) {
        Instruct(fmt::format(fmt::runtime(Translate("You handed order {} to its customer and earned ${}")),
                             customerOrderNumber, pay));
        GrantXp(kServedXp);
        if (ReviewRequest::reviewRequest) {
            ReviewRequest::reviewRequest->Request();
        }
        UIController::instance->EnableThrowBtn(false, 0);
    }
    SoundController::instance->OnPlayInteractionSound(laundry.customerServedSound);
    GameManager::CallFireBase("laundrypickedbycustomer");
    laundry.ReportServed(pay);
}
