/*
 * Starts, adjusts and stops changes over time, while a handle itself holds nothing but an id. Run
 * stores the state under that id in the scheduler's map, and the moves, turns and scalings reach
 * it through Change. The chained setters look the state up again by id, so copies of a handle
 * steer the same tween, and they do nothing once the state is gone, has lost its owner or no
 * engine exists.
 */
#include "engine/scene/tween.h"

#include "engine/scene/stage.h"

namespace {

constexpr float kOvershoot = 1.70158f;

TweenState* FindTween(uint64_t id) {
    if (id == 0 || !Stage::Exists()) {
        return nullptr;
    }
    auto& tweens = Stage::Current().scheduler.tweens;
    const auto found = tweens.find(id);
    // A stopped tween has no owner but may still be in the map, so it counts as not found.
    return found != tweens.end() && found->second.owner ? &found->second : nullptr;
}

template <class Change>
void Adjust(uint64_t id, Change change) {
    if (TweenState* tween = FindTween(id)) {
        change(*tween);
    }
}

// Not clamped, so that an ease can overshoot.
Vec3 Mix(Vec3 from, Vec3 to, float t) {
    // At exactly 1 the target itself is returned, since from + (to - from) can miss it by a
    // rounding error.
    return t == 1 ? to : from + (to - from) * t;
}

Quat Mix(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

template <class T>
Tween Change(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    return Tween::Run(object, seconds, [&object, get, set, to, from = std::optional<T>()](float t) mutable {
        // The start is read at the first call and then kept, so later calls blend from the same
        // pose and not from the last result.
        if (!from) {
            from = (object.*get)();
        }
        (object.*set)(Mix(*from, to, t));
    });
}

float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    constexpr struct {
        float end, middle, top;
    } kHops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    // Each hop is a parabola that meets 1 at its end. For t = 0.5, t * kSpan is 1.375, which falls
    // in the second hop and gives 0.125 squared + 0.75, about 0.766.
    for (const auto& [end, middle, top] : kHops) {
        if (t * kSpan < end) {
            return (t * kSpan - middle) * (t * kSpan - middle) + top;
        }
    }
    return 1;
}

} // namespace

float Eased(Ease ease, float t) {
    // Pins the ends to exactly 0 and 1; the OutElastic formula alone would give about 1.0005 at t
    // = 1.
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack:
            // Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack:
            return 1 - Eased(Ease::InBack, left);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::OutElastic:
            return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
    }
    return t;
}

Tween Tween::Run(Object& owner, float seconds, std::function<void(float)> step) {
    Scheduler& scheduler = Stage::Current().scheduler;
    const uint64_t id = scheduler.nextId++;
    scheduler.tweens[id] = {.owner = owner, .step = std::move(step), .seconds = seconds};
    return Tween(id);
}

Tween Tween::Move(Object& object, Vec3 position, float seconds) {
    return Change(object, &Object::Position, &Object::SetPosition, position, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 localPosition, float seconds) {
    return Change(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, seconds);
}

Tween Tween::Rotate(Object& object, Quat rotation, float seconds) {
    return Change(object, &Object::Rotation, &Object::SetRotation, rotation, seconds);
}

Tween Tween::RotateLocal(Object& object, Quat localRotation, float seconds) {
    return Change(object, &Object::LocalRotation, &Object::SetLocalRotation, localRotation, seconds);
}

Tween Tween::Scale(Object& object, Vec3 localScale, float seconds) {
    return Change<Vec3>(object, &Object::LocalScale, &Object::SetLocalScale, localScale, seconds);
}

void Tween::StopAll(Object& owner) {
    for (auto& [id, tween] : Stage::Current().scheduler.tweens) {
        if (tween.owner.Get() == &owner) {
            // Only marks the tween as stopped: erasing the entry here would invalidate this loop's
            // iterator.
            tween.owner.Reset();
        }
    }
}

Tween Tween::With(Ease ease) const {
    Adjust(id, [&](TweenState& tween) { tween.ease = ease; });
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Waiting time counts as negative, so Delay(0.5f) sets -0.5. It replaces the elapsed time, so
    // two delays do not add up.
    Adjust(id, [&](TweenState& tween) { tween.elapsed = -seconds; });
    return *this;
}

Tween Tween::Unscaled() const {
    Adjust(id, [](TweenState& tween) { tween.unscaled = true; });
    return *this;
}

Tween Tween::Loop(int times) const {
    Adjust(id, [&](TweenState& tween) { tween.plays = times; });
    return *this;
}

Tween Tween::BackAndForth(int times) const {
    Adjust(id, [](TweenState& tween) { tween.backAndForth = true; });
    return Loop(times);
}

Tween Tween::Then(std::function<void()> done) const {
    // Replaces any earlier callback; when the tween is no longer found, `done` is dropped without
    // being called.
    Adjust(id, [&](TweenState& tween) { tween.done = std::move(done); });
    return *this;
}

Tween::operator bool() const {
    return FindTween(id) != nullptr;
}

void Tween::Stop() {
    Adjust(id, [](TweenState& tween) { tween.owner.Reset(); });
}
