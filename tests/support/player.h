#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/prepared_save.h"

class Engine;

/// Something in the scene or on the screen: an object, a component, or a path for Object::Find such as
/// "Kiosk/LockBoard", which means the first active match.
struct Target {
    Target(const char* path) : path(path) {}
    Target(std::string path) : path(std::move(path)) {}
    Target(Object& object) : object(object) {}
    Target(const Component& component) : object(component.GetObject()) {}
    template <class T>
    Target(const Ref<T>& ref) : Target(*ref) {}

    std::string Name() const { return object ? object->Path() : path; }
    /// The active objects that it may mean.
    std::vector<Object*> Matches() const;

    std::string path;
    Ref<Object> object;
};

/// Plays the real game without a window, through input alone. Whatever it cannot do ends the test, with the toast, the
/// tutorial's instruction and what it was aiming at; any failure that the game reports fails the test too.
class Player {
public:
    struct Options {
        uint64_t seed = 1;
        int width = 1280;
        int height = 720;
        /// Runs at each launch, once the services exist and before the first frame.
        std::function<void()> onLaunch;
        /// Off: returns at the first frame, without waiting for a map.
        bool waitForMap = true;
        /// Draws every frame in a real window.
        bool window = false;
        std::function<void()> afterFrame;
        /// Off: the shipped configuration without the weekly league, whose invitation would interrupt stories about
        /// other things.
        bool league = false;
    };

    /// A first launch.
    static Player New();
    static Player New(Options options);
    static Player FromSave(std::string_view name);
    static Player FromSave(const PreparedSave& save);
    static Player FromSave(const PreparedSave& save, Options options);
    /// Plays a scene of the test's own in place of the game.
    static Player InScene(std::function<void(Object& root)> build, uint64_t seed = 1);

    Player(Player&&) noexcept;
    ~Player();

    // Time.

    Player& Frames(int count = 1);
    /// From now on runs this many frames a game second, as a slow machine does; 60 unless asked.
    Player& AtFrameRate(int framesPerSecond);
    Player& Wait(float seconds);
    /// Ends the test when it does not come true in time.
    Player& WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeout = 60);
    /// The same, but only tells.
    bool Eventually(const std::function<bool()>& condition, float timeout = 60);
    Player& WaitToSee(const Target& target, float timeout = 60);
    /// Until this text, or one that contains it, is on the screen.
    Player& WaitToRead(std::string_view text, float timeout = 60);
    /// Until a map has started and its loading panel is gone.
    Player& WaitForMap();

    // The world. These need the cursor captured, unless fingers are used.

    /// Walks until the thing is within reach and in plain sight, and aims at it. To something without a collider, it
    /// walks right up.
    Player& WalkTo(const Target& target, float reach = 2.2f);
    Player& WalkTo(Vec3 place, float tolerance = 0.35f);
    /// Like WalkTo, but gives up quietly.
    bool TryWalkTo(Vec3 place, float tolerance = 0.35f);
    Player& AimAt(const Target& target);
    Player& AimAt(Vec3 point);
    /// Degrees to the right and up.
    Player& Turn(float right, float up = 0);
    /// The left button, or a tap in the middle of the screen.
    Player& Click();
    Player& Hold(float seconds);
    /// With a free cursor: clicks where the thing shows on the screen.
    Player& ClickOn(const Target& target);

    /// Calls this, in place of waiting, when a panel takes the view away from it. It may throw to give up the walk.
    void WhenInterrupted(std::function<void()> react);
    /// Calls this with what it cannot do, before that ends the test. It may throw to try something else.
    void WhenThwarted(std::function<void(std::string_view why)> react);

    // Keys and the interface.

    Player& Tap(Key key);
    Player& HoldKey(Key key, float seconds);
    Player& KeyDown(Key key);
    Player& KeyUp(Key key);
    Player& Type(std::string_view text);
    /// Clicks a control, holding Ctrl if the cursor is captured, and turning the wheel if it is further down a list.
    /// Waits up to two seconds for it to come within reach.
    Player& Press(const Target& target);
    /// Presses the control that bears this text.
    Player& PressText(std::string_view text);
    /// Clicks this window pixel.
    Player& PressAt(Vec2 point);
    /// Sets a slider by clicking this far along it.
    Player& Slide(const Target& target, float fraction);
    /// From now on it walks by the joystick, looks by swiping and presses by tapping, or goes back to mouse and keys.
    Player& UseTouch(bool touch = true);

    // What it sees.

    /// In the world: active. In the interface: shown.
    bool Sees(const Target& target) const;
    bool CanPress(const Target& target) const;
    /// Whether some text on the screen contains this.
    bool Reads(std::string_view text) const;
    /// The first text on or below the target, without tags; empty when it is not shown.
    std::string TextOf(const Target& target) const;
    std::string Toast() const;
    /// Every text on the screen.
    std::vector<std::string> ScreenTexts() const;
    /// Ends the test when there is none.
    Object& Find(const Target& target) const;
    Vec3 Position() const;
    /// The nearest solid thing under the crosshair.
    Ref<Object> Aimed() const;

    // The game as a whole.

    /// Closes the window, and launches again on the same data folder after this much time away.
    Player& Restart(double secondsAway = 5);
    /// Restart's two halves, for stories that change the files in between.
    Player& Close();
    Player& Launch(double secondsAway = 5);
    Player& Resize(int width, int height);
    const std::string& DataFolder() const;
    Engine& GetEngine();
    Options& GetOptions();

    /// Writes build/pictures/NAME.png.
    Player& Picture(std::string_view name);
    /// The same, from a camera put there for the purpose and without the interface.
    Player& PictureFrom(std::string_view name, Vec3 eye, Vec3 lookAt);

    [[noreturn]] void Fail(std::string_view why) const;

private:
    struct State;
    explicit Player(std::unique_ptr<State> state);

    bool Walk(const std::function<Vec3()>& goal, float tolerance, const std::function<bool()>& nearEnough);
    void AwaitControl();

    std::unique_ptr<State> state;
};
