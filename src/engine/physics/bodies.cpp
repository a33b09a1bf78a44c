/*
 * Ties the game's bodies to Bullet's rigid bodies. PrepareBody carries poses, velocities and
 * settings into Bullet, building the rigid body on first use, and ReadBody brings the results
 * back. The proxy remembers the values last read, so a difference means that the game changed
 * something and the body must wake.
 */
#include "engine/physics/physics_world.h"

namespace {

/// Faster than this, a small thing could pass through a wall between two steps.
constexpr float kTopSpeed = 14;
constexpr float kFriction = 0.8f;
// Bullet lets a body fall asleep once it has stayed below both limits for a while.
constexpr float kSleepSpeed = 0.15f;
constexpr float kSleepSpin = 0.3f;
constexpr float kWakeReach = 0.2f;

void ReassignColliders(const Body& body) {
    for (Collider* collider : body.GetObject().GetAllInChildren<Collider>()) {
        collider->OnReparented();
    }
}

} // namespace

void PhysicsWorld::Add(Body& body) {
    ReassignColliders(body);
    if (!body.IsKinematic()) {
        fallingBodies.push_back(&body);
    }
}

void PhysicsWorld::Remove(Body& body) {
    ReassignColliders(body);
    Rebuild(body);
    std::erase(fallingBodies, &body);
}

/// Drops the rigid body; the next step makes a new one.
void PhysicsWorld::Rebuild(Body& body) {
    if (body.proxy && body.proxy->rigid) {
        // Bullet's world keeps a bare pointer, so the rigid body must leave it before the proxy
        // frees it.
        world.removeRigidBody(body.proxy->rigid.get());
    }
    body.proxy.reset();
}

void PhysicsWorld::WakeBodiesNear(const Bounds& bounds) {
    // A sleeping body does not notice its support going away, so it is woken from here. The margin
    // catches things that touch without overlapping: bounds ending at y 1 also wake a crate whose
    // box begins at 1.1.
    const Bounds reach{bounds.min - kWakeReach, bounds.max + kWakeReach};
    for (const Body* body : fallingBodies) {
        if (btRigidBody* rigid = body->proxy ? body->proxy->rigid.get() : nullptr) {
            btVector3 min, max;
            rigid->getAabb(min, max);
            if (reach.Intersects({FromBullet(min), FromBullet(max)})) {
                rigid->activate();
            }
        }
    }
}

void PhysicsWorld::BuildBody(Body& body) {
    body.proxy = std::make_unique<BodyProxy>();
    BodyProxy& proxy = *body.proxy;
    const Pose pose = body.GetObject().GetPose();
    std::vector<Solid> solids;
    Bounds extent;
    for (Collider* collider : body.GetObject().GetAllInChildren<Collider>()) {
        if (collider->proxy && !collider->IsTrigger() && collider->proxy->body.Get() == &body) {
            Solid& solid = solids.emplace_back(collider->proxy->solid);
            solid.pose = {Inverse(pose.rotation) * (solid.pose.position - pose.position),
                          Inverse(pose.rotation) * solid.pose.rotation};
            extent.Include(solid.GetBounds());
            proxy.colliders.push_back(collider);
        }
    }
    // With nothing solid it would fall through the world, so it stays where it is.
    if (solids.empty()) {
        // The proxy stays, without a rigid body, so PrepareBody does not build again each step
        // until Rebuild drops it.
        return;
    }
    // Bullet takes a rigid body's origin as its centre of mass, so the parts are shifted by the
    // middle of their bounds. For a box from y 0 to 2 with the pivot at its feet, the centre is 1,
    // the part sits at 0 and the rigid body 1 above the pivot.
    proxy.center = extent.Center();
    for (const Solid& solid : solids) {
        proxy.shape.addChildShape(ToBullet(Pose{solid.pose.position - proxy.center, solid.pose.rotation}),
                                  proxy.parts.emplace_back(solid.MakeShape()).get());
    }
    btVector3 inertia;
    proxy.shape.calculateLocalInertia(body.mass, inertia);
    proxy.rigid = std::make_unique<btRigidBody>(body.mass, nullptr, &proxy.shape, inertia);
    proxy.rigid->setUserPointer(&proxy);
    proxy.rigid->setFriction(kFriction);
    proxy.rigid->setSleepingThresholds(kSleepSpeed, kSleepSpin);
    proxy.rigid->setCenterOfMassTransform(ToBullet(Pose{pose.position + pose.rotation * proxy.center, pose.rotation}));
    proxy.lastPose = pose;
    world.addRigidBody(proxy.rigid.get(), kFallingGroup, kFixedGroup | kFallingGroup);
}

/// Hands Bullet whatever the game changed, and tells whether the body is awake.
bool PhysicsWorld::PrepareBody(Body& body) {
    if (!body.proxy) {
        BuildBody(body);
    }
    BodyProxy& proxy = *body.proxy;
    btRigidBody* rigid = proxy.rigid.get();
    if (!rigid) {
        return false;
    }
    const Pose pose = body.GetObject().GetPose();
    const bool movedByHand = pose.position != proxy.lastPose.position || pose.rotation != proxy.lastPose.rotation;
    if (movedByHand) {
        rigid->setCenterOfMassTransform(ToBullet(Pose{pose.position + pose.rotation * proxy.center, pose.rotation}));
        proxy.lastPose = pose;
    }
    const btVector3 gravity = ToBullet(body.useGravity ? Physics::kGravity : Vec3());
    // Gravity is compared before it is set below, as afterwards no difference would be left to
    // wake the body.
    if (movedByHand || body.velocity != proxy.lastVelocity || body.angularVelocity != proxy.lastAngularVelocity ||
        gravity != rigid->getGravity()) {
        rigid->activate();
    }
    rigid->setGravity(gravity);
    rigid->setLinearVelocity(ToBullet(ClampLength(body.velocity, kTopSpeed)));
    rigid->setAngularVelocity(ToBullet(body.angularVelocity));
    rigid->setAngularFactor(body.freezeRotation ? 0 : 1);
    // Bullet scales speed by (1 - damping) to the power of the seconds, so this gives exponential
    // decay: a damping of 2 leaves exp(-1), about 37 percent, after half a second.
    rigid->setDamping(1 - std::exp(-body.linearDamping), 1 - std::exp(-body.angularDamping));
    return rigid->isActive();
}

void PhysicsWorld::ReadBody(Body& body) {
    if (!body.proxy || !body.proxy->rigid) {
        return;
    }
    BodyProxy& proxy = *body.proxy;
    const btRigidBody& rigid = *proxy.rigid;
    body.velocity = proxy.lastVelocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = proxy.lastAngularVelocity = FromBullet(rigid.getAngularVelocity());
    if (rigid.isActive()) {
        const btQuaternion turn = rigid.getOrientation();
        const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
        body.GetObject().SetPose({FromBullet(rigid.getCenterOfMassPosition()) - rotation * proxy.center, rotation});
        // Read back rather than copied, since the object may hold the pose slightly rounded;
        // PrepareBody compares exactly, and would take the difference for a move by hand and keep
        // the body awake.
        proxy.lastPose = body.GetObject().GetPose();
    }
}
