#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/base/saved_ranges.h"

class Text;

/// One challenge of the contest: a kind of event counted toward a target, which pays trophy points each time.
struct Challenge {
    /// The id that play reports.
    std::string challengeID;
    /// English; shown translated.
    std::string description;
    int targetValue = 1;
    int currentValue = 0;
    int rewardAmount = 0;
};

struct ChallengeData {
    std::string challengeId;
    int currentValue = 0;

    void Fields(Archive& archive) {
        archive("challengeId", challengeId);
        archive("currentValue", currentValue, 0, kMostCount);
    }
};

/// The map's challenge counters.
struct ChallengeSavableData {
    static constexpr const char* kFileName = "_CTChallenges";

    std::vector<ChallengeData> challengesData;

    /// Each challenge counted once.
    void Fields(Archive& archive) {
        archive("challengesData", challengesData,
                {.identity = [](const ChallengeData& challenge) { return challenge.challengeId; }});
    }
};

/// Counts what the player does toward the contest's challenges, while the contest of the map is joined.
class ChallengesManager : public Component {
public:
    static inline Ref<ChallengesManager> instance;

    std::vector<Challenge> challenges;
    bool isDataInitialized = false;

    /// Restores the counters and builds the rows. The map's start-up runs it with the contest's.
    Routine InitializeChallenges();
    /// Counts `val` toward the challenge; a completed one pays its points and starts again from 0.
    void OnUpdateChallengeProgress(const std::string& challengeId, int val);
    void SaveData(bool saveOnLeaving);

    void OnCreate() override { instance = this; }
};

/// One row of the challenges list.
class ChallengeUIData : public Component {
public:
    Ref<Text> descriptionText;
    Ref<Text> counterText;
    Ref<Text> rewardText;

    void InitializeChallengeData(const Challenge& challenge);
    /// "(3 / 10)".
    void UpdateChallengeData(int currentValue, int targetValue);
};

/// The challenges list on the contest's home screen.
class ChallengesUIManager : public Component {
public:
    static inline Ref<ChallengesUIManager> instance;

    /// A column of rows.
    Ref<Object> challengesContainer;
    Prefab challengeUiPrefab;
    std::map<std::string, Ref<ChallengeUIData>> challengesUIData;

    Routine SetChallengesUI(std::vector<Challenge> challenges);
    void UpdateChallengeData(const Challenge& challenge);

    void OnCreate() override { instance = this; }
};
