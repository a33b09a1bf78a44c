// GameObjectiveUIManager: the task panel of the HUD.

#include "game/progression/game_objective_ui_manager.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/cruise/floor_incidents.h"
#include "game/cruise/party_manager.h"
#include "game/progression/game_objective_card.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/objective_row.h"
#include "game/staff/rat_spawn_manager.h"
#include "game/ui/slide.h"
#include "game/ui/ui_controller.h"

namespace {

// In seconds; a new pause between these bounds is drawn for each row held back.
constexpr float kShortestRevealPause = 10;
constexpr float kLongestRevealPause = 15;

/// A task at sea that the captain announces, and what sets it going.
struct Incident {
    std::string_view taskId;
    std::string_view captionArea;
    // Called without a null check, so an incident that is only a caption needs an empty function
    // here.
    void (*begin)();
};

constexpr Incident kIncidents[] = {
    {"Products_2", "caption_baverages_demand", [] {}},
    {"OpenCafe", "caption_asking_open_cafe", [] {}},
    {"LostItem", "caption_lostitem_demand", [] { LostandFoundManager::instance->SpawnLostAndFoundItems(); }},
    {"StartParty", "caption_askingtostartparty", [] { PartyManager::instance->SpawnPartyPeople(); }},
    {"ConfusedPersons", "caption_askinghelp_to_confusedperson",
     [] { ConfusedTourist::instance->SpawnConfusedPersons(); }},
    {"SlipperyFloor", "caption_askingSlipperyFloor", [] { SlipperyFloorManager::instance->SpawnSlipperyFloors(); }},
    {"SickPerson", "caption_askingsicktreatperson", [] { SickPersonManager::instance->SpawnSickPersons(); }},
    {"RatAlert", "caption_askingkillrats",
     [] { RatSpawnManager::instance->Start(RatSpawnManager::instance->SpawnRats()); }},
};

// Only a task of more than one step gets a count, coloured while the task is open: 2 of 5 gives "
// (2/5)" inside the colour tags, 5 of 5 gives " (5/5)" plain.
void ShowProgress(Object& row, const ObjectiveTask& task, const ObjectiveSavableTask& progress) {
    std::string count;
    if (task.requiredAmount > 1) {
        count = fmt::format(" ({}/{})", progress.taskCount, task.requiredAmount);
        count = progress.taskCompleted ? count : "<color=#FED801>" + count + "</color>";
    }
    row.Get<ObjectiveRow>()->Show(task.taskDescription, count, progress.taskCompleted);
}

} // namespace

Routine GameObjectiveUIManager::InitializeUI() {
    if (objectivesRewardPanel) {
        co_await SpawnObjectiveCards();
        popUpBtnImg->SetActive(GameObjectiveManager::instance->objectiveData->objectiveListDisplayCount <= 0);
    }
}

void GameObjectiveUIManager::OnUpdateNewObjective(const GameObjective& objective) {
    // A refresh of the objective on show must not reveal its rows, and so start its incidents, a second time.
    if (shownObjective != &objective) {
        ClearObjectiveTasks();
        BuildRows(objective);
        enableTaskRoutine = Start(EnableTasksWithDelay());
    }
    // Runs for a new objective and a refresh alike. Every task needs its saved record by now,
    // because the result of FindTask is dereferenced unchecked.
    for (const ObjectiveTask& task : objective.objectiveTasks) {
        const ObjectiveSavableTask& progress = *GameObjectiveManager::instance->objectiveData->FindTask(task.taskId);
        Object& row = *objectiveTasks.at(task.taskId);
        ShowProgress(row, task, progress);
        if (progress.taskCompleted) {
            row.SetSiblingIndex(-1);
        }
    }
    DisplayObjectives();
    if (const Ref<GameObjectiveCard> card = CardOf(objective.objectiveId)) {
        card->SetObjectiveInProgress();
    }
}

void GameObjectiveUIManager::ClearObjectiveTasks() {
    // The routine goes first: after a pause it looks its row up with at(), which throws for an id
    // no longer in the map.
    enableTaskRoutine.Stop();
    for (const auto& [taskId, row] : std::exchange(objectiveTasks, {})) {
        row->Destroy();
    }
}

