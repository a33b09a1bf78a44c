#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/navigation.h"

/// The walkable ground, cut into tiles and floors but not yet into polygons.
struct NavLayers {
    static constexpr float kCell = 0.2f;
    static constexpr float kCellHeight = 0.1f;
    static constexpr int kTileCells = 64;
    static constexpr float kAgentRadius = 0.4f;
    static constexpr float kAgentHeight = 1.8f;
    static constexpr float kAgentClimb = 0.3f;
    static constexpr unsigned char kGroundArea = 63;
    static constexpr unsigned char kUpstairsArea = 1;

    Vec3 origin;
    std::vector<std::vector<unsigned char>> layers;

    /// The same scenery gives the same layers without working them out again.
    static std::shared_ptr<const NavLayers> Of(const Object& root, const Navigation::Area& area);
    /// Begins to work out the layers of that scenery on threads of their own, for a later `Of` to find.
    static void Prepare(const Object& root, const Navigation::Area& area);
};

/// Polygons made from the layers, and made again where an obstacle comes or goes.
class NavMesh {
public:
    explicit NavMesh(std::shared_ptr<const NavLayers> layers);
    ~NavMesh();

    /// Returns 0 when there is no room for another.
    uint32_t Cut(Vec3 center, Vec3 halfSize, float yawDegrees);
    void Heal(uint32_t cut);
    void ApplyCuts();

    std::optional<Vec3> Sample(Vec3 point, float radius, int agentType) const;
    Navigation::Path FindPath(Vec3 from, Vec3 to, int agentType) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour;
};
