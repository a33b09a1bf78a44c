#pragma once

// The inside of this folder; nothing outside it includes this file.

#include <btBulletDynamicsCommon.h>

#include <map>
#include <set>

#include "engine/physics/physics_system.h"

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}

/// A shape at its place in the world, scale applied. A sphere is a capsule with no straight part.
struct Solid {
    Collider::Shape::Kind kind = Collider::Shape::Kind::Box;
    Pose pose;
    Vec3 halfSize;

    static Solid Of(const Collider& collider);
    static Solid Capsule(Vec3 center, float radius, float height);

    bool IsBox() const { return kind == Collider::Shape::Kind::Box; }
    bool IsMesh() const { return kind == Collider::Shape::Kind::Mesh; }
    bool IsRound() const { return !IsBox() && !IsMesh(); }
    float Radius() const { return halfSize.x; }
    /// From the centre to the centre of the upper cap.
    Vec3 HalfAxis() const { return pose.rotation * Vec3(0, halfSize.y - halfSize.x, 0); }
    Vec3 ToLocal(Vec3 point) const { return Inverse(pose.rotation) * (point - pose.position); }
    Bounds GetBounds() const;
    /// Not for meshes.
    std::unique_ptr<btCollisionShape> MakeShape() const;
};

/// A solid that Bullet can test.
struct Probe {
    Solid solid;
    /// A mesh's is shared with every other collider of the same mesh and scale.
    std::shared_ptr<btCollisionShape> shape;
    btCollisionObject object;

    void Set(const Solid& placed);
};

/// A triangle of a mesh, as Bullet hands it to a test: in the mesh's space, with its place in the mesh.
struct MeshTriangle {
    btVector3 corners[3];
    int part = 0;
    int index = 0;
};

/// An enabled collider's stand-in.
struct ColliderProxy : Probe {
    Collider* collider = nullptr;
    /// Counts up, and so puts callbacks in an order that repeats.
    uint64_t serial = 0;
    Vec3 builtScale{0};
    /// For a mesh: by the serial of each collider found inside it, the triangle it was last found inside, which is
    /// tried first when the two are next tested.
    std::vector<std::pair<uint64_t, MeshTriangle>> lastMet;
    Ref<Body> body;
    bool isMover = false;
    /// Filed: in Bullet's world, or, for a trigger that moves, among the moving triggers.
    bool inWorld = false;
    bool isMovingTrigger = false;
    bool moved = false;
    bool changed = true;
    bool needsTriggerCheck = false;
    std::vector<ColliderProxy*> touching;
    /// The trigger check that last found it inside the collider checked, and the one that last found it touching that
    /// collider: a check of a collider among many others costs no search of them.
    uint64_t foundInside = 0;
    uint64_t foundTouching = 0;
    /// Its solid's, as last filed.
    Bounds bounds;
    /// No mover, as last filed.
    bool isStill = false;
    /// For a trigger that moves: what stands still and meets `stillReach`, a room round it, kept until it leaves that
    /// room or something still there comes, goes or moves.
    std::optional<Bounds> stillReach;
    std::vector<ColliderProxy*> stillNear;
    /// Its leaves among the triggers and among the movers, while it is one.
    btDbvtNode* triggerLeaf = nullptr;
    btDbvtNode* moverLeaf = nullptr;
    /// Its leaf among everything in Bullet's world, round Bullet's own room for it.
    btDbvtNode* searchLeaf = nullptr;
};

/// A mesh's triangles at one scale, as Bullet tests them.
struct BuiltMesh {
    std::weak_ptr<const Mesh> mesh;
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

/// A falling body's stand-in: one rigid body made of its solid colliders.
struct BodyProxy {
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::vector<Ref<Collider>> colliders;
    btCompoundShape shape{false};
    std::unique_ptr<btRigidBody> rigid;
    /// The centre of mass, along the object's axes.
    Vec3 center;
    Pose lastPose;
    Vec3 lastVelocity;
    Vec3 lastAngularVelocity;
};

/// A pair of colliders that overlap, and whether anything on either side hears that they stay so.
struct StayingPair {
    std::pair<Ref<Collider>, Ref<Collider>> pair;
    bool firstHears = false;
    bool secondHears = false;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// `changed`: also its shape, its trigger flag or what it belongs to.
    void Touch(Collider& collider, bool changed);
    void Add(Body& body);
    void Remove(Body& body);
    void Rebuild(Body& body);

    void Step();

    /// The colliders whose bounds meet these, oldest first.
    std::vector<ColliderProxy*> Near(const Bounds& bounds);
    std::vector<ColliderProxy*> Along(Ray ray, float distance, float radius);
    /// The shortest move that takes `a` out of `b`; none when they do not overlap.
    std::optional<Vec3> Separation(Probe& a, Probe& b);
    /// Whether they overlap: the same answer as a separation, sooner.
    bool Overlaps(ColliderProxy& a, ColliderProxy& b);
    /// The same for a mesh and a collider that is none.
    bool MeetsMesh(ColliderProxy& a, ColliderProxy& b);

