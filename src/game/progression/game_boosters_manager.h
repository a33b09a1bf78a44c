#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/progression/booster_type.h"

class Booster;

/// Runs the speed boots and the XP booster, and shows their pick-ups near the player. Neither outlasts the map.
class GameBoostersManager : public Component {
public:
    static inline Ref<GameBoostersManager> Instance;

    std::vector<Ref<Booster>> boosters;
    /// Both kinds appear from this level on.
    int requiredLevelForSpeedBoots = 3;
    float speedBoostSpeed = 10;

    bool isSpeedBoostActive = false;
    bool XpBoosterActivated = false;

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;

    Routine InitializeGameBoosters();
    void AddSpeedBoost(float seconds);
    void AddXPBooster(float seconds);

private:
    void ExitSpeedBoost();
    /// A pick-up shows while its level is reached, its effect is not running and it is near and ahead.
    void CheckVisibilityForGameBoosters();

    float speedBoostTimer = 0;
    float xpBoostTimer = 0;
};
