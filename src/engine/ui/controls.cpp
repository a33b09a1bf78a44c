// Buttons, toggles, sliders and scroll views.

#include "engine/ui/controls.h"

#include "engine/scene/roster.h"
#include "engine/ui/ui_layout.h"

void Button::OnPointerDown(const PointerEvent&) {
    onDown.Emit();
}

void Button::OnPointerUp(const PointerEvent&) {
    onUp.Emit();
}

void Button::OnPointerClick(const PointerEvent&) {
    onClick.Emit();
}

void Toggle::SetOn(bool value, Notify notify) {
    const bool changed = on != value;
    on = value;
    // The looks are set even when the value stays the same, which lets OnEnable bring them in line
    // through SetOn(on).
    if (onLook) {
        onLook->SetActive(on);
    }
    if (offLook) {
        offLook->SetActive(!on);
    }
    if (changed && notify == Notify::Yes) {
        onChanged.Emit(on);
    }
}

void Toggle::OnEnable() {
    SetOn(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    SetOn(!on, Notify::Yes);
}

void Slider::SetValue(float wanted, Notify notify) {
    const float before = value;
    value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    ShowValue();
    // Compared after clamping, so a drag beyond the end does not emit again: at a maximum of 10,
    // wanting 12 leaves 10.
    if (value != before && notify == Notify::Yes) {
        onChanged.Emit(value);
    }
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->place.anchorMin.x = 0;
        fill->place.anchorMax.x = fraction;
    }
    if (handle) {
        handle->place.anchorMin.x = fraction;
        handle->place.anchorMax.x = fraction;
    }
}

void Slider::OnEnable() {
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    // The handle's parent serves as the track, so a handle must have one; without a handle it is
    // the slider's own object.
    Object& trackObject = handle ? *handle->GetObject().Parent() : GetObject();
    const UiPlacement track = Locate(trackObject);
    // On a track 200 wide, a press at 50 gives 0.25, which is 2.5 in a range of 0 to 10, or 7.5
    // when mirrored.
    const float along = InverseLerp(0, track.size.x, track.toCanvas.Undo(event.position).x);
    // In a mirrored panel the handle and the fill lie mirrored too, and the value grows to the left.
    SetValue(Lerp(minValue, maxValue, IsMirrored(trackObject) ? 1 - along : along), Notify::Yes);
}

float ScrollView::Overflow() const {
    return ContentOverflow(UiParts(GetObject()), Locate(GetObject()).size);
}

float ScrollView::Fraction() const {
    const float overflow = Overflow();
    // With nothing to scroll this gives 0 and avoids dividing by zero.
    return overflow > 0 ? Scrolled(overflow) / overflow : 0;
}

void ScrollView::SetFraction(float fraction) {
    scrolled = Clamp01(fraction) * Overflow();
}

void ScrollView::ScrollBy(float distance) {
    const float overflow = Overflow();
    // Starts from the capped position, not the stored one: if the overflow has shrunk to 100 while
    // `scrolled` is still 300, moving by -20 gives 80 at once.
    scrolled = std::clamp(Scrolled(overflow) + distance, 0.0f, overflow);
}

void ScrollView::CenterOn(const UiRect& item) {
    const UiPlacement view = Locate(GetObject());
    const Vec2 fromMiddle = view.toCanvas.Undo(item.ScreenRect().Center()) - view.size * 0.5f;
    ScrollBy(TowardsEnd(fromMiddle));
}

float ScrollView::TowardsEnd(Vec2 move) const {
    if (!horizontal) {
        // y grows upwards while a vertical list ends at the bottom: an item 40 below the middle
        // has y = -40 and scrolls the view by 40.
        return -move.y;
    }
    return IsMirrored(GetObject()) ? -move.x : move.x;
}

void FreeCursor::OnEnable() {
    Roster<FreeCursor>::Join(this);
}

void FreeCursor::OnDisable() {
    Roster<FreeCursor>::Leave(this);
}
