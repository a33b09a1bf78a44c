#include "game/leisure/laundary_bucket.h"

#include "engine/data/log.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

namespace {
/// How often a dry bucket asks again for room in the queue.
constexpr float kQueueRetrySeconds = 5;
/// How long a bucket that the player threw down waits for them to take it up again, though they stay about the
/// laundry: then a laundryman sees to it, so that no order stands still.
constexpr float kThrownBucketSeconds = 45;
} // namespace

void LaundaryBucket::OnFirstFrame() {
    ItemPickandPlace::OnFirstFrame();
    isOccupied = false;
    initialScale = GetObject().LocalScale();
}

void LaundaryBucket::OnSpawnNewBucket(LaundaryCustomer& customer, int customerOrderNumber, int spot, Object& counter) {
    laundaryCustomer = customer;
    orderNumber = customerOrderNumber;
    for (size_t i = 0; i < Buckettag.size(); ++i) {
        Buckettag[i]->SetActive(true);
        if (i < orderNumberText.size()) {
            orderNumberText[i]->text = std::to_string(orderNumber);
        }
    }
    SetDefaultValues();
    ChangeBucketCurrentStatus(BucketStatus::Dirty);
    dirtyParticle->SetActive(true);
    dirtyClothes->SetActive(true);
    cleanClothes->SetActive(false);

    DirtyClothCounter& holder = *counter.Get<DirtyClothCounter>();
    bucketContainerRef = counter;
    containingPlacerIndex = spot;
    ResetDynamicItemColliders(true, true);
    GetObject().SetParent(counter);
    if (spot >= 0 && spot < int(holder.counterPlacers.size())) {
        GetObject().PlaceAt(*holder.counterPlacers[spot].bucketPlacePoint);
    }
    holder.OnPlaceBucketToCounter(spot, *this);
    LaundaryManager::instance->AddNewBucket(*this);
}

void LaundaryBucket::RemoveRackRefrence() {
    if (bucketContainerRef) {
        if (const Ref<ILaundaryBucketHandler> handler = bucketContainerRef->Get<ILaundaryBucketHandler>()) {
            handler->OnInteractWithPlacedBucket(containingPlacerIndex);
        }
    }
    bucketContainerRef.Reset();
    containingPlacerIndex = -1;
}

void LaundaryBucket::ChangeBucketCurrentStatus(BucketStatus status) {
    previousStatus = currentStatus;
    currentStatus = status;
}

void LaundaryBucket::ChangeParentAndReposition(Object& holder) {
    SetKinematic(true);
    SetOwnColliders(false);
    GetObject().SetParent(holder, Keep::Local);
    GetObject().SetLocalPosition({});
    GetObject().SetLocalRotation({});
    GetObject().SetLocalScale(initialScale);
    targetScale = initialScale;
    itemCondition = ItemState::ready;
}

void LaundaryBucket::OnProcessBucket(int type, bool) {
    if (type == 0) {
        ChangeBucketCurrentStatus(BucketStatus::Wet);
        dirtyParticle->SetActive(false);
    } else {
        ChangeBucketCurrentStatus(BucketStatus::Ready);
        dirtyClothes->SetActive(false);
        cleanClothes->SetActive(true);
    }
}

void LaundaryBucket::OnPlaceInShelf(int containingIndex, const Object& placerPoint, Object& rack,
                                    bool placedByEmployee) {
    // One that the player puts on the rack stays theirs to hand over, while they are about the laundry.
    ResetDynamicItemColliders(true, true);
    GetObject().SetLayer(defaultLayer);
    if (!placedByEmployee) {
        SetHeldItem(nullptr);
    }
    GetObject().SetParent(rack);
    GetObject().PlaceAt(placerPoint);
    GetObject().SetLocalScale(initialScale);
    targetScale = initialScale;
    bucketContainerRef = rack;
    containingPlacerIndex = containingIndex;
    itemCondition = ItemState::ready;
    LaundaryManager::instance->CheckLaundaryProgress(false);
}

void LaundaryBucket::DropWhereItIs() {
    isOccupied = false;
    GetObject().SetParent(nullptr);
    ResetDynamicItemColliders(false, true);
}

void LaundaryBucket::OnTakenUpByWorker(bool byReceptionist) {
    if (std::exchange(isPlayersLoad, false)) {
        thrownAt = -1;
        LaundaryManager::instance->OnPlayersBucketTakenOn(*this, byReceptionist);
    }
}

