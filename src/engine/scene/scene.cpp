/*
 * Gives game code free functions over the current Stage, which holds all the state they read or
 * change. Load and Quit leave a request for the stage to act on later, while Rehearse does its
 * building before it returns. Utc and Local ask first whether a stage exists, so they also work
 * without one.
 */
#include "engine/scene/scene.h"

#include <chrono>
#include <ctime>

#include "engine/scene/stage.h"

namespace Scene {

void Register(std::string name, std::function<void(Object&)> build) {
    Stage::Current().scenes.push_back({std::move(name), std::move(build)});
}

void Load(int index) {
    if (index < 0 || index >= int(Stage::Current().scenes.size())) {
        throw std::out_of_range("there is no scene " + std::to_string(index));
    }
    // One index is kept until EndFrame takes it, so the last of several loads in a frame wins.
    Stage::Current().sceneToLoad = index;
}

void Rehearse(int index) {
    if (index < 0 || index >= int(Stage::Current().scenes.size())) {
        throw std::out_of_range("there is no scene " + std::to_string(index));
    }
    Stage::Current().RehearseScene(index);
}

int CurrentIndex() {
    return Stage::Current().sceneIndex;
}

std::string CurrentName() {
    return CurrentIndex() < 0 ? "" : Stage::Current().scenes[CurrentIndex()].name;
}

Signal<int>& Loaded() {
    return Stage::Current().sceneLoaded;
}

Object& Root() {
    return *Stage::Current().root;
}

Object& Everything() {
    return *Stage::Current().everything;
}

Object& Create(std::string_view name) {
    return Root().AddChild(name);
}

void Quit() {
    Stage::Current().quitRequested = true;
}

} // namespace Scene

namespace Time {
namespace {
Stage::Clock& Clock() {
    return Stage::Current().clock;
}
} // namespace

float Delta() {
    return Clock().delta;
}

float RealDelta() {
    return Clock().realDelta;
}

float Now() {
    return float(Clock().now);
}

float RealNow() {
    return float(Clock().realNow);
}

int Frame() {
    return Clock().frame;
}

float Scale() {
    return Clock().scale;
}

void SetScale(float scale) {
    Clock().scale = std::max(scale, 0.0f);
}

// A simulated clock that starts at 1000 reads 1002.5 once 2.5 real seconds have been counted.
double Utc() {
    if (Stage::Exists() && Clock().simulatedUtc) {
        return *Clock().simulatedUtc + Clock().realNow;
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Local() {
    const double utc = Utc();
    if (Stage::Exists() && Clock().simulatedUtc) {
        // A simulated run has no time zone, so it gives the same local time on each machine.
        return utc;
    }
    const auto whole = std::time_t(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is in seconds east of UTC: two hours ahead adds 7200.
    return utc + double(local.tm_gmtoff);
}

} // namespace Time
