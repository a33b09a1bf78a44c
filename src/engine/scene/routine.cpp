/*
 * Runs coroutines as fibers. A fiber keeps a stack of coroutine handles, and Resume continues the
 * top one: awaiting a routine pushes it there, and finishing pops it, so that its awaiter goes on.
 * A wait resumes nothing itself. It writes what it waits for into currentFiber, and the scheduler
 * reads that to decide when to call Resume again. The co_await of a routine, a wait or a running
 * handle therefore needs a fiber that is inside Resume.
 */
#include "engine/scene/routine.h"

#include "engine/scene/stage.h"

namespace {

/// The one that is running now.
Fiber* currentFiber = nullptr;

// A handle holds an id, not a pointer, so it may outlive its fiber. A stopped fiber counts as gone
// even while its entry waits to be swept.
Fiber* FindFiber(uint64_t id) {
    if (id == 0 || !Stage::Exists()) {
        return nullptr;
    }
    auto& fibers = Stage::Current().scheduler.fibers;
    const auto found = fibers.find(id);
    return found == fibers.end() || found->second.stopped ? nullptr : &found->second;
}

Routine AwaitResult(std::shared_future<void> result) {
    // A simulated run must not depend on how fast the worker is, so there it blocks instead of asking again.
    do {
        co_await NextFrame();
    } while (!Stage::Current().clock.simulatedUtc &&
             result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    result.get();
}

} // namespace

Fiber::Fiber(Component& owner, RoutineFrame routine) : owner(owner), root(std::move(routine)) {
    ++owner.routineCount;
    Push(*root);
}

void Fiber::Push(const RoutineFrame& routine) {
    stack.push_back({routine.handle, routine.promise});
}

void Fiber::Resume() {
    // Resuming a method whose object is gone would use a dead `this`, so one orphan anywhere in
    // the stack ends the whole fiber.
    const auto isOrphan = [](const Frame& frame) { return frame.promise->hasSelf && !frame.promise->self; };
    if (std::ranges::any_of(stack, isOrphan)) {
        Stop();
        return;
    }
    Fiber* const caller = std::exchange(currentFiber, this);
    running = true;
    waiting = false;
    // Awaiting another routine comes back here rather than deepening the call stack.
    while (!stack.empty() && !waiting) {
        const std::coroutine_handle<> top = stack.back().handle;
        top.resume();
        if (top.done()) {
            stack.pop_back();
        }
    }
    running = false;
    currentFiber = caller;
    if (!stack.empty() && !stopped) {
        return;
    }
    // Taken before Release destroys the promise that holds it. An inner routine's error was
    // rethrown in its awaiter, so what nobody caught has ended up at the root.
    const std::exception_ptr error = root->promise->error;
    Stop();
    Release();
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (...) {
        ReportFailureOf(*owner);
    }
}

void Fiber::Stop() {
    if (std::exchange(stopped, true)) {
        return;
    }
    Stage::Current().scheduler.anyRoutineEnded = true;
    --owner->routineCount;
    // A running fiber cannot destroy the frames it is executing; Resume releases them when control
    // comes back to it.
    if (!running) {
        Release();
    }
}

void Fiber::Release() {
    stack.clear();
    root.reset();
}

void RoutinePromise::unhandled_exception() noexcept {
    error = std::current_exception();
}

void RoutinePromise::Watch(const Entity* entity) {
    self = entity;
    // Tells a routine whose owner has gone from one that never had an owner, as self is false for
    // both.
    hasSelf = true;
}

RoutineFrame::RoutineFrame(RoutineFrame&& other) noexcept
    : handle(std::exchange(other.handle, {})), promise(other.promise) {}

RoutineFrame::~RoutineFrame() {
    if (handle) {
        handle.destroy();
    }
}

void RoutineFrame::await_suspend(std::coroutine_handle<>) const {
    currentFiber->Push(*this);
}

void RoutineFrame::await_resume() const {
    if (promise->error) {
        std::rethrow_exception(promise->error);
    }
}

Routine Routine::promise_type::get_return_object() {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this), *this);
}

RoutineHandle::operator bool() const {
    return FindFiber(id) != nullptr;
}

void RoutineHandle::Stop() {
    if (Fiber* fiber = FindFiber(std::exchange(id, 0))) {
        fiber->Stop();
    }
}

void RoutineHandle::await_suspend(std::coroutine_handle<> handle) const {
    NextFrame().await_suspend(handle);
    // Set last, because the wait above clears it.
    currentFiber->awaited = *this;
}

void Wait::await_suspend(std::coroutine_handle<>) const {
    Stage& stage = Stage::Current();
    const Stage::Clock& clock = stage.clock;
    if (kind == Kind::EndOfFrame) {
        stage.scheduler.mayAwaitEndOfFrame = true;
    }
    currentFiber->waiting = true;
    currentFiber->waitKind = kind;
    currentFiber->waitFrame = clock.frame;
    currentFiber->wakeTime = (kind == Kind::RealSeconds ? clock.realNow : clock.now) + seconds;
    currentFiber->awaited = {};
}

Wait NextFrame() {
    return {Wait::Kind::Frame, 0};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Routine WaitForCondition(std::function<bool()> condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

// Not a coroutine: the work is queued by this call, even if the result is never awaited.
Routine WaitForWorker(std::function<void()> work) {
    return AwaitResult(Stage::Current().scheduler.GiveToWorker(std::move(work)));
}

void FinishWorkerTasks() {
    Stage::Current().scheduler.FinishWork();
}