bool LaundaryBucket::IsLeftToPlayer() const {
    const Ref<LaundaryManager> laundry = LaundaryManager::instance;
    const bool isWaitingForThem = thrownAt < 0 || Time::Now() - thrownAt < kThrownBucketSeconds;
    return isPlayersLoad && isWaitingForThem && laundry && laundry->IsPlayerAround();
}

// Thrown, it waits for the player while they are about the laundry, for a short while; once they have left, or that
// while is over, the staff take it on.
void LaundaryBucket::ThrowPickedObjects() {
    ItemPickandPlace::ThrowPickedObjects();
    isOccupied = false;
    thrownAt = Time::Now();
    LaundaryManager::instance->CheckLaundaryProgress(false);
}

bool LaundaryBucket::IsPlayersLoose() const {
    return isPlayersLoad && !isOccupied && !bucketContainerRef && currentStatus != BucketStatus::BetweenTask;
}

// The bucket that the player put down is told from the customers' on the counter, which lie beside it: a tap on one
// of those while theirs waits takes a new one. One that a worker has claimed, on his way to it or in his hands, is
// his: it offers nothing to take, and says so, as the press would; the label of a moment before, when it was free,
// must not stay over it.
void LaundaryBucket::OnHoverItems() {
    if (AreHandsEmpty() && isOccupied) {
        UIController::instance->DisplayHoverObjectName("Bucket Is Already Occupied By Employee!", true,
                                                       HoverInstructionType::Warning);
        UIController::instance->OnChangeInteraction(InteractType::Pick, false);
        ShowOutline(GetObject(), false);
        return;
    }
    if (AreHandsEmpty()) {
        const std::vector<Ref<LaundaryBucket>>& buckets = LaundaryManager::instance->laundaryBuckets;
        if (IsPlayersLoose()) {
            OfferInteraction("Tap to Pick Up Your Laundry Bucket Again!");
        } else if (std::ranges::any_of(buckets, &LaundaryBucket::IsPlayersLoose)) {
            OfferInteraction("Tap to Pick A New Laundry Bucket! Yours waits where you put it down");
        } else {
            OfferInteraction("Tap to Pick Laundry Bucket!");
        }
    } else {
        UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    }
    ShowOutline(GetObject(), true);
}

void LaundaryBucket::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// In the hand, a press at nothing would put it down, as a press at a machine or a rack does: a bucket is put down by
// throwing it, and the press says so.
void LaundaryBucket::OnInteract() {
    if (HeldItem() == GetObject()) {
        const Ref<PlayerInteraction> aim = PlayerInteraction::instance;
        if (aim && !aim->currentInteractingObj) {
            Instruct(
                fmt::format(fmt::runtime(Translate("Put your bucket down with Throw ({})")), Input::KeyName(Key::Q)));
        }
        return;
    }
    if (isOccupied) {
        Instruct("Bucket Is Already Occupied By Employee!");
        return;
    }
    if (HeldTool()) {
        Instruct("Already Picked A Tool");
        return;
    }
    if (HeldItem()) {
        Instruct("Item Already Picked");
        return;
    }
    isOccupied = isPlayersLoad = true;
    thrownAt = -1;
    SetObjectToCam();
    SetHeldItem(GetObject());
    ClearHoverLabel();
    RemoveRackRefrence();
    // The line turns to this bucket at once, rather than at its next look round.
    LaundaryManager::instance->CheckLaundaryProgress(false);
}

void LaundaryBucket::OnUpdate() {
    ItemPickandPlace::OnUpdate();
    if (currentStatus != BucketStatus::Ready || (qeueSloptTimerDelay -= Time::Delta()) > 0) {
        return;
    }
    LaundaryCustomerManager& customers = *LaundaryCustomerManager::instance;
    if (!customers.IsCounterQueueHaveSpace()) {
        Log::Info("counter qeueu dont have space!");
        qeueSloptTimerDelay = kQueueRetrySeconds;
        return;
    }
    if (laundaryCustomer) {
        laundaryCustomer->CallCustomerToPickOrder(customers.GetEmptyCounterPoint());
    }
    ChangeBucketCurrentStatus(BucketStatus::Dispatched);
}
