#pragma once

#include <string_view>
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
    std::string_view ObjectiveId() const { return objective->objectiveId; }

    void SetObjectiveInProgress();
    void OnCompleteObjective();
    /// Brings the counts and the check marks up to date.
    void ShowTasks();

    /// The button takes the status line's place. At sea it is greyed out.
    void ShowVoyageButton();
    void HideVoyageButton();

    void OnUpdate() override;

private:
    void ShowRewards();
    /// A card without a status is locked.
    void ShowStatus(std::string_view status);
    /// The line of the voyage's own task, which the button stands for, says what still keeps the ship in harbour.
    void ShowVoyageCondition();

    const GameObjective* objective = nullptr;
};
