#pragma once

#include <span>

#include "engine/scene/object.h"

class Customer;

/// A place where one visitor is served at a time: a seat, a washer, a treadmill, a pump, a wash bay, a hall. A visitor
/// holds it while served and may leave it dirty; a worker claims a dirty one so that no other sets out for it.
struct ServicePoint {
    /// Where the visitor stands or sits, and the way they face.
    Ref<Object> point;
    /// Shown while it is dirty.
    Ref<Object> dirtLook;
    /// Bought, or otherwise in use; a point that is not is never handed out.
    bool isActive = true;

    bool IsHeld() const { return bool(visitor); }
    bool IsDirty() const { return isDirty; }
    bool IsClaimed() const { return bool(worker); }
    /// Active, nobody holds it and it is clean.
    bool IsFree() const { return isActive && !visitor && !isDirty; }
    Ref<Customer> Visitor() const { return visitor; }

    /// Gives it to the visitor; false when it is not free.
    bool Hold(Customer& customer);
    /// The visitor is done. A dirty point waits to be cleaned.
    void Release(bool leavesDirty);
    /// A worker sets out to clean it; false when it is clean or another worker has it.
    bool Claim(Entity& cleaner);
    /// Gives up a claim without cleaning, as a worker who is sent elsewhere does.
    void Unclaim(const Entity& cleaner);
    /// Clean again, and no longer claimed.
    void Clean();
    /// As a save restores it: dirty or not, nobody on it.
    void Restore(bool dirty);

private:
    void ShowDirt() const;

    Ref<Customer> visitor;
    Ref<Entity> worker;
    bool isDirty = false;
};

/// The first free point, or -1.
int FirstFree(std::span<const ServicePoint> points);
/// The first dirty point that no worker has claimed, or -1.
int FirstToClean(std::span<const ServicePoint> points);
/// The point that this visitor holds, or -1.
int HeldBy(std::span<const ServicePoint> points, const Customer& customer);
