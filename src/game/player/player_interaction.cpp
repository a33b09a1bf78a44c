#include "game/player/player_interaction.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "game/player/aim_shape.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kPlacingDistance = 7;
/// A throw lets go after two frames, so the hands have settled by then.
constexpr int kMiniInventoryDelayFrames = 4;
/// How many people in a row the aim passes, and how far past where it met one it goes on from.
constexpr int kMostPeoplePassed = 4;
constexpr float kPastAPerson = 0.02f;

void PlayAt(Particles& effect, const Object& at) {
    effect.GetObject().PlaceAt(at);
    effect.Play();
}

/// A screen that the player has open over the world, as the fast-travel panel, the computer or the list of voyages,
/// which frees the cursor for its buttons: while it is up, the crosshair rests on nothing behind it, so that no card
/// that the aim opens lies over it.
bool IsScreenOverTheWorld() {
    return !Roster<FreeCursor>::All().empty();
}

Ref<InteractableObjects> Offered(const PlacementRayHitData& hit) {
    return hit.hitCollider->GetObject().GetInParent<InteractableObjects>();
}

} // namespace

void PlayerInteraction::OnCreate() {
    instance = this;
}

void PlayerInteraction::InteractWithEnv() {
    const auto hit = Aim();
    const Ref<InteractableObjects> aimed = hit ? Offered(*hit) : nullptr;

    if (!aimed) {
        ClearHoverLabel();
        if (!HeldItem() && !ToolsManager::instance->IsPaintBrushActive()) {
            UIController::instance->OnChangeInteraction(InteractType::Pick, false);
        }
    }
    const Ref<InteractableObjects> previous = std::exchange(currentInteractingObj, aimed);
    interactingObj = aimed ? &aimed.As<Component>()->GetObject() : nullptr;
    if (previous && previous != aimed) {
        previous->TurnOffOutline();
        // What is aimed at now may have nothing to say, and must not wear the old label.
        ClearHoverLabel();
    }
    if (aimed) {
        aimed->OnHoverItems();
    }
}

void PlayerInteraction::OnInteract() {
    Guarded("the tutorial's interact step", [] { GameTutorialManager::instance->OnActionBtnPressed("Interact_Btn"); });
    bool wasHeldItemsOwnPress = false;
    Guarded("the held item's OnInteract", [&wasHeldItemsOwnPress] {
        const Ref<Object> held = HeldItem();
        const Ref<ItemPickandPlace> item = held ? held->Get<ItemPickandPlace>() : nullptr;
        if (item && item->interactsWhileHeld) {
            wasHeldItemsOwnPress = item->IsEndingItsOwnPress();
            if (const Ref<InteractableObjects> use = held->Get<InteractableObjects>()) {
                use->OnInteract();
            }
        }
    });
    if (wasHeldItemsOwnPress) {
        return;
    }
    Guarded("the aimed object's OnInteract", [this] {
        if (currentInteractingObj) {
            currentInteractingObj->OnInteract();
            CheckToUpdateMiniInventory();
        }
    });
    Guarded("the held tool's action", [] { ToolsManager::instance->OnPressActionButton(); });
}

void PlayerInteraction::OnThrowItem() {
    if (HeldItem()) {
        HeldItem()->Get<ItemPickandPlace>()->ThrowPickedObjects();
        CheckToUpdateMiniInventory();
    }
    OfferDecorButton(true);
}

void PlayerInteraction::CheckToUpdateMiniInventory() {
    if (!isupdatingInventory && GetObject().IsActiveInScene()) {
        isupdatingInventory = true;
        Start(UpdateMiniInventorySoon());
    }
}

Routine PlayerInteraction::UpdateMiniInventorySoon() {
    for (int frame = 0; frame < kMiniInventoryDelayFrames; ++frame) {
        co_await NextFrame();
    }
    isupdatingInventory = false;
    InventoryUIManager::instance->OnItemInteract(bool(HeldItem()));
}

