/*
 * Turns colliders into placed shapes and answers whether two of them overlap, how far one must
 * move to leave the other, and where a ray meets one. A `Solid` holds the world-space
 * measurements, and `Probe::Set` passes them on to the Bullet object that the Bullet-backed tests
 * read, so a probe has to be placed before it is tested. `Separation`, `Overlaps` and `Intersect`
 * pick a test by kind: round shapes are treated as a line segment with a radius, while box against
 * box and whatever involves a mesh goes to Bullet. A push moves the first shape out of the second,
 * in world axes. Overlap tests against a mesh also update its `lastMet`, which shortens the next
 * test without changing its answer.
 */
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>

#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"

// Boxes and round shapes are tested by hand: Bullet's iterative tests are slow when one lies deep inside the other,
// as in a room's trigger, and inexact on a box as large as the ground.

namespace {

using Kind = Collider::Shape::Kind;

// Gives a flat or zero-sized collider some thickness: a size of 0 becomes 0.004 across. `RayOnBox`
// divides by the half sizes and relies on them not being zero.
constexpr float kLeastHalfSize = 0.002f;
constexpr float kMargin = 0.005f;

Vec3 NearestOnAxis(Vec3 center, Vec3 halfAxis, Vec3 point) {
    const float lengthSquared = Dot(halfAxis, halfAxis);
    // The clamped factor runs from -1 at one end of the segment to 1 at the other. With the centre
    // at the origin, a half axis of (0, 2, 0) and the point (5, 3, 0), it is 6 / 4 = 1.5, clamped
    // to 1, which gives (0, 2, 0). A sphere has a half axis of zero length, so its centre is
    // returned before the division.
    return lengthSquared < 1e-9f
               ? center
               : center + halfAxis * std::clamp(Dot(point - center, halfAxis) / lengthSquared, -1.0f, 1.0f);
}

/// Where a round shape's axis comes nearest to a box, as far as the search goes, in the box's space.
struct AxisByBox {
    Vec3 center;
    Vec3 halfAxis;
    Vec3 onAxis;
    Vec3 onBox;

