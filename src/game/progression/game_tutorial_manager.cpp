/*
 * Tutorial progress is held as flags on areas, their tasks and their steps, and the step on screen
 * is worked out from those flags each time it is needed. Taps, button presses and conditions
 * polled every frame all end in OnSubTaskComplete, which sets the flag, pays a finished task's
 * reward and, if the step was the one on screen, moves the display on. The display first looks for
 * another step in the current area, then for the next eligible area in list order. Other systems
 * can force progress; that way sets the same flags but pays nothing.
 */
#include "game/progression/game_tutorial_manager.h"

#include <algorithm>

#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/rewards.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_targets.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kTutorialRewardHeader = 0;

// Sets the flag and reports it, but neither pays nor moves the display on; that is left to the
// caller. Area "Room_2" with a task "Clean" would report "Room_2_Clean_Cmplt".
void CompleteTask(const AreaTutorials& area, TutorialTask& task) {
    task.taskComplete = true;
    if (task.sendFirebaseEvent) {
        GameManager::CallFireBase(fmt::format("{}_{}_Cmplt", area.areadId, task.taskId));
    }
}

} // namespace

void GameTutorialManager::OnUpdate() {
    const TutorialSubTask* step = OpenSubTask();
    // A step that takes paint is done as soon as the guide shows it; others wait for their
    // condition. Nothing completes before it has been shown.
    if (step && guide->IsShowing(*step) && (!step->takePaint.empty() || TutorialTargets::IsMet(step->doneWhen))) {
        OnTutorialInstructionTapped();
    }
    // No event announces that a shownWhen condition has come true, so it is polled here, but only
    // while no area is current and the game is running.
    if (!currentArea && isDataInitialized && GameController::instance->gameStarted &&
        std::ranges::any_of(tutorialAreas, [this](const AreaTutorials& area) { return IsDueNow(area); })) {
        CheckToDisplayTutorial();
    }
}

bool GameTutorialManager::IsWaitingToBeShown(const AreaTutorials& area) {
    return !area.shownWhen.empty() && !TutorialTargets::IsMet(area.shownWhen);
}

bool GameTutorialManager::IsDueNow(const AreaTutorials& area) const {
    // An area without a condition is left out: it is never waiting, so it has no moment at which
    // it falls due.
    return !area.areaTutorialComplete && area.canShowAreaTutorial && !area.shownWhen.empty() &&
           !IsWaitingToBeShown(area);
}

AreaTutorials* GameTutorialManager::FindArea(std::string_view areaId) {
    const auto found = std::ranges::find(tutorialAreas, areaId, &AreaTutorials::areadId);
    return found == tutorialAreas.end() ? nullptr : &*found;
}

const AreaTutorials* GameTutorialManager::FindArea(std::string_view areaId) const {
    // The shared lookup only reads, and its result becomes const again on return.
    return const_cast<GameTutorialManager*>(this)->FindArea(areaId);
}

// Null without a current area, without an open task, or when the open task has no open step. The
// answer changes as soon as a step is marked complete, so compare against it beforehand.
TutorialSubTask* GameTutorialManager::OpenSubTask() const {
    TutorialTask* task = currentArea ? currentArea->OpenTask() : nullptr;
    return task ? task->OpenSubTask() : nullptr;
}

bool GameTutorialManager::IsAreaTutorialComplete(std::string_view areaId) const {
    const AreaTutorials* area = FindArea(areaId);
    // Once the whole tutorial is complete, every id answers true, even one that is not in the
    // list.
    return isTutorialComplete || (area && area->areaTutorialComplete);
}

bool GameTutorialManager::IsAreaTutorialComplete(std::string_view areaId, std::string_view taskId,
                                                 std::string_view subTaskId) const {
    if (IsAreaTutorialComplete(areaId)) {
        return true;
    }
    const AreaTutorials* area = FindArea(areaId);
    if (!area) {
        return false;
    }
    const auto task = std::ranges::find(area->tutorialTasks, taskId, &TutorialTask::taskId);
    if (task == area->tutorialTasks.end()) {
        return false;
    }
    const auto step = std::ranges::find(task->subTasks, subTaskId, &TutorialSubTask::subTaskId);
    // The task's flag answers for its steps, because SetSubTaskToComplete can finish a task and
    // leave its steps unmarked.
    return task->taskComplete || (step != task->subTasks.end() && step->subTaskComplete);
}

std::string GameTutorialManager::GetActiveTutorialId() const {
    return currentArea ? currentArea->areadId : std::string();
}

GameTutorialManager::Priority GameTutorialManager::IsAnyActiveTutorial() const {
    if (!currentArea) {
        return Priority::None;
    }
    return currentArea->highPriorityTutorial ? Priority::High : Priority::Low;
}

// All three strings are overwritten, with empty ones where there is nothing to name. The result
// depends on the task alone, so it can be true with an empty subTaskId.
bool GameTutorialManager::TryGetCurrentTutorialState(std::string& areaId, std::string& taskId,
                                                     std::string& subTaskId) const {
    const TutorialTask* task = currentArea ? currentArea->OpenTask() : nullptr;
    const TutorialSubTask* step = OpenSubTask();
    areaId = task ? currentArea->areadId : "";
    taskId = task ? task->taskId : "";
    subTaskId = step ? step->subTaskId : "";
    return task != nullptr;
}

