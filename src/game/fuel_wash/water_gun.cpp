#include "game/fuel_wash/water_gun.h"

#include "engine/animation/animator.h"
#include "engine/data/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/car_wash_staff.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/player/env_interact.h"
#include "game/player/layers.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {
constexpr const char* kGunPickedOnce = "IsGunPicked";
constexpr const char* kSwitchUsedOnce = "IsSwitchUsed";
constexpr const char* kLeverState = "AnimationState";
constexpr const char* kInWorkersHand = "Your car washer is washing with this gun";
constexpr const char* kWasherStepsAside =
    "Your car washer steps aside: this bay's cars are yours while you hold its gun";
/// How far the player's aim is looked along for what the spray should reach.
constexpr float kAimReach = 6;
/// The spray's drops fly at 0.6 to 1.1 of its speed.
constexpr float kMeanSpeedShare = 0.85f;
/// A press of the interact button held longer than a tap is a squeeze of the trigger.
constexpr float kHoldToSpraySeconds = 0.25f;

CarWasherManager& Wash() {
    return *CarWasherManager::instance;
}

bool HoldsThisGun(const WaterGun& gun) {
    return HeldItem().Get() == &gun.GetObject();
}

/// The gun whose spray this is, or none for a machine's.
Ref<WaterGun> FindGunOf(Object& spray) {
    for (Ref<Object> at(&spray); at; at = at->Parent()) {
        if (const Ref<WaterGun> gun = at->Get<WaterGun>()) {
            return gun;
        }
    }
    return nullptr;
}
} // namespace

bool WaterGun::IsInWorkersHand() const {
    // Hung on its holder, it has a parent too: the scene's, or the bay's it was built in.
    return employeeHaveGun && workersHand && GetObject().Parent() == workersHand;
}

/// A washer on the way to the gun lets the player have it; one who holds it already keeps it.
bool WaterGun::IsTakenByWorker() {
    if (!employeeHaveGun) {
        return false;
    }
    const Ref<Object> worker =
        Wash().IsValidShed(gunShedIndex) ? Wash().carWashShed[gunShedIndex].carWashShedEmp : nullptr;
    if (const Ref<WasherEmployee> washer = worker ? worker->Get<WasherEmployee>() : nullptr) {
        return !washer->GiveWayToPlayer();
    }
    // A claim that no washer stands behind any more holds nothing back.
    if (!IsInWorkersHand()) {
        employeeHaveGun = false;
    }
    return employeeHaveGun;
}

void WaterGun::OnHoverItems() {
    if (IsInWorkersHand()) {
        OfferInteraction(kInWorkersHand, HoverInstructionType::Warning);
        return;
    }
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    EnableOutline(true);
    if (!isUnlocked) {
        OfferInteraction("Unlock Car Washer First!", HoverInstructionType::Warning);
    } else if (!HeldItem() && !HeldTool()) {
        OfferInteraction("Tap To Pick Washer Gun");
    }
}

void WaterGun::TurnOffOutline() {
    EnableOutline(false);
}

void WaterGun::EnableOutline(bool shown) {
    ShowOutline(GetObject(), shown);
}

void WaterGun::OnInteract() {
    if (IsTakenByWorker()) {
        // As the bay's line says: whose car it is, and where one waits for the player.
        UIController::instance->DisplayInstructions(Wash().WasherHasTheCar(gunShedIndex));
        Wash().HoldWhatTheLineOffers(gunShedIndex);
        return;
    }
    if (HeldItem() || HeldTool()) {
        // The same gun, not merely one of the same name, switches its spray.
        if (HoldsThisGun(*this)) {
            isGunOn = !isGunOn;
            HandleGunState(isGunOn);
        } else {
            UIController::instance->DisplayInstructions("Already picked a tool");
        }
        return;
    }
    if (!isUnlocked) {
        return;
    }
    Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(kGunPickedOnce) == 0) {
        preferences.SetInt(kGunPickedOnce, 1);
        EnableOutline(false);
    }
    GameManager::CallFireBase("gunPicked");
    SetObjectToCam();
    UIController::instance->EnableThrowBtn(false);
    SetHeldItem(GetObject());
    gunPicked = true;
    Wash().SetGunPickedStatus(gunShedIndex, true);
    Wash().PlayNozelSound();
    // Its washer takes no car from the player while the gun is in their hand, and says so.
    const Ref<Object> worker =
        Wash().IsValidShed(gunShedIndex) ? Wash().carWashShed[gunShedIndex].carWashShedEmp : nullptr;
    if (const Ref<WasherEmployee> washer = worker ? worker->Get<WasherEmployee>() : nullptr;
        washer && washer->IsAtWork()) {
        UIController::instance->DisplayInstructions(kWasherStepsAside);
    }
}

