#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

/// Keys by their position on a US keyboard, and the mouse's buttons.
enum class Key {
    // clang-format off
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Period,
    Up, Down, Left, Right, Space, Tab, Enter, Escape, Backspace, Delete, Home, End, Ctrl, Shift, F1, F11,
    MouseLeft, MouseRight, Count
    // clang-format on
};

/// One thing that the player did. Positions are window pixels from the bottom left.
struct InputEvent {
    enum class Type { KeyDown, KeyRepeat, KeyUp, MouseMove, Wheel, TouchDown, TouchMove, TouchUp, Text };

    Type type;
    Key key = Key::None;
    /// Of the mouse or the finger; Input fills it in for the mouse's buttons and wheel.
    Vec2 position;
    /// Pixels moved, y up; notches for the wheel.
    Vec2 delta;
    /// From 0.
    int finger = 0;
    std::string text;
    /// For a mouse move: the cursor was captured when the mouse moved, so `delta` is the hand's own motion. The window
    /// clears it for the moves of a free cursor, whose delta is the pointer's way across the screen (sped up by the
    /// desktop, stopped at its edge, or a jump when the cursor is put back), which must never turn the view even when
    /// the frame that reads it captures the cursor again.
    bool captured = true;
};

/// The keyboard, the mouse and the fingers. Rules rarely ask it: they listen to the controls that it feeds.
namespace Input {

/// Queues an event for the next frame. The window and the test player both come in here.
void Push(InputEvent event);
/// This frame's events, in order.
const std::vector<InputEvent>& Events();

bool IsDown(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// What is printed on the key, for hints: "E", "Tab".
std::string KeyName(Key key);

Vec2 MousePosition();
/// The screen has been touched since the mouse or a key was last used.
bool IsTouchMode();

/// While captured, the cursor is hidden and the mouse only turns the view. The interface decides it each frame.
bool IsCursorCaptured();
void SetCursorCaptured(bool captured);
/// An input field has the keyboard, so that keys are letters and not commands.
bool IsTyping();
void SetTyping(bool typing);

// For the frame loop.
void BeginFrame();
void Reset();

} // namespace Input

namespace Screen {

/// The window's size in pixels.
Vec2 Size();
void SetSize(Vec2 size);

} // namespace Screen
