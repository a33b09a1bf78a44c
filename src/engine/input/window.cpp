/*
 * Opens an SDL window with its OpenGL context and feeds the Input queue from it. Poll is the heart
 * of each frame: it first passes the wanted cursor and typing modes to SDL, then drains SDL's
 * events through Handle, then looks for a stop signal, and last publishes the size in pixels.
 * Signal handlers share nothing with it but one flag and the process's alarm. Failure during
 * construction goes through GiveUp, which shuts SDL down before it throws.
 */
#include "engine/input/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>

#include "engine/data/log.h"
#include "engine/input/input.h"

namespace {

/// Set by a stop, hang-up or quit signal. A signal handler may touch little else, so this one flag is shared.
volatile std::sig_atomic_t hungUp = 0;
/// How long a frame may keep the loop from taking a signal to stop.
constexpr unsigned kSecondsToTakeAStop = 1;

/// A stop, a closed terminal or Ctrl+\ ends the game as kindly as its window's close. Should the frame under way not
/// end in time, whatever it is doing, the alarm ends the process: the save on disk is whole at every moment.
void OnStop(int) {
    hungUp = 1;
    // Poll disarms this when it sees the flag.
    alarm(kSecondsToTakeAStop);
}

void OnStopTooLate(int) {
    // _exit runs no destructors or exit handlers, which could hang or break inside a signal
    // handler. The status is 128 + 15 = 143, whichever signal began it.
    _exit(128 + SIGTERM);
}

using Type = InputEvent::Type;

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;
// Shorter than kSecondsToTakeAStop, so a sleeping window still sees the flag before the alarm goes
// off.
constexpr int kMinimisedNapMs = 250;

// Goes by scancode, the key's place, so the layout in use does not matter. Several codes may share
// one Key, as both Shift keys do.
Key KeyAt(SDL_Scancode code) {
    constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
        {SDL_SCANCODE_0, Key::Digit0},      {SDL_SCANCODE_KP_0, Key::Digit0},
        {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_KP_PERIOD, Key::Period},
        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F11, Key::F11},       {SDL_SCANCODE_LCTRL, Key::Ctrl},
        {SDL_SCANCODE_RCTRL, Key::Ctrl},    {SDL_SCANCODE_LSHIFT, Key::Shift},
        {SDL_SCANCODE_RSHIFT, Key::Shift}};
    // Runs in which SDL's codes and Key both count upwards: SDL_SCANCODE_3 is two past
    // SDL_SCANCODE_1 and gives Digit1 + 2, Digit3. SDL puts 0 after 9 while Key puts it before 1,
    // so the zeros are in the table above.
    constexpr struct {
        SDL_Scancode first, last;
        Key key;
    } kRuns[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
                 {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
                 {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Digit1}};
    for (const auto& [first, last, key] : kRuns) {
        if (code >= first && code <= last) {
            return Key(int(key) + code - first);
        }
    }
    const auto entry = std::ranges::find(kKeys, code, &std::pair<SDL_Scancode, Key>::first);
    return entry == std::end(kKeys) ? Key::None : entry->second;
}

[[noreturn]] void GiveUp(std::string_view what) {
    // The text is built before SDL_Quit, which could change SDL's last error. The shutdown has to
    // happen here, as a constructor that throws gets no destructor call.
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw FatalError(message);
}

void StartVideo(bool offscreen) {
    // Otherwise SDL would send each touch a second time as mouse events, and those would switch
    // touch mode off again. Hints like these must be set before SDL_Init.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Off screen, neither SDL nor the constructor handles SIGINT and SIGTERM, so they keep the
    // action they had.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // SDL_GetHint also reports the environment variable, so someone who asks for an invisible
    // driver by name gets it. The off-screen case passes too, as its hint was set just above.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        GiveUp("there is no display");
    }
    // Left to itself, SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("neither X11 nor Wayland answers");
        GiveUp("there is no display");
    }
}

} // namespace

Window::Window(const Options& options) {
    StartVideo(options.offscreen);
    // The attributes shape the window as well as the context, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    // A failed window leaves the context null too, so one check catches both.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        GiveUp("OpenGL ES 3 is not available");
    }
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    // In place before OnStop, which arms the alarm. All of these follow SDL_Init, so that SDL's
    // handlers cannot replace them.
    std::signal(SIGALRM, OnStopTooLate);
    std::signal(SIGHUP, OnStop);
    std::signal(SIGQUIT, OnStop);
    if (!options.offscreen) {
        // In place of SDL's own, which only queue a close for the next frame.
        std::signal(SIGINT, OnStop);
        std::signal(SIGTERM, OnStop);
    }
    // Waits for the display's refresh on screen; off screen there is none to wait for.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    // SDL may begin with text input on; Poll turns it on once a field is typing.
    SDL_StopTextInput();
}

