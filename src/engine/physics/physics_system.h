#pragma once

#include <functional>
#include <memory>

#include "engine/physics/physics.h"

class PhysicsWorld;

/// The physics as the rest of the engine sees it. The engine owns one.
class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();

    /// Moves the bodies by one fixed step, then gives the collision and trigger callbacks.
    void Step();

    using Filter = std::function<bool(const Collider&)>;
    /// The nearest hit among the colliders that pass the filter.
    static std::optional<RayHit> RaycastWhere(Ray ray, float distance, const Filter& filter);
    /// What RaycastWhere gives for each ray; quicker for many short rays close together.
    static std::vector<std::optional<RayHit>> RaycastEachWhere(std::span<const Ray> rays,
                                                               std::span<const float> distances, const Filter& filter);
    /// Whether a box meets any collider that passes the filter.
    static bool OverlapsBoxWhere(Vec3 center, Vec3 size, Quat rotation, const Filter& filter);
    /// Solid, shaping navigation, and part of no body or figure.
    static bool IsScenery(const Collider& collider);

private:
    std::unique_ptr<PhysicsWorld> world;
};
