/*
 * Leads the player through a list of objectives, of which one is current. Game events arrive as
 * task ids and raise the counts in the save; when the last task is done, the objective is recorded
 * as completed, its reward is paid and the next one begins. An objective's tasks may also be met
 * by what the world already holds, which is checked as it is set up. The current objective is a
 * pointer into the list, so the list must not be resized or reordered while it is in use.
 */
#include "game/progression/game_objective_manager.h"

#include <algorithm>
#include <ranges>

#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/core/review_request.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_card.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/rewards.h"
#include "game/staff/employee_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/reward_panel.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kObjectiveRewardHeader = 1;
/// The HUD's notice that the voyage's tasks are done and the ship may sail.
constexpr std::string_view kVoyageNotice = "RFVoyage";

// Gives -1 for a part that is missing or not a number, so a malformed id does not pass for a valid
// amount.
int NumberAt(const std::vector<std::string>& parts, size_t index) {
    return index < parts.size() ? ParseInt(parts[index]).value_or(-1) : -1;
}

/// A report counts for the task of the same id. A room's rent also counts for its tasks that ask for less.
bool Satisfies(std::string_view reported, std::string_view taskId) {
    if (reported == taskId) {
        return true;
    }
    if (!reported.starts_with("RmRdyRent_") || !taskId.starts_with("RmRdyRent_")) {
        return false;
    }
    // A report of "RmRdyRent_101_80" satisfies "RmRdyRent_101_50", but neither "RmRdyRent_101_100"
    // nor a task for another room. A wanted rent that is missing or zero matches only the
    // identical id.
    const std::vector<std::string> got = Split(reported, '_');
    const std::vector<std::string> wanted = Split(taskId, '_');
    return got[1] == wanted[1] && NumberAt(wanted, 2) > 0 && NumberAt(got, 2) >= NumberAt(wanted, 2);
}

// The stored count stops at the required amount: 7 of 5 is kept as 5 and completed.
void SetCount(ObjectiveSavableTask& progress, const ObjectiveTask& task, int count) {
    progress.taskCount = std::min(count, task.requiredAmount);
    progress.taskCompleted = count >= task.requiredAmount;
}

/// The objectives that come round again once every one is done: the last voyage to a port other than the one just
/// reached, with the objectives at sea that follow it, so that the ship is never offered a voyage to where it lies. A
/// list without such a voyage repeats its last two.
std::pair<size_t, size_t> VoyageToComeRound(const std::vector<GameObjective>& objectives,
                                            const GameObjective* reached) {
    // Walks backwards, testing the index before lowering it, so the unsigned value does not wrap
    // inside the loop. Take a voyage to port A, an objective at sea, a voyage to port B and
    // another at sea: after reaching B the result is {0, 2}, the voyage to A with the objective
    // that follows it.
    for (size_t index = objectives.size(); index-- > 0;) {
        const GameObjective& voyage = objectives[index];
        if (voyage.canDisplay && (!reached || voyage.destination != reached->destination)) {
            size_t end = index + 1;
            while (end < objectives.size() && !objectives[end].canDisplay) {
                ++end;
            }
            return {index, end};
        }
    }
    // The smaller of 2 and the size is subtracted, so a list of one or none does not wrap below
    // zero.
    return {objectives.size() - std::min<size_t>(2, objectives.size()), objectives.size()};
}

} // namespace

// The old record is adopted before the saved objective is looked up, because adopting may supply
// its id. The lookup waits for the next frame; a report that comes while no objective is current
// is not counted.
Routine GameObjectiveManager::InitializeData() {
    objectiveData.Load(this);
    AdoptOldRecord();
    ListenToBusinesses();
    co_await NextFrame();
    ResumeSavedObjective();
}

