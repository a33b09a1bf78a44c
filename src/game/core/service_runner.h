#pragma once

#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "platform/services.h"

/// Gives the outside services their turn in each frame.
class ServiceRunner : public Component {
public:
    void OnUpdate() override { Services::Current().Update(Time::RealDelta()); }
    void OnPause(bool) override { Preferences::Current().Flush(); }
};
