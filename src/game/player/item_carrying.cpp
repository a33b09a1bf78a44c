// How an item moves between the world and the hand.

#include "engine/navigation/navigation.h"
#include "game/core/game_controller.h"
#include "game/motel/room.h"
#include "game/player/item_pickand_place.h"
#include "game/player/player_controller.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {

// The carrying motion's progress a second.
constexpr float kCarryRate = 2;
// Progress past 1 ends a motion, so carrying takes about half a second, while a throw at 60 frames
// a second ends on its second frame.
constexpr float kThrowRate = 50;
constexpr float kThrowForce = 100;

/// Where an item that is let go starts from: in the hand, unless at its full size it would be in or behind a wall.
Vec3 ReleasePoint(const Object& item, const Object& view) {
    const Ref<Collider> collider = item.Get<Collider>();
    // Half the diagonal of the collider's footprint: 0.6 by 0.8 metres gives 0.5. Without a
    // collider the item counts as a point.
    const float radius = collider ? Length(Flat(collider->Size())) / 2 : 0;
    const Ray ray{view.Position(), Normalized(Flat(view.Forward()))};
    // How far ahead of the eye the item's far edge lies. An item 1 metre ahead with radius 0.5
    // reaches 1.5; a wall at 1.2 moves it back by 0.3.
    const float reach = Dot(item.Position() - ray.origin, ray.direction) + radius;
    const auto wall = Physics::Raycast(ray, reach, layers::Bit(layers::kDefault), Physics::Triggers::Ignore);
    return wall ? item.Position() - ray.direction * (reach - wall->distance) : item.Position();
}

/// Puts an item's own parts on a layer, keeping the layers that they had; the parts of an item inside it are its own.
void PutOnLayer(Object& part, int layer, std::vector<std::pair<Ref<Object>, int>>& kept) {
    // The old layer has to be noted before the next line overwrites it.
    kept.emplace_back(part, part.Layer());
    part.SetLayer(layer);
    for (Object* child : part.Children()) {
        if (!child->Get<ItemPickandPlace>()) {
            PutOnLayer(*child, layer, kept);
        }
    }
}

} // namespace

void ItemPickandPlace::OnReparented() {
    const Ref<Object> hand = GameController::instance ? GameController::instance->parentOFPickedObj : nullptr;
    const bool isInHand = hand && GetObject().IsWithin(*hand);
    // The kept list doubles as the mark of being in the hand, since PutOnLayer records at least
    // the item itself. A change of parent that doesn't cross between hand and world therefore ends
    // here, and the noted layers aren't overwritten with the player's.
    if (isInHand == !layersInTheWorld.empty()) {
        return;
    }
    // The player's own layer is the one that the eye draws over everything else.
    if (isInHand) {
        PutOnLayer(GetObject(), layers::kPlayer, layersInTheWorld);
        return;
    }
    // A part given a layer of its own meanwhile, as on being put down, keeps it.
    for (const auto& [part, layer] : std::exchange(layersInTheWorld, {})) {
        // A part may have been destroyed while the item was carried, so each is tested before use.
        if (part && part->Layer() == layers::kPlayer) {
            part->SetLayer(layer);
        }
    }
}

void ItemPickandPlace::OnFirstFrame() {
    const Ref<Object> parent = GetObject().Parent();
    // The hand must not become the default parent, or ThrowPickedObjects would put the item
    // straight back under it.
    if (saveInitialParent && parent != GameController::instance->parentOFPickedObj) {
        defaultParent = parent;
    }
}

void ItemPickandPlace::OnUpdate() {
    if (canPlaceDynamically && isObjectInteracting) {
        RepositionObject(PlayerInteraction::instance->GetItemPlacementColliders());
        TurnTowardsChosenRotation();
    }
    // Runs before the test for rest below, so an item whose motion ends in this frame can go to
    // rest in the same frame.
    HandleObjectPlacement();
    if (isAtTrolley) {
        UpdateItemSavingPosition();
    }
    // Still in the world, it has nothing to do until it is carried, placed freely or put on a trolley, which wake it.
    // A kind of item with an update of its own goes on being updated.
    const bool still =
        itemCondition == ItemState::ready && !(canPlaceDynamically && isObjectInteracting) && !isAtTrolley;
    if (still && UpdatesAs<ItemPickandPlace>()) {
        SetResting(true);
    }
}

