/*
 * Turns the stick into the motion of the steered ship: smoothed throttle and rudder give speed and
 * yaw rate, which add up to a position and a heading that the hull swings towards. Camera, traffic
 * and water take their places from the ship's transform. The controller carries its motion from
 * frame to frame, so moving the ship elsewhere also calls for Halt, as in ResetCruise.
 */
#include "game/cruise/cruise_driving.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/cruise_manager.h"
#include "game/player/controlsmanager.h"

namespace {

constexpr float kSteerageWay = 0.5f;
constexpr float kLeastThrottle = 0.05f;
constexpr float kRudderEasing = 2;
constexpr float kPitchDegrees = 2;
/// In lanes from the ship.
constexpr float kTrafficLane = 3;
constexpr float kFirstTrafficDelay = 1;

Quat LevelRotation(const Object& ship) {
    return LookRotation(Flat(ship.Forward()));
}

} // namespace

bool CruiseDrivingSimulation::CanRideCruise() const {
    if (!CruiseManager::IsOnVoyage()) {
        Toast("Start a voyage to drive your cruise");
        return false;
    }
    // The voyage test has to come first, as it also rules out a missing CruiseManager, which is
    // dereferenced here.
    if (CruiseManager::instance->cruiseSavableData->remainingSeconds <= kLastSteeringSeconds) {
        Toast("Voyage is about to end!");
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
    currentThrottle = currentTurn = speed = yawRate = heading = 0;
}

void CruiseDrivingController::OnUpdate() {
    const float seconds = Time::Delta();
    const Vec2 stick = Controlsmanager::instance->cruiseControls->Direction();
    currentThrottle = Lerp(currentThrottle, stick.y, accelerationSmooth * seconds);
    currentTurn = Lerp(currentTurn, stick.x, turnResponsiveness * seconds);
    // The eased throttle lingers near zero after the stick is let go; below the threshold drag
    // alone slows the ship.
    const float thrust = std::abs(currentThrottle) >= kLeastThrottle ? currentThrottle * engineForce : 0;
    // Full throttle and drag would balance at 5 / 0.2 = 25 m/s, so with the default values the
    // clamp sets the top speed of 12.
    speed = std::clamp(speed + (thrust - speed * linearDamping) * seconds, -maxSpeed, maxSpeed);
    // Without way on, the rudder has no effect, so the ship cannot spin on the spot.
    const float rudder = std::abs(speed) >= kSteerageWay ? currentTurn : 0;
    yawRate = std::clamp(Lerp(yawRate, rudder * turnTorque, kRudderEasing * seconds), -maxTurnSpeed, maxTurnSpeed);
    heading += yawRate * kRadToDeg * seconds;

    Object& ship = GetObject();
    const float swell = std::sin(Time::Now() * floatFrequency);
    // The height is set anew from the swell each frame, so the bobbing does not add up. Travel
    // follows heading, not the rotation, which lags behind it.
    const Vec3 ahead = Flat(ship.LocalPosition()) + Euler(0, heading, 0) * kForward * speed * seconds;
    ship.SetLocalPosition(ahead + kUp * floatAmplitude * swell);
    const Quat lean = Euler(kPitchDegrees * swell, heading, -currentTurn * tiltAmount);
    ship.SetRotation(Slerp(ship.Rotation(), lean, tiltSmooth * seconds));

    windAndSmoke->SetActive(speed >= vfxEnableSpeed);
    lightSmoke->SetActive(speed < vfxEnableSpeed);
}

void CruiseCameraFollow::Follow(float moveFraction, float turnFraction) {
    const Quat level = LevelRotation(*followPoint);
    GetObject().SetPosition(Lerp(Position(), followPoint->Position() + level * positionOffset, moveFraction));
    const Vec3 lookTarget = followPoint->Position() + level * lookOffset;
    // Position() already gives the place set above, so the view is aimed from where the camera now
    // is.
    GetObject().SetRotation(Slerp(Rotation(), LookRotation(lookTarget - Position()), turnFraction));
}

void CruiseDrivingItemsSpawn::OnEnable() {
    // Some are already under way, so that the sea is not empty at first sight.
    for (const float lengths : {0.6f, 1.2f, 1.8f}) {
        SpawnTraffic(lengths * spawnBehindDistance);
    }
    // From 150 m astern at 20 m/s, traffic draws level with a ship doing 12 m/s after about 19 s.
    Every(kFirstTrafficDelay, spawnInterval, [this] { SpawnTraffic(-spawnBehindDistance); });
}

void CruiseDrivingItemsSpawn::OnDisable() {
    CancelAllCalls();
    GetObject().DestroyChildren();
}

void CruiseDrivingItemsSpawn::SpawnTraffic(float distanceAhead) {
    const float lane = (Random::Chance(0.5f) ? kTrafficLane : -kTrafficLane) * laneOffset;
    const Quat level = LevelRotation(*cruise);
    Vec3 position = cruise->Position() + level * Vec3(lane, 0, distanceAhead);
    position.y = Position().y;
    Random::Pick(trafficPrefabs).Spawn({position}, GetObject()).Add<SeaTrafficMover>().SetDirection(cruise);
}

void SeaTrafficMover::SetDirection(Ref<Object> ship) {
    // OnUpdate measures its distance from this ship, so SetDirection must come before the first
    // update.
    cruise = ship;
    GetObject().SetRotation(LevelRotation(*ship));
}

void SeaTrafficMover::OnUpdate() {
    GetObject().SetPosition(Position() + GetObject().Forward() * speed * Time::Delta());
    if (Distance(Position(), cruise->Position()) > destroyDistance) {
        GetObject().Destroy();
    }
}

void ScrollWaterCruiseDrive::OnLateUpdate() {
    // With tiles of 22, a ship at 30 has its water at 22 and one at 34 has it at 44, at most half
    // a tile off on each axis.
    GetObject().SetLocalPosition(glm::round(Flat(player->LocalPosition()) / tileLength) * tileLength);
}
