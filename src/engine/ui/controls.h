#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/graphic.h"

struct PointerEvent {
    static constexpr int kMouse = 100;
    static constexpr int kKey = 101;

    /// A finger's number from 0, or one of the two above.
    int pointerId = kMouse;
    /// In window pixels.
    Vec2 position;
    Vec2 delta;
};

/// Something that takes presses on its rectangle. The topmost thing under the pointer gets the press: every running
/// control on that object, or on its nearest parent that has one. It is released when it is hidden.
class Control : public Component {
public:
    /// Off: it still covers what is under it, but does nothing.
    bool interactable = true;
    /// These press and release it like a finger, as long as a finger could. Of several with the same key, the topmost
    /// gets it. MouseLeft counts only while the cursor is captured.
    std::vector<Key> keys;

    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the pointer is still on it and has not scrolled a list.
    virtual void OnPointerClick(const PointerEvent&) {}

private:
    friend class UiSystem;
    bool hovered = false;
    bool pressed = false;
};

/// It is drawn brighter under the mouse, smaller while pressed and grey while not interactable, with all below it.
class Button : public Control {
public:
    Signal<> onDown;
    Signal<> onUp;
    Signal<> onClick;
    /// Off for a backdrop or a touch area.
    bool showsState = true;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
};

/// Whether setting a value from code also fires the handlers.
enum class Notify { No, Yes };

class Toggle : public Control {
public:
    Signal<bool> onChanged;
    /// Active while it is on, and while it is off.
    Ref<Object> onLook;
    Ref<Object> offLook;

    bool IsOn() const { return on; }
    void SetOn(bool on, Notify notify = Notify::No);

    void OnEnable() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    bool on = false;
};

/// A horizontal slider.
class Slider : public Control {
public:
    Signal<float> onChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Their anchors follow the value.
    Ref<UiRect> fill;
    Ref<UiRect> handle;

    float GetValue() const { return value; }
    void SetValue(float value, Notify notify = Notify::No);

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    float value = 0;
};

/// A click opens a list on top of everything, whose rows are named after their options.
class Dropdown : public Control {
public:
    Signal<int> onChanged;
    Ref<Text> caption;
    Color listColor = Color::Hex(0x16404a);
    Color textColor;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> options);
    int GetValue() const { return value; }
    void SetValue(int value, Notify notify = Notify::No);

    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void Open();
    void Close();
    void AddRow(Object& rows, int option, float height);

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};

/// One line of typed text, drawn literally.
class InputField : public Control {
public:
    Signal<const std::string&> onChanged;
    /// Enter was pressed.
    Signal<const std::string&> onSubmit;
    /// It lost the keyboard, by Enter or otherwise.
    Signal<const std::string&> onEndEdit;
    Ref<Text> label;
    /// Active while it is empty.
    Ref<Object> placeholder;
    /// In characters.
    int maxLength = 24;
    /// Anything, when empty.
    std::string allowedCharacters;

    const std::string& GetText() const { return text; }
    void SetText(std::string text, Notify notify = Notify::No);
    /// Takes the keyboard with its caret at the end.
    void Focus();
    /// Selects the whole text, so that typing replaces it. A click does this on a field that is not being edited.
    void SelectAll();
    bool IsFocused() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;

private:
    friend class UiSystem;
    static inline Ref<InputField> focused;

    void Type(const std::string& typed);
    void OnKey(Key key, bool withCtrl);
    void EndEdit();
    void Show();

    /// Removes what is selected, leaving the caret where it was; false when nothing was.
    bool DropSelection(std::u32string& characters);

    std::string text;
    int caret = 0;
    /// The other end of the selection; -1 for none.
    int selectionStart = -1;
};

/// Moves its content by the wheel and by dragging, also from a button inside it, and draws its own scroll bar.
/// Its object needs a Mask, and the content is a child anchored at its top (or left) edge.
class ScrollView final : public Control {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    Color barColor{1, 1, 1, 0.35f};

    /// 0 at the start (top or left), 1 at the end.
    float Fraction() const;
    void SetFraction(float fraction);
    /// Brings something inside the content as near to the middle as it can come.
    void CenterOn(const UiRect& item);

    /// How much of the content does not fit, in canvas units.
    float Overflow() const;
    /// Towards the end, in canvas units.
    void ScrollBy(float distance);
    /// How far it is scrolled when this much does not fit.
    float Scrolled(float overflow) const { return std::min(scrolled, overflow); }
    /// How far towards the end a move across the screen takes it: to the left in a mirrored row, which ends there.
    float TowardsEnd(Vec2 move) const;

private:
    float scrolled = 0;
};

/// A stick under a finger. W A S D and the arrows push it too, as long as a finger could reach it.
class Joystick : public Control {
public:
    /// Both are drawn only in touch mode, unless `alwaysShown`.
    Ref<UiRect> background;
    Ref<UiRect> handle;
    bool alwaysShown = false;
    /// The background jumps to the finger, and back when it lifts.
    bool floating = false;
    float deadZone = 0.1f;
    Signal<bool> onHeldChanged;

    /// At most 1 long; y is forward.
    Vec2 Direction() const;
    /// By a finger or by keys.
    bool IsHeld() const;
    /// Lets go of the finger. Keys that are still down take hold again in the next frame.
    void SimulatePointerUp();

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    friend class UiSystem;

    void PushByKeys(Vec2 push);
    void Tilt(Vec2 tilt, bool nowHeld);
    float Radius() const;

    std::optional<int> pointer;
    /// Where the stick's middle is on the screen while a finger holds it, and the background's offset before.
    Vec2 origin;
    Vec2 home;
    Vec2 direction;
    bool held = false;
};

/// Turns the view, by a finger or the mouse. The cursor is captured while a touchpad is running, interactable and
/// uncovered, unless a FreeCursor runs, Ctrl or the right button is held, or the screen is being touched.
class Touchpad : public Control {
public:
    static constexpr float kDegreesPerPixel = 0.12f;
    float sensitivity = 1;

    /// Degrees to turn this frame: x to the right, y up.
    Vec2 Delta() const;
    void SimulatePointerUp();

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    friend class UiSystem;

    std::optional<int> pointer;
    /// Pixels, in this frame.
    Vec2 moved;
};

/// Keeps the cursor free while it runs. Put one on every panel that needs a press.
class FreeCursor : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
