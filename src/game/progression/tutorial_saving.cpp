// GameTutorialManager: loading, saving, and working out how far the player of an older save had come.

#include <algorithm>

#include "game/core/game_controller.h"
#include "game/core/saved_record.h"
#include "game/goods/box_manager.h"
#include "game/motel/motel_types.h"
#include "game/motel/room_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_inventory_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/store_records.h"
#include "game/staff/employee_types.h"

namespace {

constexpr int kTutorialBuild = 6;
constexpr int kLastOldBuild = 4;
constexpr int kLeastCashOfNewMap = 1000;
constexpr int kCompensation = 1000;

// Both maps keep these places in their lists.
constexpr int kMotelOpenPosition = 5;
constexpr int kFirstGuestPosition = 6;
constexpr int kCleaningPosition = 7;

struct BusinessArea {
    std::string_view areaId;
    bool GameData::*isOpen;
};

constexpr BusinessArea kBusinessAreas[] = {
    {"SuperStore", &GameData::superStoreOpenStatus},
    {"GasStation", &GameData::stationOpenStatus},
    {"Laundry", &GameData::laundaryOpenStatus},
    {"Gym", &GameData::gymOpenStatus},
    {"Pool", &GameData::poolOpenStatus},
    {"CarWasher", &GameData::carwasherOpenStatus},
    {"Cafe", &GameData::cafeOpenStatus},
};

/// The tutorial loads before the rooms, the stores and the staff do, so it reads their records for itself.
template <class Record>
Record Peek(const std::string& name) {
    std::optional<Record> found = FetchRecord<Record>(name);
    if (!found && Records::IsOnDesert()) {
        found = FetchOldRecord<Record>(name);
    }
    return found.value_or(Record());
}

std::vector<RoomSaveable> SavedRooms() {
    std::vector<RoomSaveable> rooms;
    for (size_t index = 0; index < RoomManager::instance->rooms.size(); ++index) {
        rooms.push_back(Peek<RoomSaveable>(RoomSaveable::FileName(int(index))));
    }
    return rooms;
}

bool IsPrepared(const RoomSaveable& room) {
    return room.roomStatus >= RoomStatus::Ready;
}

/// The supermarket's tasks that its record shows to be done, as the last of them; empty for none.
std::string_view LastStoreTaskDone() {
    const auto store = Peek<SuperStoreSavableData>(SuperStoreSavableData::kFileName);
    if (!store.placedItems.empty()) {
        return "Store_ItemPlace_Products_1_0";
    }
    return store.isStorePurchased ? "Store_Purchase" : "";
}

} // namespace

Routine GameTutorialManager::InitializeTutorial() {
    GameData& game = GameController::instance->gameData;
    GameController::instance->AddSavingAction(this, [this](bool) { SaveTutorialData(); });
    sharedTutorialData = FetchRecord<SharedTutorialSavable>(SharedTutorialSavable::kFileName, kProfileKey)
                             .value_or(SharedTutorialSavable());
    const std::optional<TutorialSavable> saved = FetchRecord<TutorialSavable>(TutorialSavable::kFileName);
    Restore(saved.value_or(TutorialSavable()));
    SetSharedTutorialAreas();
    co_await NextFrame();

    const bool isNewMap = game.mapXP <= 0 && game.playerCash >= kLeastCashOfNewMap;
    if (saved && game.tutorialBuild <= kLastOldBuild) {
        co_await CheckPreviousProgress(kCleaningPosition);
    } else if (!saved && !isNewMap && game.tutorialBuild == 0) {
        co_await CheckPreviousProgress(0);
    }

    CheckDependentTutorialsToShow();
    isDataInitialized = true;
    game.tutorialBuild = kTutorialBuild;
}

void GameTutorialManager::Restore(const TutorialSavable& saved) {
    for (AreaTutorials& area : tutorialAreas) {
        area.canShowAreaTutorial = !area.isActionDependentTutorial;
        const auto found = std::ranges::find(saved.areas, area.areadId, &TutorialSavableArea::areaId);
        if (found == saved.areas.end()) {
            continue;
        }
        area.areaTutorialComplete = found->isTutorialCompleted;
        area.canShowAreaTutorial |= found->canShowAreaTutorial;
        for (TutorialTask& task : area.tutorialTasks) {
            task.taskComplete = std::ranges::count(found->taskIds, task.taskId) > 0;
        }
    }
}

void GameTutorialManager::SetSharedTutorialAreas() {
    for (const SharedSavableAreas& shared : sharedTutorialData.areas) {
        const auto last = std::ranges::find(tutorialAreas, shared.areaId, &AreaTutorials::areadId);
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
        saved.canShowAreaTutorial = area.canShowAreaTutorial || !area.isActionDependentTutorial;
        for (const TutorialTask& task : area.tutorialTasks) {
            if (task.taskComplete) {
                saved.taskIds.push_back(task.taskId);
            }
        }
    }
    StoreRecord(TutorialSavable::kFileName, Records::MapKey(), record);
    StoreRecord(SharedTutorialSavable::kFileName, kProfileKey, sharedTutorialData);
}

Routine GameTutorialManager::CheckPreviousProgress(int progressStartIndex) {
    for (const BusinessArea& business : kBusinessAreas) {
        if (GameController::instance->gameData.*business.isOpen) {
            SetSubTaskToComplete(business.areaId, {});
        }
    }
    if (const std::string_view taskId = LastStoreTaskDone(); !taskId.empty()) {
        MarkPreviousTasksComplete("SuperStore", taskId);
    }
    if (!Peek<EmplayeesSaveData>("EmployeesData").savedEmployees.empty()) {
        SetSubTaskToComplete("Receptionist", {});
    }
    // A save that has a tutorial record knows how far the first rooms got.
    if (progressStartIndex < kCleaningPosition) {
        co_await InferMotelProgress();
    }
}

Routine GameTutorialManager::InferMotelProgress() {
    GameData& game = GameController::instance->gameData;
    const std::vector<RoomSaveable> rooms = SavedRooms();
    if (std::ranges::any_of(rooms, IsPrepared)) {
        SetTutorialAreasToComplete(game.motelOpenStatus ? kFirstGuestPosition : kMotelOpenPosition);
        if (game.motelCustomerServed > 0) {
            CompleteArea(tutorialAreas.at(kFirstGuestPosition));
        }
        tutorialAreas.at(kCleaningPosition).canShowAreaTutorial |= rooms.front().roomStatus == RoomStatus::Dirty;
        co_return;
    }

    // The tutorial can only begin with a bare first room, so what was done to it is undone and paid for.
    co_await RoomManager::instance->ResetRoom(0);
    co_await ItemsSavingManager::instance->RemoveRoomItems(0);
    co_await BoxManager::instance->RemoveAllBoxes();
    PlayerInventoryManager::instance->RemoveAllItems();
    game.motelOpenStatus = false;
    GameController::instance->UpdateCash(kCompensation);
}

void GameTutorialManager::SetTutorialAreasToComplete(int count) {
    for (int position = 0; position < count; ++position) {
        CompleteArea(tutorialAreas.at(position));
    }
}
