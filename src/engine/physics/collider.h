#pragma once

#include <memory>

#include "engine/scene/object.h"

struct Mesh;
class Body;
struct ColliderProxy;
struct BodyProxy;

/// A shape that rays hit, that stops bodies and the player, or, as a trigger, that reports what comes into it. Without
/// a Body on its object or a parent, it stays where it is put. SetEnabled switches it, and fires no exit.
class Collider : public Component {
public:
    ~Collider() override;

    /// Off for doors and other things that figures walk through.
    bool shapesNavigation = true;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool trigger);
    const std::string& Tag() const { return GetObject().tag; }
    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;

    /// The shape in its object's space.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule, Mesh };
        Kind kind = Kind::Box;
        Vec3 center;
        /// Of the box round it.
        Vec3 size{1};
        std::shared_ptr<const Mesh> mesh;
    };
    const Shape& GetShape() const { return shape; }
    Vec3 Center() const { return shape.center; }
    Vec3 Size() const { return shape.size; }

protected:
    explicit Collider(Shape shape);
    Collider(const Collider& other);
    void Reshape(Vec3 size, Vec3 center);

private:
    friend class PhysicsWorld;

    Shape shape;
    bool trigger = false;
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider : public Collider {
public:
    using Cloneable = void;
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {});
    explicit BoxCollider(const Bounds& bounds);
    void Resize(Vec3 size, Vec3 center);
};

class SphereCollider : public Collider {
public:
    using Cloneable = void;
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});
    void Resize(float radius, Vec3 center);
};

/// Upright, and standing on its object's origin.
class CapsuleCollider : public Collider {
public:
    using Cloneable = void;
    explicit CapsuleCollider(float radius = 0.3f, float height = 1.8f);
    void Resize(float radius, float height);
};

/// For scenery; on a falling body it counts as the box round it.
class MeshCollider : public Collider {
public:
    using Cloneable = void;
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh);
};

/// Makes the colliders on and below its object fall and tumble as one, or, while kinematic, follow the object.
class Body : public Component {
public:
    using Cloneable = void;
    explicit Body(bool kinematic = false);
    Body(const Body& other);
    ~Body() override;

    float mass = 1;
    bool useGravity = true;
    bool freezeRotation = false;
    float linearDamping = 0.05f;
    float angularDamping = 0.4f;

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool kinematic);
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second about each axis.
    void SetAngularVelocity(Vec3 velocity);
    /// Pushes for one fixed step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool kinematic;
    Vec3 velocity;
    Vec3 angularVelocity;
    std::unique_ptr<BodyProxy> proxy;
};
