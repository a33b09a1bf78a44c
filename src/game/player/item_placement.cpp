// Free placement: the item floats where the player looks until it is put down.

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/player/door_open.h"
#include "game/player/item_pickand_place.h"
#include "game/player/layers.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/player/trigger_area.h"
#include "game/ui/ui_controller.h"

namespace {

/// The player's capsule and whatever hangs from it, the camera and the hands among them.
bool IsPartOfPlayer(const Object& object) {
    if (object.tag == tags::kPlayer) {
        return true;
    }
    // Climbs to the root, because a hand or the camera need not carry the player's tag itself.
    for (Ref<Object> at = object.Parent(); at; at = at->Parent()) {
        if (at->tag == tags::kPlayer) {
            return true;
        }
    }
    return false;
}

// Share of the remaining gap closed per second: at 60 frames a second each frame covers 15 / 60, a
// quarter of what is left, so the item slows as it arrives.
constexpr float kFollowRate = 15;
// Turn progress per second; it passes 1 after about half a second.
constexpr float kTurnRate = 2;
constexpr float kTurnStepDegrees = 45;
constexpr float kPopSeconds = 0.8f;

bool Lists(const std::vector<std::string>& tagList, const Collider& collider) {
    return std::ranges::find(tagList, collider.Tag()) != tagList.end();
}

void AddOnce(std::vector<Ref<Collider>>& colliders, Collider& collider) {
    // Stay events repeat for the same collider. Skipping known ones also keeps the order of entry,
    // on which LastArea relies.
    if (std::ranges::find(colliders, Ref<Collider>(collider)) == colliders.end()) {
        colliders.emplace_back(collider);
    }
}

/// A collider that is switched off sends no exit.
void ForgetVanished(std::vector<Ref<Collider>>& colliders) {
    // Without this sweep an obstacle removed during placement would keep the spot refused.
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider || !collider->IsRunning(); });
}

} // namespace

