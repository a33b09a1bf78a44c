#include "game/core/notices.h"

#include "game/core/sound_controller.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

void Toast(std::string_view text, int untilLevel) {
    if (UIController::instance) {
        UIController::instance->DisplayInstructions(text, untilLevel);
    }
}

void ReportTask(std::string_view taskId) {
    if (GameObjectiveManager::instance) {
        GameObjectiveManager::instance->OnPerformTask(taskId);
    }
}

bool IsTutorialDone(std::string_view areaId, std::string_view taskId, std::string_view subTaskId) {
    const GameTutorialManager* tutorial = GameTutorialManager::instance.Get();
    if (!tutorial) {
        return true;
    }
    return taskId.empty() ? tutorial->IsAreaTutorialComplete(areaId)
                          : tutorial->IsAreaTutorialComplete(areaId, taskId, subTaskId);
}

void TickTutorialStep(std::string_view areaId, std::string_view taskId, std::string_view subTaskId) {
    if (GameTutorialManager::instance) {
        GameTutorialManager::instance->OnSubTaskComplete(taskId, subTaskId, areaId);
    }
}

void CueSound(std::string_view clip) {
    if (SoundController::instance) {
        SoundController::instance->PlayInGameSound(clip);
    }
}

void RaiseNotification(std::string_view notificationId, int count) {
    if (NotificationManager::instance) {
        NotificationManager::instance->OnAddNotification(notificationId, count);
    }
}
