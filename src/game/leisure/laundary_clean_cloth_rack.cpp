#include "game/leisure/laundary_clean_cloth_rack.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/goods/hands.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

void LaundaryCleanClothRack::OnCreate() {
    Rack::OnCreate();
    rackPlacers.clear();
    for (Object* point : bucketPlacerPointsParent->Children()) {
        rackPlacers.push_back({.placerPoint = point});
    }
    placedItemsCount = 0;
}

void LaundaryCleanClothRack::AcceptBucket(LaundaryBucket& bucket, bool deliveredByEmployee) {
    if (!bucket.IsDry()) {
        Instruct("Bucket is not ready to be placed In Rack");
        return;
    }
    for (int index = 0; index < int(rackPlacers.size()); ++index) {
        CleanClothRackPlacers& place = rackPlacers[index];
        if (place.placedBucketRef) {
            continue;
        }
        place.placedBucketRef = bucket;
        bucket.OnPlaceInShelf(index, *place.placerPoint, GetObject(), deliveredByEmployee);
        bucket.isOccupied = false;
        // The worker's drop ends his reservation; the player's leaves a worker's as it is.
        if (deliveredByEmployee) {
            isRackOccupied = false;
        }
        ++placedItemsCount;
        break;
    }
    if (!deliveredByEmployee) {
        UIController::instance->EnableThrowBtn(false, 0);
    }
}

void LaundaryCleanClothRack::OnInteractWithPlacedBucket(int placedIndex) {
    if (placedIndex < 0 || placedIndex >= int(rackPlacers.size()) || !rackPlacers[placedIndex].placedBucketRef) {
        return;
    }
    rackPlacers[placedIndex].placedBucketRef.Reset();
    --placedItemsCount;
}

void LaundaryCleanClothRack::EnablePlacedItemCollider(bool enable) {
    for (const CleanClothRackPlacers& place : rackPlacers) {
        if (place.placedBucketRef) {
            for (Collider* collider : place.placedBucketRef->GetObject().GetAllInChildren<Collider>(Search::All)) {
                collider->SetEnabled(enable);
            }
        }
    }
}

void LaundaryCleanClothRack::OnCarried(bool carried) {
    isRackOccupied = carried;
    EnablePlacedItemCollider(!carried);
}

namespace {
/// How far from the aim a bucket on the rack may be and still be the one aimed at: about its own breadth.
constexpr float kAimSlack = 0.3f;
/// Its middle, over its foot.
constexpr float kBucketMiddle = 0.17f;
} // namespace

// The rack's frame stands round its buckets, so the aim meets the frame before any of them. The player's own bucket
// is the one meant, the one whose customer waits first, wherever they aim at the rack: a customer's beside it, a
// hand's breadth off, would be taken for it. Without one of theirs there, the bucket nearest the aim is meant.
Ref<LaundaryBucket> LaundaryCleanClothRack::BucketForTheHand() const {
    const Ref<PlayerInteraction> aim = PlayerInteraction::instance;
    if (!aim || !AreHandsEmpty() || IsRidingTrolley()) {
        return nullptr;
    }
    const Vec3 eye = aim->Position();
    const Vec3 along = Normalized(aim->GetObject().Forward());
    Ref<LaundaryBucket> aimed;
    Ref<LaundaryBucket> own;
    float nearest = kAimSlack;
    const LaundaryCustomerManager* customers = LaundaryCustomerManager::instance.Get();
    for (const CleanClothRackPlacers& place : rackPlacers) {
        const Ref<LaundaryBucket>& bucket = place.placedBucketRef;
        if (!bucket || bucket->isOccupied) {
            continue;
        }
        const Vec3 middle = bucket->GetObject().Position() + Vec3{0, kBucketMiddle, 0};
        const float ahead = std::max(0.0f, Dot(middle - eye, along));
        if (const float off = Length(middle - (eye + along * ahead)); off < nearest) {
            nearest = off;
            aimed = bucket;
        }
        const bool isAwaited = customers && customers->CanServeCustomer() &&
                               customers->GetCurrentCustomerOrderNum() == bucket->orderNumber;
        if (bucket->isPlayersLoad && (!own || isAwaited)) {
            own = bucket;
        }
    }
    return own ? own : aimed;
}

