#include "engine/engine.h"

#include <chrono>
#include <future>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/input/window.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/ui/ui_system.h"

// In the order they are made; the stage comes last, so that the scene ends while everything else still stands.
struct Engine::Systems {
    /// The sound device opens meanwhile on a thread of its own: either can take a while.
    Systems(const EngineOptions& options, std::future<std::unique_ptr<SoundDevice>> sound)
        : window(options.window ? std::make_unique<Window>(
                                      Window::Options{options.title, options.width, options.height, options.fullscreen})
                                : nullptr),
          renderer(window ? Renderer::OpenGl() : Renderer::Blank()),
          mixer(sound.get()),
          stage(options.simulatedUtc) {}

    std::unique_ptr<Window> window;
    /// Only for pictures, and only once one is asked for.
    std::unique_ptr<Window> offscreenWindow;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Renderer> offscreenRenderer;
    Mixer mixer;
    PhysicsSystem physics;
    NavWorld navigation;
    UiSystem ui;
    Stage stage;
    std::chrono::steady_clock::time_point lastDrawn;
    /// A frame has been drawn that the window does not show yet.
    bool isFrameWaiting = false;

    void ShowWaitingFrame() {
        if (std::exchange(isFrameWaiting, false)) {
            window->Present();
        }
    }
};

namespace {
/// While work spread over frames keeps the player waiting, the picture, which only shows how far it has come, is
/// redrawn at most this often, and only when it has changed: in software a frame's drawing costs more than the work
/// it waits for.
constexpr std::chrono::milliseconds kHurriedRedraw{50};
/// An unchanged picture is still redrawn this often, in case the window lost it.
constexpr std::chrono::seconds kUnchangedRedraw{1};
} // namespace

Engine::Engine(EngineOptions options) {
    Input::Reset();
    Random::Seed(options.seed);
    Graphics::CurrentSettings() = {};
    Screen::SetSize({options.width, options.height});
    systems = std::make_unique<Systems>(
        options, options.window ? std::async(std::launch::async, SoundDevice::Open)
                                : std::async(std::launch::deferred, [] { return std::make_unique<SoundDevice>(); }));
    if (systems->window) {
        Screen::SetSize(systems->window->Size());
    }
    systems->stage.betweenScenes = [this] { systems->navigation.SetMesh(nullptr); };
}

Engine::~Engine() {
    Quit();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    Window& window = *systems->window;
    Clock::time_point previous = Clock::now();
    while (!HasQuit()) {
        window.Poll();
        if (window.IsClosed()) {
            Quit();
            break;
        }
        SetPaused(window.IsMinimised());
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
        if (window.IsMinimised()) {
            continue;
        }
        Step(elapsed.count());
        if (const int rate = Graphics::CurrentSettings().targetFrameRate;
            rate > 0 && !Graphics::CurrentSettings().hurry) {
            // A little short, so that a display of the same rate sets the pace.
            const Clock::time_point due =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(0.97f / float(rate)));
            if (Clock::now() < due) {
                // With time to spare, the frame is not kept back for the next one's updates.
                systems->ShowWaitingFrame();
                std::this_thread::sleep_until(due);
            }
        }
    }
}

void Engine::Step(float seconds) {
    Stage& stage = systems->stage;
    stage.BeginFrame(seconds);
    Input::BeginFrame();
    Guarded("the interface's input", [&] { systems->ui.ProcessInput(); });
    stage.RunFirstFrames();
    stage.RunFixedSteps([&] { systems->physics.Step(); });
    systems->navigation.Update();
    stage.RunUpdates();
    stage.scheduler.RunDue();
    Guarded("particle hits", [] { Particles::CastHits(); });
    Animator::AdvanceAll();
    stage.RunLateUpdates();

    const Ref<Camera> camera = Camera::Main();
    systems->mixer.Update(seconds, camera ? camera->GetObject().GetPose() : Pose());
    const auto now = std::chrono::steady_clock::now();
    const auto sinceDrawn = now - systems->lastDrawn;
    if (systems->window && (!Graphics::CurrentSettings().hurry || sinceDrawn >= kUnchangedRedraw ||
                            (sinceDrawn >= kHurriedRedraw && !systems->renderer->WouldRepeatLastFrame()))) {
        systems->lastDrawn = now;
        Animator::PoseAllForDrawing();
        // The frame before is shown only now, once this one's updates have run beside its rasterising.
        Guarded("drawing", [&] { systems->renderer->DrawFrame([&] { systems->ShowWaitingFrame(); }); });
        systems->isFrameWaiting = true;
    } else {
        systems->ShowWaitingFrame();
    }

    stage.scheduler.RunEndOfFrame();
    stage.EndFrame();
    if (stage.quitRequested) {
        Quit();
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(systems->mixer.minimised, paused) != paused) {
        systems->mixer.Update(0, {});
        systems->stage.Pause(paused);
    }
}

void Engine::Quit() {
    systems->stage.Quit();
}

bool Engine::HasQuit() const {
    return systems->stage.hasQuit;
}

Pixels Engine::Capture() {
    Animator::PoseAllForDrawing();
    if (systems->window) {
        return systems->renderer->Capture();
    }
    if (!systems->offscreenWindow || systems->offscreenWindow->Size() != Screen::Size()) {
        systems->offscreenRenderer.reset();
        systems->offscreenWindow.reset();
        systems->offscreenWindow = std::make_unique<Window>(
            Window::Options{.width = int(Screen::Size().x), .height = int(Screen::Size().y), .offscreen = true});
        systems->offscreenRenderer = Renderer::OpenGl();
    }
    return systems->offscreenRenderer->Capture();
}
