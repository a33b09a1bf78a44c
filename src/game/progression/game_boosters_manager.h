#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/progression/booster_type.h"

class Booster;

/// Runs the speed boots and the XP booster, and shows their pick-ups near the player. Neither outlasts the map.
class GameBoostersManager : public Component {
public:
    static inline Ref<GameBoostersManager> instance;

    std::vector<Ref<Booster>> availableSpeedBoots;
    std::vector<Ref<Booster>> availableXPBoots;
    /// Both kinds appear from this level on.
    int requiredLevelForSpeedBoots = 3;
    float speedBoostSpeed = 10;
    float disableDistance = 15;

    bool isSpeedBoostActive = false;
    bool XpBoosterActivated = false;

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    Routine InitializeGameBoosters();
    void EnableSpeedBootsInEnv(bool state);
    void EnableXPBootsInEnv(bool state);
    void AddSpeedBoost(float seconds);
    void AddXPBooster(float seconds);
    bool IsAnyGameBoostersAvailable() const;

private:
    bool IsUnlocked() const;
    void ShowBoosters(const std::vector<Ref<Booster>>& boosters, bool state);
    void ExitSpeedBoost();
    void CheckVisibilityForGameBoosters();

    bool isDataInitialized = false;
    float speedBoostTimer = 0;
    float xpBoostTimer = 0;
};
