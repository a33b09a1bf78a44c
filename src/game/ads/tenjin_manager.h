#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Wraps the attribution service, and knows the device's id and whether it is a test device.
class TenjinManager : public Component {
public:
    static inline Ref<TenjinManager> instance;

    /// The advertising id, or else the device's own; empty for the first frames of a first run.
    std::string deviceId;

    /// Adds the ids of {"deviceIds": [...]}. Empty or malformed text is ignored.
    void UpdateTestDevices(const std::string& json);
    /// What a test device earns is reported nowhere.
    bool IsTestDevice() const;
    void MediationImpressionJson(const std::string& json);

    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    Routine ReadAdvertisingId();
    void CallSessionEvent();

    std::vector<std::string> testDeviceIds;
};
