// GameTutorialManager: loading, saving, and working out how far the player of an older save had come.

#include <algorithm>

#include "game/base/employee_types.h"
#include "game/base/motel_types.h"
#include "game/base/saved_record.h"
#include "game/core/game_controller.h"
#include "game/goods/box_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_inventory_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/super_store_manager.h"

namespace {

// InitializeTutorial writes this number into game.tutorialBuild once its checks are done. As it is
// neither 0 nor within kLastOldBuild, both progress checks are then skipped on the next load.
constexpr int kTutorialBuild = 6;
constexpr int kLastOldBuild = 4;
constexpr int kLeastCashOfNewMap = 1000;
constexpr int kCompensation = 1000;

// Both maps keep these places in their lists.
constexpr int kMotelOpenPosition = 5;
// This serves both as a position in the list and as a count. Passed to SetTutorialAreasToComplete,
// 6 completes positions 0 to 5 and leaves this one open.
constexpr int kFirstGuestPosition = 6;
constexpr int kCleaningPosition = 7;

struct BusinessArea {
    std::string_view areaId;
    bool GameData::*isOpen;
    /// The area that is offered after it.
    std::string_view nextAreaId;
};

// The rows are matched by area id, so their order does not matter to the search. The last one has
// no successor and holds an empty id.
constexpr BusinessArea kBusinessAreas[] = {
    {"GasStation", &GameData::stationOpenStatus, "Laundry"},
    {"Laundry", &GameData::laundaryOpenStatus, "Gym"},
    {"Gym", &GameData::gymOpenStatus, "Pool"},
    {"Pool", &GameData::poolOpenStatus, "CarWasher"},
    {"CarWasher", &GameData::carwasherOpenStatus, "Cafe"},
    {"Cafe", &GameData::cafeOpenStatus, ""},
};

/// The tutorial loads before the rooms, the stores and the staff do, so it reads their records for itself.
template <class Record>
Record Peek(const std::string& name) {
    // A record that is found nowhere comes back as a default one, so callers can't tell a missing
    // record from an empty one. The second lookup is made only on the desert map, and only when
    // the first finds nothing.
    std::optional<Record> found = FetchRecord<Record>(name);
    if (!found && Records::IsOnDesert()) {
        found = FetchOldRecord<Record>(name);
    }
    return found.value_or(Record());
}

// Keeps the order of RoomManager's list, so the front is room 0. A room without a record still
// takes its place, with default values.
std::vector<RoomSaveable> SavedRooms() {
    std::vector<RoomSaveable> rooms;
    for (size_t index = 0; index < RoomManager::instance->rooms.size(); ++index) {
        rooms.push_back(Peek<RoomSaveable>(RoomSaveable::FileName(int(index))));
    }
    return rooms;
}

// Compares by the order of the enum: a status counts as prepared if it is declared at Ready or
// after it. Reordering RoomStatus changes what is inferred here.
bool IsPrepared(const RoomSaveable& room) {
    return room.roomStatus >= RoomStatus::Ready;
}

bool HasHiredAnybody() {
    return !Peek<EmplayeesSaveData>("EmployeesData").savedEmployees.empty();
}

bool HasCompletedObjectives() {
    return Peek<ObjectivesSavableData>("ObjectivesData").sequentialObjectiveIndex > 0;
}

} // namespace

