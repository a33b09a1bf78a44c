/*
 * Answers ray, sphere and box queries in two stages: the current PhysicsWorld first gathers the
 * colliders whose bounds come near, then each one that passes the filter gets an exact test. The
 * functions in Physics turn layers and trigger handling into such a filter and share the search
 * with PhysicsSystem's static methods. These are static but still need a living PhysicsSystem,
 * whose world they look up. Gathering first brings the world up to date with queued moves, so a
 * query sees colliders where they are now.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace {

/// Stands in for an endless ray.
constexpr float kLongestRay = 5000;
/// Rays that spread wider than this are cast one by one.
constexpr float kWidestBatch = 20;
/// For rounding: a collider is taken to reach this much past its bounds.
constexpr float kBatchPadding = 0.01f;

// Captures by value, so the filter may outlive the call. With the default layers the bit of layer
// 2, which is 4, is cleared, so colliders on that layer are dropped.
PhysicsSystem::Filter FilterFor(uint32_t layers, Physics::Triggers triggers) {
    return [layers, triggers](const Collider& collider) {
        return (layers & Physics::LayerBit(collider.GetObject().Layer())) &&
               (triggers == Physics::Triggers::Hit || !collider.IsTrigger());
    };
}

// Unsorted by distance: hits come in the order in which their colliders were added to the world.
// The direction is normalized first, so that distances are in world units whatever its length; a
// zero direction gives no hits.
std::vector<RayHit> HitsAlong(Ray ray, float distance, const PhysicsSystem::Filter& filter) {
    ray.direction = Normalized(ray.direction);
    distance = std::min(distance, kLongestRay);
    std::vector<RayHit> hits;
    if (ray.direction == Vec3()) {
        return hits;
    }
    for (ColliderProxy* proxy : PhysicsWorld::Current().Along(ray, distance, 0)) {
        if (const auto hit = filter(*proxy->collider) ? Intersect(*proxy, ray, distance) : std::nullopt) {
            hits.push_back(*hit);
        }
    }
    return hits;
}

/// With `firstOnly`, the search ends at the first collider found.
std::vector<Collider*> Overlap(const Solid& solid, const PhysicsSystem::Filter& filter, bool firstOnly = false) {
    PhysicsWorld& world = PhysicsWorld::Current();
    Probe probe;
    probe.Set(solid);
    std::vector<Collider*> found;
    for (ColliderProxy* proxy : world.Near(solid.GetBounds())) {
        // The gathered colliders merely have bounds that meet the solid's; Separation decides
        // whether the shapes themselves do. The filter goes first, as it can spare that test.
        if (filter(*proxy->collider) && world.Separation(probe, *proxy)) {
            found.push_back(proxy->collider);
            if (firstOnly) {
                break;
            }
        }
    }
    return found;
}

} // namespace

PhysicsSystem::PhysicsSystem() : world(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Step() {
    world->Step();
}

std::optional<RayHit> PhysicsSystem::RaycastWhere(Ray ray, float distance, const Filter& filter) {
    const std::vector<RayHit> hits = HitsAlong(ray, distance, filter);
    // Of several hits at the same distance, the first is taken, which is the collider added
    // earliest.
    return hits.empty() ? std::nullopt : std::optional(*std::ranges::min_element(hits, {}, &RayHit::distance));
}

// Gathers the colliders once for all rays instead of once for each. The filter is then asked once
// per collider, so its answer must not depend on the ray. There must be at least as many distances
// as rays.
std::vector<std::optional<RayHit>> PhysicsSystem::RaycastEachWhere(std::span<const Ray> rays,
                                                                   std::span<const float> distances,
                                                                   const Filter& filter) {
    std::vector<std::optional<RayHit>> hits(rays.size());
    std::vector<Ray> cast(rays.size());
    std::vector<Bounds> spans(rays.size());
    Bounds around;
    for (size_t i = 0; i < rays.size(); ++i) {
        cast[i] = {rays[i].origin, Normalized(rays[i].direction)};
        const float distance = std::min(distances[i], kLongestRay);
        spans[i].Include(cast[i].origin);
        spans[i].Include(cast[i].origin + cast[i].direction * distance);
        around.Include(spans[i]);
    }
    // The spread is the diagonal of the box round all rays from start to end. One of 12 by 16 by 0
    // measures exactly 20 and is still batched. A single ray with no real limit reaches 5000 and
    // sends them all down the slower path, where one shared box would gather far too much.
    if (rays.empty() || Length(around.Size()) > kWidestBatch) {
        for (size_t i = 0; i < rays.size(); ++i) {
            hits[i] = RaycastWhere(rays[i], distances[i], filter);
        }
        return hits;
    }
    // Each ray needs only the colliders near them all, oldest first as along a single ray.
    std::vector<ColliderProxy*> near = PhysicsWorld::Current().Near(around);
    std::erase_if(near, [&](ColliderProxy* proxy) { return !filter(*proxy->collider); });
    std::vector<Bounds> extents;
    extents.reserve(near.size());
    for (ColliderProxy* proxy : near) {
        const Bounds bounds = proxy->solid.GetBounds();
        extents.push_back({bounds.min - kBatchPadding, bounds.max + kBatchPadding});
    }
    for (size_t i = 0; i < rays.size(); ++i) {
        // Matches the single ray, which hits nothing without a direction.
        if (cast[i].direction == Vec3()) {
            continue;
        }
        const float distance = std::min(distances[i], kLongestRay);
        for (size_t j = 0; j < near.size(); ++j) {
            // A cheap test of box against box, which spares most of the exact ones when the rays
            // are short.
            if (!extents[j].Intersects(spans[i])) {
                continue;
            }
            if (std::optional<RayHit> hit = Intersect(*near[j], cast[i], distance);
                hit && (!hits[i] || hit->distance < hits[i]->distance)) {
                // Just a strictly nearer hit replaces the one held, so a tie goes to the older
                // collider, as in RaycastWhere.
                hits[i] = std::move(hit);
            }
        }
    }
    return hits;
}

bool PhysicsSystem::OverlapsBoxWhere(Vec3 center, Vec3 size, Quat rotation, const Filter& filter) {
    return !Overlap({Collider::Shape::Kind::Box, {center, rotation}, size * 0.5f}, filter, true).empty();
}

// IsMover uses the world's stored answer unless a change is pending, and otherwise searches the
// parents, so this also works for a collider that is not enabled.
bool PhysicsSystem::IsScenery(const Collider& collider) {
    return collider.shapesNavigation && !collider.IsTrigger() && !PhysicsWorld::IsMover(collider);
}

namespace Physics {

std::optional<RayHit> Raycast(Ray ray, float distance, uint32_t layers, Triggers triggers) {
    return PhysicsSystem::RaycastWhere(ray, distance, FilterFor(layers, triggers));
}

std::vector<std::optional<RayHit>> RaycastEach(std::span<const Ray> rays, std::span<const float> distances,
                                               uint32_t layers, Triggers triggers) {
    return PhysicsSystem::RaycastEachWhere(rays, distances, FilterFor(layers, triggers));
}

std::vector<RayHit> RaycastAll(Ray ray, float distance, uint32_t layers, Triggers triggers) {
    std::vector<RayHit> hits = HitsAlong(ray, distance, FilterFor(layers, triggers));
    // Stable, so that hits at equal distances stay in the order in which their colliders were
    // added.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> SphereCast(Ray ray, float radius, float distance, uint32_t layers, Triggers triggers) {
    ray.direction = Normalized(ray.direction);
    distance = std::min(distance, kLongestRay);
    const PhysicsSystem::Filter filter = FilterFor(layers, triggers);
    const btSphereShape sphere(radius);
    const btTransform from = ToBullet(Pose{ray.origin});
    const btTransform to = ToBullet(Pose{ray.origin + ray.direction * distance});
    // One callback serves every collider: it keeps the closest hit so far, and later ones count
    // only if they are closer.
    btCollisionWorld::ClosestConvexResultCallback nearest(from.getOrigin(), to.getOrigin());
    for (ColliderProxy* proxy : PhysicsWorld::Current().Along(ray, distance, radius)) {
        if (filter(*proxy->collider)) {
            btCollisionWorld::objectQuerySingle(&sphere, from, to, &proxy->object, proxy->shape.get(),
                                                proxy->object.getWorldTransform(), nearest, 0);
        }
    }
    if (!nearest.hasHit()) {
        return std::nullopt;
    }
    // The cast holds because the world sets each collider object's user pointer to its proxy, and
    // no other objects are tested here.
    Collider& collider = *static_cast<ColliderProxy*>(nearest.m_hitCollisionObject->getUserPointer())->collider;
    // The distance is how far the sphere's centre travels before contact, not how far away the
    // point is: a fraction of 0.25 over a distance of 8 gives 2. The texture coordinates stay at
    // their default.
    return RayHit{collider, collider.GetObject(), FromBullet(nearest.m_hitPointWorld),
                  FromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * distance};
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layers, Triggers triggers) {
    // A capsule with no length between its ends is a sphere.
    return Overlap(Solid::Capsule(center, radius, 0), FilterFor(layers, triggers));
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, uint32_t layers, Triggers triggers) {
    return Overlap({Collider::Shape::Kind::Box, {center, rotation}, size * 0.5f}, FilterFor(layers, triggers));
}

void IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    auto& pairs = PhysicsWorld::Current().ignoredPairs;
    // Drops this pair in either order, so that ignoring it twice leaves a single entry and one
    // call undoes it. Pairs with a collider that is gone are cleared out on the way.
    std::erase_if(pairs, [&](const auto& pair) {
        const auto isOneOfThem = [&](const Ref<const Collider>& side) { return side.Get() == &a || side.Get() == &b; };
        return !pair.first || !pair.second || (isOneOfThem(pair.first) && isOneOfThem(pair.second));
    });
    if (ignore) {
        pairs.emplace_back(a, b);
    }
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    auto& layers = PhysicsWorld::Current().ignoredLayers;
    // Both masks are kept alike, because Ignores reads just the first collider's. Ignoring 3 and 5
    // sets bit 5 in the mask of layer 3 and bit 3 in that of layer 5. Both numbers serve as an
    // index and as a shift, so they must be valid layers.
    layers[a] = ignore ? layers[a] | LayerBit(b) : layers[a] & ~LayerBit(b);
    layers[b] = ignore ? layers[b] | LayerBit(a) : layers[b] & ~LayerBit(a);
}

} // namespace Physics
