/*
 * Builds the common kinds of Place from a few numbers, and tells where a rectangle ends up by
 * asking Locate for its size and its way to the canvas. Nothing is kept between calls, so asking
 * for a size and then a screen rectangle locates the object twice. Canvases are made here too, and
 * enter a roster while they are enabled.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/roster.h"
#include "engine/ui/ui_layout.h"

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Place Place::At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}

Place Place::Sized(float width, float height) {
    return {.size = {width, height}};
}

Place Place::Flex(float share) {
    return {.flex = share};
}

Place Place::Fill(float margin) {
    return Fill(Margins::All(margin));
}

Place Place::Fill(Margins margins) {
    const Vec2 low(margins.left, margins.bottom);
    const Vec2 high(margins.right, margins.top);
    // The size is added to the span of the anchors, so margins make it negative, and uneven ones
    // push the centre aside. With left 10 and right 30 in a parent 100 wide, the offset is -10 and
    // the size -40: the rectangle runs from 10 to 70.
    return {Anchor::kBottomLeft, Anchor::kTopRight, Anchor::kCenter, (low - high) * 0.5f, -(low + high)};
}

Place Place::Top(float height, float inset, float margin) {
    return {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -inset}, {-2 * margin, height}};
}

Place Place::Bottom(float height, float inset, float margin) {
    return {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, inset}, {-2 * margin, height}};
}

Place Place::Left(float width, float inset, float margin) {
    return {Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, {inset, 0}, {width, -2 * margin}};
}

Place Place::Right(float width, float inset, float margin) {
    return {Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, {-inset, 0}, {width, -2 * margin}};
}

Vec2 UiRect::Size() const {
    return Locate(GetObject()).size;
}

Rect UiRect::ScreenRect() const {
    const UiPlacement placement = Locate(GetObject());
    return placement.toCanvas.Around(placement.size);
}

void UiRect::MoveToScreenPoint(Vec2 point) {
    const UiPlacement parent = Locate(*GetObject().Parent());
    // The pivot's fraction of the anchor span is where an offset of zero would put it. With
    // anchors 0 and 1, pivot 0.5 and a parent 200 wide that is 100, so a point at 130 gives an
    // offset of 30. The object must have a parent.
    const Vec2 anchor = place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot;
    place.offset = parent.toCanvas.Undo(point) - anchor * parent.size;
}

Object& AddRect(Object& parent, std::string_view name, Place place) {
    Object& child = parent.AddChild(name);
    child.Add<UiRect>(place);
    return child;
}

float Canvas::ScreenScale() {
    const Vec2 scale = Screen::Size() / kReferenceSize;
    // The smaller ratio keeps both reference sides inside the window: 1920 by 1440 pixels give 1.5
    // and 2, so the scale is 1.5 and the canvas is 1280 by 960 units.
    return std::min(scale.x, scale.y);
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
}

Object& AddCanvas(Object& parent, std::string_view name, int order) {
    Object& object = AddRect(parent, name);
    object.Add<Canvas>().order = order;
    return object;
}

Object& AddWorldCanvas(Object& parent, std::string_view name, Vec3 position, Vec2 metres, Vec3 euler) {
    Object& object = parent.AddChild(name, position, euler);
    object.Add<UiRect>(Place::Fill());
    Canvas& canvas = object.Add<Canvas>();
    canvas.inWorld = true;
    canvas.worldSize = metres * canvas.unitsPerMetre;
    return object;
}
