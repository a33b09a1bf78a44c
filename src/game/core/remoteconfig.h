#pragma once

#include "engine/data/value.h"
#include "engine/scene/component.h"

/// Fetches the tuning values and hands each to whoever uses it.
class Remoteconfig : public Component {
public:
    static inline Ref<Remoteconfig> instance;

    /// Starts a fetch, in place of any that is running.
    void InitializeRemoteConfig();
    bool IsFetching() const { return bool(run); }
    /// Whether the last fetch succeeded.
    bool IsFetched() const { return isFetched; }

    /// Applies a configuration; a key that it lacks takes its default.
    static void OnDataFetched(const Value& values);
    /// Applies what stands in for a configuration that could not be had.
    static void ApplyDefaultValues();

    void OnCreate() override { instance = this; }

private:
    Routine InitializeWithTimeout(float timeoutSeconds);
    static void OnInitializationFailed(std::string_view why);

    RoutineHandle run;
    bool isFetched = false;
};
