#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/base/ads_types.h"
#include "game/base/saved_record.h"

/// One step of the reward TV: what one video earns.
struct SequentialAdReward {
    std::vector<AdReward> adRewards;

    void Fields(Archive& archive) { archive("adRewards", adRewards); }
};

struct SequentialAdRewardGroup {
    std::string adGroupId;
    std::vector<SequentialAdReward> rewardedAdsList;

    void Fields(Archive& archive);
};

struct SequentialAdSavableData {
    std::string adGroupId;
    /// The next step to watch; the number of steps during the cool-down.
    int currentAdRewardIndex = 0;
    /// When the last step of a group was taken, as a time stamp.
    std::optional<std::string> utcTimeForCoolDown;

    void Fields(Archive& archive);
};

/// The seconds that a cool-down begun `elapsed` seconds ago (nothing when none was stored) has run, taken up at
/// start-up; nothing once it is over, after its `minutes`, and after an hour whatever they are.
std::optional<float> ResumedCoolDown(std::optional<double> elapsed, float minutes);

/// The reward TV's chain: a group of steps watched in order, then a cool-down, then the next group.
class SequentialAdRewardManager : public Component {
public:
    static inline Ref<SequentialAdRewardManager> instance;

    /// The configuration chooses between the two lists.
    std::vector<SequentialAdRewardGroup> adGroupsA;
    std::vector<SequentialAdRewardGroup> adGroupsB;
    /// In minutes.
    float timeForNextAdGroup = 30;

    void InitializeData();

    int StepCount() const;
    int CurrentStep() const { return savedData->currentAdRewardIndex; }
    /// A step's prizes, with their cash as it stands now.
    std::vector<AdReward> RewardsOf(int adIndex) const;
    /// Nothing unless the cool-down runs.
    std::optional<float> CoolDownLeft() const;

    /// Moves past the steps that would give the player nothing new, and starts the cool-down after the last step.
    void SkipUselessSteps();
    /// Pays the current step, whose prizes were shown as these, and moves on.
    void OnSuccessSequentialReward(const std::vector<AdReward>& rewards);

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

private:
    const std::vector<SequentialAdRewardGroup>& Groups() const;
    const std::vector<SequentialAdReward>& Steps() const;
    int GetIncrementedCashReward(int adIndex) const;
    void CheckForGroupRewardsCompleted();
    /// Takes up a cool-down that began in an earlier run.
    void UpdateCooldownTimer();
    void SetNewRewrdGroup();

    SavedRecord<SequentialAdSavableData> savedData{"SequentialAdsData"};
    bool usesListB = false;
    size_t groupIndex = 0;
    /// Seconds spent in the cool-down, while it runs.
    std::optional<float> coolDownTimer;
};
