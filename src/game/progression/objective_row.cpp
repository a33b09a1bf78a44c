#include "game/progression/objective_row.h"

#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/notification_manager.h"

namespace {

constexpr Color kOpenColor{1, 1, 1};
constexpr Color kDoneColor{0, 1, 0};
constexpr float kSyncPeriod = 2;
constexpr float kLingerSeconds = 1;

struct Chore {
    const char* notificationId;
    const char* onShip;
    const char* atMotel;
};

constexpr Chore kChores[] = {
    {"RmDrty", "Clean Dirty Cabins", "Clean Dirty Rooms"},
    {"RmEmty", "Serve cabins to passengers", "Let the empty rooms to guests"},
};

} // namespace

void ObjectiveRow::Show(std::string_view english, std::string_view progress, bool isDone) {
    Localize(label, fmt::format("{}{}", english, progress));
    label->color = isDone ? kDoneColor : kOpenColor;
    check->SetActive(isDone);
}

void DynamicObjectiveNotificationUIManager::OnFirstFrame() {
    Every(kSyncPeriod, kSyncPeriod, [this] { SyncNotifications(); });
}

void DynamicObjectiveNotificationUIManager::SyncNotifications() {
    if (!GameObjectiveManager::instance->IsAnyActiveObjective()) {
        return;
    }
    for (const Chore& chore : kChores) {
        const bool isPending = NotificationManager::instance->GetNotificationCount(chore.notificationId) > 0;
        Ref<ObjectiveRow>& row = dynamicTasks[chore.notificationId];
        if (isPending && !row) {
            row = objectiveTaskPrefabRef.Spawn(objectiveContainer).Get<ObjectiveRow>();
        }
        if (!row) {
            continue;
        }
        row->Show(IsOnBeach() ? chore.onShip : chore.atMotel, "", !isPending);
        if (!isPending) {
            row->GetObject().Destroy(kLingerSeconds);
        }
    }
}
