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
    void Remove(const NavObstacle& obstacle);

    std::vector<NavAgent*> agents;

private:
    struct Obstacle {
        Ref<NavObstacle> component;
        uint32_t cut = 0;
        /// When it last moved; none once it has cut the mesh.
        std::optional<float> movedAt;
    };

    void Heal(Obstacle& obstacle);

    std::unique_ptr<NavMesh> mesh;
    std::vector<Obstacle> obstacles;
    int version = 0;
};
