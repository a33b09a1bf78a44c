// The joystick and the touchpad.

#include "engine/ui/controls.h"

namespace {

/// For a stick without a background, in canvas units.
constexpr float kDefaultRadius = 80;

} // namespace

// A unit-length tilt at most when it comes from a pointer; PushByKeys stores its push without
// shortening it.
Vec2 Joystick::Direction() const {
    return direction;
}

bool Joystick::IsHeld() const {
    return held;
}

float Joystick::Radius() const {
    return background ? background->Size().x / 2 : kDefaultRadius;
}

// Pointers and keys both end up here, so the dead zone, the handle and the signal follow the same
// rules for either. A tilt shorter than `deadZone` counts as none, yet the stick can still be
// held.
void Joystick::Tilt(Vec2 tilt, bool nowHeld) {
    const Vec2 before = std::exchange(direction, Length(tilt) < deadZone ? Vec2(0) : tilt);
    if (handle && direction != before) {
        handle->place.offset = direction * Radius();
    }
    if (held != nowHeld) {
        // Stored before the signal goes out, so that a listener asking IsHeld gets the new answer.
        held = nowHeld;
        onHeldChanged.Emit(held);
    }
}

// A pointer on the stick outranks the keys; without one, a zero push lets go.
void Joystick::PushByKeys(Vec2 push) {
    if (!pointer) {
        Tilt(push, push != Vec2(0));
    }
}

void Joystick::SimulatePointerUp() {
    // `home` only holds a valid place while a pointer is down, so this must come before the reset.
    if (pointer && floating && background) {
        background->place.offset = home;
    }
    pointer.reset();
    Tilt({}, false);
}

void Joystick::OnDisable() {
    SimulatePointerUp();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (event.pointerId == PointerEvent::kMouse && !alwaysShown) {
        return;
    }
    pointer = event.pointerId;
    origin = event.position;
    if (background && floating) {
        home = background->place.offset;
        // The background jumps under the finger and `origin` stays at the touch, so a floating
        // stick starts untilted. At a screen scale of 2, a touch 100 pixels from the centre moves
        // it 50 units.
        background->place.offset += (origin - background->ScreenRect().Center()) / Canvas::ScreenScale();
    } else if (background) {
        origin = background->ScreenRect().Center();
    }
    OnPointerDrag(event);
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
    if (pointer == event.pointerId) {
        // With a radius of 80 units and a scale of 2, a drag of 80 pixels gives 0.5; one of 240
        // gives 1.5, which the next line shortens to 1.
        const Vec2 tilt = (event.position - origin) / (Radius() * Canvas::ScreenScale());
        Tilt(tilt / std::max(1.0f, Length(tilt)), true);
    }
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (pointer == event.pointerId) {
        SimulatePointerUp();
    }
}

Vec2 Touchpad::Delta() const {
    return moved * kDegreesPerPixel * sensitivity;
}

void Touchpad::SimulatePointerUp() {
    pointer.reset();
    moved = {};
}

void Touchpad::OnDisable() {
    SimulatePointerUp();
}

void Touchpad::OnPointerDown(const PointerEvent& event) {
    // A free cursor leaves the aim where it is.
    if (event.pointerId != PointerEvent::kMouse) {
        pointer = event.pointerId;
    }
}

void Touchpad::OnPointerDrag(const PointerEvent& event) {
    if (pointer == event.pointerId) {
        moved += event.delta;
    }
}

// Unlike SimulatePointerUp, this keeps `moved`, so the last stretch before the finger lifts still
// counts in Delta.
void Touchpad::OnPointerUp(const PointerEvent& event) {
    if (pointer == event.pointerId) {
        pointer.reset();
    }
}
