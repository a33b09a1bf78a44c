#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/base/ads_types.h"
#include "game/base/saved_record.h"

/// A prize for watching a number of videos. A worker's amount is the game days of duty.
struct RewardedAdMilestone {
    std::string milestoneName = "Mystery Box";
    int requiredWatchCount = 10;
    Sprite milestoneImg;
    std::vector<AdReward> rewards;

    void Fields(Archive& archive);
};

struct RewardedMilestoneSavable {
    int currentAdWatchCount = 0;
    int milestoneCompleteCount = 0;
    int currentMilestoneIndex = 0;

    void Fields(Archive& archive);
};

/// Counts every video watched on a map toward the next of an endless round of prizes.
class RewardedAdMilestoneManager : public Component {
public:
    static inline Ref<RewardedAdMilestoneManager> instance;

    std::vector<RewardedAdMilestone> milestones;

    void InitializeData();
    void OnWatchRewardedAdSuccess();
    /// Null before the record is loaded.
    const RewardedAdMilestone* GetCurrentMilestoneData() const;
    int WatchCount() const { return savedData->currentAdWatchCount; }
    bool CanClaim() const;
    void OnClaimReward();

    void OnCreate() override { instance = this; }

private:
    SavedRecord<RewardedMilestoneSavable> savedData{"MilestoneAdsData"};
};
