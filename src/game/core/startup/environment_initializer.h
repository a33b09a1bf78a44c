#pragma once

#include "engine/scene/component.h"

/// Starts the businesses and the staff of one map.
class EnvironmentInitializer : public Component {
public:
    virtual Routine InitializeEnvironment() = 0;
    /// Opens again whatever was open when the map was saved.
    void SetActiveBusiness();
};

class DesertEnvInitializer : public EnvironmentInitializer {
public:
    // The teasers of businesses to come, shown from the levels that the configuration names.
    Ref<Object> cinemaPromoModel;
    Ref<Object> mallPromoModel;

    Routine InitializeEnvironment() override;
};

class BeachEnvInitializer : public EnvironmentInitializer {
public:
    Routine InitializeEnvironment() override;
};
