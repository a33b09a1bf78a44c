/*
 * Holds whatever waits for its time and runs it when that has come: calls, fibers and tweens on
 * the thread that drives the frame, tasks on one worker thread. A call or tween ends by losing its
 * owner and a fiber by its stopped flag. Such entries are erased after the walk over their
 * container, so a callback may add or cancel entries while the walk goes on.
 */
#include "engine/scene/scheduler.h"

#include <condition_variable>
#include <thread>

#include "engine/scene/stage.h"

/// One thread that does its tasks in the order they came.
class Worker {
public:
    std::shared_future<void> Give(std::function<void()> work) {
        const std::lock_guard lock(mutex);
        // Tasks run in order, so the newest future stands for all of them, and Finish needs to
        // wait for that one alone.
        last = queue.emplace_back(std::move(work)).get_future().share();
        wake.notify_one();
        return last;
    }

    void Finish() const {
        if (last.valid()) {
            last.wait();
        }
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this is false only once the queue is empty, so tasks already given
        // still run before the thread ends.
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            std::packaged_task<void()> task = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<void()>> queue;
    std::shared_future<void> last;
    // Declared last: it starts when the members it uses exist, and is joined before they are
    // destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

namespace {

/// Sums of frame times fall a hair short of round numbers.
constexpr double kTimeSlack = 1e-5;

bool HasCome(double time, bool realTime) {
    const Stage::Clock& clock = Stage::Current().clock;
    return (realTime ? clock.realNow : clock.now) + kTimeSlack >= time;
}

bool IsDue(const Fiber& fiber) {
    // A wait lasts past the frame in which it began, even one of 0 seconds.
    if (fiber.stopped || fiber.awaited || fiber.waitFrame == Time::Frame()) {
        return false;
    }
    switch (fiber.waitKind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
        case Wait::Kind::RealSeconds:
            return HasCome(fiber.wakeTime, fiber.waitKind == Wait::Kind::RealSeconds);
        case Wait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void Advance(TweenState& tween) {
    tween.elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
    if (tween.elapsed < 0) {
        return;
    }
    // A tween of 0 seconds has ended at once, so the division below is never by zero.
    const bool ended = tween.elapsed + kTimeSlack >= tween.seconds;
    const float t = ended ? 1 : tween.elapsed / tween.seconds;
    tween.step(Eased(tween.ease, tween.backwards ? 1 - t : t));
    if (!ended || !tween.owner) {
        return;
    }
    // A negative count plays for ever. With 2 plays and backAndForth it goes there, then back,
    // then ends.
    if (tween.plays < 0 || --tween.plays > 0) {
        tween.elapsed = 0;
        tween.backwards = tween.backAndForth && !tween.backwards;
        return;
    }
    tween.owner.Reset();
    if (tween.done) {
        tween.done();
    }
}

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::RunDue() {
    RunCalls();
    RunRoutines();
    RunTweens();
}

void Scheduler::Later(DelayedCall call) {
    double& earliest = call.realTime ? earliestRealDue : earliestDue;
    earliest = std::min(earliest, call.dueTime);
    calls.push_back(std::move(call));
}

void Scheduler::RunCalls() {
    const bool isAnyDue = HasCome(earliestDue, false) || HasCome(earliestRealDue, true);
    // The count is fixed first, so calls added by a call wait for a later run. Adding to the end
    // of a deque leaves `entry` valid.
    for (size_t i = 0, count = isAnyDue ? calls.size() : 0; i < count; ++i) {
        DelayedCall& entry = calls[i];
        if (!HasCome(entry.dueTime, entry.realTime) || !entry.owner) {
            continue;
        }
        const Ref<Component> component = entry.owner.As<Component>();
        if (entry.period > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 1, with
            // period 0.5 and run at 1.02, it is next due at 1.5.
            entry.dueTime += entry.period;
        } else {
            entry.owner.Reset();
        }
        try {
            entry.call();
        } catch (...) {
            component ? ReportFailureOf(*component) : ReportFailure("a delayed call");
        }
    }
    // Cancelled calls go at once, whether or not any was due.
    std::erase_if(calls, [](const DelayedCall& entry) { return !entry.owner; });
    // A cancelled call can leave the earliest time too early, which costs one needless walk and is
    // put right here.
    if (isAnyDue) {
        FindEarliestCalls();
    }
}

void Scheduler::FindEarliestCalls() {
    earliestDue = earliestRealDue = INFINITY;
    for (const DelayedCall& entry : calls) {
        double& earliest = entry.realTime ? earliestRealDue : earliestDue;
        earliest = std::min(earliest, entry.dueTime);
    }
}

void Scheduler::RunRoutines() {
    for (auto& [id, fiber] : fibers) {
        if (IsDue(fiber)) {
            fiber.Resume();
        }
    }
    if (std::exchange(anyRoutineEnded, false)) {
        std::erase_if(fibers, [](const auto& entry) { return entry.second.stopped; });
    }
}

void Scheduler::RunEndOfFrame() {
    // Cleared before the walk; a fiber that waits for the end of a frame again sets it anew.
    if (!std::exchange(mayAwaitEndOfFrame, false)) {
        return;
    }
    const uint64_t firstNew = nextId;
    for (auto& [id, fiber] : fibers) {
        if (fiber.stopped || fiber.waitKind != Wait::Kind::EndOfFrame) {
            continue;
        }
        // One started during this frame's end waits for the next.
        if (id < firstNew) {
            fiber.Resume();
        } else {
            mayAwaitEndOfFrame = true;
        }
    }
}

void Scheduler::RunTweens() {
    const uint64_t firstNew = nextId;
    for (auto& [id, tween] : tweens) {
        if (id >= firstNew || !tween.owner) {
            continue;
        }
        try {
            Advance(tween);
        } catch (...) {
            tween.owner.Reset();
            ReportFailure("a tween");
        }
    }
    std::erase_if(tweens, [](const auto& entry) { return !entry.second.owner; });
}

std::shared_future<void> Scheduler::GiveToWorker(std::function<void()> work) {
    if (!worker) {
        worker = std::make_unique<Worker>();
    }
    return worker->Give(std::move(work));
}

void Scheduler::FinishWork() {
    if (worker) {
        worker->Finish();
    }
}

void Scheduler::Clear() {
    FinishWork();
    fibers.clear();
    tweens.clear();
    calls.clear();
    FindEarliestCalls();
}
