/*
 * Holds the settings of colliders and bodies and passes changes to them on to the current
 * PhysicsWorld. Enabling a component registers it there and disabling takes it out. While a
 * collider has its proxy, a move or a new shape merely queues it through Touch, and the world
 * catches up at its next query or step.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"

namespace {

Collider::Shape ShapeOf(std::shared_ptr<const Mesh> mesh) {
    const Bounds bounds = mesh->GetBounds();
    return {Collider::Shape::Kind::Mesh, bounds.Center(), bounds.Size(), std::move(mesh)};
}

} // namespace

Collider::Collider(Shape shape) : shape(std::move(shape)) {}

// The proxy is not copied, so the world does not know a copy until its own OnEnable. A mesh is
// shared.
Collider::Collider(const Collider& other)
    : Component(other), shapesNavigation(other.shapesNavigation), shape(other.shape), trigger(other.trigger) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value) {
    // The world files triggers apart from solid colliders, so a real change makes it take the
    // collider out and enter it anew.
    if (std::exchange(trigger, value) != value && proxy) {
        PhysicsWorld::Current().Touch(*this, true);
    }
    return *this;
}

Ref<Body> Collider::AttachedBody() const {
    return GetObject().GetInParent<Body>();
}

Bounds Collider::WorldBounds() const {
    return Solid::Of(*this).GetBounds();
}

void Collider::Reshape(Vec3 size, Vec3 center) {
    shape.size = size;
    shape.center = center;
    OnReparented();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::OnMoved() {
    if (proxy) {
        PhysicsWorld::Current().Touch(*this, false);
    }
}

// Unlike a plain move, a new parent may bring another Body or Mover, so the collider is entered
// anew and both are looked up again.
void Collider::OnReparented() {
    if (proxy) {
        PhysicsWorld::Current().Touch(*this, true);
    }
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider({Shape::Kind::Box, center, size}) {}

BoxCollider::BoxCollider(const Bounds& bounds) : BoxCollider(bounds.Size(), bounds.Center()) {}

void BoxCollider::Resize(Vec3 size, Vec3 center) {
    Reshape(size, center);
}

SphereCollider::SphereCollider(float radius, Vec3 center) : Collider({Shape::Kind::Sphere, center, Vec3(radius * 2)}) {}

void SphereCollider::Resize(float radius, Vec3 center) {
    Reshape(Vec3(radius * 2), center);
}

CapsuleCollider::CapsuleCollider(float radius, float height) : Collider({Shape::Kind::Capsule}) {
    Resize(radius, height);
}

// With radius 0.3 and height 1.8 the box is 0.6 by 1.8 by 0.6 with its centre at 0.9, which puts
// the feet at the origin.
void CapsuleCollider::Resize(float radius, float height) {
    Reshape({radius * 2, height, radius * 2}, {0, height / 2, 0});
}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh) : Collider(ShapeOf(std::move(mesh))) {}

Body::Body(bool kinematic) : kinematic(kinematic) {}

Body::Body(const Body& other)
    : Component(other),
      mass(other.mass),
      useGravity(other.useGravity),
      freezeRotation(other.freezeRotation),
      linearDamping(other.linearDamping),
      angularDamping(other.angularDamping),
      kinematic(other.kinematic) {}

Body::~Body() = default;

void Body::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) {
        return;
    }
    velocity = angularVelocity = {};
    if (IsRunning()) {
        // Leaving and joining makes the world take the body in afresh as its new kind. One that is
        // not running joins when enabled.
        OnDisable();
        OnEnable();
    }
}

void Body::SetVelocity(Vec3 value) {
    velocity = kinematic ? Vec3() : value;
}

void Body::SetAngularVelocity(Vec3 value) {
    angularVelocity = kinematic ? Vec3() : value;
}

void Body::AddForce(Vec3 force) {
    AddImpulse(force * Time::kFixedStep);
}

// Goes through SetVelocity, so a kinematic body stays at rest. An impulse of 10 on a mass of 2
// adds 5 to the velocity; the mass must not be zero.
void Body::AddImpulse(Vec3 impulse) {
    SetVelocity(velocity + impulse / mass);
}

void Body::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Body::OnDisable() {
    velocity = angularVelocity = {};
    PhysicsWorld::Current().Remove(*this);
}
