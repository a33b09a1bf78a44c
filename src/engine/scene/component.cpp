/*
 * Turns changes of a component's state into its callbacks, and passes its routines and delayed
 * calls to the current Stage's scheduler. Refresh compares whether the component should run with
 * whether it does, and calls only what differs. Routines and calls carry their owner, by which the
 * stop and cancel methods find them again.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"

namespace {

void Schedule(DelayedCall call, float seconds) {
    Stage& stage = Stage::Current();
    // Due on the clock the call was made for: 2 seconds from a game time of 10 is 12, whatever the
    // real clock says.
    call.dueTime = (call.realTime ? stage.clock.realNow : stage.clock.now) + seconds;
    stage.scheduler.Later(std::move(call));
}

} // namespace

void Component::SetEnabled(bool value) {
    // A copy that is not yet on an object only stores the flag.
    if (std::exchange(enabled, value) != value && object) {
        ++object->changes;
        Refresh();
    }
}

/// Gives whichever of the creation, enable and disable callbacks are owed.
void Component::Refresh() {
    // The flag is set before the callback, so a Refresh from inside OnCreate does not call it
    // again.
    if (object->IsActiveInScene() && !std::exchange(created, true)) {
        CallGuarded(*this, &Component::OnCreate);
    }
    // Read after OnCreate, which may itself have disabled the component or deactivated its object.
    const bool shouldRun = enabled && object->IsActiveInScene();
    if (std::exchange(running, shouldRun) == shouldRun) {
        return;
    }
    if (running) {
        // The stage hears of it first, and OnEnable runs after that.
        Stage::Current().OnComponentEnabled(*this);
        CallGuarded(*this, &Component::OnEnable);
    } else {
        if (listed) {
            Stage::Current().OnComponentDisabled();
        }
        CallGuarded(*this, &Component::OnDisable);
    }
}

void Component::SetResting(bool value) {
    // The flag is kept even without an object, but then the stage is not told.
    if (std::exchange(resting, value) == value || !object) {
        return;
    }
    if (resting) {
        Stage::Current().OnComponentRested();
    } else {
        Stage::Current().OnComponentWoken(*this);
    }
}

void Component::Remove() {
    Stage::Current().RemoveLater(*this);
}

RoutineHandle Component::Start(RoutineFrame routine) {
    if (!object->IsActiveInScene()) {
        Log::Warning("A routine was not started, because its object is inactive: " + object->Path());
        return {};
    }
    Scheduler& scheduler = Stage::Current().scheduler;
    const uint64_t id = scheduler.nextId++;
    // The fiber is stored before it first runs, so it runs in its place in the map and not in a
    // temporary.
    scheduler.fibers.try_emplace(id, *this, std::move(routine)).first->second.Resume();
    return RoutineHandle(id);
}

void Component::StopRoutines() {
    // Spares the walk over the fibers of all components when this one has none.
    if (routineCount == 0) {
        return;
    }
    for (auto& [id, fiber] : Stage::Current().scheduler.fibers) {
        if (fiber.owner.Get() == this) {
            fiber.Stop();
        }
    }
}

void Component::After(float seconds, std::function<void()> call, std::string_view name) {
    Schedule({.owner = this, .call = std::move(call), .name = std::string(name)}, seconds);
}

void Component::AfterReal(float seconds, std::function<void()> call, std::string_view name) {
    Schedule({.owner = this, .call = std::move(call), .name = std::string(name), .realTime = true}, seconds);
}

// The first call waits firstAfter, not period, and counts in game time.
void Component::Every(float firstAfter, float period, std::function<void()> call, std::string_view name) {
    Schedule({.owner = this, .call = std::move(call), .name = std::string(name), .period = period}, firstAfter);
}

void Component::CancelCalls(std::string_view name) {
    for (DelayedCall& call : Stage::Current().scheduler.calls) {
        if (call.owner.Get() == this && call.name == name) {
            // The call stays in the list without an owner, so nothing is erased during the walk,
            // and IsCallPending no longer finds it.
            call.owner.Reset();
        }
    }
}

void Component::CancelAllCalls() {
    for (DelayedCall& call : Stage::Current().scheduler.calls) {
        if (call.owner.Get() == this) {
            call.owner.Reset();
        }
    }
}

bool Component::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(Stage::Current().scheduler.calls,
                               [&](const DelayedCall& call) { return call.owner.Get() == this && call.name == name; });
}
