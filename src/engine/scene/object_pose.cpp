/*
 * Stores local poses and derives world poses from them along the chain of parents, caching the
 * results. Local setters call MarkMoved when a value really changes; readers go through
 * RefreshPose, which calls ComposePose only on a stale object. World setters convert into the
 * parent's space and then use the local setters.
 */
#include "engine/scene/object.h"

// World poses are worked out when asked for. An object whose pose is stale has only stale objects below it.

void Object::MarkMoved() {
    // A stale object has already told its components, so a run of moves calls OnMoved once until
    // something reads the pose again.
    if (std::exchange(poseIsStale, true)) {
        return;
    }
    if (std::exchange(childIsFresh, false)) {
        for (Object* child : children) {
            child->MarkMoved();
        }
    }
    // The pose is already marked stale here, so a component that reads it in OnMoved gets the new
    // one.
    for (Component* component : components) {
        component->OnMoved();
    }
}

void Object::ComposePose() const {
    poseIsStale = false;
    inverseIsStale = true;
    forwardIsStale = true;
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // WorldMatrix refreshes the parent first; the lines below read its rotation and scale
        // directly and rely on that.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        parent->childIsFresh = true;
        worldRotation = parent->worldRotation * worldRotation;
        worldScale = parent->worldScale * worldScale;
    }
}

Vec3 Object::LocalEuler() const {
    return EulerAngles(localRotation);
}

void Object::SetLocalPosition(Vec3 position) {
    // Unlike rotation and scale, a new position does not count in `changes`.
    if (std::exchange(localPosition, position) != position) {
        MarkMoved();
    }
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation != localRotation) {
        // Also turns the all-zero rotation of a blank record into the identity.
        localRotation = glm::normalize(rotation);
        ++changes;
        MarkMoved();
    }
}

void Object::SetLocalEuler(Vec3 degrees) {
    SetLocalRotation(Euler(degrees));
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) {
        ++changes;
        MarkMoved();
    }
}

void Object::SetLocalScale(float scale) {
    SetLocalScale(Vec3(scale));
}

Vec3 Object::WorldEuler() const {
    return EulerAngles(Rotation());
}

Vec3 Object::WorldScale() const {
    RefreshPose();
    return worldScale;
}

Pose Object::GetPose() const {
    return {Position(), Rotation()};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Undoes the parent's turn: with the parent at 90 degrees and a wanted 120 about the same
    // axis, the local turn is 30.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Pose pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Object::PlaceAt(const Object& other) {
    SetPose(other.GetPose());
}

void Object::LookAt(Vec3 point) {
    // A point at the object's own position gives no direction, so the rotation stays.
    if (point != Position()) {
        SetRotation(LookRotation(point - Position()));
    }
}

void Object::Rotate(Vec3 degrees) {
    // Multiplying on the right makes the turn happen about the object's own axes.
    SetLocalRotation(localRotation * Euler(degrees));
}

Vec3 Object::Forward() const {
    RefreshPose();
    if (std::exchange(forwardIsStale, false)) {
        worldForward = worldRotation * kForward;
    }
    return worldForward;
}

Vec3 Object::Right() const {
    return Rotation() * kRight;
}

Vec3 Object::Up() const {
    return Rotation() * kUp;
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    RefreshPose();
    if (std::exchange(inverseIsStale, false)) {
        const glm::mat3 axes(worldMatrix);
        axesAreFlat = glm::determinant(axes) == 0;
        inverseAxes = axesAreFlat ? glm::mat3() : glm::inverse(axes);
    }
    // An object scaled to nothing has only its origin.
    return axesAreFlat ? Vec3() : inverseAxes * (worldPoint - Position());
}
