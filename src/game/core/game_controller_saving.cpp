// GameController's saves: when they happen, and what the player sees of them.

#include "engine/scene/time.h"
#include "game/core/game_controller.h"
#include "game/core/play_services_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/theif_manager.h"
#include "game/ui/ui_controller.h"

namespace {

/// Long enough to be read, however quick the disk is.
constexpr float kLeastInProgressSeconds = 0.6f;
constexpr float kNoticeSeconds = 2;

void ShowNotice(std::string_view message, SavingMsgType type) {
    if (UIController::instance) {
        UIController::instance->EnableSavingProgressNotification(true);
        UIController::instance->UpdateSavingProgressText(message, type);
    }
}

void ShowOutcome(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::Saved:
            return ShowNotice("Progress Saved!", SavingMsgType::Completed);
        case SaveOutcome::DeviceOnly:
            return ShowNotice("Progress Saved In Device!", SavingMsgType::NotSaved);
        case SaveOutcome::AccountOnly:
            return ShowNotice("Progress Saved In Account!", SavingMsgType::NotSaved);
        case SaveOutcome::Failed:
            return ShowNotice("Progress Could Not Be Saved!", SavingMsgType::NotSaved);
    }
}

/// The clothing store's earnings cannot be claimed in a later run, so its tutorial must not wait for that.
void SkipUnclaimedClothStoreEarnings() {
    const Ref<GameTutorialManager> tutorial = GameTutorialManager::instance;
    // Goes on only between two points of the tutorial: the cash customer has been served, but the
    // store's tutorial as a whole is not complete.
    if (!tutorial || tutorial->IsAreaTutorialComplete("ClothStore") ||
        !tutorial->IsAreaTutorialComplete("ClothStore", "CashCustomerServe")) {
        return;
    }
    for (const char* step : {"On_PC_Button_Click", "ClothStore_Claim", "ClothStoreClaimButton"}) {
        tutorial->OnSubTaskComplete("ClaimEarnings", step, "ClothStore");
    }
    tutorial->SetSubTaskToComplete("ClothStore", "ClaimEarnings", true, true);
}

} // namespace

void GameController::AddSavingAction(Entity* owner, SavingAction action) {
    savingActions.push_back({owner, std::move(action)});
}

void GameController::SaveData(bool savingOnLeaving) {
    if (!isDataInitialized || PlayServicesManager::instance->isResetting) {
        return;
    }
    if (savingOnLeaving) {
        RunSavingActions(true);
        // The disk is written even while another save is running; only the failure notice gives
        // way to the one already on screen.
        if (!PlayServicesManager::instance->SaveLocalNow() && !isSavingData) {
            Start(OnAfterSaveCallback(SaveOutcome::Failed));
        }
    } else if (!isSavingData) {
        Start(SaveWithNotice());
    }
}

void GameController::SaveGameData() {
    // Stamped before the copy is taken, so that the stored record carries the new time.
    SaveUTC();
    // The thief's loot is added to a copy, so the running balance stays as it is: with 500 in hand
    // and 80 on the run, 580 is stored and play goes on with 500.
    GameData saved = gameData;
    // The robbery ends with the run: whatever a thief still carries comes back with the next start.
    if (TheifManager::instance) {
        saved.playerCash = AddClamped(saved.playerCash, TheifManager::instance->CashOnTheRun());
    }
    StoreRecord(GameData::kRecordName, Records::MapKey(), saved);
}

void GameController::RunSavingActions(bool savingOnLeaving) {
    // Walks a copy of the list, because an action that registers another would otherwise
    // invalidate the loop's iterators.
    for (const OwnedAction& saving : std::vector(savingActions)) {
        // An entry whose owner has gone is skipped but stays in the list.
        if (saving.owner) {
            PlayServicesManager::instance->StoreAllOrNothing([&] { saving.action(savingOnLeaving); });
        }
    }
}

Routine GameController::SaveWithNotice() {
    isSavingData = true;
    ShowNotice("Saving Progress!", SavingMsgType::InProgress);
    const float readableAt = Time::RealNow() + kLeastInProgressSeconds;
    RunSavingActions(false);
    // Stands if the await below throws, so the routine still reaches the failure notice and the
    // callback that clears isSavingData.
    SaveOutcome outcome = SaveOutcome::Failed;
    try {
        outcome = co_await PlayServicesManager::instance->SaveAllDataAsync();
    } catch (...) {
        ReportFailure("a save");
    }
    // Waits only for what is left: a save that took 0.2 seconds keeps the notice up for 0.4 more,
    // one that took longer than 0.6 adds nothing.
    co_await Until([readableAt] { return Time::RealNow() >= readableAt; });
    co_await OnAfterSaveCallback(outcome);
}

Routine GameController::OnAfterSaveCallback(SaveOutcome outcome) {
    // Set here too, because SaveData and the Space key start this routine without SaveWithNotice.
    // Until the outcome has been shown, ordinary saves are dropped and the autosave timer rests.
    isSavingData = true;
    ShowOutcome(outcome);
    co_await RealSeconds(kNoticeSeconds);
    isSavingData = false;
    // The next automatic save is thus a full interval away from the end of this notice, whichever
    // save it belonged to.
    autoSaveTimer = 0;
    if (UIController::instance) {
        UIController::instance->EnableSavingProgressNotification(false);
    }
}

void GameController::UpdateAutoSave() {
    if (isSavingData) {
        return;
    }
    autoSaveTimer += Time::Delta();
    if (autoSaveTimer >= autoSaveTimeInterval) {
        // Zeroed at once, because SaveData may return without saving, and the callback would then
        // never do it.
        autoSaveTimer = 0;
        SaveData(false);
    }
}

// On phones a paused app can be ended without OnQuit, so leaving the foreground already saves.
void GameController::OnPause(bool paused) {
    if (paused) {
        SaveData(true);
    }
}

void GameController::OnQuit() {
    if (isDataInitialized) {
        // Runs before the save, so that the tutorial steps it completes are stored with it.
        Guarded("the tutorial's repair", SkipUnclaimedClothStoreEarnings);
        SaveData(true);
    }
}
