#pragma once

#include <functional>
#include <memory>

#include "engine/render/texture.h"

/// What the frame loop sees of drawing.
class Renderer {
public:
    /// Draws nothing, for a game without a window.
    static std::unique_ptr<Renderer> Blank();
    /// Needs a current OpenGL ES 3 context for as long as it lives. May replace a blank one at any time, and several
    /// may follow each other in one process.
    static std::unique_ptr<Renderer> OpenGl();

    virtual ~Renderer() = default;

    /// Camera targets, then the world, then the interface, at Screen::Size. `showLast` puts the frame drawn before on
    /// the window: it is called once, before anything is drawn there, so that in software the rasterisers finish that
    /// frame while the main thread prepares this one.
    virtual void DrawFrame(const std::function<void()>& showLast) = 0;
    /// Whether a frame drawn now would show just what the window shows already: the world hidden behind the same
    /// interface, and nothing to be drawn unseen.
    virtual bool WouldRepeatLastFrame() { return false; }
    /// Draws a frame into a picture.
    virtual Pixels Capture() = 0;
};
