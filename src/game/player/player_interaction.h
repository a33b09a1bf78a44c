#pragma once

#include "engine/physics/physics.h"
#include "game/player/item_pickand_place.h"

class Particles;

/// Sits on the player's camera: finds what the crosshair rests on, passes the interact button to it, and owns the
/// effects that cleaning, selling and placing share.
class PlayerInteraction : public Component {
public:
    static inline Ref<PlayerInteraction> instance;

    float envInteractionDistance = 4.5f;
    uint32_t interactingLayer = layers::kAimMask;
    uint32_t placingLayer = layers::kPlacingMask;
    Ref<Particles> dustParticle;
    Ref<Particles> waterParticle;
    Ref<Particles> ratDustParticle;
    Ref<Particles> ratKillParticle;
    Ref<Particles> shineParticle;
    Ref<Particles> sellParticle;

    /// What is aimed at, and the object that carries it.
    Ref<InteractableObjects> currentInteractingObj;
    Ref<Object> interactingObj;

    void OnInteract();
    void OnThrowItem();
    /// Has the mini inventory follow the hands a few frames from now.
    void CheckToUpdateMiniInventory();

    /// What the aim meets first along the ray: a collider on `mask`, a trigger too, but past the solids of an object
    /// with an AimShape.
    static std::optional<RayHit> AimAlong(Ray ray, float length, uint32_t mask);
    /// Where the aim ray meets the interactable; nothing when none is aimed at.
    std::optional<Vec3> GetInteractionPoint() const;
    /// Where a carried item would land: one hit, or none.
    std::vector<PlacementRayHitData> GetItemPlacementColliders() const;
    void SetToolDistance(float distance) { toolDistance = distance; }
    /// Forgets what is aimed at, as after selling it.
    void UpdateCurrentInteractingObj() { currentInteractingObj = nullptr; }
    bool isAlreadyIntreact() const { return bool(currentInteractingObj); }
    void EnablePlayerCamera(bool enable);

    void MoveDustParticle(const Object& at);
    void MoveWaterParticle(const Object& at);
    void MoveRatDustParticle(const Object& at);
    void MoveRatKillParticle(const Object& at);
    void MoveSellParticle(const Object& at);
    void MovePlaceParticle(const Object& at, Vec3 scale, Vec3 offset, float angle);

    void OnCreate() override;
    void OnUpdate() override { InteractWithEnv(); }

private:
    void InteractWithEnv();
    /// What the crosshair rests on within reach, past the people who let the aim pass to something that offers more.
    std::optional<PlacementRayHitData> Aim() const;
    std::optional<PlacementRayHitData> Raycast(float length, uint32_t mask) const;
    std::optional<PlacementRayHitData> AimFrom(Vec3 from, float length) const;
    Routine UpdateMiniInventorySoon();

    float toolDistance = 0;
    bool isupdatingInventory = false;
};
