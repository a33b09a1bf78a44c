#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"

/// Where figures can walk.
namespace Navigation {

/// Agent types: the first keeps to the ground floor, the second takes every floor and the stairs.
constexpr int kGroundFloor = 0;
constexpr int kAllFloors = 1;
constexpr int kAgentTypes = 2;

struct Area {
    /// Only what lies inside is walkable; keep it tight, as building costs by its ground area.
    Bounds bounds;
    /// Floors higher than this are upstairs.
    float groundFloorTop = 1e9f;
};

/// Builds the scene's mesh from the solid colliders below `root` that shape navigation, have no Body, belong to no
/// figure, and are switched on. Call it at the end of building a scene; the root itself may still be inactive.
void Build(const Object& root, const Area& area);

/// The nearest walkable point within a radius.
std::optional<Vec3> Sample(Vec3 point, float radius, int agentType = kAllFloors);

struct Path {
    std::vector<Vec3> corners;
    /// False when it only comes as near as it can.
    bool complete = false;

    /// Whether it leads the whole way from one point to the other: complete, and starting and ending within a step's
    /// height of them. A complete path with no corners, as one that could not be straightened, leads nowhere.
    bool Leads(Vec3 from, Vec3 to, float step) const;
};
Path FindPath(Vec3 from, Vec3 to, int agentType = kAllFloors);

} // namespace Navigation

/// Walks its object to a destination while enabled. It always arrives, exactly: others may bend its way, and where the
/// mesh ends short it walks the rest straight. The object may be moved by hand at any time.
class NavAgent : public Component, public Mover {
public:
    float speed = 3.5f;
    float acceleration = 12;
    /// Degrees a second.
    float angularSpeed = 360;
    bool updateRotation = true;
    /// HasArrived is true from this near; the agent itself walks on to the very point.
    float stoppingDistance = 0.1f;
    float radius = 0.35f;
    /// Of two that meet, the one with the higher number gives more way.
    int avoidancePriority = 50;
    int agentType = Navigation::kGroundFloor;
    /// Stands still but keeps its destination.
    bool isStopped = false;

    /// Cheap enough for every frame. A point well above the floor means the floor under it. Disabling forgets it.
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    void ResetPath();
    /// Puts it there at once, with no destination.
    void Warp(Vec3 point);

    bool HasPath() const { return walking; }
    /// The way to a new destination is found in the agent's next update.
    bool IsPathPending() const { return walking && needsPath; }
    /// Along the way; 0 without one.
    float RemainingDistance() const;
    bool HasArrived() const;
    Vec3 Velocity() const { return velocity; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// A straight piece of the way ahead over the flat top of one box, with nothing else within a step above it: the
    /// floor along it is the box's top, with no need to look.
    struct FlatStretch {
        Ref<Collider> floor;
        Vec3 floorPosition;
        Quat floorRotation;
        Vec3 floorScale;
        /// The corner it leads to, from where.
        Vec3 corner;
        Vec3 from;
        float length = 0;
        float height = 0;

        bool Covers(Vec3 point, Vec3 corner) const;
    };

    std::optional<float> FloorAhead(float standing);
    void Plan(Vec3 from);
    Vec3 Advance(float distance);
    Vec3 Sidestep(Vec3 at, Vec3 heading) const;

    Vec3 requested;
    Vec3 destination;
    Vec3 plannedDestination;
    bool walking = false;
    bool needsPath = false;
    int meshVersion = 0;
    /// The corners still ahead, the next one last.
    std::vector<Vec3> corners;
    /// Where it would be with nobody in the way, and how far others have pushed it off that.
    Vec3 onLine;
    Vec3 swerve;
    Vec3 lastPosition;
    Vec3 velocity;
    float pace = 0;
    FlatStretch flat;
};

/// A box that new ways lead round while it is enabled and at rest, also while only something above it is inactive, as
/// a room's furniture is behind its shut door. Give one to furniture and parked vehicles.
class NavObstacle : public Component {
public:
    using Cloneable = void;
    explicit NavObstacle(Vec3 size = Vec3(1), Vec3 center = {}) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class NavWorld;
    /// Where the world last had it in its list, to be found again at once as it moves.
    size_t slot = 0;
};