void WaterGun::ThrowPickedObjects() {
    OnInteract();
}

void WaterGun::OnUpdate() {
    ItemPickandPlace::OnUpdate();
    if (hose && hoseStart) {
        const Vec3 from = hoseStart->Position();
        const Vec3 to = Position();
        const Vec3 middle = (from + to) / 2.0f - kUp * (0.2f + 0.15f * Distance(from, to));
        hose->points = {from, middle, to};
    }
    if (gunPicked) {
        AimAtSight();
        SprayWhileHeld();
    }
    if (gunPicked && gunNozelPoint && Distance(Position(), gunNozelPoint->Position()) >= ropeLength) {
        UIController::instance->DisplayInstructions(
            "Max Pipe Limit Reached! Gun Placed Back! Walk back to its holder and pick it up again");
        PutGunBack();
    }
}

void WaterGun::SprayWhileHeld() {
    const bool held = EnvInteract::instance && EnvInteract::instance->IsActionBtnHeld();
    if (held) {
        heldFor += Time::Delta();
        if (heldFor >= kHoldToSpraySeconds && !isGunOn) {
            isGunOn = true;
            HandleGunState(true);
            isSprayingWhileHeld = true;
        }
        return;
    }
    heldFor = 0;
    // Let go, the trigger stops the water, unless the release that ends the hold has switched it off already.
    if (std::exchange(isSprayingWhileHeld, false) && isGunOn) {
        isGunOn = false;
        HandleGunState(false);
    }
}

void WaterGun::AimAtSight() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !waterParticlePos) {
        return;
    }
    if (!restingAim) {
        restingAim = waterParticlePos->LocalRotation();
    }
    const Ray sight = camera->CenterRay();
    const std::optional<RayHit> seen = Physics::Raycast(sight, kAimReach, layers::kAimMask, Physics::Triggers::Ignore);
    Vec3 target = sight.origin + sight.direction * (seen ? seen->distance : kAimReach);
    const Vec3 from = waterParticlePos->Position();
    // Lifted by as much as the water falls on its way there.
    if (const Ref<Particles> spray = waterParticle ? waterParticle->Get<Particles>() : nullptr) {
        const float flight = Distance(from, target) / std::max(0.1f, spray->style.speed * kMeanSpeedShare);
        target -= spray->style.gravity * (flight * flight / 2);
    }
    if (Length(target - from) > 0.05f) {
        waterParticlePos->SetRotation(LookRotation(target - from, camera->GetObject().Rotation() * kUp));
    }
}

void WaterGun::PutGunBack() {
    if (const Ref<WaterGunNozlePoint> holder = gunNozelPoint ? gunNozelPoint->Get<WaterGunNozlePoint>() : nullptr) {
        holder->OnInteract();
    }
}

void WaterGun::PlaceItem() {
    SetOwnColliders(true);
    SetKinematic(true);
    GetObject().SetParent(nullptr);
    workersHand = nullptr;
    if (employeeHaveGun) {
        employeeHaveGun = false;
    } else {
        SetHeldItem(nullptr);
        gunPicked = false;
        Wash().SetGunPickedStatus(gunShedIndex, false);
        isGunOn = false;
        isSprayingWhileHeld = false;
        HandleGunState(false);
        if (restingAim && waterParticlePos) {
            waterParticlePos->SetLocalRotation(*restingAim);
        }
        UIController::instance->EnableThrowBtn(false);
    }
    SetChildColliders(true);
}

