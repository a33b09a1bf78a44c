#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/progression/tutorial_types.h"

class TutorialGuide;

/// Keeps the tutorial's progress, gates the game's features on it and decides which step is shown. An empty id means
/// "none"; ids that the map's tutorial lacks answer false and are otherwise ignored.
class GameTutorialManager : public Component {
public:
    static inline Ref<GameTutorialManager> instance;

    /// What IsAnyActiveTutorial answers.
    enum class Priority { None, Low, High };

    /// In the order they are played.
    std::vector<AreaTutorials> tutorialAreas;
    Ref<TutorialGuide> guide;

    /// Null when no area is being shown.
    AreaTutorials* currentArea = nullptr;
    bool isDataInitialized = false;
    bool isTutorialComplete = false;

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    Routine InitializeTutorial();
    /// Shows the first area that is eligible and not complete.
    void CheckToDisplayTutorial();

    bool IsAreaTutorialComplete(std::string_view areaId) const;
    bool IsAreaTutorialComplete(std::string_view areaId, std::string_view taskId,
                                std::string_view subTaskId = {}) const;
    std::string GetActiveTutorialId() const;
    Priority IsAnyActiveTutorial() const;
    bool TryGetCurrentTutorialState(std::string& areaId, std::string& taskId, std::string& subTaskId) const;

    /// Completes one step, of the current area unless another is named. `action` runs only if it did.
    void OnSubTaskComplete(std::string_view taskId, std::string_view subTaskId, std::string_view areaId = {},
                           const std::function<void()>& action = {});
    /// Completes the step on screen if it waits for this action.
    void OnActionBtnPressed(std::string_view actionId, const std::function<void()>& action = {});
    /// Completes the step on screen.
    void OnTutorialInstructionTapped();

    // These force progress, and pay no rewards.

    /// Completes a task, or without one the whole area.
    void SetSubTaskToComplete(std::string_view areaId, std::string_view taskId, bool checkForNextTask = true,
                              bool markSubTask = true);
    /// Completes every task up to and including this one.
    void MarkPreviousTasksComplete(std::string_view areaId, std::string_view taskId);
    /// Completes the area if all its tasks are complete.
    void CheckAndCompleteAreaTutorial(std::string_view areaId);

    /// Makes an area eligible, and shows it unless another is being shown.
    void SetAreaTutorialToShow(std::string_view areaId);
    /// Each business's area is eligible while the business before it is open.
    void CheckDependentTutorialsToShow();

    // Each holds for the rest of the step.
    void UpdateTargetPointer(Ref<Object> target);
    void UpdateHandPointTarget(Ref<Object> target);

private:
    static bool IsWaitingToBeShown(const AreaTutorials& area);
    /// An area that waited for its condition and may be shown now.
    bool IsDueNow(const AreaTutorials& area) const;
    AreaTutorials* FindArea(std::string_view areaId);
    const AreaTutorials* FindArea(std::string_view areaId) const;
    void CompleteArea(AreaTutorials& area);
    bool ShowOpenSubTask();
    void OnCompleteAreaTask();
    void DisplaySubTask(const TutorialSubTask& subTask);
    void ApplyTaskReward(const TutorialTask& task);
    TutorialSubTask* OpenSubTask() const;

    // Loading and saving.
    void Restore(const TutorialSavable& saved);
    void SetSharedTutorialAreas();
    void SaveTutorialData() const;

    // Saves from before the tutorial kept its progress.
    Routine CheckPreviousProgress(int progressStartIndex);
    void InferAreaProgress(AreaTutorials& area);
    Routine InferStoreProgress();
    Routine InferMotelProgress();
    void SetTutorialAreasToComplete(int count);

    SharedTutorialSavable sharedTutorialData;
};
