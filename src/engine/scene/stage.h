#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

/// The inside of the scene: the tree, the clocks and the callback lists. Only the engine sees it.
class Stage {
public:
    explicit Stage(std::optional<double> simulatedUtc);
    ~Stage();

    static bool Exists() { return current != nullptr; }
    static Stage& Current() {
        if (!current) [[unlikely]] {
            ThrowNoEngine();
        }
        return *current;
    }

    // The phases of a frame, in order.
    void BeginFrame(float realSeconds);
    void RunFirstFrames();
    /// Runs as many fixed steps as are due, calling `afterCallbacks` in each.
    void RunFixedSteps(const std::function<void()>& afterCallbacks);
    void RunUpdates();
    void RunLateUpdates();
    /// Destroys what was given up, and loads the scene that was asked for.
    void EndFrame();

    void Pause(bool paused);
    /// Gives the quit callbacks, once.
    void Quit();

    /// How far the clock has gone from the last fixed step to the next, from 0 to 1.
    float FixedFraction() const;

    void OnComponentEnabled(Component& component);
    void OnComponentDisabled() { listsAreStale = true; }
    void OnComponentRested() { listsAreStale = true; }
    void OnComponentWoken(Component& component);
    void DestroyLater(Object& object) { doomedObjects.push_back(object); }
    void RemoveLater(Component& component) { doomedComponents.push_back(component); }
    void KeepAcrossScenes(Object& object);

    struct Clock {
        double now = 0;
        double realNow = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        int frame = 0;
        std::optional<double> simulatedUtc;
    };
    struct SceneRecipe {
        std::string name;
        std::function<void(Object&)> build;
        /// Built or rehearsed in this run already.
        bool isFamiliar = false;
    };

    Clock clock;
    Scheduler scheduler;
    std::unique_ptr<Object> everything;
    Ref<Object> root;
    std::vector<SceneRecipe> scenes;
    int sceneIndex = -1;
    std::optional<int> sceneToLoad;
    Signal<int> sceneLoaded;
    /// Between one scene's end and the next one's building.
    std::function<void()> betweenScenes;
    bool quitRequested = false;
    bool hasQuit = false;

    /// See Scene::Rehearse.
    void RehearseScene(int index);
    bool IsRehearsing() const { return isRehearsing; }

private:
    static inline Stage* current = nullptr;
    [[noreturn]] static void ThrowNoEngine();

    template <void (Component::*callback)()>
    void Run(const std::vector<Component*>& list, size_t& i);
    void DestroyDoomed();
    void Delete(Object& object);
    void Retire(Component& component);
    void DropStoppedFromLists();
    void LoadScene(int index);

    std::vector<Ref<Component>> firstFrames;
    std::vector<Component*> fixedUpdates;
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;
    /// Those that have left the updates to rest, while they stay in the other lists and keep their place.
    std::vector<Component*> restingOutside;
    /// The update being run: one put back in the list before it moves it along.
    size_t updateIndex = 0;
    uint64_t listedCount = 0;
    bool listsAreStale = false;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Object>> keptWhileBuilding;
    bool isRehearsing = false;
    double fixedBacklog = 0;
};

/// For a catch block: reports the exception as a failure of this component.
void ReportFailureOf(const Component& component);

/// Calls one of a component's callbacks, so that its failure ends that callback alone.
template <class Owner, class Callback, class... Args>
void CallGuarded(Owner& component, Callback callback, Args&&... args) {
    try {
        (component.*callback)(args...);
    } catch (...) {
        ReportFailureOf(component);
    }
}
