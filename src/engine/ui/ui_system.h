#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls.h"

class UiTree;

/// Hands this frame's input to the controls. The engine owns one.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    /// Runs first in the frame, and also decides whether the cursor is captured.
    void ProcessInput();

    /// The object whose controls would get a press at this window pixel, or that would swallow it; empty for none.
    static Ref<Object> HitTest(Vec2 point);
    /// A window pixel at which a press reaches this object; none when it is hidden, covered or off screen.
    static std::optional<Vec2> ReachablePoint(const Object& object);
    /// Active, not faded out, and at least partly on screen and inside its masks.
    static bool IsShown(const Object& object);
    /// The same, for asking of many objects in turn: `screen` is a tree of the screen, or of its canvases around
    /// them, made once for them all.
    static bool IsShown(const Object& object, const UiTree& screen);

private:
    /// A finger, the mouse's button or a key, from going down until coming up.
    struct Press {
        PointerEvent event;
        Key key = Key::None;
        Vec2 start;
        /// What it went down on, and those of its controls that still hold it.
        Ref<Object> target;
        std::vector<Ref<Control>> controls;
        /// Set once it drags a list, with how far the list goes for a pixel.
        Ref<ScrollView> list;
        float scrollPerPixel = 0;
    };

    void Handle(const InputEvent& event);
    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Wheel(const InputEvent& event);

    void Begin(Press press);
    bool GrabScrollBar(Press& press);
    void StartScrollingIfDragged(Press& press);
    std::optional<Press> Take(int pointerId, Key key);
    static void Release(Press& press, bool click);
    void ReleaseHiddenControls();

    /// Works out what can be reached and what the mouse is over. It is too costly for every frame.
    void Survey();
    void Hover(const UiTree& tree);
    void DecideCursor() const;
    void PushSticks();

    std::vector<Press> presses;
    std::vector<Ref<Control>> hovered;
    std::vector<Ref<Touchpad>> touchpads;
    std::vector<Ref<Joystick>> sticks;
    /// Those of the touchpads and sticks that nothing covers.
    std::vector<Ref<Control>> uncovered;
    unsigned surveyedRevision = 0;
    int framesToSurvey = 0;
    /// Where the cursor comes back when it is let free, and whether the mouse has moved from there since.
    static constexpr float kPointedAfterPixels = 3;
    Vec2 freedAt;
    bool pointerMoved = true;
    /// Ctrl as the events so far have left it.
    bool ctrlDown = false;
};