    float Gap() const { return Distance(onAxis, onBox); }
};

// Goes back and forth, from the axis to the nearest point of the box and from there to the nearest
// point of the axis. No step can widen the gap, since each takes the nearest point to the one
// before.
AxisByBox NearestToBox(const Solid& round, const Solid& box) {
    AxisByBox near{box.ToLocal(round.pose.position), Inverse(box.pose.rotation) * round.HalfAxis()};
    near.onAxis = near.center;
    for (int i = 0; i < 4; ++i) {
        near.onBox = glm::clamp(near.onAxis, -box.halfSize, box.halfSize);
        const Vec3 next = NearestOnAxis(near.center, near.halfAxis, near.onBox);
        // Once it stays put, so would it in every later round.
        if (next == std::exchange(near.onAxis, next)) {
            break;
        }
    }
    // When the rounds run out, `onAxis` has moved since `onBox` was worked out, so the pair is
    // matched up again here.
    near.onBox = glm::clamp(near.onAxis, -box.halfSize, box.halfSize);
    return near;
}

/// Whether they overlap, with the same answer as a separation.
bool RoundMeetsBox(const Solid& round, const Solid& box) {
    // Written as a negation to mirror the early return in `RoundOutOfBox`: exact touching is no
    // overlap, and a gap that is not a number counts as one in both.
    return !(NearestToBox(round, box).Gap() >= round.Radius());
}

std::optional<Vec3> RoundOutOfBox(const Solid& round, const Solid& box) {
    const auto [center, halfAxis, onAxis, onBox] = NearestToBox(round, box);
    const float gap = Distance(onAxis, onBox);
    if (gap >= round.Radius()) {
        return std::nullopt;
    }
    if (gap > 1e-4f) {
        // The difference is as long as the gap, so the factor makes the push as long as the radius
        // less the gap: for a radius of 0.5 and a gap of 0.2 it is 1.5, a push of 0.3. Smaller
        // gaps go on below, where nothing is divided by them.
        return box.pose.rotation * (onAxis - onBox) * (round.Radius() / gap - 1);
    }
    // The axis itself is inside: out through the nearest face.
    const Vec3 depths = box.halfSize + glm::abs(halfAxis) + round.Radius() - glm::abs(center);
    // Each depth is the move that clears the face on the centre's side. For half sizes (2, 1, 2),
    // a radius of 0.5, a half axis of (0, 0.5, 0) and a centre at (1.5, 0, 0), the depths are (1,
    // 2, 2.5), so the push is 1 along x.
    const int face = depths.x < depths.y ? (depths.x < depths.z ? 0 : 2) : (depths.y < depths.z ? 1 : 2);
    Vec3 push;
    push[face] = std::copysign(depths[face], center[face]);
    return box.pose.rotation * push;
}

// Moves `a` out of `b` along the line between the nearest points found on their axes, by the sum
// of the radii less the distance between those points.
std::optional<Vec3> RoundOutOfRound(const Solid& a, const Solid& b) {
    Vec3 onA = a.pose.position;
    Vec3 onB;
    for (int i = 0; i < 3; ++i) {
        onB = NearestOnAxis(b.pose.position, b.HalfAxis(), onA);
        const Vec3 next = NearestOnAxis(a.pose.position, a.HalfAxis(), onB);
        // Once it stays put, so would both in every later round.
        if (next == std::exchange(onA, next)) {
            break;
        }
    }
    const float depth = a.Radius() + b.Radius() - Distance(onA, onB);
    if (depth <= 0) {
        return std::nullopt;
    }
    // Axes that cross give no direction, and a zero vector cannot be normalized, so a fixed one is
    // used.
    return (onA == onB ? kRight : Normalized(onA - onB)) * depth;
}

// Cuts the ray with the pair of planes of each axis: it is inside the box from the last entry to
// the first exit. From an origin at -3 with direction 1 and a half size of 1, that axis is entered
// at 2 and left at 4.
std::optional<RayHit> RayOnBox(const Solid& box, Ray ray, float distance) {
    const Vec3 origin = box.ToLocal(ray.origin);
    const Vec3 direction = Inverse(box.pose.rotation) * ray.direction;
    float enter = 0;
    float leave = distance;
    // Stays -1 when every entry lies behind the origin, as it does when the ray starts inside, and
    // that counts as no hit.
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes either misses the box or is not limited by them, and must
        // not be divided by.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float side = std::copysign(box.halfSize[axis], direction[axis]);
        const float near = (-side - origin[axis]) / direction[axis];
        if (near >= enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
    }
    // `leave` began as the ray's length, so this also drops a box that lies beyond its reach.
    if (face < 0 || enter > leave) {
        return std::nullopt;
    }
    Vec3 normal;
    normal[face] = -std::copysign(1.0f, direction[face]);
    // Maps each side from minus to plus its half size onto 0 to 1. The two coordinates across the
    // face that was hit become the texture coordinates below.
    const Vec3 across = (origin + direction * enter) / box.halfSize * 0.5f + 0.5f;
    return RayHit{.normal = box.pose.rotation * normal,
                  .distance = enter,
                  .uv = {face == 0 ? across.z : across.x, face == 1 ? across.z : across.y}};
}

// Weighs each corner by the triangle that the point forms with the other two. At corner `a` the
// other two weights are zero, which leaves `a.uv`. The cross products give twice the areas, which
// cancels out in the division. The point must be in the space of the mesh's vertices.
Vec2 TextureCoordinates(const Mesh& mesh, int triangle, Vec3 point) {
    const Vertex& a = mesh.vertices[mesh.indices[triangle * 3]];
    const Vertex& b = mesh.vertices[mesh.indices[triangle * 3 + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[triangle * 3 + 2]];
    const auto area = [&](const Vertex& p, const Vertex& q) {
        return Length(Cross(p.position - point, q.position - point));
    };
    const Vec3 weights{area(b, c), area(c, a), area(a, b)};
    return (a.uv * weights.x + b.uv * weights.y + c.uv * weights.z) /
           std::max(weights.x + weights.y + weights.z, 1e-9f);
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        // Bullet passes on only hits no farther than the nearest so far, so the last one written
        // belongs to the final hit. Convex shapes come without shape info and leave -1.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    int triangle = -1;
};

std::optional<RayHit> RayOnShape(ColliderProxy& proxy, Ray ray, float distance) {
    const Solid& solid = proxy.solid;
    // Keeps the rule that a ray starting inside hits nothing, as `RayOnBox` does for boxes.
    if (solid.IsRound() &&
        Distance(ray.origin, NearestOnAxis(solid.pose.position, solid.HalfAxis(), ray.origin)) <= solid.Radius()) {
        return std::nullopt;
    }
    // No longer than it need be, for precision.
    distance =
        std::min(distance, Distance(ray.origin, proxy.collider->WorldBounds().Center()) + Length(solid.halfSize) + 1);
    const btTransform from = ToBullet(Pose{ray.origin});
    const btTransform to = ToBullet(Pose{ray.origin + ray.direction * distance});
    NearestHit nearest(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &proxy.object, proxy.shape.get(), proxy.object.getWorldTransform(),
                                    nearest);
    if (!nearest.hasHit()) {
        return std::nullopt;
    }
    // The fraction is of the shortened ray, so it is multiplied by the shortened distance: 0.25 of
    // 10 is 2.5.
    RayHit hit{.normal = Normalized(FromBullet(nearest.m_hitNormalWorld)),
               .distance = nearest.m_closestHitFraction * distance};
    if (solid.IsMesh() && nearest.triangle >= 0) {
        const Vec3 local = proxy.collider->GetObject().ToLocal(FromBullet(nearest.m_hitPointWorld));
        hit.uv = TextureCoordinates(*proxy.collider->GetShape().mesh, nearest.triangle, local);
    }
    return hit;
}

/// Whether a corner of the mesh's triangles lies inside the box, by more than the margin. Bullet would test each
/// triangle, which is slow when the mesh lies deep inside, as a car does in the trigger of its wash bay.
bool HasCornerInBox(const ColliderProxy& mesh, const Solid& box) {
    const Object& object = mesh.collider->GetObject();
    const Mesh& shape = *mesh.collider->GetShape().mesh;
    const Pose pose = object.GetPose();
    // Joins the mesh's turn and the box's into one, so that each corner needs a single rotation
    // and an addition to reach the box's space.
    const Quat turn = Inverse(box.pose.rotation) * pose.rotation;
    const Vec3 offset = box.ToLocal(pose.position);
    // Negative for a box thinner than the margin, which then never holds a corner and is left to
    // Bullet's test.
    const Vec3 inner = box.halfSize - kMargin;
    for (const uint32_t index : shape.indices) {
        const Vec3 corner = glm::abs(turn * (shape.vertices[index].position * mesh.builtScale) + offset);
        if (corner.x < inner.x && corner.y < inner.y && corner.z < inner.z) {
            return true;
        }
    }
    // This does not mean they are apart: a box can cut through the middle of a large triangle.
    // `Overlaps` goes on to `MeetsMesh`.
    return false;
}

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject& subject) : subject(subject) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // `depth` starts at 0, so points that Bullet reports while the shapes are still apart or
        // just touching leave `push` empty.
        if (-point.getDistance() > depth) {
            depth = -point.getDistance();
            // Bullet's normal points from its second object towards its first, and it may take the
            // pair in either order. The sign is turned where needed so that the push always moves
            // `subject`.
            push = FromBullet(point.m_normalWorldOnB) * (first->getCollisionObject() == &subject ? depth : -depth);
        }
        return 0;
    }

    const btCollisionObject& subject;
    float depth = 0;
    std::optional<Vec3> push;
};

