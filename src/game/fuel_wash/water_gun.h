#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/effects.h"
#include "game/player/item_pickand_place.h"

class Animator;
class CarWasherVehicle;

/// A manual shed's water gun, on a hose: taken from its holder, pointed at the car, and tapped to spray.
class WaterGun : public ItemPickandPlace, public InteractableObjects {
public:
    /// The holder and the manager know the gun in the hand by this name.
    static constexpr std::string_view kName = "WasherGun";

    bool gunPicked = false;
    /// The holder, where the hose starts.
    Ref<Object> gunNozelPoint;
    float ropeLength = 5;
    bool isUnlocked = true;
    int waterGunIndex = 0;
    int gunLevel = 0;
    bool employeeHaveGun = false;
    /// Where the spray comes out, and where the cleaning rays start.
    Ref<Object> waterParticlePos;
    Ref<Object> waterParticle;
    int gunShedIndex = 0;
    bool isGunOn = false;
    bool isNozleInVerticleRot = true;
    /// The hose, drawn from the holder to the gun.
    Ref<Line> hose;
    Ref<Object> hoseStart;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void OnUpdate() override;
    using ItemPickandPlace::PlaceItem;
    void PlaceItem() override;
    void ThrowPickedObjects() override;
    bool IsEndingItsOwnPress() const override { return isSprayingWhileHeld; }

    void PutGunBack();
    void EnableOutline(bool shown);
    void HandleGunState(bool gunOn);
    void RotateGunNozle();
    void RotateGunNozleForEmployee();
    void EmployeePickGun(Object& handPoint);
    void EmployeePlaceGun(Ref<CarWasherVehicle> vehicle);
    bool IsEmployeeHasGun() const { return employeeHaveGun; }
    /// Not merely claimed by a washer on the way to it, but taken from the holder.
    bool IsInWorkersHand() const;
    bool IsNozelSelected() const { return gunPicked; }

private:
    bool IsTakenByWorker();
    /// The worker's hand that holds it, from when it is taken from the holder until it is put back.
    Ref<Object> workersHand;
    /// In the player's hand the spray heads for what the player looks at, as a person aims a hose.
    void AimAtSight();
    /// How the spray leaves the gun when nobody aims it, as a washer holds it.
    std::optional<Quat> restingAim;
    /// The interact button held down sprays for as long as it is held, as a trigger does; a tap switches the spray.
    void SprayWhileHeld();
    float heldFor = 0;
    bool isSprayingWhileHeld = false;
};

/// The holder of a water gun.
class WaterGunNozlePoint : public Component, public InteractableObjects {
public:
    /// Where the gun rests.
    Ref<Object> gunNozelPoint;
    Ref<WaterGun> gun;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};

/// Spray that reaches a wash car cleans it.
class WashCarSprayTarget : public Component, public ParticleHitHandler {
public:
    Ref<CarWasherVehicle> car;

    void OnParticleHits(Particles& effect, std::span<const Vec3> points) override;
};

/// An automatic shed's lever, which runs its machine.
class WasherMachineControlSwitch : public Component, public InteractableObjects {
public:
    Ref<Object> machineLever;
    std::shared_ptr<Texture> leverOnTex;
    std::shared_ptr<Texture> leverOffTex;
    Ref<Animator> anim;
    int shedIndex = 0;
    std::shared_ptr<Material> leverSwitchMat;
    bool leverState = false;
    /// An operator is on the way to it.
    bool isOccupied = false;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void OperateAutoCarWashMachine(bool status);
    void StopAutoCarWashMachine();
    void HandleLeverOutline(bool shown);
    void SetleverAnimationState(int value);
};

/// The automatic machine: its wash clip runs over the car, turns the water on and off, and ends the wash.
class AutoCarWashMachine : public Component {
public:
    static constexpr std::string_view kClip = "washerMachineAnim";

    int shedIndex = 0;
    Ref<Animator> anim;
    std::string stateName = std::string(kClip);
    bool machineWaterOn = false;
    bool animPaused = false;
    bool machineAnimOn = false;
    /// The spray that the run shows while the water is on.
    Ref<Object> water;

    void OnFirstFrame() override;
    void StartMachine();
    void StopMachine();
    void HandleMachineSpeed(float speed);
    void StartWaterSound();
    void StopWaterSound();
    void OnAnimationComplete();
    bool AnimIsPlaying() const;
};