/// A business's paying customers, and buying it, count for the tasks that its row names.
void GameObjectiveManager::ListenToBusinesses() {
    for (Business* business : Businesses::All()) {
        const BusinessRow& row = business->Row();
        if (!row.servedTask.empty()) {
            // The number that the signal carries is ignored, so each signal counts once. The row
            // is captured by reference and must live as long as the connection.
            business->served.Connect(this, [this, &row](int) { OnPerformTask(row.servedTask); });
        }
        if (!row.boughtTask.name.empty()) {
            business->unlocked.Connect(this, [this, &row](bool paidCash) {
                // Buying with cash and buying in another way may name different tasks, and an
                // empty name reports nothing.
                if (const std::string_view task = row.boughtTask.For(paidCash); !task.empty()) {
                    OnPerformTask(task);
                }
            });
        }
    }
}

/// Old saves only counted their objectives.
void GameObjectiveManager::AdoptOldRecord() {
    ObjectivesSavableData& data = *objectiveData;
    // A save that already lists completed objectives is in the newer form and is left alone.
    if (!data.completedObjectiveIds.empty() || gameObjectives.empty()) {
        return;
    }
    if (data.sequentialObjectiveIndex > 0) {
        data.completedObjectiveIds.push_back({gameObjectives.front().objectiveId});
    } else if (data.sequentialObjectiveIndex == 0 && data.currentObjectiveId.empty()) {
        data.currentObjectiveId = gameObjectives.front().objectiveId;
    }
}

void GameObjectiveManager::ResumeSavedObjective() {
    const auto saved =
        std::ranges::find(gameObjectives, objectiveData->currentObjectiveId, &GameObjective::objectiveId);
    // With an empty, unknown or completed id nothing is resumed, and SetNewObjective then begins
    // the next open objective.
    if (saved == gameObjectives.end() || IsObjectiveCompleted(saved->objectiveId)) {
        return;
    }
    // Must be set before the clean-up below: HasTask looks through the current objective, and
    // without one it would have all saved progress erased.
    currentObjective = &*saved;
    // The objective's tasks may have changed since the save was made.
    std::vector<ObjectiveSavableTask>& progress = objectiveData->currentObjectiveTasks;
    std::erase_if(progress, [this](const ObjectiveSavableTask& entry) { return !HasTask(entry.taskId); });
    // Tasks that are new to the objective get a fresh entry. If the save holds a and b and the
    // objective now asks b and c, a is dropped, b keeps its count and c is added. Later code
    // dereferences the result of FindTask and relies on these entries.
    for (const ObjectiveTask& task : saved->objectiveTasks) {
        if (!objectiveData->FindTask(task.taskId)) {
            progress.push_back({task.taskId});
        }
    }
}

// Works both for a resumed objective and for a new one. The world is caught up with before the
// panels are told, so that they show the right counts. If that already completes the objective, it
// is finished at once and its reward paid.
void GameObjectiveManager::SetNewObjective() {
    if (!GetCurrentRunningObjective()) {
        BeginNextObjective();
    }
    CatchUpWithWorld();
    GameObjectiveUIManager::instance->OnUpdateNewObjective(*currentObjective);
    if (AreAllTasksComplete()) {
        OnObjectiveComplete();
    }
    FollowVoyageNotice();
}

void GameObjectiveManager::BeginNextObjective() {
    const auto isOpen = [this](const GameObjective& objective) { return !IsObjectiveCompleted(objective.objectiveId); };
    // The search below is dereferenced without a test, so an objective must be open by then.
    // Reopening a voyage provides one, as long as the list is not empty.
    if (std::ranges::none_of(gameObjectives, isOpen)) {
        ReopenAVoyageElsewhere();
    }
    currentObjective = &*std::ranges::find_if(gameObjectives, isOpen);
    // An objective that comes round again still carries the flag of its earlier completion, and
    // GetCurrentRunningObjective would take it for finished.
    currentObjective->isObjectiveCompleted = false;
    objectiveData->currentObjectiveId = currentObjective->objectiveId;
    objectiveData->currentObjectiveTasks.clear();
    for (const ObjectiveTask& task : currentObjective->objectiveTasks) {
        objectiveData->currentObjectiveTasks.push_back({task.taskId});
    }
}

