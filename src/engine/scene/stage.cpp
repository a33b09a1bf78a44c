#include "engine/scene/stage.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/math/random.h"

namespace {

/// A longer frame slows the game down instead of making it leap.
constexpr float kLongestFrame = 0.2f;

} // namespace

void ReportFailureOf(const Component& component) {
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
    ReportFailure(fmt::format("{} on {}", type ? type.get() : "a component", component.GetObject().Path()));
}

Stage::Stage(std::optional<double> simulatedUtc) : everything(new Object("")) {
    current = this;
    clock.simulatedUtc = simulatedUtc;
    everything->activeInScene = true;
    root = everything->AddChild("");
}

Stage::~Stage() {
    scheduler.FinishWork();
    while (everything->ChildCount() > 0) {
        Delete(*everything->children.back());
    }
    scheduler.Clear();
    current = nullptr;
}

void Stage::ThrowNoEngine() {
    throw std::logic_error("there is no engine");
}

void Stage::BeginFrame(float realSeconds) {
    ++clock.frame;
    clock.realDelta = std::min(realSeconds, kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += realSeconds;
    clock.now += clock.delta;
    fixedBacklog += clock.delta;
}

void Stage::RunFirstFrames() {
    for (size_t i = 0; i < firstFrames.size(); ++i) {
        Component* component = firstFrames[i].Get();
        if (component && component->running && !component->started) {
            component->started = true;
            CallGuarded(*component, &Component::OnFirstFrame);
        }
    }
    firstFrames.clear();
}

void Stage::RunFixedSteps(const std::function<void()>& afterCallbacks) {
    const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
    for (; fixedBacklog >= Time::kFixedStep; fixedBacklog -= Time::kFixedStep) {
        Run<&Component::OnFixedUpdate>(fixedUpdates);
        afterCallbacks();
    }
    clock.delta = frameDelta;
}

float Stage::FixedFraction() const {
    return float(fixedBacklog / Time::kFixedStep);
}

void Stage::RunUpdates() {
    RunFirstFrames();
    Run<&Component::OnUpdate>(updates);
}

void Stage::RunLateUpdates() {
    RunFirstFrames();
    Run<&Component::OnLateUpdate>(lateUpdates);
}

template <void (Component::*callback)()>
void Stage::Run(const std::vector<Component*>& list) {
    // By index, as callbacks add to the list. Each failure ends its own callback alone, as with CallGuarded, but the
    // loop costs a try only when one is caught.
    for (size_t i = 0; i < list.size();) {
        try {
            for (; i < list.size(); ++i) {
                Component& component = *list[i];
                if (component.running && component.started) {
                    (component.*callback)();
                }
            }
        } catch (...) {
            ReportFailureOf(*list[i]);
            ++i;
        }
    }
}

void Stage::OnComponentEnabled(Component& component) {
    if (!component.started) {
        firstFrames.push_back(component);
    }
    const Component::Traits& traits = component.traits;
    if (component.listed || !(traits.fixedUpdate || traits.update || traits.lateUpdate)) {
        return;
    }
    component.listed = true;
    if (traits.fixedUpdate) {
        fixedUpdates.push_back(&component);
    }
    if (traits.update) {
        updates.push_back(&component);
    }
    if (traits.lateUpdate) {
        lateUpdates.push_back(&component);
    }
}

void Stage::DropStoppedFromLists() {
    if (!std::exchange(listsAreStale, false)) {
        return;
    }
    for (std::vector<Component*>* list : {&fixedUpdates, &updates, &lateUpdates}) {
        std::erase_if(*list, [](Component* component) { return !(component->listed = component->running); });
    }
}

void Stage::EndFrame() {
    DestroyDoomed();
    if (sceneToLoad) {
        LoadScene(*std::exchange(sceneToLoad, std::nullopt));
        DestroyDoomed();
    }
    DropStoppedFromLists();
}

void Stage::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (Component* doomed = component.Get()) {
                Retire(*doomed);
                DropStoppedFromLists();
                std::erase(doomed->object->components, doomed);
                std::erase(doomed->object->hearers, doomed);
                delete doomed;
            }
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) {
                Delete(*object);
            }
        }
    }
}

void Stage::Retire(Component& component) {
    component.SetEnabled(false);
    if (std::exchange(component.created, false)) {
        CallGuarded(component, &Component::OnDestroy);
    }
    component.StopRoutines();
}

void Stage::Delete(Object& object) {
    // The whole tree hears of its end before any of it is gone.
    object.doomed = true;
    object.SetActive(false);
    for (Component* component : object.GetAllInChildren<Component>(Search::All)) {
        Retire(*component);
    }
    object.SetActive(false);
    DropStoppedFromLists();
    object.Unlink();
    delete &object;
}

void Stage::KeepAcrossScenes(Object& object) {
    if (root->IsActive() && !isRehearsing) {
        object.SetParent(*everything);
    } else {
        keptWhileBuilding.push_back(object);
    }
}

void Stage::LoadScene(int index) {
    Delete(*root);
    if (betweenScenes) {
        betweenScenes();
    }
    sceneIndex = index;
    scenes[index].isFamiliar = true;
    root = everything->AddChild("");
    root->SetActive(false);
    Guarded("building " + scenes[index].name, [&] { scenes[index].build(*root); });
    for (const Ref<Object>& object : std::exchange(keptWhileBuilding, {})) {
        object->SetParent(*everything);
    }
    root->SetActive(true);
    sceneLoaded.Emit(index);
}

void Stage::RehearseScene(int index) {
    SceneRecipe& recipe = scenes[index];
    if (std::exchange(recipe.isFamiliar, true)) {
        return;
    }
    const RandomStream numbers = Random::Stream();
    isRehearsing = true;
    Object& trial = everything->AddChild("");
    trial.SetActive(false);
    try {
        recipe.build(trial);
    } catch (...) {
        // The real building meets the same failure and reports it.
    }
    keptWhileBuilding.clear();
    // Not a change of scene: what the current one has set up for itself, such as its walkable ways, stays.
    Delete(trial);
    isRehearsing = false;
    Random::Resume(numbers);
}

void Stage::Pause(bool paused) {
    for (Component* component : everything->GetAllInChildren<Component>()) {
        CallGuarded(*component, &Component::OnPause, paused);
    }
}

void Stage::Quit() {
    if (std::exchange(hasQuit, true)) {
        return;
    }
    for (Component* component : everything->GetAllInChildren<Component>()) {
        CallGuarded(*component, &Component::OnQuit);
    }
    scheduler.FinishWork();
}