Window::~Window() {
    // The context belongs to the window and the window to SDL, so they go in this order.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    // The drawable's pixels, which on a dense display outnumber the units of SDL_GetWindowSize.
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // Flips y, which SDL counts from the top, and scales units to pixels. In a 1280x720 window
    // with a 2560x1440 drawable, (100, 20) becomes (100, 700) and then (200, 1400).
    return Vec2(x, height - y) * Size() / Vec2(width, height);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Poll() {
    if (std::exchange(captured, Input::IsCursorCaptured()) != captured) {
        // Relative mode hides the cursor and keeps reporting motion where a free one would stop at
        // the screen's edge.
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
        if (!captured && !Input::IsTouchMode()) {
            // It comes back at the crosshair, where the player is looking.
            int width = 0, height = 0;
            // Warping takes window units, so Size, which is in pixels, would not do.
            SDL_GetWindowSize(window, &width, &height);
            SDL_WarpMouseInWindow(window, width / 2, height / 2);
        }
    }
    if (Input::IsTyping() != bool(SDL_IsTextInputActive())) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (minimised) {
        // The null leaves the event in the queue for the loop below.
        SDL_WaitEventTimeout(nullptr, kMinimisedNapMs);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
    if (hungUp != 0 && !closed) {
        // Taken in time: the game closes as its window does.
        alarm(0);
        // Done once: after closing, a further signal keeps its alarm.
        closed = true;
    }
    // Comes after the events, so a resize among them counts in this same frame.
    Screen::SetSize(Size());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_TEXTINPUT:
            Input::Push({.type = Type::Text, .text = event.text.text});
            break;
        case SDL_MOUSEMOTION:
            // The capture flag is SDL's mode as the event is handled, not what the interface may
            // ask for later in the frame.
            Input::Push({.type = Type::MouseMove,
                         .position = ToPixels(event.motion.x, event.motion.y),
                         .delta = {event.motion.xrel, -event.motion.yrel},
                         .captured = SDL_GetRelativeMouseMode() == SDL_TRUE});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Buttons travel as keys, without a position, which Input fills in. Other buttons are
            // dropped.
            if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
                Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Type::KeyDown : Type::KeyUp,
                             event.button.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight});
            }
            break;
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a notch that smooth wheels and touchpads
            // send.
            Input::Push({.type = Type::Wheel, .delta = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
    }
}

// Any of three events ends the minimised state, so it does not hang on a restore event alone.
void Window::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) {
        minimised = true;
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
               kind == SDL_WINDOWEVENT_FOCUS_GAINED) {
        minimised = false;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const Key key = KeyAt(event.key.keysym.scancode);
    const Type type = event.type == SDL_KEYUP ? Type::KeyUp : event.key.repeat ? Type::KeyRepeat : Type::KeyDown;
    // Only a fresh press toggles, so holding F11 does not flip back and forth. That press stays
    // here, while its repeats and release are still pushed. The desktop flag includes the plain
    // fullscreen bit, so one test covers both.
    if (key == Key::F11 && type == Type::KeyDown) {
        const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (key != Key::None) {
        Input::Push({type, key});
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Touchpad fingers steer the cursor and are not touches on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // A new finger takes the lowest free number, any other looks up its own. If fingers 0 and 1
    // are down and 0 lifts, the next to land is 0 again while 1 keeps its number. Entries are
    // never removed, as that would renumber the fingers after them.
    auto finger = std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? -1 : touch.fingerId);
    if (finger == fingers.end()) {
        finger = fingers.insert(fingers.end(), -1);
    }
    *finger = event.type == SDL_FINGERUP ? -1 : touch.fingerId;
    // SDL gives touches as fractions of the window from the top left, so y is flipped and both are
    // scaled to pixels.
    Input::Push({.type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                         : event.type == SDL_FINGERUP ? Type::TouchUp
                                                      : Type::TouchMove,
                 .position = Vec2(touch.x, 1 - touch.y) * Size(),
                 .delta = Vec2(touch.dx, -touch.dy) * Size(),
                 .finger = int(finger - fingers.begin())});
}
