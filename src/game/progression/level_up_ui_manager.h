#pragma once

#include "engine/scene/scene.h"

class Confetti;
class Text;

/// The level-up panel: it pays the level's reward, and offers it once more for a video.
class LevelUpUiManager : public Component {
public:
    static inline Ref<LevelUpUiManager> Instance;

    Ref<Object> levelUpPanel;
    Ref<Object> noThankxButton;
    Ref<Text> currentLevelupText;
    Ref<Text> CashRewardText;
    Ref<Text> BlitzRewardText;
    Ref<Confetti> levelUpVFX;

    void OnCreate() override { Instance = this; }

    void ShowLevelUpPanel();
    void HideLevelUpPanel();
    void OnDoubleLevelUpReward();
    void DisplayConfetti();

private:
    void SetDataOnLevelUp();
    void PayReward();

    int currancyEarned = 0;
    int blitzEarned = 0;
};
