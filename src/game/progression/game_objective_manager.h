#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/progression/objective_types.h"

/// Leads the player through the map's objectives: it counts what the rest of the game reports, and pays the rewards.
class GameObjectiveManager : public Component {
public:
    static inline Ref<GameObjectiveManager> instance;

    /// In the order they are played.
    std::vector<GameObjective> gameObjectives;
    /// The rooms' numbers as tasks spell them, by room index.
    std::vector<std::string> roomIds;

    SavedRecord<ObjectivesSavableData> objectiveData{"ObjectivesData"};
    /// Null when there is none. A completed objective stays current until the next one is chosen.
    GameObjective* currentObjective = nullptr;

    void OnCreate() override { instance = this; }

    Routine InitializeData();
    /// Makes the first uncompleted objective current, or brings the running one up to date.
    void SetNewObjective();

    /// Counts one step of the current objective's task with this id. Any other report is dropped.
    bool OnPerformTask(std::string_view taskId);
    void CompleteCurrentObjectiveFully();
    /// Has the voyage list show its button: to start the next voyage, or greyed out for the one under way.
    void CheckForVoyageStartButton() const;

    /// Null unless an objective is current and not yet completed.
    const GameObjective* GetCurrentRunningObjective() const;
    bool IsAnyActiveObjective() const { return currentObjective != nullptr; }
    bool IsCurrentObjective(std::string_view objectiveId) const;
    bool IsObjectiveCompleted(std::string_view objectiveId) const;
    bool IsOnlyThisSubTaskRemaining(std::string_view subTaskId) const;
    /// Whether the running objective has a task left undone other than this one, such as the arrival's own.
    bool HasOpenTaskBesides(std::string_view taskId) const;
    bool isCurrentSubTaskObjectiveComplete(std::string_view taskId) const;
    /// Whether the current objective has a task with exactly this id.
    bool HasTask(std::string_view taskId) const;
    int GetCompleteObjectiveCount() const { return objectiveData->sequentialObjectiveIndex; }
    /// The current objective's place in the list, or -1.
    int CurrentPosition() const;

private:
    void AdoptOldRecord();
    void ListenToBusinesses();
    void ResumeSavedObjective();
    void BeginNextObjective();
    void ReopenAVoyageElsewhere();
    void CatchUpWithWorld();
    int CheckPreviousCompletedTaskCount(std::string_view taskId) const;
    bool AreAllTasksComplete() const;
    void MarkLastVisibleObjectiveAsOnVoyage() const;
    void FollowVoyageNotice() const;
    void OnObjectiveComplete();
    void ApplyReward();
    void OnCloseRewardPanel();
    void OnSuccessDoubleReward(const std::vector<ObjectiveReward>& rewards);
};
