/*
 * Turns the frame's input events into presses, drags, clicks, scrolling and key pushes on the
 * controls of the screen canvases. Each frame first brings its picture of reachable touchpads,
 * sticks and hovered controls up to date when needed, then lets go of controls that stopped
 * running, decides on the cursor, and only then handles the events in order. A press lives in one
 * list from going down until coming up; its controls can be let go earlier, which leaves it with
 * nothing to click. Sticks are pushed last, from the keys held and the picture made earlier in the
 * frame.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/roster.h"
#include "engine/ui/ui_tree.h"

namespace {

/// Things that slide or fade over a control without being switched on are noticed within this many frames.
constexpr int kFramesBetweenSurveys = 8;
// In canvas units.
constexpr float kDragToScroll = 10;
constexpr float kWheelStep = 90;
constexpr float kScrollBarReach = 14;

/// The running controls of an object that would take a new press.
std::vector<Ref<Control>> ReadyControls(const Object& object) {
    std::vector<Ref<Control>> ready;
    for (Control* control : object.GetAll<Control>()) {
        // A control that one finger already holds is left out, so a second finger or a key cannot
        // press it again.
        if (control->IsRunning() && control->interactable && !control->IsPressed()) {
            ready.push_back(control);
        }
    }
    return ready;
}

/// The nearest list around an object that has something to scroll, along the given axis or along either.
Ref<ScrollView> ScrollableAround(Ref<Object> object, std::optional<bool> horizontal) {
    for (; object; object = object->Parent()) {
        const UiParts parts(*object);
        ScrollView* list = parts.scroll;
        // Without an axis the list is compared with itself, so either direction will do. A list
        // whose content fits is passed over, and one further out may scroll instead.
        if (list && list->interactable && horizontal.value_or(list->horizontal) == list->horizontal &&
            list->Overflow() > 0) {
            return list;
        }
        // Checked after the list, so a list on the canvas object itself still counts, but the
        // search does not leave the canvas.
        if (parts.canvas) {
            break;
        }
    }
    return nullptr;
}

/// Whether dragging means something to the control itself.
bool KeepsDrags(const Ref<Control>& control) {
    return control.As<Slider>() || control.As<Joystick>() || control.As<Touchpad>();
}

float Held(Key key, Key alternative) {
    return Input::IsDown(key) || Input::IsDown(alternative) ? 1 : 0;
}

bool IsShownIn(const Object& object, const UiTree& tree) {
    const UiNode* node = tree.Find(object);
    // An object can be in the tree and still not show: it may be faded to 1% or less, or have no
    // visible rectangle left.
    return node && node->alpha > 0.01f && node->VisibleRect();
}

} // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

Ref<Object> UiSystem::HitTest(Vec2 point) {
    return UiTree::OfScreen().HitTest(point);
}

std::optional<Vec2> UiSystem::ReachablePoint(const Object& object) {
    const UiTree tree = UiTree::OfScreen();
    const UiNode* node = tree.Find(object);
    return node ? tree.ReachablePoint(*node) : std::nullopt;
}

bool UiSystem::IsShown(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    if (!canvas || !object.IsActiveInScene()) {
        return false;
    }
    // Only what lies around this one object is needed, so the tree is asked for that alone.
    const Object* const only[] = {&object};
    return IsShownIn(object, canvas->inWorld ? UiTree::OfWorldCanvas(*canvas) : UiTree::OfScreenAround(only));
}

bool UiSystem::IsShown(const Object& object, const UiTree& screen) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    if (!canvas || !object.IsActiveInScene()) {
        return false;
    }
    // The given tree covers the screen only, so an object in a world canvas gets a tree made for
    // that canvas at each call.
    return canvas->inWorld ? IsShownIn(object, UiTree::OfWorldCanvas(*canvas)) : IsShownIn(object, screen);
}

void UiSystem::ProcessInput() {
    // Movement counts for one frame: it is cleared here and summed up again from this frame's
    // mouse events.
    for (const Ref<Touchpad>& touchpad : touchpads) {
        if (touchpad) {
            touchpad->moved = {};
        }
    }
    if (Input::IsCursorCaptured()) {
        // The window lets it free at the crosshair.
        freedAt = Screen::Size() * 0.5f;
        pointerMoved = false;
    } else {
        // Once true it stays true until the cursor is captured again, even if the mouse returns to
        // where it was freed.
        pointerMoved = pointerMoved || Length(Input::MousePosition() - freedAt) > kPointedAfterPixels;
    }
    const bool pointing = !Input::IsCursorCaptured() && !Input::Events().empty();
    // The counter starts at 0, so the first frame surveys; set to 8 by a survey, it runs out on
    // the eighth frame after. A rectangle shown or hidden, or input while the cursor is free, does
    // not wait for that, as presses and hovering should meet the current interface.
    if (--framesToSurvey <= 0 || surveyedRevision != UiRect::Revision() || pointing) {
        Survey();
    }
    // Before the events, so that a pointer lifted in this frame cannot click a control that has
    // stopped running.
    ReleaseHiddenControls();
    DecideCursor();
    for (const InputEvent& event : Input::Events()) {
        Guarded("the interface", [&] { Handle(event); });
    }
    PushSticks();
    Input::SetTyping(bool(InputField::focused));
}

void UiSystem::Handle(const InputEvent& event) {
    // Read once, before the event can move the focus: the key that makes a field give up its focus
    // still counts as typed into it.
    const Ref<InputField> field = InputField::focused;
    if (event.key == Key::Ctrl && (event.type == InputEvent::Type::KeyDown || event.type == InputEvent::Type::KeyUp)) {
        // In the order of the keys, which a frame may hold all of.
        ctrlDown = event.type == InputEvent::Type::KeyDown;
    }
    switch (event.type) {
        case InputEvent::Type::KeyDown:
            // While the cursor is captured the left button has no place to point at, so it falls
            // through and is treated like a key that controls may list.
            if (event.key == Key::MouseLeft && !Input::IsCursorCaptured()) {
                PointerDown(PointerEvent::kMouse, event.position);
            } else if (field) {
                field->OnKey(event.key, ctrlDown);
                // Esc leaves the field and goes back, as it does everywhere else: the card that holds the field closes.
                if (event.key == Key::Escape) {
                    KeyDown(event.key);
                }
            } else {
                KeyDown(event.key);
            }
            break;
        case InputEvent::Type::KeyRepeat:
            if (field) {
                field->OnKey(event.key, ctrlDown);
            }
            break;
        case InputEvent::Type::Text:
            if (field) {
                field->Type(event.text);
            }
            break;
        case InputEvent::Type::KeyUp:
            // The cursor may have been captured or freed since the button went down, so both kinds
            // of press are looked for. The one that does not exist is simply not found.
            if (event.key == Key::MouseLeft) {
                PointerUp(PointerEvent::kMouse, event.position);
            }
            KeyUp(event.key);
            break;
        case InputEvent::Type::MouseMove:
            if (!Input::IsCursorCaptured()) {
                PointerMove(PointerEvent::kMouse, event.position);
                break;
            }
            if (!event.captured) {
                // The cursor was free when this happened: the frame captures it again only now.
                break;
            }
            // A captured mouse presses nothing, so its movement goes straight to the touchpads
            // that the last survey found uncovered.
            for (const Ref<Control>& control : uncovered) {
                if (const Ref<Touchpad> touchpad = control.As<Touchpad>(); touchpad && touchpad->interactable) {
                    touchpad->moved += event.delta;
                }
            }
            break;
        case InputEvent::Type::Wheel:
            Wheel(event);
            break;
        case InputEvent::Type::TouchDown:
            PointerDown(event.finger, event.position);
            break;
        case InputEvent::Type::TouchMove:
            PointerMove(event.finger, event.position);
            break;
        case InputEvent::Type::TouchUp:
            PointerUp(event.finger, event.position);
            break;
    }
}

void UiSystem::PointerDown(int pointerId, Vec2 position) {
    // A pointer going down twice means that its coming up was missed. The old press ends without a
    // click, which keeps one press to a pointer.
    if (std::optional<Press> neverLifted = Take(pointerId, Key::None)) {
        Release(*neverLifted, false);
    }
    const Ref<Object> target = HitTest(position);
    // A press on empty space has no target and so ends the edit too; this must come before the
    // early return.
    if (const Ref<InputField> field = InputField::focused; field && &field->GetObject() != target.Get()) {
        field->EndEdit();
    }
    if (!target) {
        return;
    }
    Press press{.event = {pointerId, position}, .start = position, .target = target};
    // A press that takes the scroll bar gets no controls, so what lies under the bar is neither
    // pressed nor clicked.
    if (!GrabScrollBar(press)) {
        press.controls = ReadyControls(*target);
    }
    Begin(std::move(press));
}

void UiSystem::Begin(Press press) {
    // The list gets a copy and the loop runs over the local press, so a control's answer that
    // changes the list does not disturb the loop.
    presses.push_back(press);
    for (const Ref<Control>& control : press.controls) {
        control->pressed = true;
        control->OnPointerDown(press.event);
    }
}

bool UiSystem::GrabScrollBar(Press& press) {
    const Ref<ScrollView> list = ScrollableAround(press.target, std::nullopt);
    if (!list || press.event.pointerId != PointerEvent::kMouse) {
        return false;
    }
    const UiPlacement view = Locate(list->GetObject());
    const Vec2 at = view.toCanvas.Undo(press.start);
    // The point is in the view's own space, with its origin at the bottom left: a row's bar lies
    // along the bottom edge, a column's along the right one.
    if ((list->horizontal ? at.y : view.size.x - at.x) > kScrollBarReach) {
        return false;
    }
    const float length = list->horizontal ? view.size.x : view.size.y;
    press.list = list;
    // Dragging along the whole bar passes the whole content. A view 300 units long with an
    // overflow of 600, at 1.5 pixels to a unit, gives 900 / 300 / 1.5 = 2 units for a pixel.
    press.scrollPerPixel = (length + list->Overflow()) / length / Canvas::ScreenScale();
    return true;
}

void UiSystem::StartScrollingIfDragged(Press& press) {
    const Vec2 way = glm::abs(press.event.position - press.start) / Canvas::ScreenScale();
    // A press that already drags a list stays with it. The distance is measured in canvas units,
    // so at a scale of 2 it takes 20 pixels to start scrolling. A slider, joystick or touchpad in
    // the press keeps the drag for itself.
    if (press.list || std::max(way.x, way.y) < kDragToScroll || std::ranges::any_of(press.controls, KeepsDrags)) {
        return;
    }
    // The larger part of the movement picks the axis, and a tie goes to columns. If no list is
    // found, the press keeps its controls and the next move tries again.
    press.list = ScrollableAround(press.target, way.x > way.y);
    if (press.list) {
        // Negative because the content follows the finger, while a scroll bar moves the view with
        // it.
        press.scrollPerPixel = -1 / Canvas::ScreenScale();
        // The whole way since the start, not just the last step, so the list also catches up on
        // the distance spent reaching the threshold. The controls are let go without a click,
        // since the press now belongs to the list.
        press.event.delta = press.event.position - press.start;
        Release(press, false);
    }
}

void UiSystem::PointerMove(int pointerId, Vec2 position) {
    for (Press& press : presses) {
        if (press.event.pointerId != pointerId) {
            continue;
        }
        press.event.delta = position - press.event.position;
        press.event.position = position;
        // Before the scrolling below, so that the move which starts a drag already moves the list,
        // and the released controls get no drag from it.
        StartScrollingIfDragged(press);
        if (press.list) {
            press.list->ScrollBy(press.list->TowardsEnd(press.event.delta) * press.scrollPerPixel);
        }
        for (const Ref<Control>& control : press.controls) {
            if (control) {
                control->OnPointerDrag(press.event);
            }
        }
    }
}

void UiSystem::PointerUp(int pointerId, Vec2 position) {
    if (std::optional<Press> press = Take(pointerId, Key::None)) {
        press->event.position = position;
        // A click needs the pointer to come up over the object it went down on. A press that
        // turned into scrolling has no controls left, so nothing is clicked there.
        Release(*press, HitTest(position) == press->target);
    }
}

void UiSystem::KeyDown(Key key) {
    const UiTree tree = UiTree::OfScreen();
    // From the last node to the first, and the first match ends the search, so one key presses one
    // object at most.
    for (auto node = tree.Nodes().rbegin(); node != tree.Nodes().rend(); ++node) {
        if (!node->parts.control) {
            continue;
        }
        const std::vector<Ref<Control>> controls = ReadyControls(*node->parts.object);
        const auto hasKey = [key](const Ref<Control>& control) { return std::ranges::count(control->keys, key) > 0; };
        // The costlier question of whether a press can reach the object is asked only when one of
        // its controls has the key. A covered object is passed over, and another with the same key
        // may answer.
        const std::optional<Vec2> point =
            std::ranges::any_of(controls, hasKey) ? tree.ReachablePoint(*node) : std::nullopt;
        if (point) {
            // The ready controls of the object are pressed together, including those that do not
            // list the key, just as under a pointer.
            Begin({.event = {PointerEvent::kKey, *point},
                   .key = key,
                   .target = node->parts.object,
                   .controls = controls});
            return;
        }
    }
}

void UiSystem::KeyUp(Key key) {
    if (std::optional<Press> press = Take(PointerEvent::kKey, key)) {
        // A key has no position to compare, so it clicks if its target still exists and can still
        // be reached.
        Release(*press, press->target && ReachablePoint(*press->target));
    }
}

void UiSystem::Wheel(const InputEvent& event) {
    if (Input::IsCursorCaptured()) {
        return;
    }
    if (const Ref<ScrollView> list = ScrollableAround(HitTest(event.position), std::nullopt)) {
        // A wheel tilted to the side follows the row's way; rolled towards the reader, it goes on down or along.
        const float tilted = list->horizontal ? list->TowardsEnd({event.delta.x, 0}) : event.delta.x;
        // A step towards the reader has a delta.y of -1 and so scrolls by +90, towards the end.
        list->ScrollBy((tilted - event.delta.y) * kWheelStep);
    }
}

std::optional<UiSystem::Press> UiSystem::Take(int pointerId, Key key) {
    // Keys share one pointer id and are told apart by the key; pointers have Key::None. The press
    // leaves the list before its controls are told, so their answers find it gone.
    const auto found = std::ranges::find_if(
        presses, [&](const Press& press) { return press.event.pointerId == pointerId && press.key == key; });
    if (found == presses.end()) {
        return std::nullopt;
    }
    Press press = std::move(*found);
    presses.erase(found);
    return press;
}

void UiSystem::Release(Press& press, bool click) {
    // The controls are taken out of the press first, so releasing it a second time does nothing.
    for (const Ref<Control>& control : std::exchange(press.controls, {})) {
        if (!control) {
            continue;
        }
        // Settled before OnPointerUp, so what that call changes on the control does not decide
        // whether it was clicked.
        const bool clicked = click && control->IsRunning() && control->interactable;
        control->pressed = false;
        control->OnPointerUp(press.event);
        if (clicked) {
            control->OnPointerClick(press.event);
        }
    }
}

void UiSystem::ReleaseHiddenControls() {
    const auto isHidden = [](const Ref<Control>& control) { return !control || !control->IsRunning(); };
    for (Press& press : presses) {
        // One stopped control lets go of the others in the same press too. The press stays in the
        // list until its pointer or key comes up, but it has nothing left to click.
        if (std::ranges::any_of(press.controls, isHidden)) {
            Guarded("the interface", [&] { Release(press, false); });
        }
    }
}

void UiSystem::Survey() {
    surveyedRevision = UiRect::Revision();
    framesToSurvey = kFramesBetweenSurveys;
    touchpads.clear();
    uncovered.clear();
    // A held stick is kept even if the tree below no longer has it, so it goes on getting its
    // pushes. The others are dropped and found anew, and the count below keeps a held one from
    // being added twice.
    std::erase_if(sticks, [](const Ref<Joystick>& stick) { return !stick || !stick->IsHeld(); });

    const UiTree tree = UiTree::OfScreen(UiTree::Purpose::Hits);
    for (const UiNode& node : tree.Nodes()) {
        auto* touchpad = ComponentAs<Touchpad>(node.parts.control);
        auto* stick = ComponentAs<Joystick>(node.parts.control);
        if (touchpad) {
            touchpads.push_back(touchpad);
        } else if (stick && std::ranges::count(sticks, Ref<Joystick>(stick)) == 0) {
            sticks.push_back(stick);
        }
        if ((touchpad || stick) && tree.ReachablePoint(node)) {
            uncovered.push_back(node.parts.control);
        }
    }
    Hover(tree);
}

void UiSystem::Hover(const UiTree& tree) {
    // The marks of the last survey are wiped before the early returns, so capturing the cursor or
    // going over to touch leaves nothing hovered.
    for (const Ref<Control>& control : std::exchange(hovered, {})) {
        if (control) {
            control->hovered = false;
        }
    }
    if (Input::IsCursorCaptured() || Input::IsTouchMode()) {
        return;
    }
    // A freed cursor rests where the crosshair was: what lies under it is not pointed at until the mouse moves.
    if (!pointerMoved) {
        return;
    }
    if (const Object* under = tree.HitTest(Input::MousePosition())) {
        for (Control* control : under->GetAll<Control>()) {
            control->hovered = true;
            hovered.push_back(control);
        }
    }
}

void UiSystem::DecideCursor() const {
    // This rests on the last survey: once a panel covers the touchpads, the next survey leaves
    // them out and the cursor comes free.
    const bool canLook = std::ranges::any_of(uncovered, [](const Ref<Control>& control) {
        return control.As<Touchpad>() && control->IsRunning() && control->interactable;
    });
    const bool keptFree =
        !Roster<FreeCursor>::All().empty() || Input::IsTouchMode() || Held(Key::Ctrl, Key::MouseRight);
    Input::SetCursorCaptured(canLook && !keptFree);
}

void UiSystem::PushSticks() {
    const Vec2 keys(Held(Key::D, Key::Right) - Held(Key::A, Key::Left),
                    Held(Key::W, Key::Up) - Held(Key::S, Key::Down));
    // Diagonals are brought to length 1, so W and D together give about (0.71, 0.71). Opposite
    // keys cancel to zero, which has no direction and must not be normalized. While a field is
    // being typed in, the letters do not steer.
    const Vec2 push = InputField::focused || keys == Vec2(0) ? Vec2(0) : glm::normalize(keys);
    for (const Ref<Joystick>& stick : sticks) {
        if (stick) {
            const bool listens =
                stick->IsRunning() && stick->interactable && std::ranges::count(uncovered, Ref<Control>(stick)) > 0;
            // A stick that is covered, stopped or not interactable is still told of a zero push,
            // rather than being skipped.
            stick->PushByKeys(listens ? push : Vec2(0));
        }
    }
}