/// Guests are turned away while there is no objective, so the list never runs out: a voyage comes round again.
void GameObjectiveManager::ReopenAVoyageElsewhere() {
    // After a load there may be no current objective. The last completed id then tells where the
    // ship went, since ids are added at the end as objectives finish.
    const GameObjective* reached = currentObjective;
    if (!reached && !objectiveData->completedObjectiveIds.empty()) {
        const std::string& last = objectiveData->completedObjectiveIds.back().objectiveId;
        const auto found = std::ranges::find(gameObjectives, last, &GameObjective::objectiveId);
        reached = found == gameObjectives.end() ? nullptr : &*found;
    }
    const auto [first, end] = VoyageToComeRound(gameObjectives, reached);
    for (size_t index = first; index < end; ++index) {
        // Removing the ids from the completed record is what makes these objectives open again.
        // BeginNextObjective then takes the first open one in list order.
        std::erase_if(objectiveData->completedObjectiveIds, [&](const CompletedObjectives& done) {
            return done.objectiveId == gameObjectives[index].objectiveId;
        });
    }
}

void GameObjectiveManager::CatchUpWithWorld() {
    for (const ObjectiveTask& task : currentObjective->objectiveTasks) {
        ObjectiveSavableTask& progress = *objectiveData->FindTask(task.taskId);
        // Only a count of zero is replaced, so progress already reported is not overwritten by
        // what the world shows.
        if (task.considerPreviousProgress && progress.taskCount == 0) {
            SetCount(progress, task, CheckPreviousCompletedTaskCount(task.taskId));
        }
    }
}

// Reads the kind of task from the part of the id before the first underscore and asks the manager
// in charge. Yes-or-no answers become 1 or 0.
int GameObjectiveManager::CheckPreviousCompletedTaskCount(std::string_view taskId) const {
    const std::vector<std::string> parts = Split(taskId, '_');
    const std::string& kind = parts.front();
    // The room's number is its place in roomIds. A name that is not found gives the size of the
    // list, which the next line rejects, so its task counts 0.
    const int room = parts.size() > 1 ? int(std::ranges::find(roomIds, parts[1]) - roomIds.begin()) : 0;
    const bool isRoom = parts.size() > 1 && room < std::ssize(roomIds);
    if (kind == "RmRdyRent") {
        return isRoom && RoomManager::instance->CheckRoomReadyWithRent(room, NumberAt(parts, 2));
    }
    if (kind == "RmRdy") {
        return isRoom && RoomManager::instance->CheckSpecificRoomReadyOnce(room);
    }
    if (kind == "Hr") {
        return EmployeeManager::Instance->GetDeptEmployeesCount(EmployeeType(NumberAt(parts, 1)));
    }
    if (kind == "TruckPrchsd") {
        return DeliveryTruckManager::instance->IsVehiclePurchased(NumberAt(parts, 1));
    }
    // Other ids are put to the businesses in turn, and the first that knows the id gives the
    // count.
    for (const Business* business : Businesses::All()) {
        if (const std::optional<int> count = business->CatchUpCount(taskId)) {
            return *count;
        }
    }
    Log::Warning(fmt::format("Invalid Task Id===={}", taskId));
    return 0;
}

// One report may count for several tasks, as a room's high rent does for its lower steps. The
// result says whether it counted for at least one.
bool GameObjectiveManager::OnPerformTask(std::string_view taskId) {
    if (!GetCurrentRunningObjective()) {
        return false;
    }
    bool counted = false;
    bool completedOne = false;
    for (const ObjectiveTask& task : currentObjective->objectiveTasks) {
        ObjectiveSavableTask& progress = *objectiveData->FindTask(task.taskId);
        // Completed tasks are passed over, so repeated reports neither raise their counts nor
        // announce them again.
        if (progress.taskCompleted || !Satisfies(taskId, task.taskId)) {
            continue;
        }
        SetCount(progress, task, progress.taskCount + 1);
        GameObjectiveUIManager::instance->OnPerformTask(task, progress);
        counted = true;
        completedOne |= progress.taskCompleted;
    }
    if (completedOne) {
        FollowVoyageNotice();
    }
    // A room that reports while the map loads is counted, but the panels are not there yet to celebrate.
    if (completedOne && AreAllTasksComplete() && GameController::instance->gameStarted) {
        OnObjectiveComplete();
    }
    return counted;
}