    static bool IsMover(const Collider& collider);
    bool Ignores(const Collider& a, const Collider& b) const;
    std::vector<std::pair<Ref<const Collider>, Ref<const Collider>>> ignoredPairs;
    std::array<uint32_t, 32> ignoredLayers{};

private:
    using Callback = void (Component::*)(Collider&);
    using PairKey = std::pair<uint64_t, uint64_t>;
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;
    struct Dispatcher;

    void Sync();
    void Sync(ColliderProxy& proxy);
    void PlaceMesh(ColliderProxy& proxy);
    /// Shared by every collider of the mesh at that scale.
    std::shared_ptr<BuiltMesh> BuildMesh(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);
    void Enter(ColliderProxy& proxy);
    void Leave(ColliderProxy& proxy);
    /// Once Bullet has placed it anew in its world.
    void FileInWorld(ColliderProxy& proxy);
    /// The moving triggers whose bounds meet these, widened, in no order.
    void AddMovingTriggers(const Bounds& bounds, std::vector<ColliderProxy*>& found) const;
    void WakeBodiesNear(const Bounds& bounds);

    void BuildBody(Body& body);
    bool PrepareBody(Body& body);
    void ReadBody(Body& body);
    void ReportCollisions();

    void ReportTriggers();
    void File(ColliderProxy& proxy);
    void Unfile(ColliderProxy& proxy);
    /// Something that is no mover came, went or moved within these bounds.
    void DisturbStill(const Bounds& bounds);
    /// What a trigger that moves could set off: everything that meets it, as `Near` finds it.
    void AroundMovingTrigger(ColliderProxy& proxy, std::vector<ColliderProxy*>& found);
    /// The colliders whose bounds meet its own and that it could set off, or be set off by, oldest first.
    void Candidates(ColliderProxy& proxy, std::vector<ColliderProxy*>& found);
    bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) const;
    void Part(ColliderProxy& a, ColliderProxy& b);
    /// Tells the sides that are asked to, when both colliders are still there.
    static void Tell(const Pair& pair, Callback callback, bool toFirst = true, bool toSecond = true);
    /// The same, with the callback's bit of Component::TouchBit already worked out.
    static void TellHearing(const Pair& pair, Callback callback, uint8_t heard, bool toFirst, bool toSecond);
    static void TellStays(const std::vector<StayingPair>& pairs);

    btDefaultCollisionConfiguration configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    uint64_t nextSerial = 1;
    std::vector<Ref<Collider>> moved;
    std::vector<Ref<Collider>> triggerChecks;
    std::vector<Ref<Collider>> checking;
    // Lists that are filled anew at every search, kept so that they need not grow each time.
    std::vector<ColliderProxy*> candidates;
    uint64_t triggerCheckCount = 0;
    std::vector<ColliderProxy*> gathered;
    std::vector<Body*> fallingBodies;
    std::map<PairKey, Pair> overlaps;
    /// The pairs of `overlaps` in its order, until it changes or an object comes to hear stays.
    std::shared_ptr<const std::vector<StayingPair>> staying;
    unsigned stayingHearing = 0;
    // The triggers and the movers on their own, so that a mover that is no trigger looks only among the triggers, and a
    // trigger that is no mover, or scenery, only among the movers.
    btDbvt triggerTree;
    btDbvt moverTree;
    // What is in Bullet's world once more, for the searches near a place or along a ray: Bullet's own tree is left as
    // it grows, since its shape puts the pairs that falling bodies meet in their order. What stands still is kept on
    // its own, in a tree that is built anew once many of its leaves have come and gone.
    btDbvt movingSearchTree;
    btDbvt stillSearchTree;
    /// Leaves put in or taken out since it was last built.
    int stillSearchChanges = 0;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    /// The moving triggers that keep what stands still round them.
    std::vector<ColliderProxy*> stillKeepers;
    std::map<PairKey, Pair> contacts;
    /// By mesh and scale, for as long as the mesh lives; building one takes long, and cars of the same few meshes come
    /// and go all day.
    std::map<std::pair<const Mesh*, std::array<float, 3>>, std::shared_ptr<BuiltMesh>> builtMeshes;
};

/// Where a ray meets a collider, unless it starts inside.
std::optional<RayHit> Intersect(ColliderProxy& proxy, Ray ray, float distance);

// Bullet's collision groups: falling bodies meet each other and the solid colliders that do not fall.
constexpr int kFixedGroup = 1;
constexpr int kFallingGroup = 2;
constexpr int kQueryOnlyGroup = 4;