/// Hears whether Bullet finds the shape inside a triangle, as a separation would: by a contact of negative distance.
struct MeetingResult : btManifoldResult {
    using btManifoldResult::btManifoldResult;

    // Only notes the meeting; the contact itself is not stored in the manifold.
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override { met |= depth < 0; }

    bool met = false;
};

/// Bullet's own test of each triangle near the shape, which stops testing once the shape is inside one. Each triangle
/// is tested on its own, so the answer is the same whichever is tried first and however many are skipped after.
struct TrianglesMet : btConvexTriangleCallback {
    TrianglesMet(btDispatcher* dispatcher, const btCollisionObjectWrapper* first,
                 const btCollisionObjectWrapper* second, bool swapped, MeetingResult& result)
        : btConvexTriangleCallback(dispatcher, first, second, swapped), result(result) {}

    void processTriangle(btVector3* corners, int part, int index) override {
        // Bullet's walk over the triangles cannot be broken off, so the remaining ones are passed
        // over here.
        if (result.met) {
            return;
        }
        btConvexTriangleCallback::processTriangle(corners, part, index);
        if (result.met) {
            // Kept for `MeetsMesh`, which tries this triangle first the next time.
            met = {{corners[0], corners[1], corners[2]}, part, index};
        }
    }

    MeetingResult& result;
    MeshTriangle met;
};

} // namespace

