#pragma once

#include <vector>

#include "engine/scene/scene.h"

class Image;
class Text;
struct AdReward;
struct RewardedAdMilestone;

/// The picture and words of one prize.
struct AdRewardContainer {
    Ref<Object> container;
    Ref<Image> rewardImg;
    Ref<Text> rewardDesc;
};

/// Fills the slots with the prizes, and hides those left over.
void ShowRewards(const std::vector<AdRewardContainer>& slots, const std::vector<AdReward>& rewards,
                 const std::function<std::string(const AdReward&)>& describe);

/// Shows the way to the next ad milestone, as a notice on the HUD and as a bar on the reward TV, and plays its claim.
class MilestoneAdsUIManager : public Component {
public:
    struct ProgressView {
        Ref<Image> picture;
        Ref<Text> count;
        Ref<Image> fillBar;
        Ref<Object> claimBtn;
    };

    static inline Ref<MilestoneAdsUIManager> instance;

    Ref<Object> notification;
    ProgressView notificationView;
    ProgressView panelView;
    Ref<Text> milestoneName;
    /// On the HUD's button for the reward TV, while a milestone waits to be claimed.
    Ref<Object> claimBadge;

    Ref<Object> rewardClaimPanel;
    Ref<Image> rewardClainAnimImg;
    Ref<Object> rewardClaimVfx;
    Ref<Object> claimedRewardCntnr;
    std::vector<AdRewardContainer> claimedRewardSlots;
    Ref<Object> claimedPanelCloseBtn;

    void InitializeMilestoneUI() { SetMilestoneRewardUI(); }
    void OnAdWatched();
    void OnClaimNotification();
    void OnPressClaimMilestone();
    void OnCloseClaimedRewardPanel();

    void OnCreate() override { instance = this; }

private:
    void SetMilestoneRewardUI();
    void ResetNotificationAnim();
    Routine Claim();

    RoutineHandle claim;
};
