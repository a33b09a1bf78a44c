/*
 * Every two seconds a fixed list of chores is compared with the state of the game, and each
 * pending chore gets one row in the task panel. A chore is pending by its own test, or else by the
 * count of notices under its id. A row stays in a map under the chore's id, so later passes
 * refresh it instead of adding another; once the chore is done, the row turns green and is
 * destroyed shortly after.
 */
#include "game/progression/objective_row.h"

#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/progression/game_objective_manager.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/notification_manager.h"

namespace {

constexpr Color kOpenColor{1, 1, 1};
constexpr Color kDoneColor{0, 1, 0};
constexpr float kSyncPeriod = 2;
constexpr float kLingerSeconds = 1;

/// A guest who is out shopping keeps the room until served, so a shopper left waiting holds up the check-ins too.
bool IsShopperUnserved() {
    // All of these must hold: the store is owned, someone stands at the first counter, the player
    // is at no counter, and no cashier is assigned there.
    const Ref<SuperStoreManager> store = SuperStoreManager::instance;
    return store && store->IsPurchased() && store->Counter(0).CustomerAtCounter() && !Store::PlayersCounter() &&
           !EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(EmployeeType::Cashier, 0);
}

struct Chore {
    const char* id;
    const char* onShip;
    const char* atMotel;
    /// Otherwise the notices of this id tell.
    bool (*isPending)() = nullptr;
};

constexpr Chore kChores[] = {
    {"RmDrty", "Clean Dirty Cabins", "Clean Dirty Rooms"},
    {"RmEmty", "Serve cabins to passengers", "Let the empty rooms to guests"},
    {"ShopperWaits", "Serve the shopper at the checkout", "Serve the shopper at the checkout", IsShopperUnserved},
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
    // Without an active objective the pass ends here, and rows already shown stay as they are.
    if (!GameObjectiveManager::instance->IsAnyActiveObjective()) {
        return;
    }
    for (const Chore& chore : kChores) {
        const bool isPending =
            chore.isPending ? chore.isPending() : NotificationManager::instance->GetNotificationCount(chore.id) > 0;
        // The first lookup of an id adds an empty entry, which the reference lets the next lines
        // fill.
        Ref<ObjectiveRow>& row = dynamicTasks[chore.id];
        if (isPending && !row) {
            row = objectiveTaskPrefabRef.Spawn(objectiveContainer).Get<ObjectiveRow>();
        }
        // A chore that is neither pending nor on show needs no row.
        if (!row) {
            continue;
        }
        row->Show(IsOnBeach() ? chore.onShip : chore.atMotel, "", !isPending);
        if (!isPending) {
            // The row lingers one second, less than the two-second period, so it is due to go
            // before the next pass.
            row->GetObject().Destroy(kLingerSeconds);
        }
    }
}