Solid Solid::Of(const Collider& collider) {
    const Object& object = collider.GetObject();
    const Collider::Shape& shape = collider.GetShape();
    Solid solid{shape.kind, {object.ToWorld(shape.center), object.Rotation()}};
    // `half` refers to the solid's own field, so the changes below reach the result. The absolute
    // value allows for a mirrored scale.
    Vec3& half = solid.halfSize = glm::max(glm::abs(shape.size * object.WorldScale()) * 0.5f, kLeastHalfSize);
    if (shape.kind == Kind::Sphere) {
        // Equal half sizes make `HalfAxis` zero, so the capsule code handles a sphere as a point
        // with a radius.
        half = Vec3(std::max({half.x, half.y, half.z}));
    } else if (shape.kind == Kind::Capsule) {
        half.x = half.z = std::max(half.x, half.z);
        // A capsule is never shorter than its caps, so the half axis cannot turn negative: half
        // sizes (0.5, 0.3, 0.4) become 0.5 all round, a sphere.
        half.y = std::max(half.y, half.x);
    }
    return solid;
}

Solid Solid::Capsule(Vec3 center, float radius, float height) {
    // `height` includes the caps: a radius of 0.4 and a height of 1.8 leave 0.5 from the centre to
    // each cap's centre.
    return {Kind::Capsule, {center}, {radius, std::max(height / 2, radius), radius}};
}

Bounds Solid::GetBounds() const {
    return Bounds{-halfSize, halfSize}.Transformed(Compose(pose.position, pose.rotation));
}

std::unique_ptr<btCollisionShape> Solid::MakeShape() const {
    if (!IsRound()) {
        auto box = std::make_unique<btBoxShape>(ToBullet(halfSize));
        // The margin lies within the box's size, so it may not exceed the thinnest half size.
        box->setMargin(std::min({kMargin, halfSize.x, halfSize.y, halfSize.z}));
        return box;
    }
    // An exact comparison works, because `Of` and `Capsule` assign the very same value to both
    // when there is no straight part.
    if (halfSize.y == halfSize.x) {
        return std::make_unique<btSphereShape>(Radius());
    }
    // Bullet wants the length between the caps' centres, not the full height.
    return std::make_unique<btCapsuleShape>(Radius(), 2 * (halfSize.y - Radius()));
}

void Probe::Set(const Solid& placed) {
    // A move or turn needs only a new transform. The sizes must be compared before `solid` is
    // overwritten below.
    if (!shape || placed.halfSize != solid.halfSize) {
        shape = placed.MakeShape();
        object.setCollisionShape(shape.get());
    }
    solid = placed;
    object.setWorldTransform(ToBullet(solid.pose));
}

std::optional<Vec3> PhysicsWorld::Separation(Probe& a, Probe& b) {
    if (a.solid.IsRound() && !b.solid.IsMesh()) {
        return b.solid.IsBox() ? RoundOutOfBox(a.solid, b.solid) : RoundOutOfRound(a.solid, b.solid);
    }
    if (a.solid.IsBox() && b.solid.IsRound()) {
        const std::optional<Vec3> push = RoundOutOfBox(b.solid, a.solid);
        // The push was worked out for `b`, so it is reversed to move `a`.
        return push ? std::optional(-*push) : std::nullopt;
    }
    DeepestContact deepest(a.object);
    world.contactPairTest(&a.object, &b.object, deepest);
    return deepest.push;
}

