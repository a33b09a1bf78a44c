/*
 * Fits what is drawn to the device and the player's view: it lowers the render scale on weak
 * devices, cycles a lamp's tint, hides panels that are far off or out of sight, and swaps
 * animation clips. The components do not call one another. Frame rate measuring waits for
 * Initialize to judge the device, unless ShowFpsOnly is set.
 */
#include "game/core/rendering_helpers.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/core/player_data_manager.h"
#include "platform/device.h"

namespace {

constexpr int kLeastMemoryOfStrongDeviceMb = 4096;
constexpr float kMeasuringSeconds = 1;
constexpr int kCappedFrameRate = 30;

struct ResolutionStep {
    float atOrBelowRate;
    float scale;
};
constexpr ResolutionStep kSteps[] = {{20, 0.9f}, {19, 0.8f}, {18, 0.7f}, {17, 0.6f}};

constexpr float kVisibilityCheckSeconds = 0.5f;
constexpr float kExtraDistanceOfATier = 10;
/// The cosine of 60 degrees.
constexpr float kLeastFacing = 0.5f;

} // namespace

void ScreenResolutionAdjuster::OnCreate() {
    instance = this;
    if (setTargetFrameRate) {
        Graphics::CurrentSettings().targetFrameRate = kCappedFrameRate;
    }
}

void ScreenResolutionAdjuster::Initialize() {
    const DeviceFacts& device = Device::Current().facts;
    // The software flag counts only when the device also reports a GPU name; without one, memory
    // alone decides.
    const bool drawsInSoftware = device.softwareRendering && !device.gpuName.empty();
    isInitialized = device.systemMemoryMb < kLeastMemoryOfStrongDeviceMb || drawsInSoftware;
    frameRateText->SetActive(isInitialized || ShowFpsOnly);
}

void ScreenResolutionAdjuster::OnUpdate() {
    if (!isInitialized && !ShowFpsOnly) {
        return;
    }
    ++frames;
    measuredSeconds += Time::RealDelta();
    if (measuredSeconds >= kMeasuringSeconds) {
        // The interval ends on the first frame at or past one second, so the count is divided by
        // the time that really passed: 30 frames in 1.2 seconds give 25. Both tallies restart
        // here.
        currentFrameRate = float(std::exchange(frames, 0)) / std::exchange(measuredSeconds, 0.0f);
        frameRateText->text = fmt::format("{} FPS", RoundToInt(currentFrameRate));
    }
    // The bound on counter keeps kSteps from being read past its end once the last step is taken.
    if (isInitialized && counter < std::size(kSteps)) {
        StepDownWhileSlow();
    }
}

// Steps are taken in order and never undone while the component lives. With the default 5 seconds,
// a steady rate of 18 leads to 0.9, 0.8 and then 0.7, and stops there because 18 is above 17. One
// measurement above the current step's rate restarts the wait.
void ScreenResolutionAdjuster::StepDownWhileSlow() {
    timer = currentFrameRate <= kSteps[counter].atOrBelowRate ? timer + Time::RealDelta() : 0;
    if (timer >= timerForFPS_Low) {
        timer = 0;
        Graphics::CurrentSettings().renderScale = kSteps[counter++].scale;
    }
}

void ScreenResolutionAdjuster::OnDestroy() {
    // The graphics settings outlive this component, so a lowered scale would otherwise stay in
    // force.
    Graphics::CurrentSettings().renderScale = 1;
}

void LightBlinker::OnFirstFrame() {
    Every(0, switchInterval, [this] { Get<MeshRenderer>()->tint = colours[currentIndex++ % colours.size()]; });
}

void CanvasOptimizer::OnEnable() {
    Every(0, kVisibilityCheckSeconds, [this] { CheckVisibility(); });
}

void CanvasOptimizer::OnDisable() {
    CancelAllCalls();
}

// Reach grows by 10 with each quality tier: from the default 15, tier 1 gives 15 and tier 3 gives
// 35. The panel must also lie within 60 degrees of the camera's forward direction.
void CanvasOptimizer::CheckVisibility() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const int tier = PlayerDataManager::instance->playerData.selectedQualitySettings;
    const float reach = defaultDisableDistance + kExtraDistanceOfATier * float(tier - 1);
    const Vec3 toPanel = canvasComponent->Position() - camera->Position();
    const bool inView = Dot(Normalized(toPanel), camera->GetObject().Forward()) >= kLeastFacing;
    canvasComponent->SetActive(inView && Length(toPanel) <= reach);
}

void OverrideAnimatorController::OnCreate() {
    Animator& anim = *Get<Animator>();
    for (const OverrideAnimationHelper& swap : overrideAnimationClips) {
        if (anim.HasState(swap.animToReplace)) {
            anim.OverrideClip(swap.animToReplace, swap.animationClip);
        }
    }
}
