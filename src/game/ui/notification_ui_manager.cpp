/*
 * Draws the pending notices: the first on top, the rest in a list whose rows are reused. Changes
 * in the counts, presses on the bar and the initial setup all end in ShowNotices, which rebuilds
 * the order from NotificationManager's counters on each call, so no copy of them is kept here.
 */
#include "game/ui/notification_ui_manager.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/ui/notification_manager.h"

namespace {

struct Notice {
    const GameNotification* kind;
    int count;
};

/// The most urgent first; equals in the order they were raised.
std::vector<Notice> PendingNotices() {
    const NotificationManager& counters = *NotificationManager::instance;
    std::vector<Notice> notices;
    for (const NotificationSavable& counter : counters.savedNotification.notifications) {
        const GameNotification* kind = counters.GetGameNotification(counter.notificationId);
        // Ids without a kind are skipped, and a kind enters once, with the count of its first
        // positive counter.
        if (kind && counter.notificationCount > 0 && std::ranges::count(notices, kind, &Notice::kind) == 0) {
            notices.push_back({kind, counter.notificationCount});
        }
    }
    std::ranges::stable_sort(notices, std::greater(), [](Notice notice) { return notice.kind->notificationPriority; });
    return notices;
}

} // namespace

void NotificationUIDisplay::UpdateNotification(const GameNotification& notification, int count) {
    Localize(notificationDesc, notification.description);
    notificationImg->sprite = notification.notificationIcon;
    notificationCountTxt->text = std::to_string(count);
    notificationCountTxt->GetObject().Parent()->SetActive(count > 1);
}

void NotificationUIManager::InitializeUI() {
    notificationIndicater->SetActive(false);
    ShowNotices();
}

void NotificationUIManager::OnNotificationsChanged() {
    notificationIndicater->SetActive(true);
    ShowNotices();
}

void NotificationUIManager::OnNotificationBarPressed() {
    notificationsDisplayed = !notificationsDisplayed;
    notificationIndicater->SetActive(false);
    ShowNotices();
}

void NotificationUIManager::ShowNotices() {
    const std::vector<Notice> notices = PendingNotices();
    // The list is sorted, so a negative priority in front means that all are negative and the
    // board is hidden. With priorities 5 and -1, the second still gets a row in the list.
    const bool hasTop = !notices.empty() && notices.front().kind->notificationPriority >= 0;
    notificationUICntnr->SetActive(hasTop);
    if (!hasTop) {
        return;
    }
    topProrityNotification->UpdateNotification(*notices.front().kind, notices.front().count);

    const int others = int(notices.size()) - 1;
    notificationCntnrList->SetActive(notificationsDisplayed && others > 0);
    // Rows are added when short and not destroyed here; the loop below hides the surplus.
    while (notificationCntnrList->ChildCount() < others) {
        notificationDisplayRef.Spawn(notificationCntnrList);
    }
    for (int i = 0; i < notificationCntnrList->ChildCount(); ++i) {
        Object& display = notificationCntnrList->Child(i);
        display.SetActive(i < others);
        if (i < others) {
            // Index 0 is on top, so row 0 shows notice 1.
            display.Get<NotificationUIDisplay>()->UpdateNotification(*notices[i + 1].kind, notices[i + 1].count);
        }
    }
}
