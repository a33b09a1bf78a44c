/*
 * Fills one voyage's card from its objective and from the progress that the objective manager
 * holds. Each change of status also redraws the lock, the rewards and the tasks, so these parts
 * follow the manager's record. The voyage button and the status text take turns in the same place.
 * While the button is visible, the card asks each frame what still holds the ship back and writes
 * it on the line of the voyage's own task.
 */
#include "game/progression/game_objective_card.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/voyage_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/rewards.h"

void GameObjectiveCard::InitializeObjective(const GameObjective& shown) {
    objective = &shown;
    GetObject().name = shown.objectiveId;
    Localize(VoyageNumberText, shown.objectiveHeading);
    // The minutes are padded to two digits: 5 reads as "05:00h".
    Localize(voyageDuration, fmt::format("Voyage Duration: {:02}:00h", shown.VoyageMinutes()));
    shipImage->sprite = Sprite::Pictogram(shown.voyageImageSprite);
    HideVoyageButton();

    const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    if (objectives.IsObjectiveCompleted(shown.objectiveId)) {
        OnCompleteObjective();
    } else {
        // An objective that is neither completed nor current gets an empty status, which
        // ShowStatus turns into the lock.
        ShowStatus(objectives.IsCurrentObjective(shown.objectiveId) ? "In Progress.." : "");
    }
}

void GameObjectiveCard::SetObjectiveInProgress() {
    ShowStatus("Preparing for Voyage..");
}

// The check marks and the paid tags are read from the manager, so the objective must be recorded
// as completed before this is called.
void GameObjectiveCard::OnCompleteObjective() {
    ShowStatus("Voyage Completed!");
    HideVoyageButton();
}

void GameObjectiveCard::ShowStatus(std::string_view status) {
    Localize(objectiveStatusText, status);
    lockObjectiveStatus->SetActive(status.empty());
    ShowRewards();
    ShowTasks();
}

void GameObjectiveCard::ShowRewards() {
    // A voyage's card pays its cash and Blitz as the ship sails: their tags say so once they have been paid, where the
    // card read the same before and after. A card that a save holds completed without its pay says nothing paid.
    const bool isPaid = GameObjectiveManager::instance->IsObjectiveCompleted(objective->objectiveId) &&
                        VoyageManager::instance && VoyageManager::instance->IsCardPaid(objective->objectiveId);
    for (const ObjectiveReward& reward : objective->rewards) {
        // A reward without a description for display leaves its slot as it was.
        const std::optional<RewardDisplay> look = DescribeReward(reward);
        if (!look) {
            continue;
        }
        // Cash and Blitz have slots of their own. Other types share the major slot, where the last
        // one written stays.
        const RewardSlot& slot = reward.rewardType == ObjectiveRewardType::Cash    ? currencyReward
                                 : reward.rewardType == ObjectiveRewardType::Blitz ? blitzReward
                                                                                   : majorReward;
        slot.slot->SetActive(true);
        slot.rewardIcon->sprite = look->rewardImg;
        Localize(slot.rewardText, look->rewardDesc);
        // The reference is bound to one of the card's own members, not to a copy, so comparing
        // addresses tells which slot was chosen.
        const bool isMoney = &slot != &majorReward;
        slot.rewardTag->SetActive(isMoney ? isPaid : look->displayPermanentTag);
        if (isMoney) {
            Localize(slot.rewardTag->GetInChildren<Text>(Search::All), "Paid");
        }
    }
}

void GameObjectiveCard::ShowTasks() {
    const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    const bool isCompleted = objectives.IsObjectiveCompleted(objective->objectiveId);
    // A finished objective remains the manager's current one until the next begins, so completion
    // is tested first.
    const bool isCurrent = !isCompleted && objectives.IsCurrentObjective(objective->objectiveId);
    for (size_t index = 0; index < taskAvlTexts.size(); ++index) {
        const TaskTextContainer& slot = taskAvlTexts[index];
        const ObjectiveTask* task =
            index < objective->objectiveTasks.size() ? &objective->objectiveTasks[index] : nullptr;
        // The voyage's own task is the button.
        slot.taskRef->SetActive(task && task->taskId != kStartVoyageTask);
        if (!task) {
            continue;
        }
        // The current objective's counts come from the save, which must hold an entry for each of
        // its tasks; the manager sees to that when it begins or resumes one. A completed card
        // shows full counts and a locked one zeros.
        const int count = isCurrent     ? objectives.objectiveData->FindTask(task->taskId)->taskCount
                          : isCompleted ? task->requiredAmount
                                        : 0;
        // A task asked for once shows no count. With 3 done of 5 the text ends in " (3/5)" and the
        // check mark stays off.
        const std::string progress =
            task->requiredAmount > 1 ? fmt::format(" ({}/{})", count, task->requiredAmount) : "";
        Localize(slot.taskText, task->taskDescription + progress);
        slot.completCheck->SetActive(count >= task->requiredAmount);
    }
}

void GameObjectiveCard::ShowVoyageButton() {
    const bool isAtSea = CruiseManager::IsOnVoyage();
    objectiveStatusText->SetActive(false);
    voyageStartButton->SetActive(true);
    voyageStartButton->interactable = !isAtSea;
    Localize(voyageStartButton->GetObject().GetInChildren<Text>(Search::All), isAtSea ? "On Voyage" : "Start Voyage");
    ShowVoyageCondition();
}

void GameObjectiveCard::OnUpdate() {
    if (voyageStartButton->GetObject().IsActiveInScene()) {
        // The condition can change while the card is open, so it is asked for again each frame,
        // but only while the button can be seen.
        ShowVoyageCondition();
    }
}

void GameObjectiveCard::ShowVoyageCondition() {
    // At sea there is no condition to name, so the line is hidden, as it is when the ship is ready
    // to sail.
    const std::string condition =
        CruiseManager::IsOnVoyage() ? std::string() : GameObjectiveUIManager::VoyageCondition();
    for (size_t index = 0; index < taskAvlTexts.size() && index < objective->objectiveTasks.size(); ++index) {
        const TaskTextContainer& slot = taskAvlTexts[index];
        if (objective->objectiveTasks[index].taskId != kStartVoyageTask) {
            continue;
        }
        slot.taskRef->SetActive(!condition.empty());
        if (!condition.empty()) {
            Localize(slot.taskText, condition);
            slot.completCheck->SetActive(false);
        }
    }
}

void GameObjectiveCard::HideVoyageButton() {
    objectiveStatusText->SetActive(true);
    voyageStartButton->SetActive(false);
}
