// The test player at the interface: reading, pressing, typing.

#include <unordered_set>

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "support/player_state.h"

namespace {

using EventType = InputEvent::Type;

// Two seconds at 60 frames a second. As it counts frames, it lasts longer in game time at a lower
// rate: 12 seconds at 10.
constexpr int kPatienceFrames = 120;
constexpr int kTapFinger = 2;

// An object under no canvas, or under one placed in the world, counts as part of the world.
bool IsOnScreen(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    return canvas && !canvas->inWorld;
}

std::vector<Text*> ShownTexts() {
    std::vector<Text*> texts;
    const UiTree screen = UiTree::OfScreen();
    // Each object as the screen first shows it.
    std::unordered_set<const Object*> read;
    for (const UiNode& node : screen.Nodes()) {
        Object& object = *node.parts.object;
        // The insertion comes first, so only an object's first node counts: if that one is faded
        // out or clipped, later nodes of the same object are skipped as well.
        if (!read.insert(&object).second || !IsOnScreen(object) || node.alpha <= 0.01f || !node.VisibleRect()) {
            continue;
        }
        for (Text* text : object.GetAll<Text>()) {
            if (text->IsEnabled() && !text->text.empty()) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

// Passes over matches that are covered or off the screen, so a path with several matches finds the
// one that can be clicked.
Object* FirstReachable(const std::vector<Object*>& objects) {
    const auto found = std::ranges::find_if(
        objects, [](const Object* object) { return IsOnScreen(*object) && UiSystem::ReachablePoint(*object); });
    return found == objects.end() ? nullptr : *found;
}

void MoveMouse(Vec2 point) {
    Input::Push({.type = EventType::MouseMove, .position = point});
}

/// Turns the wheel over the list that holds the object, unless the object is well in view.
void ScrollTowards(const Object& object) {
    // The search starts at the parent, so a list nested in another scrolls the outer one when it
    // is itself the target.
    const Ref<ScrollView> list = object.Parent() ? object.Parent()->GetInParent<ScrollView>() : nullptr;
    if (!list || !object.Get<UiRect>()) {
        return;
    }
    const Rect view = list->Get<UiRect>()->ScreenRect();
    const Vec2 offset = object.Get<UiRect>()->ScreenRect().Center() - view.Center();
    MoveMouse(view.Center());
    // One notch a call, whatever the distance; Press calls again each frame. For a vertical list
    // the sign follows the offset, so -300 gives -1. For a horizontal one it is reversed, so 300
    // gives -1.
    Input::Push({.type = EventType::Wheel, .delta = {0, std::copysign(1.0f, list->horizontal ? -offset.x : offset.y)}});
}

} // namespace

std::vector<Object*> Target::Matches() const {
    // A path is searched afresh at each call, so a target can be named before it exists and match
    // later.
    if (path.empty()) {
        return object && object->IsActiveInScene() ? std::vector{object.Get()} : std::vector<Object*>();
    }
    return Scene::Everything().FindAll(path, Search::Active);
}

Object& Player::Find(const Target& target) const {
    const std::vector<Object*> matches = target.Matches();
    if (matches.empty()) {
        // A second search, this time including inactive objects, only to say which of the two went
        // wrong.
        const bool exists = target.object || Scene::Everything().Find(target.path);
        Fail("cannot find " + target.Name() + (exists ? ", which is inactive" : ", which does not exist"));
    }
    return *matches.front();
}

// One match is enough. For things in the world being active suffices, even behind a wall.
bool Player::Sees(const Target& target) const {
    return std::ranges::any_of(target.Matches(),
                               [](const Object* object) { return !IsOnScreen(*object) || UiSystem::IsShown(*object); });
}

bool Player::CanPress(const Target& target) const {
    const Object* object = FirstReachable(target.Matches());
    // Something reachable that is no Control counts as pressable; a Control must also be
    // interactable.
    return object && (!object->Get<Control>() || object->Get<Control>()->interactable);
}

std::vector<std::string> Player::ScreenTexts() const {
    std::vector<std::string> texts;
    for (const Text* text : ShownTexts()) {
        texts.push_back(text->Plain());
    }
    return texts;
}

bool Player::Reads(std::string_view text) const {
    return std::ranges::any_of(ScreenTexts(), [&](const std::string& shown) { return Contains(shown, text); });
}

std::string Player::TextOf(const Target& target) const {
    for (const Object* object : target.Matches()) {
        const Ref<Text> text = object->GetInChildren<Text>();
        if (text && Sees(text)) {
            return text->Plain();
        }
    }
    return "";
}

std::string Player::Toast() const {
    return TextOf("Toast");
}

Player& Player::KeyDown(Key key) {
    // Pushed input is followed by a frame, so that the game has met the key before the caller goes
    // on.
    Input::Push({EventType::KeyDown, key});
    return Frames();
}

Player& Player::KeyUp(Key key) {
    Input::Push({EventType::KeyUp, key});
    return Frames();
}

Player& Player::HoldKey(Key key, float seconds) {
    return KeyDown(key).Wait(seconds).KeyUp(key).Frames();
}

Player& Player::Tap(Key key) {
    return KeyDown(key).Frames().KeyUp(key).Frames();
}

Player& Player::Type(std::string_view text) {
    if (!Input::IsTyping()) {
        Fail("cannot type, as no field has the keyboard");
    }
    Input::Push({.type = EventType::Text, .text = std::string(text)});
    return Frames(2);
}

Player& Player::UseTouch(bool touch) {
    // Fingers are lifted before the mode changes, so that none stays down once the mouse takes
    // over.
    state->LiftFingers();
    state->touch = touch;
    return Frames();
}

Player& Player::PressAt(Vec2 point) {
    if (state->touch) {
        Input::Push({.type = EventType::TouchDown, .position = point, .finger = kTapFinger});
        Frames(2);
        Input::Push({.type = EventType::TouchUp, .position = point, .finger = kTapFinger});
        return Frames(2);
    }
    // Ctrl is released below only if it was pressed here. When Press already holds it and the
    // cursor is free, it is left for Press to release.
    const bool needsCtrl = Input::IsCursorCaptured();
    if (needsCtrl) {
        KeyDown(Key::Ctrl);
    }
    MoveMouse(point);
    Frames().Tap(Key::MouseLeft);
    return needsCtrl ? KeyUp(Key::Ctrl) : *this;
}

Player& Player::Press(const Target& target) {
    // Like a person, it lets a panel finish sliding in.
    std::optional<Vec2> point;
    bool holdsCtrl = false;
    for (int frame = 0; frame < kPatienceFrames; ++frame, Frames()) {
        const std::vector<Object*> matches = target.Matches();
        const Object* object = FirstReachable(matches);
        const auto before = std::exchange(point, object ? UiSystem::ReachablePoint(*object) : std::nullopt);
        // Wants the point to move less than a pixel between two frames, so a panel still sliding
        // is waited for and the earliest click comes after the second look.
        if (point && before && Distance(*point, *before) < 1 && CanPress(const_cast<Object&>(*object))) {
            break;
        }
        // The target exists but nothing of it can be reached, and it lies in a list: the wheel may
        // bring it into view.
        if (!object && !matches.empty() && matches.front()->GetInParent<ScrollView>()) {
            if (Input::IsCursorCaptured() && !std::exchange(holdsCtrl, true)) {
                KeyDown(Key::Ctrl);
            }
            ScrollTowards(*matches.front());
        }
    }
    // Only a target with no reachable point ends the test. One that kept moving or stayed disabled
    // is clicked at its last point.
    if (!point) {
        const Object& object = Find(target);
        const Ref<Object> cover =
            object.Get<UiRect>() ? UiSystem::HitTest(object.Get<UiRect>()->ScreenRect().Center()) : nullptr;
        Fail("cannot press " + object.Path() +
             (cover ? ", which is covered by " + cover->Path() : ", which is out of sight"));
    }
    PressAt(*point);
    return holdsCtrl ? KeyUp(Key::Ctrl) : *this;
}

Player& Player::PressText(std::string_view wanted) {
    Ref<Object> control;
    const auto look = [&] {
        for (const Text* text : Scene::FindAll<Text>()) {
            const Ref<Control> bearer = text->GetObject().GetInParent<Control>();
            // The text must match exactly. A later match replaces an earlier one only while that
            // cannot be pressed, so of two equal buttons, the first covered, the second is chosen.
            if (bearer && text->Plain() == wanted && (!control || !CanPress(control))) {
                control = bearer->GetObject();
            }
        }
        return bool(control);
    };
    WaitUntil(fmt::format("a control that says \"{}\"", wanted), look, 2);
    return Press(control);
}

Player& Player::Slide(const Target& target, float fraction) {
    // PressAt does not check that the control has come to rest, as Press does, hence the extra
    // wait.
    WaitUntil(
        "reaching " + target.Name(), [&] { return CanPress(target); }, 2)
        .Wait(0.4f);
    const Rect rect = Find(target).Get<UiRect>()->ScreenRect();
    // Kept just inside the edges, so that 0 and 1 still land on the slider. From x 100 to 300, a
    // fraction of 0.25 clicks at about 150.
    return PressAt({Lerp(rect.min.x + 0.01f, rect.max.x - 0.01f, fraction), rect.Center().y});
}