void LaundaryCleanClothRack::Offer(const Ref<LaundaryBucket>& bucket) {
    if (offeredBucket != bucket && offeredBucket) {
        offeredBucket->TurnOffOutline();
    }
    offeredBucket = bucket;
}

void LaundaryCleanClothRack::TurnOffOutline() {
    Rack::TurnOffOutline();
    Offer(nullptr);
}

void LaundaryCleanClothRack::OnHoverItems() {
    const Ref<LaundaryBucket> bucket = HeldItem<LaundaryBucket>();
    if (const Ref<LaundaryBucket> taken = BucketForTheHand()) {
        ShowOutline(GetObject(), false);
        Offer(taken);
        taken->OnHoverItems();
        return;
    }
    Offer(nullptr);
    if (AreHandsEmpty() && !IsRidingTrolley()) {
        Rack::OnHoverItems();
    } else if (bucket && IsInUse()) {
        if (bucket->IsDry()) {
            OfferInteraction("Tap to Place Bucket In Rack", HoverInstructionType::Warning);
            ShowOutline(GetObject(), true);
        }
    } else {
        UIController::instance->DisplayHoverObjectName(itemName, true, HoverInstructionType::Unknown);
    }
}

// A worker at the rack keeps a free place for his bucket: the player's dry bucket goes on another, while there is one.
// A bucket on it is taken up whatever a worker does there: his reservation keeps a free place for his own bucket, or
// holds another bucket, which he has claimed.
void LaundaryCleanClothRack::OnInteract() {
    if (const Ref<LaundaryBucket> taken = BucketForTheHand()) {
        Offer(nullptr);
        taken->OnInteract();
        return;
    }
    const Ref<LaundaryBucket> bucket = HeldItem<LaundaryBucket>();
    const bool hasPlaceBesideWorker = bucket && bucket->IsDry() && placedItemsCount + 1 < int(rackPlacers.size());
    if (isRackOccupied && !hasPlaceBesideWorker) {
        Instruct("Rack Is Already Occupied By Employee!");
        return;
    }
    if (AreHandsEmpty() && !IsRidingTrolley()) {
        Rack::OnInteract();
        return;
    }
    if (!HeldItem()) {
        return;
    }
    if (!bucket) {
        Instruct("Can Not Place This Item In Rack");
    } else if (!IsInUse()) {
        Instruct("Can Not Place Item In This Rack");
    } else if (!HasFreePlace()) {
        Instruct("Can Not Place More Buckets In This Rack");
    } else {
        AcceptBucket(*bucket, false);
    }
}

void LaundaryCleanClothRack::SellItem() {
    std::string refusal = CheckForSellItem();
    if (refusal.empty() && placedItemsCount > 0) {
        refusal = "Cannot Sell Rack With Buckets!";
    } else if (refusal.empty() && isRackOccupied) {
        refusal = "Rack is Occupied!";
    }
    if (!refusal.empty()) {
        Instruct(refusal);
        return;
    }
    Unregister();
    SellWithMachine();
}

bool LaundaryCleanClothRack::IsInItsArea() const {
    return IsLastArea(AreaType::Laundary);
}

void LaundaryCleanClothRack::ReportPlacedInArea() const {
    const ItemSavingProps& props = *itemsSavingProps;
    GameManager::CallFireBase(fmt::format("ItmPlcdSTRK_{}_{}_{}", int(props.mainCatId), props.subCatId, props.itemId));
}

int LaundaryCleanClothRack::RegisterNew() {
    LaundaryManager::instance->AddNewCleanClothRack(*this);
    return 0;
}

void LaundaryCleanClothRack::RegisterSaved() {
    LaundaryManager::instance->AddSavedCleanClothRack(*this);
}

void LaundaryCleanClothRack::Unregister() {
    if (IsPlacedRight()) {
        LaundaryManager::instance->RemoveCleanClothRack(*this);
    }
}
