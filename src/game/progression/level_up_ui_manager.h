#pragma once

#include <vector>

#include "engine/scene/scene.h"

class Button;
class Text;

/// The level-up panel: it pays the level's reward, and offers it once more for a video.
class LevelUpUiManager : public Component {
public:
    static inline Ref<LevelUpUiManager> instance;

    Ref<Object> levelUpPanel;
    Ref<Object> noThankxButton;
    Ref<Button> doubleRewardButton;
    Ref<Text> currentLevelupText;
    Ref<Text> CashRewardText;
    Ref<Text> BlitzRewardText;
    /// Holds the Confetti.
    Ref<Object> levelUpVFX;

    void OnCreate() override { instance = this; }

    void ShowLevelUpPanel();
    void HideLevelUpPanel();
    void OnDoubleLevelUpReward();
    void DisplayConfetti();

private:
    void PayReward();

    int currancyEarned = 0;
    int blitzEarned = 0;
};