bool PhysicsWorld::Overlaps(ColliderProxy& a, ColliderProxy& b) {
    if (a.solid.IsMesh() != b.solid.IsMesh()) {
        const ColliderProxy& mesh = a.solid.IsMesh() ? a : b;
        const Solid& other = a.solid.IsMesh() ? b.solid : a.solid;
        // A corner inside settles it cheaply; without one, the triangles still have to be tested.
        if (other.IsBox() && HasCornerInBox(mesh, other)) {
            return true;
        }
        return MeetsMesh(a, b);
    }
    // A box and a round shape need only the gap, not the push.
    if (a.solid.IsRound() != b.solid.IsRound() && (a.solid.IsBox() || b.solid.IsBox())) {
        return a.solid.IsRound() ? RoundMeetsBox(a.solid, b.solid) : RoundMeetsBox(b.solid, a.solid);
    }
    return Separation(a, b).has_value();
}

// Exactly one of the two must be a mesh: the casts and the choice of wrappers below depend on it.
bool PhysicsWorld::MeetsMesh(ColliderProxy& a, ColliderProxy& b) {
    // As Bullet tests a pair, but for the triangles, which stop at the first that the shape is inside.
    const btCollisionObjectWrapper first(nullptr, a.object.getCollisionShape(), &a.object, a.object.getWorldTransform(),
                                         -1, -1);
    const btCollisionObjectWrapper second(nullptr, b.object.getCollisionShape(), &b.object,
                                          b.object.getWorldTransform(), -1, -1);
    const bool swapped = a.solid.IsMesh();
    ColliderProxy& mesh = swapped ? a : b;
    const uint64_t other = swapped ? b.serial : a.serial;
    const btCollisionObjectWrapper& convex = swapped ? second : first;
    const btCollisionObjectWrapper& triangles = swapped ? first : second;
    const auto& concave = static_cast<const btConcaveShape&>(*mesh.shape);

    MeetingResult result(&first, &second);
    TrianglesMet walk(dispatcher.get(), &first, &second, swapped, result);
    result.setPersistentManifold(walk.m_manifoldPtr);
    // Also works out the shape's bounds in the mesh's space, which the walk below reads, so it has
    // to come first.
    walk.setTimeStepAndCounters(concave.getMargin(), world.getDispatchInfo(), &convex, &triangles, &result);
    walk.m_manifoldPtr->setBodies(convex.getCollisionObject(), triangles.getCollisionObject());
    const auto known = std::ranges::find(mesh.lastMet, other, &std::pair<uint64_t, MeshTriangle>::first);
    if (known != mesh.lastMet.end()) {
        // A copy, since Bullet takes the corners by a pointer it may write through.
        MeshTriangle triangle = known->second;
        walk.processTriangle(triangle.corners, triangle.part, triangle.index);
    }
    if (!result.met) {
        concave.processAllTriangles(&walk, walk.getAabbMin(), walk.getAabbMax());
    }
    // The wrappers are locals of this call, so the callback lets go of them.
    walk.clearWrapperData();

    // Keeps at most one entry for each collider, and only while its latest test found it inside.
    if (!result.met) {
        if (known != mesh.lastMet.end()) {
            mesh.lastMet.erase(known);
        }
    } else if (known != mesh.lastMet.end()) {
        known->second = walk.met;
    } else {
        mesh.lastMet.emplace_back(other, walk.met);
    }
    return result.met;
}

std::optional<RayHit> Intersect(ColliderProxy& proxy, Ray ray, float distance) {
    std::optional<RayHit> hit =
        proxy.solid.IsBox() ? RayOnBox(proxy.solid, ray, distance) : RayOnShape(proxy, ray, distance);
    if (hit) {
        hit->collider = proxy.collider;
        hit->object = proxy.collider->GetObject();
        // The helpers fill in only the distance, normal and texture coordinates; the point follows
        // from the caller's own ray.
        hit->point = ray.origin + ray.direction * hit->distance;
    }
    return hit;
}
