#pragma once

#include <string>

#include "engine/scene/scene.h"

class Text;

/// One line of the task panel.
class ObjectiveRow : public Component {
public:
    Ref<Text> label;
    Ref<Object> check;

    /// `progress` follows the translated words.
    void Show(std::string_view english, std::string_view progress, bool isDone);
};

/// Mirrors the notices of dirty and empty rooms into the task panel.
class DynamicObjectiveNotificationUIManager : public Component {
public:
    Ref<Object> objectiveContainer;
    Prefab objectiveTaskPrefabRef;

    void OnFirstFrame() override;

private:
    void SyncNotifications();

    std::map<std::string, Ref<ObjectiveRow>> dynamicTasks;
};
