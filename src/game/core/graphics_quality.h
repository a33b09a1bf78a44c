#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Dropdown;
struct DeviceFacts;

/// How far things are drawn at one graphics tier.
struct TierDistances {
    float box;
    float cull;
};

/// Tiers run from 1 to 3.
TierDistances DistancesOfTier(int tier);
int DecideTier(const DeviceFacts& device);

/// Decides the graphics tier from the device, and lets the player change it within the device's limits.
class GraphicsQuality : public Component {
public:
    /// Shows the tier less one.
    Ref<Dropdown> avlQualityStngs;
    /// Says that the device cannot take the choice.
    Ref<Object> qualityStngMsg;

    /// At every boot. It replaces whatever the player chose before.
    void DecideQualitySettings();

    /// Names the tiers in the selected language.
    void ShowOptions();
    void UpdateQualitySettings(int index);
    void OnChangeQualityFromInitialPanel(int index);

private:
    void SetGameQuality(int newTier);
    void ShowRefusal(std::string_view refusal);

    int deviceQltyIndex = 1;
    int tier = 1;
};