// The saving action is registered first, yet SaveTutorialData does nothing until isDataInitialized
// is set at the end. A save made while this routine waits therefore can't overwrite the record
// with half-restored progress.
Routine GameTutorialManager::InitializeTutorial() {
    GameData& game = GameController::instance->gameData;
    GameController::instance->AddSavingAction(this, [this](bool) { SaveTutorialData(); });
    sharedTutorialData = FetchRecord<SharedTutorialSavable>(SharedTutorialSavable::kFileName, kProfileKey)
                             .value_or(SharedTutorialSavable());
    // Kept as an optional, since the checks below treat a missing record differently from one that
    // holds no progress.
    const std::optional<TutorialSavable> saved = FetchRecord<TutorialSavable>(TutorialSavable::kFileName);
    Restore(saved.value_or(TutorialSavable()));
    SetSharedTutorialAreas();
    co_await NextFrame();

    // With no experience, 1000 in cash still counts as a new map, but 999 does not. A new map has
    // nothing to infer.
    const bool isNewMap = game.mapXP <= 0 && game.playerCash >= kLeastCashOfNewMap;
    // With an old record only the areas after position 7 are inferred one by one. Without any
    // record the walk goes down to position 1. In both cases the motel's own areas are settled
    // afterwards.
    if (saved && game.tutorialBuild <= kLastOldBuild) {
        co_await CheckPreviousProgress(kCleaningPosition);
    } else if (!saved && !isNewMap && game.tutorialBuild == 0) {
        co_await CheckPreviousProgress(0);
    }
    if (!saved && HasHiredAnybody()) {
        SetSubTaskToComplete("Receptionist", {});
    }

    CheckDependentTutorialsToShow();
    isDataInitialized = true;
    // Set last, after the waits above, so the old number stays in place until the inference has
    // run through.
    game.tutorialBuild = kTutorialBuild;
}

// Walks the areas of this map, not those of the record, so a saved area that the list no longer
// has is dropped. An area that the record lacks keeps its completion flags and gets only its
// default visibility.
void GameTutorialManager::Restore(const TutorialSavable& saved) {
    for (AreaTutorials& area : tutorialAreas) {
        area.canShowAreaTutorial = !area.isActionDependentTutorial;
        const auto found = std::ranges::find(saved.areas, area.areadId, &TutorialSavableArea::areaId);
        if (found == saved.areas.end()) {
            continue;
        }
        area.areaTutorialComplete = found->isTutorialCompleted;
        // Or-ed onto the default, so a record can reveal an area but never hide one that depends
        // on no action.
        area.canShowAreaTutorial |= found->canShowAreaTutorial;
        for (TutorialTask& task : area.tutorialTasks) {
            task.taskComplete = std::ranges::count(found->taskIds, task.taskId) > 0;
        }
    }
}

// A shared area brings all the areas before it with it: one found at position 3 completes
// positions 0 to 3. It must run after Restore, which would otherwise overwrite these flags.
void GameTutorialManager::SetSharedTutorialAreas() {
    for (const SharedSavableAreas& shared : sharedTutorialData.areas) {
        const auto last = std::ranges::find(tutorialAreas, shared.areaId, &AreaTutorials::areadId);
        // An id that this map does not have leaves `last` at the end, and the first condition then
        // keeps the loop from completing the whole list.
        for (auto area = tutorialAreas.begin(); last != tutorialAreas.end() && area <= last; ++area) {
            area->areaTutorialComplete = true;
            for (TutorialTask& task : area->tutorialTasks) {
                task.taskComplete = true;
            }
        }
    }
}

void GameTutorialManager::SaveTutorialData() const {
    if (!isDataInitialized) {
        return;
    }
    TutorialSavable record;
    for (const AreaTutorials& area : tutorialAreas) {
        TutorialSavableArea& saved = record.areas.emplace_back();
        saved.areaId = area.areadId;
        saved.isTutorialCompleted = area.areaTutorialComplete;
        // Written the same way as Restore reads it: an area that depends on no action is always
        // stored as showable.
        saved.canShowAreaTutorial = area.canShowAreaTutorial || !area.isActionDependentTutorial;
        for (const TutorialTask& task : area.tutorialTasks) {
            if (task.taskComplete) {
                saved.taskIds.push_back(task.taskId);
            }
        }
    }
    // The areas go under the key of the current map, the shared progress under the profile's key.
    StoreRecord(TutorialSavable::kFileName, Records::MapKey(), record);
    StoreRecord(SharedTutorialSavable::kFileName, kProfileKey, sharedTutorialData);
}

