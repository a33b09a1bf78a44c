#pragma once

#include "game/goods/rack.h"
#include "game/leisure/laundary_bucket.h"

/// A bought counter on which customers leave their buckets, one to a spot.
class DirtyClothCounter : public Rack, public ILaundaryBucketHandler {
public:
    struct DirtyCounterPlacer {
        /// Where the customer stands, and where the bucket goes.
        Ref<Object> placerStandPoint;
        Ref<Object> bucketPlacePoint;
        Ref<LaundaryBucket> placedBucket;
        /// Reserved by a customer on the way, or holding a bucket.
        bool isOccupied = false;
    };

    std::vector<DirtyCounterPlacer> counterPlacers;
    /// Spots reserved by customers who are still walking to them.
    int usingNPCCounter = 0;
    int placedBucketCount = 0;
    float stoppingDistance = 0.2f;

    /// Reserves the first free spot and returns it, or -1.
    int GetEmptyPlacerPointIndex();
    void OnPlaceBucketToCounter(int placedIndex, LaundaryBucket& bucket);
    void OnInteractWithPlacedBucket(int placedIndex) override;
    bool IsAnyBucketPlaced() const { return placedBucketCount > 0; }
    bool IsInUseByCustomers() const { return usingNPCCounter > 0 || placedBucketCount > 0; }

    int PlacedItemsCount() const override { return placedBucketCount; }
    bool CanPickItem() override { return !IsInUseByCustomers(); }
    void OnHoverItems() override;
    void SellItem() override;

private:
    bool IsInItsArea() const override;
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override { return {}; }
};