void GameTutorialManager::CheckToDisplayTutorial() {
    currentArea = nullptr;
    guide->Hide();
    for (AreaTutorials& area : tutorialAreas) {
        if (area.areaTutorialComplete || !area.canShowAreaTutorial || IsWaitingToBeShown(area)) {
            continue;
        }
        // Must be set before the call below, which reads the steps from currentArea.
        currentArea = &area;
        if (ShowOpenSubTask()) {
            break;
        }
        // An eligible area with no step left to show is completed in passing, and the search goes
        // on with the next one.
        CompleteArea(area);
        currentArea = nullptr;
    }
    isTutorialComplete = std::ranges::all_of(tutorialAreas, &AreaTutorials::areaTutorialComplete);
    // This runs after every check that leaves no high-priority area on show, not only when the
    // last area is finished.
    if (IsAnyActiveTutorial() != Priority::High) {
        GameController::instance->Start(GameController::instance->OnTutorialComplete());
    }
}

/// Completes the current area's tasks that have no steps left, up to the first that has. False when none has.
bool GameTutorialManager::ShowOpenSubTask() {
    while (TutorialTask* task = currentArea->OpenTask()) {
        if (const TutorialSubTask* step = task->OpenSubTask()) {
            DisplaySubTask(*step);
            return true;
        }
        // Set directly, so a task found without open steps sends no event and pays nothing.
        // Marking it also lets the loop reach the next task.
        task->taskComplete = true;
    }
    return false;
}

void GameTutorialManager::DisplaySubTask(const TutorialSubTask& subTask) {
    // Without this check a repeated call for the same step would take its paint again.
    if (guide->IsShowing(subTask)) {
        return;
    }
    guide->Show(subTask, currentArea->highPriorityTutorial);
    if (!subTask.takePaint.empty()) {
        TutorialTargets::TakeRestoredPaint(subTask.takePaint);
    }
    if (CruiseManager::instance) {
        CruiseManager::instance->CheckTutorialInProgress();
    }
}

// Needs a current area; callers check that first.
void GameTutorialManager::OnCompleteAreaTask() {
    if (!ShowOpenSubTask()) {
        CompleteArea(*currentArea);
        CheckToDisplayTutorial();
    }
}

void GameTutorialManager::CompleteArea(AreaTutorials& area) {
    area.areaTutorialComplete = true;
    std::vector<SharedSavableAreas>& shared = sharedTutorialData.areas;
    // An area can be completed twice in one go, as when MarkPreviousTasksComplete finishes the
    // current one, so its id is looked for before it is added.
    if (area.shareProgressToEnvs && std::ranges::count(shared, area.areadId, &SharedSavableAreas::areaId) == 0) {
        shared.push_back({area.areadId});
    }
}

void GameTutorialManager::OnSubTaskComplete(std::string_view taskId, std::string_view subTaskId,
                                            std::string_view areaId, const std::function<void()>& action) {
    AreaTutorials* area = areaId.empty() ? currentArea : FindArea(areaId);
    TutorialTask* task = area && !area->areaTutorialComplete ? area->FindTask(taskId) : nullptr;
    TutorialSubTask* step = task && !task->taskComplete ? task->FindSubTask(subTaskId) : nullptr;
    // An unknown id, a finished area, task or step all end here, so a repeated report cannot pay a
    // reward twice.
    if (!step || step->subTaskComplete) {
        return;
    }
    // Must be read before the flag is set, because OpenSubTask would then answer with a later step
    // or none.
    const bool wasOnScreen = step == OpenSubTask();
    step->subTaskComplete = true;
    if (step->fireSubTaskEvent) {
        // The middle part is the task's place in its area, counted from 0: the third task gives 2.
        GameManager::CallFireBase(fmt::format("{}_{}_{}", area->areadId, task - area->tutorialTasks.data(), subTaskId));
    }
    if (!task->OpenSubTask()) {
        CompleteTask(*area, *task);
        ApplyTaskReward(*task);
    }
    // A step finished ahead of its turn is only recorded; the display stays where it is and passes
    // over that step later.
    if (wasOnScreen) {
        OnCompleteAreaTask();
    }
    // Runs last, so the action finds the reward paid and the display already moved on.
    if (action) {
        action();
    }
}

void GameTutorialManager::OnActionBtnPressed(std::string_view actionId, const std::function<void()>& action) {
    const TutorialSubTask* step = OpenSubTask();
    // Without the check for an empty id, a press that names no action would complete a step whose
    // actionBtnId is empty.
    if (step && !actionId.empty() && step->actionBtnId == actionId) {
        OnSubTaskComplete(currentArea->OpenTask()->taskId, step->subTaskId, {}, action);
    }
}

