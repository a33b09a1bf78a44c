#pragma once

#include "engine/scene/scene.h"

class Image;
class Text;
struct GameNotification;

/// One notice on the screen.
class NotificationUIDisplay : public Component {
public:
    void UpdateNotification(const GameNotification& notification, int count);

    Ref<Text> notificationDesc;
    /// Its parent shows from a count of 2.
    Ref<Text> notificationCountTxt;
    Ref<Image> notificationImg;
};

/// The HUD's notice board: the most urgent notice on top, and the others in a list that a press unfolds.
class NotificationUIManager : public Component {
public:
    static inline Ref<NotificationUIManager> instance;

    void OnCreate() override { instance = this; }
    void InitializeUI();
    void OnNotificationsChanged();
    void OnNotificationBarPressed();

    Ref<Object> notificationUICntnr;
    Ref<NotificationUIDisplay> topProrityNotification;
    Ref<Object> notificationCntnrList;
    /// The dot that marks news.
    Ref<Object> notificationIndicater;
    /// Has a NotificationUIDisplay.
    Prefab notificationDisplayRef;

private:
    void ShowNotices();

    bool notificationsDisplayed = false;
};
