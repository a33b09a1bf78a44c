/*
 * Counts reports of play against the contest's challenges, pays points when a target is reached
 * and mirrors the counters in a list of rows. Start-up restores the stored counters, then builds
 * the rows, and only after that are reports and saves accepted. A report changes the counter first
 * and then redraws the one row found under the same challenge id.
 */
#include "game/contest/challenges_manager.h"

#include <fmt/format.h>

#include "engine/ui/graphic.h"
#include "game/base/saved_record.h"
#include "game/contest/contest_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"

namespace {

/// Restoring a long list gives the frame back every so many entries, and building its rows every so many rows.
constexpr int kEntriesPerFrame = 15;
constexpr int kRowsPerFrame = 5;

} // namespace

Routine ChallengesManager::InitializeChallenges() {
    std::optional<ChallengeSavableData> saved = FetchRecord<ChallengeSavableData>(ChallengeSavableData::kFileName);
    // The old record is consulted only when the current one is missing, so a record stored in the
    // current form wins.
    if (!saved && Records::IsOnDesert()) {
        saved = FetchOldRecord<ChallengeSavableData>(ChallengeSavableData::kFileName);
    }
    if (saved) {
        for (int i = 0; i < int(saved->challengesData.size()); ++i) {
            const ChallengeData& entry = saved->challengesData[i];
            // Only the counter comes from the record. Target and reward stay as the list defines
            // them, and a stored id that is not in the list is passed over.
            const auto challenge = std::ranges::find(challenges, entry.challengeId, &Challenge::challengeID);
            if (challenge != challenges.end()) {
                challenge->currentValue = entry.currentValue;
            }
            if ((i + 1) % kEntriesPerFrame == 0) {
                co_await NextFrame();
            }
        }
    }
    GameController::instance->AddSavingAction(this, [this](bool leaving) { SaveData(leaving); });
    if (ChallengesUIManager::instance) {
        co_await ChallengesUIManager::instance->SetChallengesUI(challenges);
    }
    // Set last, so no report can change a counter while the rows are still being built from a copy
    // of the list.
    isDataInitialized = true;
}

void ChallengesManager::OnUpdateChallengeProgress(const std::string& challengeId, int val) {
    // Until the counters are restored a report would be lost under them, so none is taken before.
    if (!isDataInitialized || !ContestManager::instance || !ContestManager::instance->IsContestJoined()) {
        return;
    }
    const auto challenge = std::ranges::find(challenges, challengeId, &Challenge::challengeID);
    if (challenge == challenges.end()) {
        return;
    }
    challenge->currentValue += val;
    if (challenge->currentValue >= challenge->targetValue) {
        // Whatever exceeds the target is not carried over: 9 of 10 plus a report of 3 gives 12,
        // which pays once and leaves 0.
        challenge->currentValue = 0;
        ContestManager::instance->UpdateContestPoints(challenge->rewardAmount);
        GameManager::CallFireBase("TP_Obj_" + challengeId);
    }
    if (ChallengesUIManager::instance) {
        ChallengesUIManager::instance->UpdateChallengeData(*challenge);
    }
}

void ChallengesManager::SaveData(bool) {
    // Before the restore is done the counters may still hold their starting values, and storing
    // those would overwrite the player's progress.
    if (!isDataInitialized) {
        return;
    }
    ChallengeSavableData record;
    for (const Challenge& challenge : challenges) {
        record.challengesData.push_back({challenge.challengeID, challenge.currentValue});
    }
    StoreRecord(ChallengeSavableData::kFileName, Records::MapKey(), record);
}

// The rows.

void ChallengeUIData::InitializeChallengeData(const Challenge& challenge) {
    Localize(descriptionText, challenge.description);
    UpdateChallengeData(challenge.currentValue, challenge.targetValue);
    if (rewardText) {
        rewardText->text = std::to_string(challenge.rewardAmount);
    }
}

void ChallengeUIData::UpdateChallengeData(int currentValue, int targetValue) {
    if (counterText) {
        counterText->text = fmt::format("({} / {})", currentValue, targetValue);
    }
}

Routine ChallengesUIManager::SetChallengesUI(std::vector<Challenge> challenges) {
    co_await NextFrame();
    challengesUIData.clear();
    if (challengesContainer && challengeUiPrefab) {
        for (int i = 0; i < int(challenges.size()); ++i) {
            ChallengeUIData& row = *challengeUiPrefab.Spawn(challengesContainer).Get<ChallengeUIData>();
            row.InitializeChallengeData(challenges[i]);
            challengesUIData[challenges[i].challengeID] = row;
            // With 5 rows a frame the pauses fall after rows 0, 5, 10 and so on, so the first row
            // appears alone.
            if (i % kRowsPerFrame == 0) {
                co_await NextFrame();
            }
        }
    }
    co_await NextFrame();
}

void ChallengesUIManager::UpdateChallengeData(const Challenge& challenge) {
    const auto row = challengesUIData.find(challenge.challengeID);
    if (row != challengesUIData.end() && row->second) {
        row->second->UpdateChallengeData(challenge.currentValue, challenge.targetValue);
    }
}
