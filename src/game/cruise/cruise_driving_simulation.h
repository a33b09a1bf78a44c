#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

class Material;
class MeshRenderer;

/// The open sea on which the player steers a model of the ship. It changes neither money nor saves. Only the ship's
/// map has one.
class CruiseDrivingSimulation : public Component {
public:
    static inline Ref<CruiseDrivingSimulation> Instance;

    /// Steering ends with this many seconds of the voyage left.
    static constexpr float kLastSteeringSeconds = 7;

    // The HUD shows these three while the player steers.
    Ref<Object> cruiseDrivingWater;
    Ref<Object> cruise;
    Ref<Object> cruiseCamera;

    Ref<Object> cruiseStartPoint;
    std::vector<Ref<MeshRenderer>> waterMesh;
    std::shared_ptr<Material> crusieDriveDayMaterial;
    std::shared_ptr<Material> cruiseDriveNightMaterial;

    /// Set by the HUD.
    bool drivingCruise = false;

    void OnCreate() override { Instance = this; }

    /// Tells the player why not.
    bool CanRideCruise() const;
    void ResetCruise();
    void SwitchMaterial(bool night);
};