// Fills each task to its required amount, the voyage's own included, and then finishes the
// objective as if the tasks had been done.
void GameObjectiveManager::CompleteCurrentObjectiveFully() {
    if (!GetCurrentRunningObjective()) {
        return;
    }
    for (const ObjectiveTask& task : currentObjective->objectiveTasks) {
        ObjectiveSavableTask& progress = *objectiveData->FindTask(task.taskId);
        SetCount(progress, task, task.requiredAmount);
        GameObjectiveUIManager::instance->OnPerformTask(task, progress);
    }
    OnObjectiveComplete();
}

void GameObjectiveManager::OnObjectiveComplete() {
    ObjectivesSavableData& data = *objectiveData;
    currentObjective->isObjectiveCompleted = true;
    if (data.sequentialObjectiveIndex < std::ssize(gameObjectives)) {
        data.sequentialObjectiveIndex += 1;
    }
    // Takes the id out of the current field as it is recorded, so a save made now does not resume
    // a finished objective. It must come before the card's update, which reads the completed
    // record.
    data.completedObjectiveIds.push_back({std::exchange(data.currentObjectiveId, {})});
    ApplyReward();
    GameObjectiveUIManager::instance->HideObjectivesVisibility();
    GameObjectiveUIManager::instance->UpdateObjectiveCardOnComplete(currentObjective->objectiveId);
}

/// The voyage's notice stands while sailing is all that the objective asks, however it came to be so: by a task done,
/// or by the world caught up with as the objective begins, after an arrival or a load. An objective that asks more
/// takes it down, as one whose tasks grew since the save. The notice is touched only when that changes.
void GameObjectiveManager::FollowVoyageNotice() const {
    NotificationManager& notices = *NotificationManager::instance;
    const bool isDue = IsOnlyThisSubTaskRemaining(kStartVoyageTask);
    const bool isRaised = notices.GetNotificationCount(kVoyageNotice) > 0;
    if (isDue && !isRaised) {
        notices.OnAddNotification(kVoyageNotice, 1);
    } else if (!isDue && isRaised) {
        notices.OnRemoveNotification(kVoyageNotice, NotificationManager::kAll);
    }
}

// At sea the button goes to the card of the voyage under way, where it is greyed out. In harbour
// it appears once sailing is the only task left.
void GameObjectiveManager::CheckForVoyageStartButton() const {
    MarkLastVisibleObjectiveAsOnVoyage();
    if (IsOnlyThisSubTaskRemaining(kStartVoyageTask)) {
        GameObjectiveUIManager::instance->UpdateVoyageStartButton();
    }
}

void GameObjectiveManager::MarkLastVisibleObjectiveAsOnVoyage() const {
    if (!CruiseManager::IsOnVoyage()) {
        return;
    }
    // Searching from the end finds the completed voyage that stands last in the list. Objectives
    // without a card are skipped.
    for (const GameObjective& objective : gameObjectives | std::views::reverse) {
        if (objective.canDisplay && IsObjectiveCompleted(objective.objectiveId)) {
            GameObjectiveUIManager::instance->CardOf(objective.objectiveId)->ShowVoyageButton();
            return;
        }
    }
}