void ItemPickandPlace::SetAtTrolley(bool atTrolley) {
    isAtTrolley = atTrolley;
    if (isAtTrolley) {
        // Just the waking is done here; after leaving the trolley, the item is put to rest by
        // OnUpdate.
        SetResting(false);
    }
}

void ItemPickandPlace::SetDefaultValues() {
    defaultLayer = GetObject().Layer();
    invalidTriggeredColliders.clear();
    placableTriggerColliders.clear();
    doorPassages.clear();
    areaTriggers.clear();
    SetChildColliders(false);
}

void ItemPickandPlace::ResetObject() {
    objectDestroyed = false;
    GetObject().SetLayer(defaultLayer);
    SetChildColliders(false);
    // The qualified name runs this class's own version, whatever a kind of item may define.
    ItemPickandPlace::ResetDynamicItemColliders(false, false);
    ShowOutline(GetObject(), false);
}

void ItemPickandPlace::SetOwnColliders(bool enabled, bool trigger) {
    for (Collider* collider : GetObject().GetAll<Collider>()) {
        collider->SetTrigger(trigger).SetEnabled(enabled);
    }
}

void ItemPickandPlace::SetChildColliders(bool enabled) {
    for (const Object* child : GetObject().Children()) {
        for (Collider* collider : child->GetAll<Collider>()) {
            collider->SetEnabled(enabled);
        }
    }
}

void ItemPickandPlace::SetKinematic(bool kinematic) {
    if (const Ref<Body> body = Get<Body>()) {
        // Gravity has no effect on a kinematic body, but with it already on, the item falls as
        // soon as it is released.
        body->useGravity = true;
        body->SetKinematic(kinematic);
    }
}

void ItemPickandPlace::SetStanding(bool standing) {
    if (const Ref<NavObstacle> obstacle = Get<NavObstacle>()) {
        obstacle->SetEnabled(standing);
    }
    for (Object* child : GetObject().Children()) {
        // The shadow is found by name, so a child called anything else stays visible while the
        // item is carried.
        if (child->name == "Shadow") {
            child->SetActive(standing);
        }
    }
}

// Takes the item out of the physics and navigation: with its colliders off and its body kinematic,
// it can't bump into things or be pushed while it follows the hand.
void ItemPickandPlace::AttachToHand() {
    GetObject().SetParent(GameController::instance->parentOFPickedObj);
    SetChildColliders(false);
    SetOwnColliders(false);
    SetKinematic(true);
    SetStanding(false);
}

void ItemPickandPlace::SetObjectToCam() {
    SetActive(true);
    AttachToHand();
    // Picking moves the item in the hand's local space, so it must already be attached. The
    // targets set next are in place before the next update reads them.
    BeginCarryingMotion(ItemState::picking);
    targetPosition = pickedPosition;
    targetRotation = Euler(pickedAngle);
    targetScale = Vec3(camChildScale);

    UIController& hud = *UIController::instance;
    hud.OnChangeInteraction(InteractType::Pick, true);
    hud.EnableThrowBtn(true, IsPaintItem() ? 1 : 0);
    hud.DisableSellBtn();
    PlayHandSound(itemPickSound);
}

void ItemPickandPlace::SnapToHand() {
    AttachToHand();
    // Set directly instead of through a motion, so the pose below holds at once and no completion
    // action runs.
    itemCondition = ItemState::ready;
    GetObject().SetLocalPosition(pickedPosition);
    GetObject().SetLocalEuler(pickedAngle);
    GetObject().SetLocalScale(camChildScale);
}

void ItemPickandPlace::PlaceItem() {
    SetOwnColliders(true);
    SetKinematic(true);
    const Ref<Room> room = PlayersRoom();
    // The placing motion works on the world position and rotation, so the new parent doesn't alter
    // where the item is heading.
    GetObject().SetParent(room ? room->roomProperties.placedItemParent : GameController::instance->FurnitureParent);
    OnItemRightPlaced(*indicator.at(currentIndicator));
    SetHeldItem(nullptr);
    SetChildColliders(true);
}

