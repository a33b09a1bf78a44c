/*
 * Forwards short calls from the game's rules to the singleton manager that acts on them. A call
 * whose manager is absent is dropped rather than queued, so what is told before that manager
 * exists is lost. Questions need an answer even then, which is why the tutorial query has a
 * default of its own.
 */
#include "game/core/notices.h"

#include "game/contest/challenges_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/hud_messages.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

void Toast(std::string_view text, int untilLevel) {
    if (UIController::instance) {
        UIController::instance->DisplayInstructions(text, untilLevel);
    }
}

void TellMoneyNews(std::string_view news) {
    if (UIController::instance) {
        UIController::instance->DisplayMoneyNews(news, MoneyWay::In);
    }
}

void TellMoneyBack(std::string_view news, float stood) {
    if (UIController::instance) {
        UIController::instance->DisplayMoneyNews(news, MoneyWay::In, true, stood);
    }
}

void TellMoneyLoss(std::string_view news) {
    if (UIController::instance) {
        UIController::instance->DisplayMoneyNews(news, MoneyWay::Out);
    }
}

void StandMoneyLoss(std::string_view news) {
    // This one goes to the controller's message object and not to the controller, so both must
    // exist.
    if (UIController::instance && UIController::instance->messages) {
        UIController::instance->messages->StandMoneyNews(news);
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
    // An empty `taskId` asks about the whole area, and a `subTaskId` given without a task is
    // ignored.
    return taskId.empty() ? tutorial->IsAreaTutorialComplete(areaId)
                          : tutorial->IsAreaTutorialComplete(areaId, taskId, subTaskId);
}

void TickTutorialStep(std::string_view areaId, std::string_view taskId, std::string_view subTaskId) {
    if (GameTutorialManager::instance) {
        // The manager takes task, step and then area, while this function takes the area first.
        // All three are string views, so a swapped order would still compile.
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

void ReportChallenge(std::string_view challengeId, int amount) {
    if (!challengeId.empty() && ChallengesManager::instance) {
        ChallengesManager::instance->OnUpdateChallengeProgress(std::string(challengeId), amount);
    }
}

void ReportContestItem(std::string_view challengeId, int category, int subCatId, int itemId) {
    // Leaves before the catalogue lookup, which needs a running GameManager. Past this point a
    // contest item counts as 1, the default amount of ReportChallenge.
    if (challengeId.empty()) {
        return;
    }
    const ItemData* item = GameManager::instance->GetItem(CategoryName(category), subCatId, itemId);
    if (item && item->isContestItem) {
        ReportChallenge(challengeId);
    }
}