void GameObjectiveUIManager::BuildRows(const GameObjective& objective) {
    // Only the address is kept, and a refresh is recognised by it, so the objective must not move
    // or be destroyed while on show.
    shownObjective = &objective;
    Localize(objectiveHeading, objective.objectiveHeading);
    for (const ObjectiveTask& task : objective.objectiveTasks) {
        Object& row = objectiveTaskPrefabRef.SpawnInactive(objectiveTasksCntnrList);
        // The map's size is the next row's place, 0 for the first task and 1 for the second, so
        // the map must start empty and the ids within an objective must differ.
        row.SetSiblingIndex(int(objectiveTasks.size()));
        objectiveTasks[task.taskId] = row;
    }
}

/// The tasks of every second objective, on the ship the one at sea, come up one after another as things that happen.
Routine GameObjectiveUIManager::EnableTasksWithDelay() {
    const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    // Positions count from 0, so 1, 3 and 5 are staggered. Without a current objective the
    // position is -1, and -1 % 2 is -1, so nothing is held back.
    const bool isStaggered = objectives.CurrentPosition() % 2 == 1;
    for (const ObjectiveTask& task : shownObjective->objectiveTasks) {
        const bool isOpen = !objectives.isCurrentSubTaskObjectiveComplete(task.taskId);
        // The first row and finished ones come up without a pause. With three open tasks, the
        // second follows after 10 to 15 seconds and the third 20 to 30 after the first.
        if (isStaggered && isOpen && &task != &shownObjective->objectiveTasks.front()) {
            co_await Seconds(Random::Range(kShortestRevealPause, kLongestRevealPause));
        }
        objectiveTasks.at(task.taskId)->SetActive(true);
        // Asked again because the task may have been completed during the pause; its row still
        // appears, but its incident must not start.
        if (!objectives.isCurrentSubTaskObjectiveComplete(task.taskId)) {
            StartIncidentOf(task);
        }
    }
}

void GameObjectiveUIManager::StartIncidentOf(const ObjectiveTask& task) {
    for (const Incident& incident : kIncidents) {
        if (task.taskId == incident.taskId) {
            // This is only a request: it is dropped while earlier tutorials are unfinished, and
            // the incident begins all the same.
            GameTutorialManager::instance->SetAreaTutorialToShow(incident.captionArea);
            incident.begin();
        }
    }
}

void GameObjectiveUIManager::OnPerformTask(const ObjectiveTask& task, const ObjectiveSavableTask& progress) {
    const auto row = objectiveTasks.find(task.taskId);
    // This also covers a null shownObjective, which is dereferenced below: rows exist only once
    // BuildRows has set it.
    if (row == objectiveTasks.end()) {
        return;
    }
    ShowProgress(*row->second, task, progress);
    if (progress.taskCompleted) {
        row->second->SetSiblingIndex(-1);
        SoundController::instance->PlayInGameSound(isObjectiveDisplayed ? "ding" : "");
    }
    if (const Ref<GameObjectiveCard> card = CardOf(shownObjective->objectiveId)) {
        card->ShowTasks();
    }
}

// A high-priority tutorial keeps the panel away, while a low-priority one loses its instruction to
// it. A refused call is not remembered and has to be made again.
void GameObjectiveUIManager::DisplayObjectives() {
    const GameTutorialManager::Priority tutorial = GameTutorialManager::instance->IsAnyActiveTutorial();
    if (!shownObjective || shownObjective->isObjectiveCompleted || tutorial == GameTutorialManager::Priority::High) {
        return;
    }
    if (tutorial == GameTutorialManager::Priority::Low) {
        UIController::instance->RemoveQuestInstruction(false);
    }
    if (!std::exchange(isObjectiveDisplayed, true)) {
        objectiveCntnrAnim->SlideIn();
    }
}

void GameObjectiveUIManager::HideObjectivesVisibility() {
    if (std::exchange(isObjectiveDisplayed, false)) {
        objectiveCntnrAnim->SlideOut();
    }
}

// Leaves isObjectiveDisplayed alone, so the panel's slid-in or slid-out state outlasts being
// switched off.
void GameObjectiveUIManager::EnableObjectivesContainer(bool enable) {
    objectiveCntnrAnim->GetObject().Child(0).SetActive(enable);
}
