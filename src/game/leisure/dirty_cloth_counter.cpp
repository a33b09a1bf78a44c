/*
 * Lends out the spots of a laundry counter and follows each one through reservation, bucket and
 * pick-up. GetEmptyPlacerPointIndex reserves a spot, OnPlaceBucketToCounter turns the reservation
 * into a bucket, and OnInteractWithPlacedBucket frees the spot again. For one customer the
 * reserved and placed counts go from 1 and 0 to 0 and 1, then to 0 and 0. While either is above
 * zero the counter refuses to be picked up or sold.
 */
#include "game/leisure/dirty_cloth_counter.h"

#include "engine/data/log.h"
#include "game/core/game_manager.h"
#include "game/goods/hands.h"
#include "game/leisure/laundary_manager.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

int DirtyClothCounter::GetEmptyPlacerPointIndex() {
    if (isObjectInteracting) {
        return -1;
    }
    for (int spot = 0; spot < int(counterPlacers.size()); ++spot) {
        DirtyCounterPlacer& placer = counterPlacers[spot];
        // Both are tested, as a spot is taken from the moment it is reserved, before a bucket
        // stands there.
        if (!placer.isOccupied && !placer.placedBucket) {
            placer.isOccupied = true;
            ++usingNPCCounter;
            return spot;
        }
    }
    return -1;
}

void DirtyClothCounter::OnPlaceBucketToCounter(int placedIndex, LaundaryBucket& bucket) {
    if (placedIndex < 0 || placedIndex >= int(counterPlacers.size())) {
        Log::Error("Invalid Placed Point From Bucket!");
        return;
    }
    // isOccupied stays true, so the spot passes from reserved to filled without being free in
    // between.
    counterPlacers[placedIndex].placedBucket = bucket;
    usingNPCCounter = std::max(0, usingNPCCounter - 1);
    ++placedBucketCount;
}

void DirtyClothCounter::OnInteractWithPlacedBucket(int placedIndex) {
    if (placedIndex < 0 || placedIndex >= int(counterPlacers.size())) {
        Log::Error("Invalid Placed Point From Bucket!");
        return;
    }
    DirtyCounterPlacer& placer = counterPlacers[placedIndex];
    placer.placedBucket.Reset();
    placer.isOccupied = false;
    // The clamp keeps a call for an already empty spot from driving the count below zero.
    placedBucketCount = std::max(0, placedBucketCount - 1);
}

void DirtyClothCounter::OnHoverItems() {
    if (IsInUseByCustomers()) {
        UIController::instance->DisplayHoverObjectName(itemName, true, HoverInstructionType::Unknown);
        return;
    }
    Rack::OnHoverItems();
}

void DirtyClothCounter::SellItem() {
    if (const std::string refusal = CheckForSellItem(); !refusal.empty()) {
        Instruct(refusal);
        return;
    }
    if (IsInUseByCustomers()) {
        Instruct("Counter is Occupied");
        return;
    }
    // Unregister tests for itself whether the counter was placed right, so no check is needed
    // here.
    Unregister();
    SellWithMachine();
}

bool DirtyClothCounter::IsInItsArea() const {
    return IsLastArea(AreaType::Laundary);
}

void DirtyClothCounter::ReportPlacedInArea() const {
    const ItemSavingProps& props = *itemsSavingProps;
    GameManager::CallFireBase(fmt::format("ItmPlcdLndry_{}_{}_{}", int(props.mainCatId), props.subCatId, props.itemId));
}

int DirtyClothCounter::RegisterNew() {
    LaundaryManager::instance->AddNewDirtyClothCounter(*this);
    return 0;
}

void DirtyClothCounter::RegisterSaved() {
    LaundaryManager::instance->AddSavedDirtyClothCounter(*this);
}

void DirtyClothCounter::Unregister() {
    if (IsPlacedRight()) {
        LaundaryManager::instance->RemoveDirtyClothCounter(*this);
    }
}