void GameObjectiveManager::ApplyReward() {
    const GameObjective& objective = *currentObjective;
    // The rewards are paid here, before a panel opens, so closing the panel without watching the
    // video loses nothing.
    const std::vector<RewardDisplay> rows = PayRewards(objective.rewards);
    if (rows.empty() || objective.canDisplay) {
        // A voyage's card showed what it pays, and no panel opens for it: the line of money news says that it came.
        TellRewardPaid(objective.rewards);
        // Scheduled, not called directly: OnObjectiveComplete still has to update the finished
        // objective's card, and a direct call would have moved the current objective on by then.
        After(0, [this] { SetNewObjective(); });
        return;
    }
    // The callback keeps a reference to the objective in the list, which must stay in place while
    // the panel is open. The next objective waits for the panel to close.
    UIController::instance->EnableInGameRewardPanel(
        kObjectiveRewardHeader, objective.objectiveId, rows, CashIn(objective.rewards),
        [this, &objective](const std::string&) { OnSuccessDoubleReward(objective.rewards); },
        [this] { OnCloseRewardPanel(); });
}

void GameObjectiveManager::OnCloseRewardPanel() {
    SetNewObjective();
    if (ReviewRequest::reviewRequest) {
        ReviewRequest::reviewRequest->Request();
    }
}

/// The video triples what the panel shows: a voyage's earnings on the ship, the rewards at the motel.
void GameObjectiveManager::OnSuccessDoubleReward(const std::vector<ObjectiveReward>& rewards) {
    UIController& ui = *UIController::instance;
    // A cruise manager exists only on the ship, which is how the two places are told apart.
    if (CruiseManager::instance) {
        ChangeCash(kVoyageVideoFactor * ui._totalVoyageEarnings);
        Toast("Voyage Earning Reward 3x Successfully");
    } else {
        PayVideoBonus(rewards);
        Toast("Reward Doubled Successfully");
    }
    ui.OnCloseInGameRewardPanel(false);
}

// A finished objective is still pointed to until the next begins, but it does not count as
// running, so reports in between are refused.
const GameObjective* GameObjectiveManager::GetCurrentRunningObjective() const {
    return currentObjective && !currentObjective->isObjectiveCompleted ? currentObjective : nullptr;
}

// Unlike GetCurrentRunningObjective, this still holds for a finished objective until the next one
// begins.
bool GameObjectiveManager::IsCurrentObjective(std::string_view objectiveId) const {
    return currentObjective && currentObjective->objectiveId == objectiveId;
}

bool GameObjectiveManager::IsObjectiveCompleted(std::string_view objectiveId) const {
    return std::ranges::count(objectiveData->completedObjectiveIds, objectiveId, &CompletedObjectives::objectiveId) > 0;
}

bool GameObjectiveManager::IsOnlyThisSubTaskRemaining(std::string_view subTaskId) const {
    const auto isDoneOrThis = [&](const auto& entry) { return entry.taskCompleted || entry.taskId == subTaskId; };
    // With one task done and only this one open the answer is yes. With another one open it is no,
    // and so it is when everything is done, which all_of alone would let through.
    return !AreAllTasksComplete() && std::ranges::all_of(objectiveData->currentObjectiveTasks, isDoneOrThis);
}

bool GameObjectiveManager::HasOpenTaskBesides(std::string_view taskId) const {
    return GetCurrentRunningObjective() &&
           std::ranges::any_of(objectiveData->currentObjectiveTasks,
                               [&](const auto& entry) { return !entry.taskCompleted && entry.taskId != taskId; });
}

bool GameObjectiveManager::isCurrentSubTaskObjectiveComplete(std::string_view taskId) const {
    const ObjectiveSavableTask* progress = objectiveData->FindTask(taskId);
    // The entries outlast the objective's completion and are cleared as the next one begins, so a
    // finished task still reads as complete in between.
    return currentObjective && progress && progress->taskCompleted;
}

bool GameObjectiveManager::HasTask(std::string_view taskId) const {
    return currentObjective && currentObjective->FindTask(taskId);
}

bool GameObjectiveManager::AreAllTasksComplete() const {
    // An empty list of tasks counts as complete.
    return std::ranges::all_of(objectiveData->currentObjectiveTasks, &ObjectiveSavableTask::taskCompleted);
}

int GameObjectiveManager::CurrentPosition() const {
    // The distance from the start of the list is the index, so the third objective gives 2.
    // Without a current one the result is -1.
    return currentObjective ? int(currentObjective - gameObjectives.data()) : -1;
}
