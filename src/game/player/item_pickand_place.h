#pragma once

#include "game/base/area_types.h"
#include "game/base/interactable_objects.h"
#include "game/player/item_saving_props.h"
#include "game/player/layers.h"

class Material;
class MeshRenderer;
class TriggerArea;

/// Where the placement ray met something.
struct PlacementRayHitData {
    Vec3 hitPoint;
    Ref<Collider> hitCollider;
};

/// A bought object that is made while playing.
class IRuntimeSpawn {
public:
    virtual ~IRuntimeSpawn() = default;

    /// It has just been bought or unpacked.
    virtual void OnNewSpawnItem() = 0;
    /// It is in the hand, and the player wants something else from the inventory.
    virtual void OnResetItemToDelivery() = 0;
    /// It is being restored from its record as the map starts.
    virtual void OnSpawnSavedItem(Vec3 defaultPosition) = 0;
};

/// Decor that can be shown in a room before it is bought.
class IPreviewItem {
public:
    virtual ~IPreviewItem() = default;

    virtual void PreviewItem(Object& pointToPlace, const ItemData& data) = 0;
    virtual void PlacePreviewItem(int roomIndex) = 0;
    virtual void SavePreviewItem(int roomIndex) = 0;
};

/// The base of everything that the player can take into the hand, carry, put down, throw and sell. Its object holds its
/// Body and its own colliders; its origin is the middle of its underside.
class ItemPickandPlace : public Component {
public:
    enum class ItemState { picking, placing, throwing, ready };
    enum class ObjectRotationAxis { X, Y, Z };

    // What it is.
    CategoryName mainCat = CategoryName::Furniture;
    int SubCatId = 0;
    int itemId = 0;
    std::string itemName;
    /// Null for an object that belongs to the map.
    std::shared_ptr<ItemSavingProps> itemsSavingProps;
    ObjectRelavance objectRelatedTo = ObjectRelavance::Room;
    int itemSellPrice = 0;
    int placedRoomIndex = -1;
    int indexInRoomList = -1;

    // How it is carried.
    Vec3 pickedPosition{0, -0.2f, 0.3f};
    Vec3 pickedAngle;
    float camChildScale = 1;
    float normalScale = 1;
    float throwForceMul = 2;
    std::string itemPickSound;
    std::string itemThrowSound;
    /// Its fixed placement spots, and the one in use.
    std::vector<Ref<Object>> indicator;
    int currentIndicator = 0;
    bool saveInitialParent = true;
    Ref<Object> defaultParent;
    int defaultLayer = layers::kDefault;
    /// The interact button uses it while it is in the hand, before whatever is aimed at: a spray gun.
    bool interactsWhileHeld = false;

    // How it is placed freely.
    bool canPlaceDynamically = false;
    ObjectRotationAxis rotationAxis = ObjectRotationAxis::Y;
    /// How far ahead it floats when no surface is aimed at.
    float initialplayerDistance = 4;
    bool smoothMovement = true;
    /// Surfaces it may be put down on.
    std::vector<std::string> placableTags{tags::kFloor, tags::kRoomFloor, tags::kRug, tags::kTrolley};
    /// Surfaces it follows without being allowed there.
    std::vector<std::string> validTags{"", tags::kWall, tags::kRoomWall, tags::kFurniture, tags::kBedTop};
    /// Colliders that never stand in its way. Zones on the layer that rays ignore never do either.
    std::vector<std::string> ignoredTags{tags::kAreaTrigger, tags::kDoorZone, tags::kPlayer, tags::kTrolleyTop};
    float animateStartScale = 0.4f;
    float particleAngleVal = 0;
    Vec3 placeParticleScale{1};
    Vec3 particleDelta;

    // Its state.
    ItemState itemCondition = ItemState::ready;
    Vec3 targetPosition;
    Quat targetRotation;
    Vec3 targetScale{1};
    /// Runs once, when the carrying motion ends.
    std::function<void()> onCompleteLerpAction;
    /// Free placement is going on.
    bool isObjectInteracting = false;
    /// The spot it floats on is allowed.
    bool canPlaceObject = false;
    float currentRotation = 0;
    std::vector<Ref<Collider>> invalidTriggeredColliders;
    std::vector<Ref<Collider>> placableTriggerColliders;
    /// The door passages it stands in, which must be kept clear.
    std::vector<Ref<Collider>> doorPassages;
    /// Whether the spot under it, at the last move, is one that it may stand on.
    bool isOverPlacableSurface = false;
    /// The reason last told during this placement.
    std::string_view explainedRefusal;
    /// The area volumes it is in, the last entered last.
    std::vector<Ref<Collider>> areaTriggers;
    bool isPreviewingItem = false;
    /// Set through SetAtTrolley while it is in the scene.
    bool isAtTrolley = false;
    bool objectDestroyed = false;

    // Hooks for the kinds of item.
    virtual void OnSpawnItem(const ItemData& item) {}
    virtual void OnResetMaterial(const std::shared_ptr<Material>& material) {}
    virtual void OnPickItem() {}
    virtual bool CanPickItem() { return !isPreviewingItem; }
    virtual void OnStockerSpawnItem() {}
    /// The press of the interact button that ends now was its own, as a squeeze of a gun's trigger held down: its end
    /// lets the trigger go, and is no tap on whatever the view has swept onto meanwhile.
    virtual bool IsEndingItsOwnPress() const { return false; }

