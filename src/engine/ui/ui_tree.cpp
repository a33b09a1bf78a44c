/*
 * Flattens the objects of canvases into one list of laid-out nodes and finds which object a press
 * at a point reaches. The list is depth first: a node comes before what lies below it, and its
 * `end` closes that range, so stacking and ancestry both follow from indices. Own folds a node's
 * fade, look and mirroring into the inherited state, the node is stored, and only then does
 * HandDown narrow the working copy for the children. For Hits, Hold first lists a canvas's objects
 * in `holding`, and Add walks that list in step with the layout to leave out branches with nothing
 * to press.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/scene/roster.h"

namespace {

constexpr float kPressedScale = 0.95f;
/// The fractions of a rectangle, on each axis, at which a press is tried.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool TakesPressAt(const UiNode& node, Vec2 point) {
    const Image* image = node.parts.image;
    if (!node.takesPresses || !(node.parts.control || (image && image->blocksPresses))) {
        return false;
    }
    // The node's rectangle is tested in its own space, from zero to its size, so a scaled or
    // turned node is hit by its true shape; the clip and the hole are compared with the
    // untransformed point.
    const Rect own{Vec2(0), node.placement.size};
    if (!node.clip.Contains(point) || !own.Contains(node.placement.toCanvas.Undo(point))) {
        return false;
    }
    const std::optional<Rect> hole = image ? CutOutRect(*image) : std::nullopt;
    return !hole || !hole->Contains(point);
}

/// What a press makes of an object, from its enabled components as UiParts finds them.
struct PressKind {
    /// It is a canvas, laid out on its own.
    bool isCanvas = false;
    /// It has a control or an image that blocks presses.
    bool pressable = false;
};

PressKind PressKindOf(const Object& object) {
    PressKind kind;
    for (Component* component : object.Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        // The rectangles and the words, which most objects have, are neither.
        const std::type_info& type = typeid(*component);
        if (&type == &typeid(UiRect) || &type == &typeid(Text)) {
            continue;
        }
        kind.isCanvas = kind.isCanvas || &type == &typeid(Canvas);
        // Exact types are compared, so a class derived from Image is judged only by whether it is
        // a Control.
        if (&type == &typeid(Image)) {
            kind.pressable = kind.pressable || static_cast<const Image*>(component)->blocksPresses;
        } else {
            kind.pressable = kind.pressable || ComponentAs<Control>(component);
        }
    }
    return kind;
}

std::vector<Canvas*> ScreenCanvases() {
    std::vector<Canvas*> canvases;
    std::ranges::remove_copy_if(Roster<Canvas>::All(), std::back_inserter(canvases), &Canvas::inWorld);
    // Lowest order first, since HitTest takes later nodes to lie on top; equal orders keep the
    // roster's sequence.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

} // namespace

std::optional<Rect> CutOutRect(const Image& image) {
    if (!image.cutOut || !image.cutOut->GetObject().IsActiveInScene()) {
        return std::nullopt;
    }
    const Rect rect = image.cutOut->ScreenRect();
    const float margin = image.cutOutMargin * Canvas::ScreenScale();
    return Rect{rect.min - margin, rect.max + margin};
}

std::optional<Rect> UiNode::VisibleRect() const {
    const Rect visible = Intersection(placement.toCanvas.Around(placement.size), clip);
    return visible.min.x <= visible.max.x && visible.min.y <= visible.max.y ? std::optional(visible) : std::nullopt;
}

UiTree UiTree::OfScreen(Purpose purpose) {
    UiTree tree(purpose);
    tree.nodes.reserve(256);
    if (purpose == Purpose::Hits) {
        // Room for what a screen's canvas holds, which is looked over whole.
        tree.holding.reserve(256);
    }
    for (Canvas* canvas : ScreenCanvases()) {
        tree.AddCanvas(*canvas, {Vec2(0), Screen::Size()});
    }
    return tree;
}

UiTree UiTree::OfScreenAround(std::span<const Object* const> objects) {
    UiTree tree(Purpose::Presses);
    for (Canvas* canvas : ScreenCanvases()) {
        for (const Object* object : objects) {
            // An object below a nested canvas is within the outer one too; AddWayTo gives up
            // there, so it is added only for its own canvas.
            if (object->IsWithin(canvas->GetObject())) {
                tree.AddWayTo(*canvas, *object);
            }
        }
    }
    return tree;
}

UiTree UiTree::OfWorldCanvas(Canvas& canvas) {
    UiTree tree(Purpose::Look);
    tree.AddCanvas(canvas, {Vec2(-1e9f), Vec2(1e9f)});
    return tree;
}

void UiTree::AddCanvas(Canvas& canvas, const Rect& clip) {
    size_t at = kUnknown;
    if (purpose == Purpose::Hits) {
        holding.clear();
        // Hold judges the children but not the object it is given, so the canvas's own kind is
        // passed in; its entry is 0 because the list was just cleared.
        Hold(canvas.GetObject(), PressKindOf(canvas.GetObject()).pressable);
        at = 0;
    }
    Add({.parts = UiParts(canvas.GetObject()), .placement = PlaceCanvas(canvas), .clip = clip}, at);
}

bool UiTree::Hold(Object& object, bool pressable) {
    // An index, since the recursion grows the vector and could leave a reference dangling.
    const size_t at = holding.size();
    holding.push_back({&object, false, 1});
    for (Object* child : object.ChildrenInPlace()) {
        if (!child->IsActive() || child->IsBeingDestroyed()) {
            continue;
        }
        // As ActiveChildren chooses them: another canvas is laid out on its own.
        if (const PressKind kind = PressKindOf(*child); !kind.isCanvas) {
            // Hold stands left of the || so that it runs even when an earlier child was pressable;
            // skipped entries would put the list out of step with the layout.
            pressable = Hold(*child, kind.pressable) || pressable;
        }
    }
    holding[at].pressable = pressable;
    // A panel with a leaf and then a box holding one leaf gets the spans 4, 1, 2, 1.
    holding[at].span = holding.size() - at;
    return pressable;
}

void UiTree::AddWayTo(Canvas& canvas, const Object& object) {
    // From just below the canvas down to the object, none of which may be hidden or a canvas of its own, as the
    // canvas's whole tree would have them. The parts only read what they find.
    std::vector<Object*> way;
    // The climb ends only at the canvas, so the object must be the canvas or lie below it, as
    // OfScreenAround has checked.
    for (Object* step = const_cast<Object*>(&object); step != &canvas.GetObject(); step = step->Parent().Get()) {
        if (!step->IsActive() || step->IsBeingDestroyed() || UiParts(*step).canvas) {
            return;
        }
        way.push_back(step);
    }
    UiNode node{
        .parts = UiParts(canvas.GetObject()), .placement = PlaceCanvas(canvas), .clip = {Vec2(0), Screen::Size()}};
    Own(node);
    for (auto step = way.rbegin(); step != way.rend(); ++step) {
        HandDown(node);
        const UiNode parent = node;
        UiSlot slot{UiParts(**step), {}};
        if (parent.parts.layout) {
            // Where a layout puts a child may depend on its siblings, so all are arranged to pick
            // out this one.
            for (const UiSlot& laidOut : ArrangeChildren(parent.parts, parent.placement.size, parent.mirrored)) {
                slot = laidOut.parts.object == *step ? laidOut : slot;
            }
        } else {
            slot = ArrangeChild(parent.parts, parent.placement.size, parent.mirrored, slot.parts);
        }
        node.parts = slot.parts;
        node.placement = {slot.rect.Size(), parent.placement.toCanvas * slot.ToParent()};
        Own(node);
    }
    node.end = nodes.size() + 1;
    nodes.push_back(node);
}

void UiTree::Own(UiNode& node) {
    if (const Fade* fade = node.parts.fade) {
        // Fades multiply: 0.5 within 0.5 gives 0.25. Once an ancestor refuses presses, nothing
        // below can take them again.
        node.alpha *= Clamp01(fade->alpha);
        node.takesPresses = node.takesPresses && fade->blocksPresses;
    }
    if (purpose == Purpose::Look) {
        ApplyLook(node);
    }
    node.mirrored = node.mirrored || (node.parts.rect && node.parts.rect->mirrored);
}

void UiTree::HandDown(UiNode& node) {
    if (node.parts.masks) {
        node.clip = Intersection(node.clip, node.placement.toCanvas.Around(node.placement.size));
    }
}

void UiTree::Add(UiNode node, size_t at) {
    Own(node);
    const size_t index = nodes.size();
    nodes.push_back(node);

    HandDown(node);
    if (at != kUnknown) {
        AddHeldChildren(node, at);
    } else if (node.parts.object->ChildCount() > 0) {
        for (const UiSlot& slot : ArrangeChildren(node.parts, node.placement.size, node.mirrored)) {
            AddChild(node, slot, kUnknown);
        }
    }
    // Every descendant has been added by now; the index is used because `nodes` may have moved
    // while growing.
    nodes[index].end = nodes.size();
}

void UiTree::AddChild(const UiNode& parent, const UiSlot& slot, size_t at) {
    UiNode child = parent;
    child.parts = slot.parts;
    child.placement = {slot.rect.Size(), parent.placement.toCanvas * slot.ToParent()};
    Add(child, at);
}

void UiTree::AddHeldChildren(const UiNode& node, size_t at) {
    const size_t end = at + holding[at].span;
    bool anyPressable = false;
    for (size_t child = at + 1; child < end; child += holding[child].span) {
        anyPressable = anyPressable || holding[child].pressable;
    }
    if (!anyPressable) {
        return;
    }
    if (!node.parts.layout) {
        // Each child lies where its own anchors put it, so one that holds nothing to press is not placed at all.
        for (size_t child = at + 1; child < end; child += holding[child].span) {
            if (holding[child].pressable) {
                const UiParts parts(*holding[child].object);
                AddChild(node, ArrangeChild(node.parts, node.placement.size, node.mirrored, parts), child);
            }
        }
        return;
    }
    // The entries follow the layout's order; should they ever disagree with it, the rest is added whole.
    size_t next = at + 1;
    for (const UiSlot& slot : ArrangeChildren(node.parts, node.placement.size, node.mirrored)) {
        // kUnknown is the largest size_t, so after one mismatch `next < end` stays false and each
        // later child is added without an entry.
        const bool isNext = next < end && holding[next].object == slot.parts.object;
        const size_t child = isNext ? next : kUnknown;
        next = isNext ? next + holding[next].span : kUnknown;
        if (child == kUnknown || holding[child].pressable) {
            AddChild(node, slot, child);
        }
    }
}

void UiTree::ApplyLook(UiNode& node) {
    if (Control* control = node.parts.control) {
        const auto* stick = ComponentAs<const Joystick>(control);
        const auto* button = ComponentAs<const Button>(control);
        if (stick && !stick->alwaysShown && !Input::IsTouchMode()) {
            // The parts are only noted here and lose their alpha when their own nodes are reached,
            // so the stick has to come before them in the list.
            concealed.insert(concealed.end(), {stick->background.Get(), stick->handle.Get()});
        }
        if (button ? button->showsState : ComponentAs<Toggle>(control) || ComponentAs<Dropdown>(control)) {
            // Greying builds up through nested controls, whereas the highlight is replaced by the
            // innermost one that shows its state.
            node.greyed = node.greyed || !control->interactable;
            node.highlighted = control->interactable && control->IsHovered();
            if (control->IsPressed()) {
                // Half of what the shrink removes keeps the node centred: one 200 wide is inset by
                // 5 and spans 5 to 195.
                const Vec2 inset = node.placement.size * (1 - kPressedScale) * 0.5f;
                node.placement.toCanvas =
                    node.placement.toCanvas * Affine{inset, {kPressedScale, 0}, {0, kPressedScale}};
            }
        }
    }
    if (node.parts.rect && std::ranges::count(concealed, node.parts.rect) > 0) {
        node.alpha = 0;
    }
}

const UiNode* UiTree::Find(const Object& object) const {
    const auto found = std::ranges::find(nodes, &object, [](const UiNode& node) { return node.parts.object; });
    return found == nodes.end() ? nullptr : &*found;
}

Object* UiTree::HitTest(Vec2 point) const {
    for (size_t hit = nodes.size(); hit-- > 0;) {
        if (!TakesPressAt(nodes[hit], point)) {
            continue;
        }
        // Going back from the hit itself, the first node with a control whose range reaches past
        // the hit is its nearest enclosing control. With a button at 1 ending at 3 and its image
        // at 2, a hit on 2 finds `end` 3 > 2 and returns the button.
        for (size_t owner = hit + 1; owner-- > 0;) {
            if (nodes[owner].end > hit && nodes[owner].parts.control) {
                return nodes[owner].parts.object;
            }
        }
        return nodes[hit].parts.object;
    }
    return nullptr;
}

std::optional<Vec2> UiTree::ReachablePoint(const UiNode& node) const {
    const std::optional<Rect> visible = node.VisibleRect();
    if (!visible) {
        return std::nullopt;
    }
    const Object& object = *node.parts.object;
    // A plain control must be hit itself, since any other hit means that the press goes elsewhere;
    // a scroll or a node without controls accepts whatever holds it or lies in it.
    const bool needsOwnHit = node.parts.control && !node.parts.scroll;
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // The centre comes first: a visible part of 80 by 40 at (100, 200) is tried at (140,
            // 220), then at (120, 220).
            const Vec2 point = visible->min + visible->Size() * Vec2(x, y);
            const Object* hit = HitTest(point);
            if (hit == &object || (hit && !needsOwnHit && (hit->IsWithin(object) || object.IsWithin(*hit)))) {
                return point;
            }
        }
    }
    return std::nullopt;
}
