#pragma once

#include "engine/scene/scene.h"

/// A car or truck on the forecourt, as the other vehicles see it. Whoever drives it asks, each frame, how far it may
/// go: a vehicle in its way slows it down and then holds it back at a safe gap. Of two that stand in each other's
/// way, the first to look waits, and one held back for too long drives on through, so that the road never jams for
/// good.
class RoadUser : public Component {
public:
    /// In metres: half the vehicle's length and width, and how far the middle of its body is ahead of its origin.
    float halfLength = 2.1f;
    float halfWidth = 0.9f;
    float middle = 0;

    /// The part of `step` that it may drive this frame in `direction`, which is its way of travel, backwards when it
    /// reverses: all of it on an open road, less when closing up on a vehicle in the way, none when held back.
    float Allow(Vec3 direction, float step);
    /// It has stopped, in a bay or at its end: others go round it, and it waits for nobody.
    void Stand();

    bool IsHeldBack() const { return heldBack; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { known.isKnown = false; }

private:
    /// The free road, in metres, between this one's body, its middle at `from`, and `other`'s along `direction`, or a
    /// large number when `other` is not in the way.
    float FreeRoad(Vec3 from, Vec3 direction, const RoadUser& other) const;
    Vec3 Middle() const;
    /// Which way it faces. Every vehicle asks this, and where the middle is, of every other one each frame, and most
    /// of them stand still, so the pose is kept until the object moves.
    Vec3 Forward() const;
    void KnowPose() const;

    bool heldBack = false;
    bool pushingThrough = false;
    float waitedSeconds = 0;
    const RoadUser* givingWayTo = nullptr;

    /// The pose as last read, until the object next moves. A copy has yet to read its own.
    struct KnownPose {
        bool isKnown = false;
        Vec3 position;
        Vec3 forward;

        KnownPose() = default;
        KnownPose(const KnownPose&) {}
        KnownPose& operator=(const KnownPose&) {
            isKnown = false;
            return *this;
        }
    };
    mutable KnownPose known;
};