// As triggers, its own colliders report overlaps without pushing anything. Zero velocity and no
// gravity leave RepositionObject in charge of where it is.
void ItemPickandPlace::MakeGhost() {
    GetObject().SetParent(nullptr);
    SetOwnColliders(true, true);
    SetChildColliders(false);
    SetStanding(false);
    if (const Ref<Body> body = Get<Body>()) {
        body->SetKinematic(false);
        body->useGravity = false;
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void ItemPickandPlace::OnStartItemPlacement() {
    // Must be set for overlaps to be collected, as SortOverlap drops them otherwise. The lists
    // emptied below fill again from the stay events, so colliders it already touches are not
    // missed.
    isObjectInteracting = true;
    SetResting(false);
    canPlaceObject = false;
    explainedRefusal = {};
    MakeGhost();
    invalidTriggeredColliders.clear();
    placableTriggerColliders.clear();
    doorPassages.clear();
    areaTriggers.clear();
    // Keeps the placement ray from hitting the floating item itself instead of the surface behind
    // it.
    GetObject().SetLayer(layers::kIgnoreRay);
    UpdatePreviewObjectRotation();

    UIController& hud = *UIController::instance;
    hud.OnChangeInteraction(InteractType::Place, true);
    hud.EnableDynamicPlacingBtns(true);
    hud.EnableThrowBtn(true, IsPaintItem() ? 1 : 0);
    hud.DisableSellBtn();
}

void ItemPickandPlace::OnEndPlacement() {
    isObjectInteracting = false;
    UIController::instance->EnableDynamicPlacingBtns(false);
    UIController::instance->EnableThrowBtn(false);
    OfferDecorButton(true);
}

void ItemPickandPlace::RepositionObject(const std::vector<PlacementRayHitData>& hits) {
    ForgetVanished(invalidTriggeredColliders);
    ForgetVanished(doorPassages);
    const Object& view = PlayerInteraction::instance->GetObject();
    Vec3 target = view.Position() + view.Forward() * initialplayerDistance;
    canPlaceObject = false;
    isOverPlacableSurface = false;
    if (!hits.empty()) {
        // The first hit alone decides. A placeable surface or one in validTags draws the item to
        // the hit point; over anything else it floats initialplayerDistance ahead. Surfaces in
        // validTags guide it but leave it refused.
        const Collider& surface = *hits.front().hitCollider;
        isOverPlacableSurface = Lists(placableTags, surface);
        if (isOverPlacableSurface || Lists(validTags, surface)) {
            target = hits.front().hitPoint;
        }
        canPlaceObject = isOverPlacableSurface && invalidTriggeredColliders.empty() && doorPassages.empty();
    }
    // Comes after both flags are settled for this frame, as the words depend on them.
    ExplainRefusal();

    Vec3 position = smoothMovement ? Lerp(Position(), target, kFollowRate * Time::Delta()) : target;
    if (canPlaceObject) {
        // It may be put down while it is still gliding, and must not be left hanging in the air.
        position.y = target.y;
    }
    GetObject().SetPosition(position);
    UpdateItemVisibility(canPlaceObject);
}

void ItemPickandPlace::UpdateItemVisibility(bool canBePlaced) {
    if (canBePlaced) {
        RestoreMaterials();
    } else if (defaultMaterials.empty()) {
        // Done once per refusal. A second pass would store the invalid material as the item's own,
        // and the real one would be lost.
        for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) {
            const auto own = std::exchange(renderer->material, GameController::instance->invalidPlacerMaterial);
            defaultMaterials.push_back({renderer, own});
        }
    }
}

void ItemPickandPlace::RestoreMaterials() {
    // Emptying the list as it is read lets the next refusal collect afresh, and makes a repeated
    // call do nothing.
    for (const Look& look : std::exchange(defaultMaterials, {})) {
        if (look.renderer) {
            look.renderer->material = look.material;
        }
    }
}

void ItemPickandPlace::UpdateItemRotation(int direction) {
    if (canPlaceDynamically && isObjectInteracting) {
        // The angle is not wrapped: nine steps of 45 give 405 degrees, the same pose as 45.
        currentRotation += float(direction) * kTurnStepDegrees;
        UpdatePreviewObjectRotation();
    }
}

void ItemPickandPlace::UpdatePreviewObjectRotation() {
    Vec3 degrees;
    // The enum's order X, Y, Z serves as the index. The other two angles stay zero, so an item
    // that was tilted in the hand is set straight.
    degrees[int(rotationAxis)] = currentRotation;
    smoothTargetRotation = Euler(degrees);
    // A new step during a turn restarts the progress from the rotation reached so far.
    smoothRotVal = 0;
    isRotatingSmoothly = smoothMovement;
    if (!smoothMovement) {
        GetObject().SetRotation(smoothTargetRotation);
    }
}

void ItemPickandPlace::TurnTowardsChosenRotation() {
    if (!isRotatingSmoothly) {
        return;
    }
    // Blends from the present rotation, not from the one at the start, with a growing share. The
    // first frame has share 0 and does not move it; later ones turn it faster until FinishTurn
    // sets the exact angle.
    GetObject().SetRotation(Slerp(Rotation(), smoothTargetRotation, smoothRotVal));
    smoothRotVal += kTurnRate * Time::Delta();
    if (smoothRotVal > 1) {
        FinishTurn();
    }
}

void ItemPickandPlace::FinishTurn() {
    if (std::exchange(isRotatingSmoothly, false)) {
        GetObject().SetRotation(smoothTargetRotation);
    }
}

void ItemPickandPlace::OnPlaceItemDynamically() {
    if (!isObjectInteracting || !canPlaceDynamically) {
        return;
    }
    if (!canPlaceObject) {
        Toast(RefusalWords());
        return;
    }
    const Ref<TriggerArea> area = LastArea();
    // An item meant for rooms that lands outside one settles without being recorded in a room. If
    // the room is full, PlaceInRoom has told the player and the item stays afloat.
    const bool landsInRoom = objectRelatedTo == ObjectRelavance::Room && area && RoomAt(area->areaId);
    if (!landsInRoom || PlaceInRoom(area->areaId)) {
        SettleInPlace();
    }
}

void ItemPickandPlace::SettleInPlace() {
    // Completes a turn still under way, so that SavePose below stores the chosen angle and not a
    // halfway one.
    FinishTurn();
    ResetDynamicItemColliders(true, true);
    GetObject().SetLayer(defaultLayer);
    SetHeldItem(nullptr);
    SavePose();
    OnEndPlacement();
}

void ItemPickandPlace::ResetDynamicItemColliders(bool isPlacedRight, bool enableChildColliders) {
    // The trigger argument defaults to false, which makes the colliders solid again after
    // MakeGhost. With isPlacedRight false the body is not kinematic, so physics can move it.
    SetOwnColliders(true);
    SetKinematic(isPlacedRight);
    SetStanding(isPlacedRight);
    if (enableChildColliders) {
        SetChildColliders(true);
    }
    RestoreMaterials();
}

void ItemPickandPlace::AnimatePlacement() {
    UpdateCollidersDuringPlacement(false);
    GetObject().SetLocalScale(animateStartScale);
    Tween::Scale(GetObject(), Vec3(normalScale), kPopSeconds).With(Ease::OutElastic).Then([this] {
        // Within the 0.8 seconds the item may have been sold or taken into a new placement.
        // Switching colliders on then would bring back a sold item's, or make a floating one
        // solid.
        if (!objectDestroyed && !isObjectInteracting) {
            UpdateCollidersDuringPlacement(true);
        }
    });
    PlayerInteraction::instance->MovePlaceParticle(GetObject(), placeParticleScale, particleDelta, particleAngleVal);
}

void ItemPickandPlace::UpdateCollidersDuringPlacement(bool enable) {
    SetOwnColliders(enable);
    SetChildColliders(enable);
}

Ref<TriggerArea> ItemPickandPlace::LastArea() const {
    // Having entered A and then B, it is in B; leaving B makes it A again. If the last one has
    // been destroyed, the answer is empty, without falling back to an earlier area.
    return areaTriggers.empty() || !areaTriggers.back() ? nullptr : areaTriggers.back()->Get<TriggerArea>();
}

// The tests run from the most telling reason to the most general, and the first match wins. A
// door's parts are thus named as a door even when they are tagged as a wall.
std::string_view ItemPickandPlace::RefusalWords() const {
    if (!doorPassages.empty()) {
        return "Keep The Doorway Clear!";
    }
    const auto isBlockedBy = [this](auto&& test) {
        return std::ranges::any_of(invalidTriggeredColliders,
                                   [&](const Ref<Collider>& other) { return other && test(other->GetObject()); });
    };
    if (isBlockedBy([](const Object& object) { return IsPartOfPlayer(object); })) {
        return "Step Back: It Overlaps You";
    }
    if (isBlockedBy([](const Object& object) { return bool(object.GetInParent<DoorOpen>()); })) {
        return "Keep Clear Of The Door's Swing";
    }
    if (isBlockedBy([](const Object& object) { return object.tag == tags::kWall || object.tag == tags::kRoomWall; })) {
        return "Too Close To The Wall";
    }
    if (isBlockedBy([](const Object& object) { return object.tag == tags::kFurniture; })) {
        return "Another Piece Of Furniture Is There";
    }
    if (!invalidTriggeredColliders.empty()) {
        return "Selected Place Is Occupied";
    }
    if (!isOverPlacableSurface) {
        return std::ranges::count(placableTags, tags::kBedTop) ? "Aim At A Bed" : "Aim At A Free Spot On The Floor";
    }
    return "Selected Place Is Occupied";
}

void ItemPickandPlace::ExplainRefusal() {
    // A spot off the floor shows itself; what is in the way may not, so that is told, once for each obstacle, and
    // taken back as soon as the spot is free.
    if (canPlaceObject && !explainedRefusal.empty()) {
        // Clearing the stored reason lets the same obstacle be told again the next time it is met.
        UIController::instance->WithdrawInstruction(std::exchange(explainedRefusal, {}));
    }
    if (canPlaceObject || !isOverPlacableSurface) {
        return;
    }
    const std::string_view refusal = RefusalWords();
    if (refusal != explainedRefusal) {
        // Keeping a view is enough, as RefusalWords returns string literals, which last as long as
        // the program.
        explainedRefusal = refusal;
        Instruct(refusal);
    }
}

bool ItemPickandPlace::IsLastArea(AreaType type) const {
    const Ref<TriggerArea> area = LastArea();
    return area && area->triggerAreaType == type;
}

void ItemPickandPlace::OnTriggerEnter(Collider& other) {
    SortOverlap(other);
}

void ItemPickandPlace::OnTriggerStay(Collider& other) {
    SortOverlap(other);
}

void ItemPickandPlace::OnTriggerExit(Collider& other) {
    // Erased from all four lists, since the exit does not tell which one took it. This also runs
    // outside placement.
    for (auto* colliders : {&areaTriggers, &invalidTriggeredColliders, &placableTriggerColliders, &doorPassages}) {
        std::erase(*colliders, Ref<Collider>(other));
    }
}

void ItemPickandPlace::SortOverlap(Collider& other) {
    if (!isObjectInteracting) {
        return;
    }
    // Area volumes and door passages are sorted before Ignores is asked, as area triggers are in
    // ignoredTags by default and would be lost.
    if (other.Tag() == tags::kAreaTrigger) {
        AddOnce(areaTriggers, other);
    } else if (other.Tag() == tags::kDoorPassage) {
        AddOnce(doorPassages, other);
    } else if (!Ignores(other)) {
        // Overlapping something it may stand on, such as a rug, does not block it.
        AddOnce(Lists(placableTags, other) ? placableTriggerColliders : invalidTriggeredColliders, other);
    }
}

bool ItemPickandPlace::Ignores(const Collider& other) const {
    // Both conditions are needed: a solid collider on that layer still blocks, and so does a
    // trigger on another layer.
    const bool isZone = other.IsTrigger() && other.GetObject().Layer() == layers::kIgnoreRay;
    return isZone || Lists(ignoredTags, other) || other.GetObject().IsWithin(GetObject());
}
