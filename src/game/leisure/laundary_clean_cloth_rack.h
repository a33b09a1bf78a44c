#pragma once

#include "game/goods/rack.h"
#include "game/leisure/laundary_bucket.h"

/// A bought rack where dry buckets wait for their customers.
class LaundaryCleanClothRack : public Rack, public ILaundaryBucketHandler {
public:
    struct CleanClothRackPlacers {
        Ref<Object> placerPoint;
        Ref<LaundaryBucket> placedBucketRef;
    };

    /// Its children are the places, in order.
    Ref<Object> bucketPlacerPointsParent;
    std::vector<CleanClothRackPlacers> rackPlacers;
    Ref<Object> rackPickPoint;
    float stoppingDistance = 0.2f;
    int placedItemsCount = 0;
    /// Reserved by a worker, or being moved by the player.
    bool isRackOccupied = false;

    void OnCreate() override;
    /// Puts a dry bucket on the first free place.
    void AcceptBucket(LaundaryBucket& bucket, bool deliveredByEmployee);
    void OnInteractWithPlacedBucket(int placedIndex) override;
    bool HasFreePlace() const { return placedItemsCount < int(rackPlacers.size()); }

    int PlacedItemsCount() const override { return placedItemsCount; }
    bool CanPickItem() override { return !isRackOccupied; }
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void SellItem() override;

    /// With empty hands, the bucket on it that a tap takes up: the player's own, or else the one nearest the aim,
    /// which meets the rack's frame round it first; none that a worker has claimed.
    Ref<LaundaryBucket> BucketForTheHand() const;

private:
    bool IsInItsArea() const override;
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override { return {}; }
    void OnCarried(bool carried) override;
    void EnablePlacedItemCollider(bool enable);
    /// Lights the bucket that a tap takes up, and puts out the one lit before.
    void Offer(const Ref<LaundaryBucket>& bucket);

    Ref<LaundaryBucket> offeredBucket;
};
