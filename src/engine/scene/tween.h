#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/math.h"

class Object;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce, OutElastic };

float Eased(Ease ease, float t);

/// A running change over time. It survives its owner's deactivation and dies with its owner.
///
///     Tween::Scale(card, Vec3(1), 0.3f).With(Ease::OutBack).Then([this] { ShowPrice(); });
class Tween {
public:
    Tween() = default;

    /// Calls `step` each frame with the eased fraction, last of all with 1.
    static Tween Run(Object& owner, float seconds, std::function<void(float)> step);
    // Each starts from wherever the object is when any delay has passed.
    static Tween Move(Object& object, Vec3 position, float seconds);
    static Tween MoveLocal(Object& object, Vec3 localPosition, float seconds);
    static Tween Rotate(Object& object, Quat rotation, float seconds);
    static Tween RotateLocal(Object& object, Quat localRotation, float seconds);
    static Tween Scale(Object& object, Vec3 localScale, float seconds);
    static void StopAll(Object& owner);

    /// The default is OutQuad.
    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Runs on real time, so also while the game stands still.
    Tween Unscaled() const;
    /// Plays this many times, or for ever at -1.
    Tween Loop(int times = -1) const;
    /// Like Loop, but every second play runs backwards.
    Tween BackAndForth(int times = -1) const;
    Tween Then(std::function<void()> done) const;

    explicit operator bool() const;
    void Stop();

private:
    explicit Tween(uint64_t id) : id(id) {}
    uint64_t id = 0;
};