void WaterGun::HandleGunState(bool gunOn) {
    if (!waterParticle && gunOn) {
        if (const Prefab* spray = gunLevel >= 0 && gunLevel < int(Wash().waterParticles.size())
                                      ? &Wash().waterParticles[gunLevel]
                                      : nullptr) {
            waterParticle = spray->Spawn(waterParticlePos);
            // As the nozzle was turned before the water first ran.
            waterParticle->SetLocalEuler(isNozleInVerticleRot ? Wash().verticleGunNozleRot
                                                              : Wash().horizontalGunNozleRot);
        }
    }
    if (waterParticle) {
        waterParticle->SetActive(gunOn);
        if (const Ref<Particles> particles = waterParticle->Get<Particles>()) {
            gunOn ? particles->Play() : particles->Stop();
        }
    }
    Wash().UpdatePlayWasherSound(gunOn, waterGunIndex);
}

void WaterGun::RotateGunNozle() {
    // The nozzle turns whether or not the water runs, and says how it now sprays.
    const bool wasVertical = std::exchange(isNozleInVerticleRot, !isNozleInVerticleRot);
    if (waterParticle) {
        waterParticle->SetLocalEuler(wasVertical ? Wash().horizontalGunNozleRot : Wash().verticleGunNozleRot);
    }
    UIController::instance->DisplayInstructions(wasVertical ? "Nozzle turned: the spray fans out level"
                                                            : "Nozzle turned: the spray fans out upright");
}

void WaterGun::RotateGunNozleForEmployee() {
    if (waterParticle) {
        waterParticle->SetLocalEuler(Wash().verticleGunNozleRot);
    }
    isNozleInVerticleRot = true;
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
        box->SetEnabled(false);
    }
}

void WaterGun::EmployeePickGun(Object& handPoint) {
    if (!isUnlocked) {
        return;
    }
    employeeHaveGun = true;
    itemCondition = ItemState::ready;
    SetOwnColliders(false);
    GetObject().SetParent(handPoint, Keep::Local);
    workersHand = handPoint;
    GetObject().SetLocalPosition({});
    GetObject().SetLocalRotation({});
    GetObject().SetLocalScale(1);
    Wash().PlayNozelSound();
    Wash().CheckCarWasherProgress(gunShedIndex, true);
}

void WaterGun::EmployeePlaceGun(Ref<CarWasherVehicle> vehicle) {
    if (!employeeHaveGun || vehicle) {
        return;
    }
    OnItemRightPlaced(*gunNozelPoint->Get<WaterGunNozlePoint>()->gunNozelPoint);
    PlaceItem();
}

void WaterGunNozlePoint::OnHoverItems() {
    const Ref<Object> held = HeldItem();
    if (!held && gun && gun->IsInWorkersHand()) {
        OfferInteraction(kInWorkersHand, HoverInstructionType::Warning);
    } else if (!held && gun && !HeldTool()) {
        // A tap on the holder gives the gun, as its label says, so the key that taps is offered with it.
        OfferInteraction("Tap To Pick Washer Gun");
    } else if (!held) {
        UIController::instance->DisplayHoverObjectName("Tap To Pick Washer Gun", true, HoverInstructionType::Unknown);
    } else if (held->name == WaterGun::kName) {
        OfferInteraction("Tap To Place Washer Gun!", HoverInstructionType::Warning);
    } else {
        OfferInteraction("Washer Gun!");
    }
}

void WaterGunNozlePoint::OnInteract() {
    const Ref<Object> held = HeldItem();
    // The holder says that it gives the gun, and so it does.
    if (!held && gun && !HeldTool()) {
        gun->OnInteract();
        return;
    }
    if (!held) {
        return;
    }
    const Ref<WaterGun> gunInHand = held->name == WaterGun::kName ? held->Get<WaterGun>() : nullptr;
    if (!gunInHand) {
        UIController::instance->DisplayInstructions("Get Washer Gun To Place It Back");
        return;
    }
    if (gunInHand->employeeHaveGun) {
        UIController::instance->DisplayInstructions("Employee is currently using the gun");
        return;
    }
    Wash().PlayNozelSound();
    // A gun goes back to its own holder.
    const Ref<WaterGunNozlePoint> home = gunInHand->gunNozelPoint->Get<WaterGunNozlePoint>();
    gunInHand->OnItemRightPlaced(*home->gunNozelPoint);
    gunInHand->PlaceItem();
}

