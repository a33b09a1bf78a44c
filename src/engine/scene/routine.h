#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/ref.h"

// A routine is a function that resumes across frames:
//
//     Routine Kiosk::Close() { co_await Seconds(2); co_await LowerShutter(); }      Start(Close());
//
// Take arguments by value, and never make a lambda with captures a routine. g++ 12 destroys twice a lambda or a braced
// struct that is built inside a co_await expression, so give such a thing a name first if it holds a string or a list.

struct Fiber;

/// What every routine's promise holds.
struct RoutinePromise {
    RoutinePromise() = default;

    /// A routine that is a component's method never resumes once that component is gone, whoever awaits it.
    template <class Self, class... Rest>
    explicit RoutinePromise(Self& first, Rest&...) {
        if constexpr (requires { typename Self::RoutineOwner; }) {
            Watch(&first);
        }
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;
    void Watch(const Entity* entity);

    Ref<const Entity> self;
    bool hasSelf = false;
    std::exception_ptr error;
};

/// Owns a routine that has not been started, and runs it to its end when awaited.
class [[nodiscard]] RoutineFrame {
public:
    RoutineFrame(std::coroutine_handle<> handle, RoutinePromise& promise) : handle(handle), promise(&promise) {}
    RoutineFrame(RoutineFrame&& other) noexcept;
    ~RoutineFrame();

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;

protected:
    friend struct Fiber;
    std::coroutine_handle<> handle;
    RoutinePromise* promise;
};

class [[nodiscard]] Routine : public RoutineFrame {
public:
    using RoutineFrame::RoutineFrame;

    struct promise_type : RoutinePromise {
        using RoutinePromise::RoutinePromise;
        Routine get_return_object();
        void return_void() {}
    };
};

/// A routine with a result: `bool saved = co_await Save();`.
template <class T>
class [[nodiscard]] Task : public RoutineFrame {
public:
    using RoutineFrame::RoutineFrame;

    struct promise_type : RoutinePromise {
        using RoutinePromise::RoutinePromise;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this), *this); }
        void return_value(T value) { result.emplace(std::move(value)); }
        std::optional<T> result;
    };

    T await_resume() const {
        RoutineFrame::await_resume();
        return std::move(*static_cast<promise_type*>(promise)->result);
    }
};

/// A started routine. It is true while the routine runs, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id(id) {}

    explicit operator bool() const;
    /// Safe on an empty or finished handle. From inside the routine itself, it ends at its next wait.
    void Stop();

    bool await_ready() const { return !*this; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    uint64_t id = 0;
};

struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds };
    Kind kind;
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

Wait NextFrame();
Wait EndOfFrame();
/// Game time, which stands still at time scale 0. Always waits at least a frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

Routine WaitForCondition(std::function<bool()> condition);
Routine WaitForWorker(std::function<void()> work);

template <class Function>
constexpr bool kSafeInAwait = std::is_lvalue_reference_v<Function> || std::is_trivially_destructible_v<Function>;

/// Waits until the condition holds, asking once a frame; does not wait if it holds already.
template <class Condition>
Routine Until(Condition&& condition) {
    static_assert(kSafeInAwait<Condition>, "name this lambda before the co_await");
    return WaitForCondition(condition);
}

/// Runs work on the worker thread, after all work given before it, and resumes on the main thread with its result or
/// its exception. The work finishes even if the routine is stopped, and before the engine shuts down, so it must own
/// what it touches.
template <class Work>
auto OnWorker(Work&& work) {
    static_assert(kSafeInAwait<Work>, "name this lambda before the co_await");
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        return WaitForWorker(work);
    } else {
        return [](std::function<Result()> job) -> Task<Result> {
            const auto result = std::make_shared<std::optional<Result>>();
            const std::function<void()> store = [job, result] { result->emplace(job()); };
            co_await WaitForWorker(store);
            co_return std::move(**result);
        }(work);
    }
}

/// Blocks until the worker has done all that it was given.
void FinishWorkerTasks();