Routine GameTutorialManager::CheckPreviousProgress(int progressStartIndex) {
    // The start itself is left out. With ten areas and a start of 7, positions 9 and 8 are
    // visited.
    for (int position = int(tutorialAreas.size()) - 1; position > progressStartIndex; --position) {
        InferAreaProgress(tutorialAreas[position]);
    }
    co_await InferMotelProgress();
}

void GameTutorialManager::InferAreaProgress(AreaTutorials& area) {
    const GameData& game = GameController::instance->gameData;
    const auto business = std::ranges::find(kBusinessAreas, area.areadId, &BusinessArea::areaId);
    bool isPassed = false;
    // A business that is still closed falls through to the checks below, where its id matches
    // neither name, so it is left as it was.
    if (business != std::end(kBusinessAreas) && game.*business->isOpen) {
        isPassed = true;
        SetAreaTutorialToShow(business->nextAreaId);
    } else if (area.areadId == "Receptionist") {
        isPassed = HasHiredAnybody();
        // Completed objectives only reveal the lesson; completing it takes a hired employee.
        area.canShowAreaTutorial |= HasCompletedObjectives();
    } else if (area.areadId == "SuperStore" && !area.areaTutorialComplete) {
        isPassed = game.superStoreOpenStatus;
        area.canShowAreaTutorial |= HasCompletedObjectives();
        if (!isPassed) {
            // Started without waiting, because it needs the game's data, which may be ready only
            // long after this check has ended.
            Start(InferStoreProgress());
        }
    }
    if (isPassed) {
        area.canShowAreaTutorial = true;
        CompleteArea(area);
    }
}

/// The store can tell how far its lesson got only once its racks and boxes are back.
Routine GameTutorialManager::InferStoreProgress() {
    co_await Until([] { return GameController::instance->isDataInitialized; });
    SuperStoreManager::instance->CheckSuperStoreCompletedTasks("SuperStore");
    // The tutorial may already have chosen what to show by now, so a game in progress has to
    // choose again with the store's tasks counted.
    if (GameController::instance->gameStarted) {
        CheckToDisplayTutorial();
    }
}

Routine GameTutorialManager::InferMotelProgress() {
    GameData& game = GameController::instance->gameData;
    const std::vector<RoomSaveable> rooms = SavedRooms();
    if (std::ranges::any_of(rooms, IsPrepared)) {
        // With the motel open, positions 0 to 5 are completed; with it closed, only 0 to 4, which
        // leaves the opening itself to be done.
        SetTutorialAreasToComplete(game.motelOpenStatus ? kFirstGuestPosition : kMotelOpenPosition);
        if (game.motelCustomerServed > 0) {
            CompleteArea(tutorialAreas.at(kFirstGuestPosition));
        }
        // The list can't be empty here, since one of its rooms was found to be prepared.
        tutorialAreas.at(kCleaningPosition).canShowAreaTutorial |= rooms.front().roomStatus == RoomStatus::Dirty;
        co_return;
    }

    // The tutorial can only begin with a bare first room, so what was done to it is undone and paid for.
    co_await RoomManager::instance->ResetRoom(0);
    co_await ItemsSavingManager::instance->RemoveRoomItems(0);
    co_await BoxManager::instance->RemoveAllBoxes();
    PlayerInventoryManager::instance->RemoveAllItems();
    game.motelOpenStatus = false;
    // The sum is fixed and does not depend on what the player had spent. It is paid last, once the
    // room, its items, the boxes and the inventory have been cleared.
    GameController::instance->UpdateCash(kCompensation);
}

// Takes a count, not a last position. A count beyond the list throws through at().
void GameTutorialManager::SetTutorialAreasToComplete(int count) {
    for (int position = 0; position < count; ++position) {
        CompleteArea(tutorialAreas.at(position));
    }
}
