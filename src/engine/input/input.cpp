/*
 * Turns queued input events into one steady picture of the keyboard, mouse and touch for each
 * frame. Push only stores events; BeginFrame makes the stored ones current and replays them in
 * order into the shared state, which the queries then read until the next BeginFrame. The screen
 * size is kept apart from that state, so Reset leaves it alone.
 */
#include "engine/input/input.h"

#include <bitset>

namespace {

using Keys = std::bitset<size_t(Key::Count)>;

struct State {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    Keys down;
    Keys pressed;
    Keys released;
    Vec2 mouse;
    bool touchMode = false;
    bool captured = false;
    bool typing = false;
} state;

Vec2 screenSize{1280, 720};

void Apply(InputEvent& event) {
    using enum InputEvent::Type;
    // Events without a key carry None, which is index 0 and so within the sets.
    const auto key = size_t(event.key);
    switch (event.type) {
        // A press and release in one frame leave the key up but set both pressed and released, so
        // a quick tap still counts. KeyRepeat falls to the default and is no new press.
        case KeyDown:
            state.down[key] = state.pressed[key] = true;
            state.touchMode = false;
            // The position as of this event, so a click queued between two moves lands where the
            // first one ended.
            event.position = state.mouse;
            break;
        case KeyUp:
            state.down[key] = false;
            state.released[key] = true;
            event.position = state.mouse;
            break;
        case MouseMove:
            state.mouse = event.position;
            state.touchMode = false;
            break;
        case Wheel:
            event.position = state.mouse;
            break;
        case TouchDown:
            state.touchMode = true;
            break;
        default:
            break;
    }
}

} // namespace

namespace Input {

void Push(InputEvent event) {
    state.queued.push_back(std::move(event));
}

const std::vector<InputEvent>& Events() {
    return state.events;
}

bool IsDown(Key key) {
    return state.down[size_t(key)];
}

bool WasPressed(Key key) {
    // Typing silences only presses; IsDown and WasReleased still answer.
    return !state.typing && state.pressed[size_t(key)];
}

bool WasReleased(Key key) {
    return state.released[size_t(key)];
}

std::string KeyName(Key key) {
    constexpr const char* kNames[] = {".",     "Up",  "Down",      "Left",   "Right",      "Space", "Tab",
                                      "Enter", "Esc", "Backspace", "Delete", "Home",       "End",   "Ctrl",
                                      "Shift", "F1",  "F11",       "Click",  "Right click"};
    if (key >= Key::A && key <= Key::Z) {
        // Key::C is 3 and Key::A is 1, so this gives 'A' + 2, "C".
        return {char('A' + int(key) - int(Key::A))};
    }
    if (key >= Key::Digit0 && key <= Key::Digit9) {
        return {char('0' + int(key) - int(Key::Digit0))};
    }
    // The table follows the enum's order from Period on; a key added there needs its name at the
    // same place. None gives an empty string.
    return key >= Key::Period && key < Key::Count ? kNames[int(key) - int(Key::Period)] : "";
}

Vec2 MousePosition() {
    return state.mouse;
}

bool IsTouchMode() {
    return state.touchMode;
}

bool IsCursorCaptured() {
    return state.captured;
}

void SetCursorCaptured(bool captured) {
    state.captured = captured;
}

bool IsTyping() {
    return state.typing;
}

void SetTyping(bool typing) {
    state.typing = typing;
}

void BeginFrame() {
    state.pressed.reset();
    state.released.reset();
    // Whatever is pushed from here on waits for the next frame.
    state.events = std::exchange(state.queued, {});
    for (InputEvent& event : state.events) {
        Apply(event);
    }
}

void Reset() {
    state = {};
}

} // namespace Input

Vec2 Screen::Size() {
    return screenSize;
}

void Screen::SetSize(Vec2 size) {
    // At least one pixel each way, so that a size can be divided by.
    screenSize = glm::max(size, Vec2(1));
}
