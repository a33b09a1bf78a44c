#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/tween.h"

class Worker;

/// A started routine, with the routines that it is awaiting.
struct Fiber {
    struct Frame {
        std::coroutine_handle<> handle;
        RoutinePromise* promise;
    };

    Fiber(Component& owner, RoutineFrame routine);

    void Push(const RoutineFrame& routine);
    /// Runs until the next wait or the end.
    void Resume();
    void Stop();

    Ref<Component> owner;
    std::optional<RoutineFrame> root;
    std::vector<Frame> stack;
    bool running = false;
    bool stopped = false;

    // What it waits for.
    bool waiting = false;
    Wait::Kind waitKind = Wait::Kind::Frame;
    double wakeTime = 0;
    int waitFrame = 0;
    RoutineHandle awaited;

private:
    void Release();
};

struct DelayedCall {
    Ref<Entity> owner;
    std::function<void()> call;
    std::string name;
    double dueTime = 0;
    /// 0 for a single call.
    float period = 0;
    bool realTime = false;
};

struct TweenState {
    Ref<Object> owner;
    std::function<void(float)> step;
    float seconds = 0;
    std::function<void()> done;
    Ease ease = Ease::OutQuad;
    /// Negative while it is delayed.
    float elapsed = 0;
    int plays = 1;
    bool backAndForth = false;
    bool backwards = false;
    bool unscaled = false;
};

/// Everything that waits for its time: routines, delayed calls, tweens and the worker's tasks.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Due calls, then routines, then tweens.
    void RunDue();
    /// Keeps a call until it is due. Calls that come due in the same frame run in the order they were given.
    void Later(DelayedCall call);
    void RunEndOfFrame();
    std::shared_future<void> GiveToWorker(std::function<void()> work);
    void FinishWork();
    void Clear();

    // Ids only grow, so these run in the order they were started. Finished entries lose their owner and are swept
    // later.
    uint64_t nextId = 1;
    std::map<uint64_t, Fiber> fibers;
    std::map<uint64_t, TweenState> tweens;
    /// Given through Later, which notes when the next is due.
    std::deque<DelayedCall> calls;
    /// Whether a routine may be waiting for the end of the frame; few ever do.
    bool mayAwaitEndOfFrame = false;
    /// Whether a routine has ended since the ended ones were last swept out.
    bool anyRoutineEnded = false;

private:
    void RunCalls();
    void FindEarliestCalls();
    void RunRoutines();
    void RunTweens();

    std::unique_ptr<Worker> worker;
    /// No call is due before these times, on the game's clock and on the real one; in most frames none is.
    double earliestDue = INFINITY;
    double earliestRealDue = INFINITY;
};
