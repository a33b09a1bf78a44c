#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

/// A kind of notice.
struct GameNotification {
    std::string notificationId;
    std::string description;
    /// The highest takes the top slot; one below 0 never does.
    int notificationPriority = 0;
    Sprite notificationIcon;
};

struct NotificationSavable {
    std::string notificationId;
    int notificationCount = 0;

    void Fields(Archive& archive) {
        archive("notificationId", notificationId);
        archive("notificationCount", notificationCount);
    }
};

struct NotificationData {
    /// In the order the notices were first raised.
    std::vector<NotificationSavable> notifications;

    /// Far more than the kinds of notice.
    static constexpr size_t kMostKinds = 1'000;

    /// One counter to a kind.
    void Fields(Archive& archive) {
        archive("notifications", notifications,
                {.most = kMostKinds,
                 .identity = [](const NotificationSavable& counter) { return counter.notificationId; }});
    }
};

/// Counts what needs the player's attention on this map, by id, and saves the counts.
class NotificationManager : public Component {
public:
    /// For OnRemoveNotification: clears the notice whatever its count.
    static constexpr int kAll = -1;

    static inline Ref<NotificationManager> instance;

    void OnCreate() override;
    Routine InitializeNotification();

    void OnAddNotification(std::string_view notificationId, int val);
    /// Sets the count.
    void OnOverrideNotification(std::string_view notificationId, int val);
    void OnRemoveNotification(std::string_view notificationId, int removeVal);
    /// Brings a pending notice down to one counter of 1.
    void KeepSingleNotification(std::string_view notificationId);
    int GetNotificationCount(std::string_view notificationId) const;
    /// Null for an id that is counted but never shown.
    const GameNotification* GetGameNotification(std::string_view id) const;

    std::vector<GameNotification> gameNotifications;
    NotificationData savedNotification;
    bool isDataInitialized = false;

private:
    void SetCount(std::string_view notificationId, int count);
};
