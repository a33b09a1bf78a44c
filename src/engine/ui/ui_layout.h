#pragma once

// Where the rectangles of a canvas lie. Each object's own space has its origin at its bottom left corner.

#include <span>
#include <vector>

#include "engine/ui/controls.h"

/// The interface components of one object, found in one pass over them.
struct UiParts {
    explicit UiParts(Object& object);

    Object* object;
    UiRect* rect = nullptr;
    Canvas* canvas = nullptr;
    Layout* layout = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Fade* fade = nullptr;
    ScrollView* scroll = nullptr;
    /// The first of its enabled controls.
    Control* control = nullptr;
    bool masks = false;
};

/// A shift, turn and stretch of the plane.
struct Affine {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
    /// The point that this takes to the given one; far away when this flattens the plane.
    Vec2 Undo(Vec2 point) const;
    /// Around the image of the rectangle from the origin to `size`.
    Rect Around(Vec2 size) const;
};

/// A child and its rectangle in its parent's space, before its own scale and turn.
struct UiSlot {
    UiParts parts;
    Rect rect;

    /// From the child's space to its parent's.
    Affine ToParent() const;
};

/// Places the active children of an object of this size, in order; `mirrored` as `UiRect::mirrored`, which the caller
/// works out since it is inherited.
std::vector<UiSlot> ArrangeChildren(const UiParts& parent, Vec2 size, bool mirrored = false);
/// The slot that ArrangeChildren gives one of the active children of an object without a layout: each of them lies
/// where its own anchors put it, whatever its siblings do, so it can be placed alone.
UiSlot ArrangeChild(const UiParts& parent, Vec2 size, bool mirrored, const UiParts& child);
/// Whether the object lies inside a mirrored rectangle, or is one.
bool IsMirrored(const Object& object);
/// How much of a scroll view's content lies beyond its end, when it has this size and is not scrolled.
float ContentOverflow(const UiParts& view, Vec2 size);

/// An object's size, and the way from its space to its canvas's: window pixels, or a world canvas's units.
struct UiPlacement {
    Vec2 size;
    Affine toCanvas;
};

UiPlacement PlaceCanvas(const Canvas& canvas);
/// Works for hidden objects too.
UiPlacement Locate(Object& object);
/// Where each of these objects lies, as Locate has it; what they lie in is laid out once for all of them.
std::vector<UiPlacement> LocateEach(std::span<Object* const> objects);
