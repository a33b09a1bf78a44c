#pragma once

#include <map>
#include <memory>

#include "engine/navigation/navigation.h"

class NavMesh;

/// The scene's mesh, with its obstacles and agents. The engine owns one.
class NavWorld {
public:
    NavWorld();
    ~NavWorld();

    static NavWorld& Current();

    /// Once a frame: lets obstacles that have come to rest cut the mesh.
    void Update();
    void SetMesh(std::unique_ptr<NavMesh> mesh);
    /// With all obstacles applied; null before Navigation::Build.
    NavMesh* ReadyMesh();
    /// Changes whenever ways may have changed.
    int Version() const { return version; }

    /// It was enabled or moved.
    void Disturb(NavObstacle& obstacle);
    /// It stopped running. One hidden only with its surroundings, as furniture is behind a shut door, keeps its cut.
    void Remove(const NavObstacle& obstacle);

    std::vector<NavAgent*> agents;

private:
    /// Where an obstacle stands, as it cuts the mesh.
    struct Placement {
        Vec3 center;
        Vec3 halfSize;
        float yawDegrees = 0;

        static Placement Of(const NavObstacle& obstacle);
        bool operator==(const Placement&) const = default;
    };

    struct Obstacle {
        Ref<NavObstacle> component;
        uint32_t cut = 0;
        /// When it last moved; none once it has cut the mesh.
        std::optional<float> movedAt;
        /// What the cut was made for.
        Placement cutFor;
        /// Not running because something above it is inactive, while itself active and enabled.
        bool hidden = false;
    };

    void Heal(Obstacle& obstacle);
    /// Heals the hidden obstacles that are gone, disabled or deactivated meanwhile.
    void DropGone();

    std::unique_ptr<NavMesh> mesh;
    std::vector<Obstacle> obstacles;
    int version = 0;
};