void GameTutorialManager::OnTutorialInstructionTapped() {
    if (const TutorialSubTask* step = OpenSubTask()) {
        OnSubTaskComplete(currentArea->OpenTask()->taskId, step->subTaskId);
    }
}

void GameTutorialManager::ApplyTaskReward(const TutorialTask& task) {
    if (task.taskCompleteRewards.empty()) {
        return;
    }
    // The rewards are copied into the callback because it outlives this call. The basic reward is
    // paid below as the panel's arguments are built, so the callback adds only the bonus.
    const auto payBonus = [rewards = task.taskCompleteRewards](const std::string&) {
        UIController::instance->OnCloseInGameRewardPanel(false);
        Toast("Reward Doubled Successfully");
        PayVideoBonus(rewards);
    };
    UIController::instance->EnableInGameRewardPanel(kTutorialRewardHeader, task.taskId,
                                                    PayRewards(task.taskCompleteRewards),
                                                    CashIn(task.taskCompleteRewards), payBonus, {});
}

void GameTutorialManager::SetSubTaskToComplete(std::string_view areaId, std::string_view taskId, bool checkForNextTask,
                                               bool markSubTask) {
    AreaTutorials* area = FindArea(areaId);
    if (!area || area->areaTutorialComplete) {
        return;
    }
    if (taskId.empty()) {
        for (TutorialTask& task : area->tutorialTasks) {
            task.taskComplete = true;
        }
        CompleteArea(*area);
        return;
    }
    TutorialTask* task = area->FindTask(taskId);
    if (!task || task->taskComplete) {
        return;
    }
    for (TutorialSubTask& step : task->subTasks) {
        // With markSubTask false the steps keep the flags they have; a finished step is never
        // reopened.
        step.subTaskComplete |= markSubTask;
    }
    CompleteTask(*area, *task);
    if (checkForNextTask && area == currentArea) {
        OnCompleteAreaTask();
    }
}

void GameTutorialManager::MarkPreviousTasksComplete(std::string_view areaId, std::string_view taskId) {
    AreaTutorials* area = FindArea(areaId);
    if (!area || area->areaTutorialComplete) {
        return;
    }
    for (TutorialTask& task : area->tutorialTasks) {
        // Marks in list order up to the named task: for the third of four, the first three are
        // completed and the fourth stays open. No events are sent.
        task.taskComplete = true;
        if (task.taskId != taskId) {
            continue;
        }
        if (area == currentArea) {
            OnCompleteAreaTask();
        }
        // Needed for an area that is not on show, when the named task was its last open one. The
        // current area may already have been completed above, and doing so again changes nothing.
        CheckAndCompleteAreaTutorial(areaId);
        return;
    }
}

void GameTutorialManager::CheckAndCompleteAreaTutorial(std::string_view areaId) {
    AreaTutorials* area = FindArea(areaId);
    if (area && !area->OpenTask()) {
        area->canShowAreaTutorial = true;
        CompleteArea(*area);
    }
}

void GameTutorialManager::SetAreaTutorialToShow(std::string_view areaId) {
    const bool isBasic = areaId == "Room_Cleaning" || areaId == "Room_2";
    const bool followsCleaning = areaId == "SuperStore" || areaId == "Receptionist";
    // The first two areas are due at once, the store and the receptionist after Room_Cleaning, and
    // the rest after Room_Cleaning and SuperStore. With only Room_Cleaning done, "Receptionist"
    // passes but "caption_lostitem_demand" is dropped, and must be asked for again later.
    const bool isDue = isBasic || (IsAreaTutorialComplete("Room_Cleaning") &&
                                   (followsCleaning || IsAreaTutorialComplete("SuperStore")));
    AreaTutorials* area = FindArea(areaId);
    if (isTutorialComplete || !isDue || !area) {
        return;
    }
    // Kept even while another area is on show, so that a later CheckToDisplayTutorial finds this
    // one.
    area->canShowAreaTutorial = true;
    // While the map loads nothing can be shown yet; its start-up asks once it can.
    if (!area->areaTutorialComplete && !currentArea && GameController::instance->gameStarted) {
        CheckToDisplayTutorial();
    }
}

void GameTutorialManager::CheckDependentTutorialsToShow() {
    if (!IsAreaTutorialComplete("SuperStore")) {
        return;
    }
    // Each business of the chain is taught once the one before it has been switched on.
    for (const BusinessRow& row : BusinessRows()) {
        const BusinessRow* before = TutorialPredecessor(row);
        if (AreaTutorials* area = FindArea(row.tutorialArea); before && area && !area->areaTutorialComplete) {
            // Assigned rather than only switched on, so eligibility is withdrawn if the earlier
            // business is closed again. Areas without a predecessor keep what they had. Nothing is
            // shown from here.
            area->canShowAreaTutorial = before->openFlag && GameController::instance->gameData.*before->openFlag;
        }
    }
}

// Passed straight to the guide; progress is untouched and the step stays open.
void GameTutorialManager::UpdateTargetPointer(Ref<Object> target) {
    guide->PointAt(target);
}

void GameTutorialManager::UpdateHandPointTarget(Ref<Object> target) {
    guide->PutHandOn(target);
}
