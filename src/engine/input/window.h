#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

struct SDL_Window;
union SDL_Event;

/// The window with its OpenGL ES 3 context. It turns what happens in it into input events.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// For pictures: it needs no display and hears no input.
        bool offscreen = false;
    };

    /// Throws FatalError when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// While minimised, it sleeps until something happens.
    void Poll();
    void Present();

    /// By its button, or by SIGINT, SIGTERM, SIGHUP or SIGQUIT.
    bool IsClosed() const { return closed; }
    bool IsMinimised() const { return minimised; }
    Vec2 Size() const;

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKey(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool closed = false;
    bool minimised = false;
    bool captured = false;
    /// The system's ids of the fingers that are down, by our numbers; -1 for a free number.
    std::vector<int64_t> fingers;
};
