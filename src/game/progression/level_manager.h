#pragma once

#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/scene.h"

/// The reward for reaching one level.
struct LevelData {
    int level = 0;
    int cashReward = 0;
    int blitzReward = 0;

    void Fields(Archive& archive);
};

/// Turns the map's XP into levels, and tells whatever waits for a level.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    /// From level 1 on.
    std::vector<LevelData> levels;

    void OnCreate() override { Instance = this; }

    /// The map's total XP at which a level ends.
    static int XpToLeave(int level);
    LevelData RewardFor(int level) const;

    int GetRequiredXP() const;
    float GetLevelBarFillValue() const;
    /// Such as "1200/1800".
    std::string GetCurrentAndNextLevelRequiredXPS() const;
    /// Gains at most one level.
    void CheckForLevelUp();

private:
    void LevelUp();
};