void ItemPickandPlace::OnItemRightPlaced(const Object& spot) {
    BeginCarryingMotion(ItemState::placing);
    targetPosition = spot.Position();
    targetRotation = spot.Rotation();
    targetScale = spot.WorldScale();
}

void ItemPickandPlace::ThrowPickedObjects() {
    GetObject().SetParent(defaultParent);
    // Child colliders come back on just for items that can't be placed freely.
    ItemPickandPlace::ResetDynamicItemColliders(false, !canPlaceDynamically);
    Launch();
    UIController::instance->boxOpenBtn->SetActive(false);
    UIController::instance->EnableThrowBtn(false);
    if (!indicator.empty() && indicator.front()) {
        indicator.at(currentIndicator)->SetActive(false);
    }
}

Routine ItemPickandPlace::StartThrowRoutine(bool enableChildColliders) {
    co_await NextFrame();
    co_await NextFrame();
    GetObject().SetParent(nullptr);
    // Unqualified, unlike the call in ThrowPickedObjects, so an override in a kind of item would
    // be used here.
    ResetDynamicItemColliders(false, enableChildColliders);
    Launch();
    OfferDecorButton(true);
}

void ItemPickandPlace::Launch() {
    const Object& view = PlayerController::instance->GetObject();
    // Moved clear of the wall before the force is applied, or the item could start its flight
    // inside or behind it.
    GetObject().SetPosition(ReleasePoint(GetObject(), view));
    if (const Ref<Body> body = Get<Body>()) {
        body->AddForce(view.Forward() * throwForceMul * kThrowForce);
    }
    // A throwing motion just brings the scale to its normal size; the path is left to the physics
    // body.
    BeginCarryingMotion(ItemState::throwing);
    targetScale = Vec3(normalScale);
    SetHeldItem(nullptr);
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    PlayHandSound(itemThrowSound);
}

void ItemPickandPlace::BeginCarryingMotion(ItemState motion) {
    itemCondition = motion;
    lerpTransition = 0;
    if (motion != ItemState::ready) {
        // A resting item would not advance its motion, so starting one has to wake it.
        SetResting(false);
    }
}

void ItemPickandPlace::HandleObjectPlacement() {
    if (itemCondition == ItemState::ready) {
        return;
    }
    // Each frame covers a growing share of what is left, so the motion eases out.
    const float share = lerpTransition;
    // The share was read before this step, so the first frame moves nothing. Shares of 0, 0.2 and
    // 0.4 leave 100, 80 and 48 percent of the way.
    lerpTransition += (itemCondition == ItemState::throwing ? kThrowRate : kCarryRate) * Time::Delta();
    const bool arrives = lerpTransition > 1;
    // The last frame goes the whole way, so the item ends exactly on its target at any frame rate.
    const float t = arrives ? 1 : share;

    Object& object = GetObject();
    object.SetLocalScale(Lerp(object.LocalScale(), targetScale, t));
    if (itemCondition == ItemState::picking) {
        object.SetLocalPosition(Lerp(object.LocalPosition(), targetPosition, t));
        object.SetLocalRotation(Slerp(object.LocalRotation(), targetRotation, t));
    } else if (itemCondition == ItemState::placing) {
        object.SetPose({Lerp(object.Position(), targetPosition, t), Slerp(object.Rotation(), targetRotation, t)});
    }
    if (arrives) {
        FinishCarryingMotion();
    }
}

void ItemPickandPlace::FinishCarryingMotion() {
    // Tested before BeginCarryingMotion below replaces the state.
    if (itemCondition == ItemState::throwing) {
        GetObject().SetLayer(defaultLayer);
        SavePose();
    }
    BeginCarryingMotion(ItemState::ready);
    // The action is cleared before it runs and the state is already ready, so it may start another
    // motion and set a new action without either being lost.
    if (const auto action = std::exchange(onCompleteLerpAction, nullptr)) {
        action();
    }
}