std::optional<Vec3> PlayerInteraction::GetInteractionPoint() const {
    const auto hit = Aim();
    return currentInteractingObj && hit ? std::optional(hit->hitPoint) : std::nullopt;
}

std::vector<PlacementRayHitData> PlayerInteraction::GetItemPlacementColliders() const {
    if (const auto hit = Raycast(kPlacingDistance, placingLayer)) {
        return {*hit};
    }
    return {};
}

std::optional<PlacementRayHitData> PlayerInteraction::Aim() const {
    if (IsScreenOverTheWorld()) {
        return std::nullopt;
    }
    const float reach = envInteractionDistance + toolDistance;
    const std::optional<PlacementRayHitData> first = AimFrom(Position(), reach);
    // A shopper who steps between the player and the till, or a chef before the machine, is aimed through to what
    // they stand before, when that offers something; with nothing behind them that does, or only furniture to move,
    // they are what is aimed at.
    std::optional<PlacementRayHitData> hit = first;
    for (int passed = 0; hit && passed < kMostPeoplePassed; ++passed) {
        const Ref<InteractableObjects> offered = Offered(*hit);
        if (!offered || (passed > 0 && !offered->TakesTheAimPastAPerson())) {
            return first;
        }
        if (!offered->LetsTheAimPass()) {
            return hit;
        }
        const float gone = Distance(Position(), hit->hitPoint) + kPastAPerson;
        hit = gone < reach ? AimFrom(Position() + GetObject().Forward() * gone, reach - gone) : std::nullopt;
    }
    return first;
}

std::optional<PlacementRayHitData> PlayerInteraction::Raycast(float length, uint32_t mask) const {
    // A ray this short is answered sooner among the colliders round it than by a walk along it through the whole map.
    const Ray aim[] = {{Position(), GetObject().Forward()}};
    const float reach[] = {length};
    if (const auto hit = Physics::RaycastEach(aim, reach, mask)[0]) {
        return PlacementRayHitData{hit->point, hit->collider};
    }
    return std::nullopt;
}

std::optional<RayHit> PlayerInteraction::AimAlong(Ray ray, float length, uint32_t mask) {
    const auto aimed = [mask](const Collider& collider) {
        return (mask & layers::Bit(collider.GetObject().Layer())) &&
               (collider.IsTrigger() || !collider.GetObject().Get<AimShape>());
    };
    // A ray this short is answered sooner among the colliders round it than by a walk along it through the whole map.
    const Ray rays[] = {ray};
    const float lengths[] = {length};
    return PhysicsSystem::RaycastEachWhere(rays, lengths, aimed)[0];
}

std::optional<PlacementRayHitData> PlayerInteraction::AimFrom(Vec3 from, float length) const {
    if (const auto hit = AimAlong({from, GetObject().Forward()}, length, interactingLayer)) {
        return PlacementRayHitData{hit->point, hit->collider};
    }
    return std::nullopt;
}

void PlayerInteraction::EnablePlayerCamera(bool enable) {
    Get<Camera>()->SetEnabled(enable);
}

void PlayerInteraction::MoveDustParticle(const Object& at) {
    PlayAt(*dustParticle, at);
}

void PlayerInteraction::MoveWaterParticle(const Object& at) {
    PlayAt(*waterParticle, at);
}

void PlayerInteraction::MoveRatDustParticle(const Object& at) {
    PlayAt(*ratDustParticle, at);
}

void PlayerInteraction::MoveRatKillParticle(const Object& at) {
    PlayAt(*ratKillParticle, at);
}

void PlayerInteraction::MoveSellParticle(const Object& at) {
    PlayAt(*sellParticle, at);
}

void PlayerInteraction::MovePlaceParticle(const Object& at, Vec3 scale, Vec3 offset, float angle) {
    const Vec3 euler = at.WorldEuler();
    shineParticle->GetObject().SetPose({at.Position() + at.Rotation() * offset, Euler(angle * 90, euler.y, euler.z)});
    shineParticle->style.area = scale;
    shineParticle->Play();
}