    // Identity and saving.
    /// Takes the catalogue item's ids, name and sell price.
    void SetIdentity(const ItemData& item);
    void SetIndexes(int roomIndex, int indicaterIndex);
    void SetOutSideRoomIndex(int indicaterIndex);
    /// Gives the spawned object a new record for this catalogue item.
    static void SetSpawnedItemProp(const ItemData& data, Object& spawnedItem);
    virtual void UpdateItemSavingData(std::shared_ptr<ItemSavingProps> record);
    virtual void AddItemToSavingList();
    virtual void RemoveItemFromSavingList();
    void UpdateItemSavingPosition();
    /// Whether it rides a trolley, which has it follow the trolley in its record at every frame.
    void SetAtTrolley(bool atTrolley);
    /// Writes its position and rotation to its record, if it has one.
    void SavePose();
    /// Goes where its record says, or to the default position when that is of no meaning.
    void TakeSavedPose(Vec3 defaultPosition);
    bool IsPlacedRight() const { return itemsSavingProps && itemsSavingProps->isPlacedRight; }
    bool IsInventoryAccessCharged() const;
    void SetInventoryCharged();
    bool IsPaintItem() const;
    /// Pays XP of half its price, the first time only.
    void RewardXps();

    // Selling.
    virtual void UpdateSellPrice(int itemPrice);
    /// Why it cannot be sold now; empty when it can.
    std::string CheckForSellItem() const;
    /// The usual SellItem: says why not, or else fires the sell machine and sells.
    void SellWithMachine();
    virtual void OnSellItem();
    /// Sells for a share of the catalogue price, with no show.
    virtual void OnAutoSellItem(float percent);

    // Carrying.
    virtual void SetDefaultValues();
    virtual void ResetObject();
    /// Eases it into the hand. The caller makes it the held item.
    void SetObjectToCam();
    /// Puts it in the hand's pose at once, without colliders or physics.
    void SnapToHand();
    /// Puts it down on its current indicator spot.
    virtual void PlaceItem();
    virtual void PlaceItem(Object& itemRef) {}
    void OnItemRightPlaced(const Object& spot);
    virtual void ThrowPickedObjects();
    /// Lets go two frames later: Start(StartThrowRoutine(false)).
    Routine StartThrowRoutine(bool enableChildColliders);
    /// One frame of the carrying motion.
    void HandleObjectPlacement();

    // Free placement.
    void OnStartItemPlacement();
    void OnEndPlacement();
    virtual void RepositionObject(const std::vector<PlacementRayHitData>& hits);
    virtual void UpdateItemVisibility(bool canBePlaced);
    void UpdateItemRotation(int direction);
    void UpdatePreviewObjectRotation();
    virtual void OnPlaceItemDynamically();
    virtual void ResetDynamicItemColliders(bool isPlacedRight, bool enableChildColliders);
    void AnimatePlacement();
    void UpdateCollidersDuringPlacement(bool enable);
    /// The area volume it entered last; empty when it is in none.
    Ref<TriggerArea> LastArea() const;
    bool IsLastArea(AreaType type) const;
    /// What the player is told when the spot it floats on is refused: what is in the way, or where it must go.
    std::string_view RefusalWords() const;
    /// Tells the player what keeps it red over a spot it could stand on, once for each new reason.
    void ExplainRefusal();

    // Its colliders and body.
    void SetOwnColliders(bool enabled, bool trigger = false);
    void SetChildColliders(bool enabled);
    void SetKinematic(bool kinematic);
    /// Turns it into a weightless trigger, as it is during free placement.
    void MakeGhost();

    void OnFirstFrame() override;
    void OnUpdate() override;
    /// In the hand it is drawn over the world, as the hand's tools are, so that nothing near shows through it.
    void OnReparented() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// Asks the room to take it, and records it there. False, after saying so, when the room is full.
    bool PlaceInRoom(int roomIndex);
    /// Takes it out of the room that it is recorded in, if any.
    void LeaveRoom();
    /// Leaves the inventory, unless it is placed already.
    void MarkPlacedRight();
    /// The end of every accepted placement: solid, still, saved and out of the hand.
    void SettleInPlace();
    /// One frame of the smooth turn.
    void TurnTowardsChosenRotation();

private:
    void AttachToHand();
    void BeginCarryingMotion(ItemState motion);
    void FinishCarryingMotion();
    void Launch();
    void DropFromInventoryIfLoose();
    /// Takes it out of the world, the save and the inventory.
    void Discard();
    void FinishTurn();
    void RestoreMaterials();
    void SortOverlap(Collider& other);
    bool Ignores(const Collider& other) const;

    /// Its shadow and its obstacle for walkers exist only while it stands still.
    void SetStanding(bool standing);

    struct Look {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> material;
    };
    /// The layers that its own parts had in the world, while it is in the hand; an item inside it keeps its own.
    std::vector<std::pair<Ref<Object>, int>> layersInTheWorld;
    /// What the invalid-spot material stands in for; empty while its own materials are shown.
    std::vector<Look> defaultMaterials;
    float lerpTransition = 0;
    float smoothRotVal = 0;
    bool isRotatingSmoothly = false;
    Quat smoothTargetRotation;
};
