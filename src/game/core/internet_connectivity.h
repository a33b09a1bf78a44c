#pragma once

#include "engine/scene/component.h"

/// Probes the network for the whole run, and covers the screen while it is away if the configuration asks for that.
class InternetConnectivity : public Component {
public:
    static inline Ref<InternetConnectivity> instance;

    Ref<Object> overlay;
    /// The result of the last probe; false until the first has ended.
    bool InterNetAvailable = false;

    /// 1 lets the overlay show.
    void UpateConnectivityCheckStatus(int val);

    void OnCreate() override;

private:
    Routine Probe();

    bool canCheckConnectivity = false;
};
