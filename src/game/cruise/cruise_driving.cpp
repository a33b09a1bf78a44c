#include "game/cruise/cruise_driving.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/cruise_manager.h"
#include "game/player/controlsmanager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kSteerageWay = 0.5f;
constexpr float kPitchDegrees = 2;

Quat LevelRotation(const Object& ship) {
    return LookRotation(Flat(ship.Forward()));
}

} // namespace

bool CruiseDrivingSimulation::CanRideCruise() const {
    if (!CruiseManager::IsOnVoyage()) {
        UIController::instance->DisplayInstructions("Start a voyage to drive your cruise");
        return false;
    }
    if (CruiseManager::instance->cruiseSavableData->remainingSeconds <= kLastSteeringSeconds) {
        UIController::instance->DisplayInstructions("Voyage is about to end!");
        return false;
    }
    return true;
}

void CruiseDrivingSimulation::ResetCruise() {
    cruise->PlaceAt(*cruiseStartPoint);
    cruise->Get<CruiseDrivingController>()->Halt();
}

void CruiseDrivingSimulation::SwitchMaterial(bool night) {
    for (const Ref<MeshRenderer>& water : waterMesh) {
        water->material = night ? cruiseDriveNightMaterial : crusieDriveDayMaterial;
    }
}

void CruiseDrivingController::Halt() {
    currentThrottle = currentTurn = speed = heading = 0;
}

void CruiseDrivingController::OnUpdate() {
    const float seconds = Time::Delta();
    const Vec2 stick = Controlsmanager::instance->cruiseControls->Direction();
    currentThrottle = Lerp(currentThrottle, stick.y, accelerationSmooth * seconds);
    currentTurn = Lerp(currentTurn, stick.x, turnResponsiveness * seconds);
    speed = std::clamp(speed + (currentThrottle * engineForce - speed * linearDamping) * seconds, -maxSpeed, maxSpeed);
    if (std::abs(speed) >= kSteerageWay) {
        heading += currentTurn * maxTurnSpeed * seconds;
    }

    Object& ship = GetObject();
    const float swell = std::sin(Time::Now() * floatFrequency);
    const Vec3 ahead = Flat(ship.LocalPosition()) + Euler(0, heading, 0) * kForward * speed * seconds;
    ship.SetLocalPosition(ahead + kUp * floatAmplitude * swell);
    const Quat lean = Euler(kPitchDegrees * swell, heading, -currentTurn * tiltAmount);
    ship.SetRotation(Slerp(ship.Rotation(), lean, tiltSmooth * seconds));

    windAndSmoke->SetActive(speed >= vfxEnableSpeed);
    lightSmoke->SetActive(speed < vfxEnableSpeed);
}

void CruiseCameraFollow::Follow(float fraction) {
    const Quat level = LevelRotation(*followPoint);
    GetObject().SetPosition(Lerp(Position(), followPoint->Position() + level * positionOffset, fraction));
    GetObject().LookAt(followPoint->Position() + level * lookOffset);
}

void CruiseDrivingItemsSpawn::OnEnable() {
    // Some are already under way, so that the sea is not empty at first sight.
    for (const float lengths : {0.6f, 1.2f, 1.8f}) {
        SpawnTraffic(lengths * spawnBehindDistance);
    }
    Every(0, spawnInterval, [this] { SpawnTraffic(-spawnBehindDistance); });
}

void CruiseDrivingItemsSpawn::OnDisable() {
    CancelAllCalls();
    GetObject().DestroyChildren();
}

void CruiseDrivingItemsSpawn::SpawnTraffic(float distanceAhead) {
    const float lane = (Random::Chance(0.5f) ? 1.0f : -1.0f) * Random::Range(1.0f, 3.0f) * laneOffset;
    const Quat level = LevelRotation(*cruise);
    Vec3 position = cruise->Position() + level * Vec3(lane, 0, distanceAhead);
    position.y = Position().y;
    Random::Pick(trafficPrefabs).Spawn({position, level}, GetObject()).Add<SeaTrafficMover>().cruise = cruise;
}

void SeaTrafficMover::OnUpdate() {
    GetObject().SetPosition(Position() + GetObject().Forward() * speed * Time::Delta());
    if (Distance(Position(), cruise->Position()) > destroyDistance) {
        GetObject().Destroy();
    }
}

void ScrollWaterCruiseDrive::OnLateUpdate() {
    GetObject().SetLocalPosition(glm::round(Flat(player->LocalPosition()) / tileLength) * tileLength);
}
