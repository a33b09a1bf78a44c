#pragma once

#include "game/player/item_pickand_place.h"

class LaundaryCustomer;
class Text;

enum class BucketStatus { Dirty, Wet, Ready, Dispatched, BetweenTask };

/// Whatever holds buckets in spots: a dirty-cloth counter or a clean-cloth rack.
class ILaundaryBucketHandler {
public:
    virtual ~ILaundaryBucketHandler() = default;

    /// The bucket of this spot has been taken away.
    virtual void OnInteractWithPlacedBucket(int placedIndex) = 0;
};

/// A customer's clothes, from the counter through the washer and the dryer to a rack, and back to the customer. It is
/// made when its customer leaves it and is not saved.
class LaundaryBucket : public ItemPickandPlace, public InteractableObjects {
public:
    /// The interact button reaches it in the hand too: pressed at nothing, it says how to put it down.
    LaundaryBucket() { interactsWhileHeld = true; }

    int orderNumber = 0;
    Ref<LaundaryCustomer> laundaryCustomer;
    /// Shown while the clothes are dirty.
    Ref<Object> dirtyParticle;
    /// The clothes as they came, and folded once dry.
    Ref<Object> dirtyClothes;
    Ref<Object> cleanClothes;
    BucketStatus currentStatus = BucketStatus::Dirty;
    /// Inside a machine, this tells which: Dirty in a washer, Wet in a dryer.
    BucketStatus previousStatus = BucketStatus::Dirty;
    /// The counter or rack that it sits in, and its spot there.
    Ref<Object> bucketContainerRef;
    int containingPlacerIndex = -1;
    /// From dry to calling its customer back.
    float qeueSloptTimerDelay = 5;
    std::vector<Ref<Object>> Buckettag;
    std::vector<Ref<Text>> orderNumberText;
    /// Where staff stand to pick it up.
    Ref<Object> bucketPickPos;
    /// Claimed by the player's hand, a worker or a machine.
    bool isOccupied = false;
    /// The player has taken it up: it is theirs, in their hand, in a machine, on a rack or where they put it down,
    /// until it is handed over or taken on by a worker. The staff leave it to them while they are about the laundry.
    bool isPlayersLoad = false;
    /// When the player threw it down, on the game's clock; below zero once it is held again or was never thrown.
    float thrownAt = -1;
    float stoppingDistance = 0.5f;
    Vec3 initialScale{1};

    /// Stands it on a counter's spot, numbered for its customer.
    void OnSpawnNewBucket(LaundaryCustomer& customer, int customerOrderNumber, int spot, Object& counter);
    /// Leaves the counter or rack that holds it.
    void RemoveRackRefrence();
    void ChangeBucketCurrentStatus(BucketStatus status);
    /// Mounts it on a holder: a machine or a worker's hands.
    void ChangeParentAndReposition(Object& holder);
    /// It comes out of a machine of this type: 0 washes, anything else dries.
    void OnProcessBucket(int type, bool deliverToEmlpoyee);
    void OnPlaceInShelf(int containingIndex, const Object& placerPoint, Object& rack, bool placedByEmployee);
    /// Dry, or called for.
    bool IsDry() const { return currentStatus == BucketStatus::Ready || currentStatus == BucketStatus::Dispatched; }
    /// The player's, who is about the laundry: no worker takes it up. One that they threw down is theirs for a short
    /// while only.
    bool IsLeftToPlayer() const;
    /// The player's, lying where they threw it or put it down, unclaimed.
    bool IsPlayersLoose() const;
    /// Lets it fall where it is, unclaimed, out of whatever held it.
    void DropWhereItIs();
    /// A laundryman or the receptionist takes it up: it is his to see to now. One that the player had left is told of
    /// to them.
    void OnTakenUpByWorker(bool byReceptionist);

    void ThrowPickedObjects() override;
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

    void OnFirstFrame() override;
    void OnUpdate() override;
};
