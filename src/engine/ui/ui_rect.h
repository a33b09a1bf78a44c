#pragma once

#include "engine/scene/scene.h"

/// Points of a rectangle, as fractions of it; y is up.
namespace Anchor {
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
} // namespace Anchor

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const;
    /// Whether the two share any of their inside: meeting at an edge is not overlapping.
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// Where a rectangle lies in its parent. It spans its two anchors, grown by `size`, and its pivot lies `offset` away
/// from the same point of that span.
struct Place {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 offset;
    Vec2 size;
    /// In a row or column: its share of the room left over along that axis.
    float flex = 0;

    bool operator==(const Place&) const = default;

    /// A fixed size whose own `anchor` point lies `offset` from the parent's.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Centred; also the way to give a size inside a layout.
    static Place Sized(float width, float height);
    static Place Flex(float share = 1);
    static Place Fill(float margin = 0);
    static Place Fill(Margins margins);
    // Strips along one edge, `inset` from it and `margin` from the two edges at its ends.
    static Place Top(float height, float inset = 0, float margin = 0);
    static Place Bottom(float height, float inset = 0, float margin = 0);
    static Place Left(float width, float inset = 0, float margin = 0);
    static Place Right(float width, float inset = 0, float margin = 0);
};

/// Makes its object a rectangle of the interface. The object's local scale and its turn about z apply about the pivot.
class UiRect final : public Component {
public:
    explicit UiRect(Place place = {}) : place(place) {}

    Place place;
    /// Placed by its anchors even inside a layout.
    bool ignoreLayout = false;
    /// Everything in it lies as in a mirror, right for left, and its texts keep to the other side: the way a language
    /// that reads from the right lays a panel out. Letters and pictures are not turned.
    bool mirrored = false;

    // These lay the canvas out first, so they are right even just after a change.
    /// In canvas units.
    Vec2 Size() const;
    /// In window pixels.
    Rect ScreenRect() const;
    /// Sets the offset so that the pivot lies at this window pixel.
    void MoveToScreenPoint(Vec2 point);

    /// Changes whenever a rectangle is shown or hidden.
    static unsigned Revision() { return revision; }

    void OnEnable() override { ++revision; }
    void OnDisable() override { ++revision; }

private:
    static inline unsigned revision = 0;
};

/// Adds a child that is a rectangle.
Object& AddRect(Object& parent, std::string_view name, Place place = Place::Fill());

/// The root of an interface tree.
class Canvas final : public Component {
public:
    /// A screen canvas fills the window and is at least this many units wide and high.
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Screen canvases with a higher order lie on top.
    int order = 0;

    /// In the world it is a plate of `worldSize` units about its object, read by someone who looks along the object's
    /// forward. It takes no presses.
    bool inWorld = false;
    Vec2 worldSize{200, 100};
    float unitsPerMetre = 200;
    bool faceCamera = false;
    bool seenThroughWalls = false;
    float cullDistance = 45;

    /// Window pixels to a unit of a screen canvas.
    static float ScreenScale();

    void OnEnable() override;
    void OnDisable() override;
};

/// Adds a screen canvas.
Object& AddCanvas(Object& parent, std::string_view name, int order = 0);
/// Adds a canvas in the world, this many metres wide and high.
Object& AddWorldCanvas(Object& parent, std::string_view name, Vec3 position, Vec2 metres, Vec3 euler = {});

/// Arranges its object's active children, from the top left. A child of size 0 across the row or column fills it; a
/// Text of size 0 along it takes the room that it needs.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind kind = Kind::Column, float spacing = 0, Margins padding = {})
        : kind(kind), spacing(spacing), padding(padding) {}

    Kind kind;
    float spacing;
    Margins padding;
    /// Where the children gather when there is room to spare.
    Vec2 align = Anchor::kTopLeft;
    /// A grid's cells; as many to a line as fit.
    Vec2 cellSize{100, 100};
    /// Its own rectangle takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;
};
