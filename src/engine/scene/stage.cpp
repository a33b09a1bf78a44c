/*
 * Drives the object tree through each frame. BeginFrame moves the clocks, and the fixed, normal
 * and late updates walk lists of raw component pointers. Callbacks may add to these lists, while
 * stopped components stay in them and are skipped until DropStoppedFromLists sweeps them out,
 * which comes before any component is deleted. EndFrame destroys what was doomed during the frame
 * and then changes the scene if one was asked for. A scene is built under an inactive root, which
 * is activated once the building is over.
 */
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
    // Cleared last, as destroying objects and stopping fibers still go through Stage::Current().
    current = nullptr;
}

void Stage::ThrowNoEngine() {
    throw std::logic_error("there is no engine");
}

void Stage::BeginFrame(float realSeconds) {
    ++clock.frame;
    clock.realDelta = std::min(realSeconds, kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    // The full time, not the capped one: a frame of 0.5 seconds at scale 1 moves realNow by 0.5
    // but now by 0.2.
    clock.realNow += realSeconds;
    clock.now += clock.delta;
    fixedBacklog += clock.delta;
}

void Stage::RunFirstFrames() {
    // By index, as OnFirstFrame may enable components that are then added here and served in the
    // same pass. One disabled before its turn is dropped, and comes back when it is next enabled.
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
    // Time::Delta() gives the fixed step inside these callbacks. A backlog of 2.5 steps runs two
    // and leaves half a step, which FixedFraction returns as 0.5.
    const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
    for (; fixedBacklog >= Time::kFixedStep; fixedBacklog -= Time::kFixedStep) {
        size_t i = 0;
        Run<&Component::OnFixedUpdate>(fixedUpdates, i);
        afterCallbacks();
    }
    clock.delta = frameDelta;
}

float Stage::FixedFraction() const {
    return float(fixedBacklog / Time::kFixedStep);
}

void Stage::RunUpdates() {
    RunFirstFrames();
    Run<&Component::OnUpdate>(updates, updateIndex);
}

void Stage::RunLateUpdates() {
    RunFirstFrames();
    size_t i = 0;
    Run<&Component::OnLateUpdate>(lateUpdates, i);
}

template <void (Component::*callback)()>
void Stage::Run(const std::vector<Component*>& list, size_t& i) {
    // By index, as callbacks add to the list. Each failure ends its own callback alone, as with CallGuarded, but the
    // loop costs a try only when one is caught.
    const bool skipsResting = &list == &updates;
    for (i = 0; i < list.size();) {
        try {
            for (; i < list.size(); ++i) {
                Component& component = *list[i];
                if (component.running && component.started && !(skipsResting && component.resting)) {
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
    // Still listed if it was stopped and enabled again before the sweep; a second entry would call
    // it twice a frame.
    if (component.listed || !(traits.fixedUpdate || traits.update || traits.lateUpdate)) {
        return;
    }
    component.listed = true;
    component.listOrder = ++listedCount;
    if (traits.fixedUpdate) {
        fixedUpdates.push_back(&component);
    }
    if (traits.update) {
        component.inUpdates = !component.resting;
        (component.inUpdates ? updates : restingOutside).push_back(&component);
    }
    if (traits.lateUpdate) {
        lateUpdates.push_back(&component);
    }
}

void Stage::DropStoppedFromLists() {
    if (!std::exchange(listsAreStale, false)) {
        return;
    }
    for (std::vector<Component*>* list : {&fixedUpdates, &lateUpdates}) {
        std::erase_if(*list, [](Component* component) { return !(component->listed = component->running); });
    }
    // Those woken since are back in the updates; those stopped are out of the lists.
    std::erase_if(restingOutside, [](Component* component) {
        return !(component->listed = component->running) || component->inUpdates;
    });
    // After restingOutside, because a component woken and put to rest again since the last sweep
    // is in both lists. Swept the other way round, it would be in restingOutside twice.
    std::erase_if(updates, [this](Component* component) {
        component->listed = component->running;
        component->inUpdates = component->running && !component->resting;
        if (component->running && component->resting) {
            restingOutside.push_back(component);
        }
        return !component->inUpdates;
    });
}

void Stage::OnComponentWoken(Component& component) {
    if (!component.listed || component.inUpdates || !component.traits.update) {
        return;
    }
    // The list is in the order of listing, which is the order that it would have had had it never left.
    const auto place = std::ranges::lower_bound(updates, component.listOrder, {}, &Component::listOrder);
    // Keeps the walk on the same component. With orders 1, 2, 5 and the walk at 5, waking 3 puts
    // it at index 2 and moves 5 to index 3; without this step 5 would run twice. One that lands
    // further on still gets its turn in this walk.
    if (size_t(place - updates.begin()) <= updateIndex) {
        ++updateIndex;
    }
    updates.insert(place, &component);
    component.inUpdates = true;
}

void Stage::EndFrame() {
    DestroyDoomed();
    if (sceneToLoad) {
        // The request is cleared before the load, so a Load made during it is kept for the next
        // frame's end.
        LoadScene(*std::exchange(sceneToLoad, std::nullopt));
        DestroyDoomed();
    }
    DropStoppedFromLists();
}

void Stage::DestroyDoomed() {
    // OnDestroy may doom more, so this goes on until both lists stay empty. The references skip
    // what went with a parent meanwhile.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (Component* doomed = component.Get()) {
                Retire(*doomed);
                DropStoppedFromLists();
                std::erase(doomed->object->components, doomed);
                ++doomed->object->changes;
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
    // OnDestroy runs once, and not at all for a component that was not created. Routines are
    // stopped after it, which covers any that it starts.
    if (std::exchange(component.created, false)) {
        CallGuarded(component, &Component::OnDestroy);
    }
    component.StopRoutines();
}

void Stage::Delete(Object& object) {
    // The whole tree hears of its end before any of it is gone.
    object.doomed = true;
    ++object.changes;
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
    // While a scene is built, moving the object at once would put it under an active parent too
    // soon. After a rehearsal the list is cleared, so the object goes with the trial.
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
    // Put back at the end, so that the game draws the same numbers whether or not a scene was
    // rehearsed.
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
    // Last, so that work given by OnQuit is finished too.
    scheduler.FinishWork();
}
