#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"

struct EngineOptions {
    std::string title = "Velloran";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Without one, nothing is drawn or heard, until a picture is asked for.
    bool window = false;
    uint64_t seed = 1;
    /// Makes a run repeatable: the wall clock starts here and moves with the frames, and the worker's results always
    /// arrive in the next frame.
    std::optional<double> simulatedUtc;
};

/// Owns the scene and every system, and runs the frame. One lives at a time.
class Engine {
public:
    /// Throws FatalError when the window or OpenGL cannot be had.
    explicit Engine(EngineOptions options = {});
    /// Gives the quit callbacks if the game has not quit, waits for the worker, and destroys the scene.
    ~Engine();

    /// Runs frames by the real clock until the window closes, the game quits or a signal asks it to end.
    void Run();
    /// Runs one frame that covers this much real time.
    void Step(float seconds = 1.0f / 60);
    /// As when the window is minimised, or comes back.
    void SetPaused(bool paused);
    /// As when the window closes.
    void Quit();
    bool HasQuit() const;

    /// Draws the current state into a picture, off screen when there is no window.
    Pixels Capture();

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
};
