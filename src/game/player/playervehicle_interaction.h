#pragma once

#include "engine/scene/scene.h"
#include "game/player/vehicle_types.h"

class AudioSource;
class PlayerVechicle;

/// What the player is riding, and for how much longer.
class PlayervehicleInteraction : public Component {
public:
    /// The hoverboard that moves with the player.
    Ref<Object> hoverBoard;
    /// Where a ridden trolley hangs on the player's body.
    Ref<Object> trollyParent;
    Ref<AudioSource> audioSource;
    std::string hoverbaordSound = "hover";
    std::string trollySound = "trolley_roll";

    /// The seconds left of a timed ride. It keeps its value after an early dismount.
    float acquireTime = 0;
    /// -1 for a vehicle entered without its videos.
    int recentAcquiredVehicleId = -1;

    /// False when the ride is refused.
    bool EnterVechicle(PlayerVechicle& vehicle, int vehicleId);
    /// Goes on with the time left from the last ride.
    bool EnterVechicleAgain(PlayerVechicle& vehicle);
    /// The dismount button.
    void OnExitVehicle();
    void ExitVehicle();
    void HideRideTimer();

    bool IsRiding() const { return bool(ridingVehicle); }
    Ref<PlayerVechicle> GetRidingVehicle() const { return ridingVehicle; }
    VehicleType GetRidingVehicleType() const;

    void OnUpdate() override;

private:
    bool Enter(PlayerVechicle& vehicle, int vehicleId);
    void MountTrolley();
    void MountHoverBoard();
    void LeaveTrolley();
    void LeaveHoverBoard();
    bool IsRideFree() const;

    Ref<PlayerVechicle> ridingVehicle;
};
