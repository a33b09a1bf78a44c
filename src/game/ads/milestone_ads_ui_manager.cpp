/*
 * Shows progress towards the current ad milestone and plays the claiming of its reward.
 * `SetMilestoneRewardUI` fills the notification and the panel from the same data, so both agree. A
 * watched ad refreshes them and may raise the notification for a short time. A claim from either
 * place ends in `OnPressClaimMilestone`, which starts the `Claim` routine that shakes the box,
 * books the reward and reveals it.
 */
#include "game/ads/milestone_ads_ui_manager.h"

#include "engine/ui/graphic.h"
#include "game/ads/rewarded_ad_milestone_manager.h"
#include "game/ads/sequential_ad_reward_ui_manager.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"

namespace {

constexpr float kNoticeSeconds = 1;
constexpr float kClaimNoticeSeconds = 2;
constexpr std::string_view kHideNotice = "ResetNotificationAnim";

std::string DescribeMilestoneReward(const AdReward& reward) {
    // For an employee the amount is a number of days; for other kinds it is put straight before
    // the description, without a space.
    if (reward.rewardType == AdRewardType::Employee) {
        return fmt::format("{} For {} Days", reward.rewardDesc, reward.rewardAmount);
    }
    return fmt::format("{}{}", reward.rewardAmount, reward.rewardDesc);
}

} // namespace

void ShowRewards(const std::vector<AdRewardContainer>& slots, const std::vector<AdReward>& rewards,
                 const std::function<std::string(const AdReward&)>& describe) {
    // Runs over the slots: spare ones are hidden, and rewards beyond the last slot aren't shown.
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index].container->SetActive(index < rewards.size());
        if (index < rewards.size()) {
            slots[index].rewardImg->sprite = rewards[index].rewardImg;
            Localize(slots[index].rewardDesc, describe(rewards[index]));
        }
    }
}

void MilestoneAdsUIManager::SetMilestoneRewardUI() {
    const RewardedAdMilestoneManager& progress = *RewardedAdMilestoneManager::instance;
    const RewardedAdMilestone& milestone = *progress.GetCurrentMilestoneData();
    Localize(milestoneName, milestone.milestoneName);
    claimBadge->SetActive(progress.CanClaim());
    for (const ProgressView& view : {notificationView, panelView}) {
        view.picture->sprite = milestone.milestoneImg;
        view.count->text = fmt::format("{}/{}", progress.WatchCount(), milestone.requiredWatchCount);
        view.count->SetActive(!progress.CanClaim());
        // The casts avoid integer division, so 3 of 5 gives 0.6 and not 0. The clamp holds the bar
        // at full if the count passes the goal.
        view.fillBar->fillAmount = Clamp01(float(progress.WatchCount()) / float(milestone.requiredWatchCount));
        view.claimBtn->SetActive(progress.CanClaim());
    }
}

void MilestoneAdsUIManager::OnAdWatched() {
    SetMilestoneRewardUI();
    // A notice already on screen keeps its first timer; further ads change its numbers but don't
    // prolong it.
    if (panelView.picture->GetObject().IsActiveInScene() || notification->IsActive()) {
        return;
    }
    notification->SetActive(true);
    const float seconds = RewardedAdMilestoneManager::instance->CanClaim() ? kClaimNoticeSeconds : kNoticeSeconds;
    AfterReal(
        seconds, [this] { ResetNotificationAnim(); }, kHideNotice);
}

void MilestoneAdsUIManager::ResetNotificationAnim() {
    // Without this, a timer left from a notice closed early could hide the next one too soon.
    CancelCalls(kHideNotice);
    notification->SetActive(false);
}

void MilestoneAdsUIManager::OnClaimNotification() {
    ResetNotificationAnim();
    SequentialAdRewardUIManager::instance->EnableSequentialAdsPanel(true);
    OnPressClaimMilestone();
}

void MilestoneAdsUIManager::OnPressClaimMilestone() {
    // A press is ignored while `claim` is set, so a double tap can't claim twice.
    if (!claim && RewardedAdMilestoneManager::instance->CanClaim()) {
        PlayClick();
        claim = Start(Claim());
    }
}

Routine MilestoneAdsUIManager::Claim() {
    // Fetched before the claim is booked, because the refresh after it asks for the current
    // milestone again, while the reveal must still list the rewards of this one.
    const RewardedAdMilestone& milestone = *RewardedAdMilestoneManager::instance->GetCurrentMilestoneData();
    Object& box = rewardClainAnimImg->GetObject();
    rewardClainAnimImg->sprite = milestone.milestoneImg;
    box.SetActive(true);
    rewardClaimVfx->SetActive(false);
    claimedRewardCntnr->SetActive(false);
    claimedPanelCloseBtn->SetActive(false);
    rewardClaimPanel->SetActive(true);
    // Four full swings that grow with `t`: the last peak, at t = 15/16, reaches about 13 degrees,
    // and the sine is 0 at t = 1, so the box ends upright.
    const auto shake = [&box](float t) { box.SetLocalEuler({0, 0, 14 * t * std::sin(t * 8 * kPi)}); };
    Tween::Run(box, 0.6f, shake).With(Ease::Linear).Unscaled();
    co_await RealSeconds(0.6f);

    rewardClaimVfx->SetActive(true);
    SoundController::instance->OnPlayInteractionSound("success");
    co_await RealSeconds(0.15f);

    RewardedAdMilestoneManager::instance->OnClaimReward();
    SetMilestoneRewardUI();
    ShowRewards(claimedRewardSlots, milestone.rewards, DescribeMilestoneReward);
    claimedRewardCntnr->SetActive(true);
    co_await RealSeconds(0.5f);
    box.SetActive(false);
    co_await RealSeconds(0.5f);
    // The close button comes back last, about 1.75 seconds after the start, so the panel can't be
    // closed with it in mid-reveal.
    claimedPanelCloseBtn->SetActive(true);
}

void MilestoneAdsUIManager::OnCloseClaimedRewardPanel() {
    PlayClick();
    rewardClaimPanel->SetActive(false);
}