void WashCarSprayTarget::OnParticleHits(Particles& effect, std::span<const Vec3> points) {
    if (!car) {
        return;
    }
    // The hose reaches the next bay: a gun washes the car of its own bay, and leaves the next bay's to its washer.
    const Ref<WaterGun> gun =
        Wash().IsValidShed(car->shedIndex) ? Wash().carWashShed[car->shedIndex].washerGun : nullptr;
    const Ref<WaterGun> spraying = FindGunOf(effect.GetObject());
    if (spraying && gun && spraying != gun) {
        return;
    }
    car->OnSprayHit(points);
}

void WasherMachineControlSwitch::OnHoverItems() {
    OfferInteraction("Control Switch!");
    HandleLeverOutline(true);
}

void WasherMachineControlSwitch::TurnOffOutline() {
    HandleLeverOutline(false);
}

void WasherMachineControlSwitch::HandleLeverOutline(bool shown) {
    if (machineLever) {
        ShowOutline(*machineLever, shown);
    }
}

void WasherMachineControlSwitch::SetleverAnimationState(int value) {
    if (anim) {
        anim->SetInteger(kLeverState, value);
    }
}

void WasherMachineControlSwitch::OnInteract() {
    UIController& hud = *UIController::instance;
    if (isOccupied) {
        hud.DisplayInstructions("Already in Use!");
        return;
    }
    if (!Wash().GetCarInShed(shedIndex)) {
        hud.DisplayInstructions("No Car in Washing Area!");
        return;
    }
    if (leverState) {
        hud.DisplayInstructions("Car Washing in Process!");
        return;
    }
    Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(kSwitchUsedOnce) == 0) {
        preferences.SetInt(kSwitchUsedOnce, 1);
        HandleLeverOutline(false);
    }
    OperateAutoCarWashMachine(true);
}

void WasherMachineControlSwitch::OperateAutoCarWashMachine(bool status) {
    leverState = status;
    SetleverAnimationState(status ? 1 : 0);
    if (leverSwitchMat) {
        leverSwitchMat->emissionTexture = status ? leverOnTex : leverOffTex;
    }
    if (status) {
        Wash().StartAutoWashMachine(shedIndex);
    } else {
        Wash().StopAutoMachine(shedIndex);
    }
}

void WasherMachineControlSwitch::StopAutoCarWashMachine() {
    leverState = false;
    SetleverAnimationState(0);
    if (leverSwitchMat) {
        leverSwitchMat->emissionTexture = leverOffTex;
    }
}

void AutoCarWashMachine::OnFirstFrame() {
    // The wash clip says when the water runs and when the run is over.
    anim->onEvent.Connect(this, [this](const std::string& event) {
        if (event == "StartWaterSound") {
            StartWaterSound();
        } else if (event == "StopWaterSound") {
            StopWaterSound();
        } else if (event == "OnAnimationComplete") {
            OnAnimationComplete();
        }
    });
}

void AutoCarWashMachine::StartMachine() {
    anim->speed = 1;
    anim->Play(stateName);
    machineAnimOn = true;
}

void AutoCarWashMachine::StopMachine() {
    anim->Play("Idle");
    machineAnimOn = false;
    animPaused = false;
    anim->speed = 1;
    StopWaterSound();
}

void AutoCarWashMachine::HandleMachineSpeed(float speed) {
    anim->speed = speed;
}

void AutoCarWashMachine::StartWaterSound() {
    machineWaterOn = true;
    if (water) {
        water->SetActive(true);
    }
    Wash().UpdatePlayWasherSound(true, shedIndex);
}

void AutoCarWashMachine::StopWaterSound() {
    machineWaterOn = false;
    if (water) {
        water->SetActive(false);
    }
    Wash().UpdatePlayWasherSound(false, shedIndex);
}

void AutoCarWashMachine::OnAnimationComplete() {
    StopMachine();
    Wash().StopMachineOnWashComplete(shedIndex);
}

bool AutoCarWashMachine::AnimIsPlaying() const {
    return anim && anim->State() == stateName && anim->Progress() < 1;
}
