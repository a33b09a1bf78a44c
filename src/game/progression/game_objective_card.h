#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/progression/objective_types.h"

class Button;
class Image;
class Text;

/// One voyage in the list: where it leads, what must be ready first, and what it brings.
class GameObjectiveCard : public Component {
public:
    struct TaskTextContainer {
        Ref<Object> taskRef;
        Ref<Text> taskText;
        Ref<Object> completCheck;
    };

    struct RewardSlot {
        Ref<Object> slot;
        Ref<Image> rewardIcon;
        Ref<Text> rewardText;
        Ref<Object> rewardTag;
    };

    enum class VoyageButton { Start, OnVoyage };

    Ref<Text> VoyageNumberText;
    Ref<Text> voyageDuration;
    Ref<Image> shipImage;
    Ref<Text> objectiveStatusText;
    Ref<Object> lockObjectiveStatus;
    std::vector<TaskTextContainer> taskAvlTexts;
    RewardSlot currencyReward;
    RewardSlot blitzReward;
    RewardSlot majorReward;
    Ref<Button> voyageStartButton;

    /// The objective must outlive the card.
    void InitializeObjective(const GameObjective& shown);
    /// Brings the status, the counts and the check marks up to date.
    void Refresh();
    void ShowVoyageButton(VoyageButton state);

private:
    void ShowRewards();

    const GameObjective* objective = nullptr;
};
