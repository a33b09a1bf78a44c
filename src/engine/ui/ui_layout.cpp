/*
 * Works out where the children of an interface object lie, and where one object lies on its
 * canvas. ArrangeChildren goes downwards: it takes the active children, sizes them, widths before
 * heights, and places them by their anchors or by the parent's layout. LocateAll goes up to the
 * canvas and joins the transforms on the way back. Rectangles count from the parent's bottom left,
 * with y upwards. Taking an object's parts or children also reports them to UiInputs while
 * something records.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <optional>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/ui_inputs.h"

namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// Takes the component for `slot` if it is of that final class. Far cheaper than a failing dynamic_cast.
template <class T>
bool Claim(Component* component, const std::type_info& type, T*& slot) {
    // Comparing addresses is cheaper than comparing types, and relies on each class having a
    // single type_info in the program.
    if (&type != &typeid(T)) {
        return false;
    }
    slot = slot ? slot : static_cast<T*>(component);
    return true;
}

/// The control in a component of this class, as ComponentAs gives it. The classes met on an interface's objects are
/// more than its small table keeps, so that laying out, which asks about every component in every frame, kept casting
/// anew; here each class is cast once.
Control* AsControl(Component* component, const std::type_info& type) {
    // For each class, how many bytes into the object its Control part begins, or none if it has no
    // such part. The distance is the same for all objects of one class.
    thread_local std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    if (isNew) {
        Control* found = ComponentAs<Control>(component);
        if (found) {
            entry->second = reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(component);
        }
        return found;
    }
    return entry->second ? reinterpret_cast<Control*>(reinterpret_cast<char*>(component) + *entry->second) : nullptr;
}

bool Fits(const UiParts& parts, int axis) {
    return parts.layout && (axis == kX ? parts.layout->fitWidth : parts.layout->fitHeight);
}

bool IsLaidOut(const UiParts& child) {
    return child.rect && !child.rect->ignoreLayout;
}

Vec2 PaddingOf(const Layout& layout) {
    return {layout.padding.left + layout.padding.right, layout.padding.top + layout.padding.bottom};
}

float Gaps(const Layout& layout, size_t count) {
    // The test also keeps a count of 0 from wrapping round. Three members at a spacing of 8 have
    // 16 between them.
    return count > 1 ? layout.spacing * float(count - 1) : 0;
}

/// The active children that belong to this canvas.
std::vector<UiSlot> ActiveChildren(const UiParts& parent) {
    // Noted even when no child is found, so that a first one added later counts as a change.
    UiInputs::NoteChildren(*parent.object);
    std::vector<UiSlot> slots;
    slots.reserve(parent.object->ChildCount());
    for (Object* child : parent.object->ChildrenInPlace()) {
        if (child->IsActive() && !child->IsBeingDestroyed()) {
            // A nested canvas is left out, since LocateAll places it by PlaceCanvas and not within
            // its parent.
            if (const UiParts parts(*child); !parts.canvas) {
                slots.push_back({parts, {}});
            }
        }
    }
    return slots;
}

// The pointers lead into slots, which must outlive them and must not grow meanwhile.
std::vector<UiSlot*> LaidOut(std::vector<UiSlot>& slots) {
    std::vector<UiSlot*> members;
    for (UiSlot& slot : slots) {
        if (IsLaidOut(slot.parts)) {
            members.push_back(&slot);
        }
    }
    return members;
}

float ContentWidth(const UiParts& parts);
float ContentHeight(const UiParts& parts, float width);

/// The length that a child of a layout asks for itself, or none when it leaves that to the layout.
std::optional<float> OwnWidth(const UiParts& child) {
    // Fitting goes before a fixed size, and a size of 0 or less means that the child asks for
    // nothing.
    if (Fits(child, kX)) {
        return ContentWidth(child);
    }
    return child.rect->place.size.x > 0 ? std::optional(child.rect->place.size.x) : std::nullopt;
}

std::optional<float> OwnHeight(const UiParts& child, float width) {
    if (Fits(child, kY)) {
        return ContentHeight(child, width);
    }
    return child.rect->place.size.y > 0 ? std::optional(child.rect->place.size.y) : std::nullopt;
}

float NaturalWidth(const UiParts& child) {
    const std::optional<float> own = OwnWidth(child);
    return own ? *own : ContentWidth(child);
}

float NaturalHeight(const UiParts& child, float width) {
    const std::optional<float> own = OwnHeight(child, width);
    return own ? *own : ContentHeight(child, width);
}

/// Fits lengths along a row or a column into `room`: the flexible ones share what is left over, and when there is too
/// little, those that only took what their content needs give way.
void ShareRoom(const std::vector<UiSlot*>& members, int axis, float room, std::vector<Vec2>& sizes) {
    const auto givesWay = [&](size_t i) {
        return members[i]->parts.rect->place.size[axis] <= 0 && !Fits(members[i]->parts, axis);
    };
    float spare = room;
    float shares = 0;
    float yielding = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        spare -= sizes[i][axis];
        shares += members[i]->parts.rect->place.flex;
        yielding += givesWay(i) ? sizes[i][axis] : 0;
    }
    for (size_t i = 0; i < members.size(); ++i) {
        if (spare > 0 && shares > 0) {
            // Lengths 40 and 20 with flex 1 and 3 in a room of 100 have 40 to spare, and become 50
            // and 50.
            sizes[i][axis] += spare * members[i]->parts.rect->place.flex / shares;
        } else if (spare < 0 && yielding > 0 && givesWay(i)) {
            // Lengths 60 and 40 in a room of 80 lack 20; if only the first gives way, it becomes
            // 60 * (1 - 20 / 60) = 40. None shrinks below half, so a very full line may still run
            // over.
            sizes[i][axis] *= std::max(0.5f, 1 + spare / yielding);
        }
    }
}

bool StartsFromNothing(const UiParts& owner, const UiParts& child, int axis) {
    // Such a child gets nothing but its share: two of flex 1 in 200 take 100 each, where starting
    // from contents of 80 and 20 would give 130 and 70.
    return child.rect->place.flex > 0 && child.rect->place.size[axis] <= 0 && !Fits(owner, axis);
}

/// The members' sizes with only their widths filled in.
std::vector<Vec2> Widths(const UiParts& owner, const std::vector<UiSlot*>& members, float innerWidth) {
    // Heights stay 0 for the caller to fill in, because a text's height depends on the width found
    // here.
    std::vector<Vec2> sizes(members.size());
    const bool isRow = owner.layout->kind == Layout::Kind::Row;
    for (size_t i = 0; i < members.size(); ++i) {
        const UiParts& child = members[i]->parts;
        if (isRow) {
            sizes[i].x = StartsFromNothing(owner, child, kX) ? 0 : NaturalWidth(child);
        } else {
            sizes[i].x = OwnWidth(child).value_or(innerWidth);
        }
    }
    if (isRow) {
        ShareRoom(members, kX, innerWidth - Gaps(*owner.layout, members.size()), sizes);
    }
    return sizes;
}

int GridColumns(const Layout& grid, float innerWidth) {
    // The last column needs no gap, so one spacing is added to the room: cells of 50 with 10
    // between fit (170 + 10) / 60 = 3 times in 170. The 0.01 makes up for rounding. At least one
    // column is given, because callers divide by the number.
    return std::max(1, int((innerWidth + grid.spacing + 0.01f) / (grid.cellSize.x + grid.spacing)));
}

Vec2 GridSize(const Layout& grid, size_t count, size_t columns) {
    const size_t rows = (count + columns - 1) / columns;
    return Vec2(columns, rows) * grid.cellSize + Vec2(Gaps(grid, columns), Gaps(grid, rows));
}

float ContentWidth(const UiParts& parts) {
    if (!parts.layout) {
        return parts.text ? parts.text->PreferredSize().x : 0;
    }
    const Layout& layout = *parts.layout;
    std::vector<UiSlot> slots = ActiveChildren(parts);
    const std::vector<UiSlot*> members = LaidOut(slots);
    const bool stacked = layout.kind == Layout::Kind::Column;
    // A column is as wide as its widest member; a row adds its members up, and so does a grid,
    // which asks for all its cells side by side.
    float width = stacked ? 0 : Gaps(layout, members.size());
    for (const UiSlot* member : members) {
        const float own = layout.kind == Layout::Kind::Grid ? layout.cellSize.x : NaturalWidth(member->parts);
        width = stacked ? std::max(width, own) : width + own;
    }
    return width + PaddingOf(layout).x;
}

float ContentHeight(const UiParts& parts, float width) {
    if (!parts.layout) {
        return parts.text ? parts.text->PreferredSize(width).y : 0;
    }
    const Layout& layout = *parts.layout;
    const Vec2 padding = PaddingOf(layout);
    std::vector<UiSlot> slots = ActiveChildren(parts);
    const std::vector<UiSlot*> members = LaidOut(slots);
    if (layout.kind == Layout::Kind::Grid) {
        // The columns come from the width inside the padding, as in ArrangeGrid, so that both find
        // the same number of rows.
        return GridSize(layout, members.size(), GridColumns(layout, width - padding.x)).y + padding.y;
    }
    const std::vector<Vec2> sizes = Widths(parts, members, width - padding.x);
    const bool stacked = layout.kind == Layout::Kind::Column;
    float height = stacked ? Gaps(layout, members.size()) : 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const float own = NaturalHeight(members[i]->parts, sizes[i].x);
        height = stacked ? height + own : std::max(height, own);
    }
    return height + padding.y;
}

/// The top left corner of a block of this size in the room.
Vec2 AlignedCorner(const Rect& room, Vec2 block, Vec2 align) {
    // In a room from 0 to 100, a block 40 high has its top at 60 + 40 = 100 with align.y 1, and at
    // 40 with 0.
    return room.min + (room.Size() - block) * align + Vec2(0, block.y);
}

Rect HangingFrom(Vec2 topLeft, Vec2 size) {
    return {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

void ArrangeGrid(const Layout& grid, const Rect& inner, const std::vector<UiSlot*>& members) {
    const size_t columns = GridColumns(grid, inner.Size().x);
    Vec2 block = GridSize(grid, members.size(), columns);
    // A grid with fewer members than columns counts only the columns in use, so that alignment
    // moves 2 cells as a pair and not as part of 5.
    block.x = GridSize(grid, 1, std::clamp<size_t>(members.size(), 1, columns)).x;
    const Vec2 corner = AlignedCorner(inner, block, grid.align);
    for (size_t i = 0; i < members.size(); ++i) {
        const Vec2 cell(float(i % columns), -float(i / columns));
        members[i]->rect = HangingFrom(corner + cell * (grid.cellSize + grid.spacing), grid.cellSize);
    }
}

void ArrangeLine(const UiParts& owner, const Rect& inner, const std::vector<UiSlot*>& members) {
    const Layout& layout = *owner.layout;
    const int axis = layout.kind == Layout::Kind::Row ? kX : kY;
    const float gaps = Gaps(layout, members.size());
    std::vector<Vec2> sizes = Widths(owner, members, inner.Size().x);
    for (size_t i = 0; i < members.size(); ++i) {
        const UiParts& child = members[i]->parts;
        if (axis == kX) {
            sizes[i].y = OwnHeight(child, sizes[i].x).value_or(inner.Size().y);
        } else {
            sizes[i].y = StartsFromNothing(owner, child, kY) ? 0 : NaturalHeight(child, sizes[i].x);
        }
    }
    // Widths has already shared out a row's room; a column can be shared only now that its heights
    // are known.
    if (axis == kY) {
        ShareRoom(members, kY, inner.Size().y - gaps, sizes);
    }

    float length = gaps;
    for (const Vec2& size : sizes) {
        length += size[axis];
    }
    float passed = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        Vec2 block = sizes[i];
        // Along the line each member is aligned as if it were the whole line, then moved on by
        // what came before it; across the line it is aligned by its own size.
        block[axis] = length;
        const Vec2 along = axis == kX ? Vec2(passed, 0) : Vec2(0, -passed);
        members[i]->rect = HangingFrom(AlignedCorner(inner, block, layout.align) + along, sizes[i]);
        passed += sizes[i][axis] + layout.spacing;
    }
}

Rect Anchored(const UiParts& child, Vec2 parentSize) {
    if (!child.rect) {
        return {Vec2(0), parentSize};
    }
    const Place& place = child.rect->place;
    const Vec2 span = (place.anchorMax - place.anchorMin) * parentSize;
    // The size is added to what the anchors span, so a negative one insets: anchors 0 and 1 in a
    // parent of 200 with a size of -20 give 180, and a pivot of 0.5 leaves 10 on each side.
    Vec2 size = glm::max(span + place.size, Vec2(0));
    if (Fits(child, kX)) {
        size.x = ContentWidth(child);
    }
    if (Fits(child, kY)) {
        size.y = ContentHeight(child, size.x);
    }
    const Vec2 corner = place.anchorMin * parentSize + (span - size) * place.pivot + place.offset;
    return {corner, corner + size};
}

float OverflowOf(const ScrollView& view, const Rect& content, Vec2 viewSize) {
    // The content must come in unscrolled: this is how far it passes the view's right edge, or its
    // bottom edge, which lies at 0.
    return std::max(0.0f, view.horizontal ? content.max.x - viewSize.x : -content.min.y);
}

/// Moves a list's content by as far as the list is scrolled.
void FollowScroll(const UiParts& parent, Vec2 size, UiSlot& slot) {
    if (const ScrollView* view = parent.scroll; view && slot.parts.rect == view->content.Get()) {
        const float scrolled = view->Scrolled(OverflowOf(*view, slot.rect, size));
        const Vec2 shift = view->horizontal ? Vec2(-scrolled, 0) : Vec2(0, scrolled);
        slot.rect = {slot.rect.min + shift, slot.rect.max + shift};
    }
}

void Mirror(float width, UiSlot& slot) {
    // In a width of 100, a rectangle from 10 to 30 goes to 70 to 90; the edges change places so
    // that min stays the smaller.
    slot.rect = {{width - slot.rect.max.x, slot.rect.min.y}, {width - slot.rect.min.x, slot.rect.max.y}};
}

bool IsOwnRectMirrored(const Object& object) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    return rect && rect->mirrored;
}

/// An object's placement, with what its children need of it: its parts, and whether it is mirrored as IsMirrored says,
/// which they then need not ask all the way up again.
struct Located {
    UiParts parts;
    UiPlacement placement;
    bool mirrored;
};

/// What has been located already, for objects located together.
using LocatedSoFar = std::unordered_map<const Object*, Located>;

Located LocateAll(Object& object, LocatedSoFar* known = nullptr) {
    if (known) {
        if (const auto found = known->find(&object); found != known->end()) {
            return found->second;
        }
    }
    const UiParts parts(object);
    const Ref<Object> parent = object.Parent();
    if (parts.canvas || !parent) {
        return {parts, PlaceCanvas(parts.canvas ? *parts.canvas : Canvas()), IsMirrored(object)};
    }
    // The ancestors are put into the table on the way back, the objects asked for only if they are
    // someone's parent.
    const Located outer =
        known ? known->try_emplace(parent.Get(), LocateAll(*parent, known)).first->second : LocateAll(*parent);
    UiSlot own{parts, Anchored(parts, outer.placement.size)};
    const UiParts& parentParts = outer.parts;
    if (parentParts.layout) {
        // A layout places a child by its siblings, so all of them are arranged to find this one. A
        // hidden child is not among them and keeps the place of its anchors.
        for (const UiSlot& slot : ArrangeChildren(parentParts, outer.placement.size, outer.mirrored)) {
            if (slot.parts.object == &object) {
                own = slot;
            }
        }
    } else if ((parentParts.scroll || outer.mirrored) && object.IsActive() && !object.IsBeingDestroyed()) {
        // As one of the active children it lies where ArrangeChildren would put it; a hidden one, where its anchors do.
        own = ArrangeChild(parentParts, outer.placement.size, outer.mirrored, parts);
    }
    return {parts,
            {own.rect.Size(), outer.placement.toCanvas * own.ToParent()},
            IsOwnRectMirrored(object) || outer.mirrored};
}

} // namespace

UiParts::UiParts(Object& object) : object(&object) {
    for (Component* component : object.Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        const std::type_info& type = typeid(*component);
        if (Claim(component, type, rect) || Claim(component, type, image) || Claim(component, type, text) ||
            Claim(component, type, layout) || Claim(component, type, fade) || Claim(component, type, canvas)) {
            continue;
        }
        // The result is not used, so that a ScrollView is still asked for its Control, which the
        // classes claimed above are not.
        Claim(component, type, scroll);
        masks = masks || &type == &typeid(Mask);
        control = control ? control : AsControl(component, type);
    }
    UiInputs::Note(*this);
}

Affine Affine::operator*(const Affine& inner) const {
    // Applies inner first. Its origin is a point and goes through the whole transform; its axes
    // are directions and take no origin.
    return {(*this)(inner.origin), xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y};
}

Vec2 Affine::Undo(Vec2 point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const Vec2 way = point - origin;
    // With an area of 0, as at a scale of 0, the transform cannot be undone, and the point
    // returned lies far outside ordinary rectangles.
    return area == 0 ? Vec2(1e9f) : Vec2(way.x * yAxis.y - way.y * yAxis.x, way.y * xAxis.x - way.x * xAxis.y) / area;
}

Rect Affine::Around(Vec2 size) const {
    const Vec2 across = xAxis * size.x;
    const Vec2 up = yAxis * size.y;
    return {origin + glm::min(across, Vec2(0)) + glm::min(up, Vec2(0)),
            origin + glm::max(across, Vec2(0)) + glm::max(up, Vec2(0))};
}

Affine UiSlot::ToParent() const {
    const Vec2 scale = parts.object->LocalScale();
    const Quat turn = parts.object->LocalRotation();
    if (scale == Vec2(1) && turn == Quat()) {
        return {.origin = rect.min};
    }
    const Vec2 pivot = rect.Size() * (parts.rect ? parts.rect->place.pivot : Anchor::kCenter);
    // The origin is first set at the pivot, then moved back by the scaled and turned pivot, so
    // that the pivot stays put: at scale 2 about its middle, a rectangle from 0 to 100 reaches
    // from -50 to 150.
    Affine toParent{rect.min + pivot, Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y};
    toParent.origin = toParent(-pivot);
    return toParent;
}

std::vector<UiSlot> ArrangeChildren(const UiParts& parent, Vec2 size, bool mirrored) {
    std::vector<UiSlot> slots = ActiveChildren(parent);
    for (UiSlot& slot : slots) {
        if (!parent.layout || !IsLaidOut(slot.parts)) {
            slot.rect = Anchored(slot.parts, size);
        }
        FollowScroll(parent, size, slot);
    }
    if (parent.layout) {
        const Margins& padding = parent.layout->padding;
        const Rect inner{{padding.left, padding.bottom}, size - Vec2(padding.right, padding.top)};
        if (parent.layout->kind == Layout::Kind::Grid) {
            ArrangeGrid(*parent.layout, inner, LaidOut(slots));
        } else {
            ArrangeLine(parent, inner, LaidOut(slots));
        }
    }
    // Mirroring comes last, so the steps before it work from left to right, and padding and
    // scrolling turn round with the rest.
    if (mirrored) {
        for (UiSlot& slot : slots) {
            Mirror(size.x, slot);
        }
    }
    return slots;
}

// Takes the steps of ArrangeChildren for a single child that no layout places; the two must stay
// alike, or Locate would disagree with where ArrangeChildren puts it.
UiSlot ArrangeChild(const UiParts& parent, Vec2 size, bool mirrored, const UiParts& child) {
    UiSlot slot{child, Anchored(child, size)};
    FollowScroll(parent, size, slot);
    if (mirrored) {
        Mirror(size.x, slot);
    }
    return slot;
}

bool IsMirrored(const Object& object) {
    // Noted before the early return, so that every object looked at on the way up is in the
    // recording.
    UiInputs::NoteObject(object);
    if (const Ref<UiRect> rect = object.Get<UiRect>(); rect && rect->mirrored) {
        return true;
    }
    const Ref<Object> parent = object.Parent();
    return parent && IsMirrored(*parent);
}

float ContentOverflow(const UiParts& view, Vec2 size) {
    if (!view.scroll || !view.scroll->content) {
        return 0;
    }
    // Anchored leaves out the scroll, so the result does not depend on how far the list stands.
    return OverflowOf(*view.scroll, Anchored(UiParts(view.scroll->content->GetObject()), size), size);
}

UiPlacement PlaceCanvas(const Canvas& canvas) {
    if (canvas.inWorld) {
        return {canvas.worldSize, {.origin = canvas.worldSize * -0.5f}};
    }
    const float scale = Canvas::ScreenScale();
    // At a scale of 2, a window 1920 wide gives a canvas of 960, whose axes bring it back to 1920.
    return {Screen::Size() / scale, {.xAxis = {scale, 0}, .yAxis = {0, scale}}};
}

UiPlacement Locate(Object& object) {
    return LocateAll(object).placement;
}

std::vector<UiPlacement> LocateEach(std::span<Object* const> objects) {
    // Shared by the objects of this call, so common ancestors are located once; the hierarchy must
    // not change in between, as nothing checks the entries again.
    LocatedSoFar known;
    std::vector<UiPlacement> placements;
    placements.reserve(objects.size());
    for (Object* object : objects) {
        placements.push_back(LocateAll(*object, &known).placement);
    }
    return placements;
}
