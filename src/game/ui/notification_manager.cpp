/*
 * Keeps a count for each raised notice id, loads and saves the counts, and tells the notice board
 * to redraw when they change. Adding, overriding and removing all work out a new total and hand it
 * to SetCount, which creates, updates or erases the counter. InitializeNotification has to run
 * before the counts are relied on, as it replaces whatever they held.
 */
#include "game/ui/notification_manager.h"

#include "game/base/saved_record.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/notification_ui_manager.h"

namespace {
constexpr const char* kRecordName = "NotificationData";
constexpr std::string_view kReadyForVoyage = "RFVoyage";
} // namespace

void NotificationManager::OnCreate() {
    instance = this;
}

Routine NotificationManager::InitializeNotification() {
    savedNotification = FetchRecord<NotificationData>(kRecordName).value_or(NotificationData());
    co_await NextFrame();
    // The map's key is taken now, when the save is registered, so a later save still goes to the
    // map that was current here.
    Records::SaveWithMap(this, [this, map = Records::MapKey()] { StoreRecord(kRecordName, map, savedNotification); });
    if (GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining("StrtVoyage")) {
        OnAddNotification(kReadyForVoyage, 1);
    }
    // A saved count of 1 has just become 2 if the voyage is still the one task left; this brings
    // it back to 1.
    KeepSingleNotification(kReadyForVoyage);
    isDataInitialized = true;
}

void NotificationManager::OnAddNotification(std::string_view notificationId, int val) {
    SetCount(notificationId, GetNotificationCount(notificationId) + val);
}

void NotificationManager::OnOverrideNotification(std::string_view notificationId, int val) {
    SetCount(notificationId, val);
}

void NotificationManager::OnRemoveNotification(std::string_view notificationId, int removeVal) {
    // A negative amount clears the notice. Taking 2 from 3 leaves 1, while taking 5 gives -2,
    // which SetCount treats as none.
    SetCount(notificationId, removeVal < 0 ? 0 : GetNotificationCount(notificationId) - removeVal);
}

void NotificationManager::KeepSingleNotification(std::string_view notificationId) {
    if (GetNotificationCount(notificationId) <= 0) {
        return;
    }
    std::vector<NotificationSavable>& counters = savedNotification.notifications;
    // The earlier duplicates go, so the place of the last one in the order is what remains.
    while (std::ranges::count(counters, notificationId, &NotificationSavable::notificationId) > 1) {
        counters.erase(std::ranges::find(counters, notificationId, &NotificationSavable::notificationId));
    }
    SetCount(notificationId, 1);
}

int NotificationManager::GetNotificationCount(std::string_view notificationId) const {
    const std::vector<NotificationSavable>& counters = savedNotification.notifications;
    const auto counter = std::ranges::find(counters, notificationId, &NotificationSavable::notificationId);
    return counter == counters.end() ? 0 : counter->notificationCount;
}

const GameNotification* NotificationManager::GetGameNotification(std::string_view id) const {
    const auto kind = std::ranges::find(gameNotifications, id, &GameNotification::notificationId);
    return kind == gameNotifications.end() ? nullptr : &*kind;
}

void NotificationManager::SetCount(std::string_view notificationId, int count) {
    std::vector<NotificationSavable>& counters = savedNotification.notifications;
    const auto hasId = [notificationId](const NotificationSavable& each) {
        return each.notificationId == notificationId;
    };
    const auto counter = std::ranges::find_if(counters, hasId);
    // A total of 0 or less erases the counter. Removing an id that is not counted changes nothing
    // and so skips the redraw.
    if (count <= 0) {
        if (std::erase_if(counters, hasId) == 0) {
            return;
        }
    } else if (counter == counters.end()) {
        counters.push_back({std::string(notificationId), count});
    } else {
        counter->notificationCount = count;
    }
    NotificationUIManager::instance->OnNotificationsChanged();
}
