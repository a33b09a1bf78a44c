/*
 * Runs the panel on which the player watches videos in a fixed order, each paying the prizes of
 * its step. Interacting with the television opens the panel, which lays out one card for each step
 * of the chain held by SequentialAdRewardManager. A press on the current card plays a video, and
 * its success hands the card's prizes to that manager before the cards are redrawn. Cards store no
 * progress of their own: they compare their index with CurrentStep(), so a new step shows only
 * after a redraw or a new layout.
 */
#include "game/ads/sequential_ad_reward_ui_manager.h"

#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/rewarded_video.h"
#include "game/ads/sequential_ad_reward_manager.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/player/inventory_ui_manager.h"

namespace {

SequentialAdRewardManager& Chain() {
    return *SequentialAdRewardManager::instance;
}

std::string DescribeStepReward(const AdReward& reward) {
    // Only cash and Blitz put the amount in front: 50 with the description "X" reads "+50X". Any
    // other kind shows its description alone.
    const bool isMoney = reward.rewardType == AdRewardType::Cash || reward.rewardType == AdRewardType::Blitz;
    return isMoney ? fmt::format("+{}{}", reward.rewardAmount, reward.rewardDesc) : reward.rewardDesc;
}

} // namespace

void SequentialAdDisplayButton::InitializeRewardBar(int adIndex) {
    currentAdIndex = adIndex;
    rewards = Chain().RewardsOf(adIndex);
    GetObject().name = fmt::format("Step{}", adIndex + 1);
    adNumberText->text = std::to_string(adIndex + 1);
    rewardChainBar->SetActive(adIndex > 0);
    ShowRewards(adRewards, rewards, DescribeStepReward);
    UpdateRewardAdState();
}

void SequentialAdDisplayButton::UpdateRewardAdState() {
    const int current = Chain().CurrentStep();
    // With CurrentStep() at 2, cards 0 and 1 are Claimed, card 2 is Current and the later ones are
    // Locked. The result indexes the colour and icon arrays, so their order must follow Look.
    const Look look = currentAdIndex < current ? Claimed : currentAdIndex == current ? Current : Locked;
    background->color = backgroundColors[look];
    rewardChainBar->color = rewardedAdBtn->color = accentColors[look];
    rewardedAdBtnIcon->sprite = btnIcons[look];
    // A locked card keeps its button, so that a press on it can be answered with the reason in
    // OnPressAdBtn().
    rewardedAdBtn->SetActive(look != Claimed);
    rewardClaimedCheck->SetActive(look == Claimed);
}

void SequentialAdDisplayButton::OnPressAdBtn() {
    PlayClick();
    if (Chain().CurrentStep() != currentAdIndex) {
        Toast("Watch Previous Ads First!");
        return;
    }
    GameManager::CallGoogleAnalytic("RwdTvAdPrsd");
    const auto onFailedRv = [](const std::string& message) {
        GameManager::CallGoogleAnalytic("RwdTvFld");
        Toast(message);
    };
    WatchVideo(this, [this] { OnSuccessRV(); }, {.needsConnection = false, .onFailure = onFailedRv});
}

void SequentialAdDisplayButton::OnSuccessRV() {
    GameManager::CallGoogleAnalytic("RwdTvRcvd");
    Toast("Reward Added!");
    Chain().OnSuccessSequentialReward(rewards);
    // Comes after the payout, so that the cards read the step at which the chain stands by then.
    SequentialAdRewardUIManager::instance->UpdateRewardAdStates();
}

void SequentialAdRewardUIManager::InitializeUI() {
    // Comes before any step is counted or drawn, so that the cards match the chain as it is
    // afterwards.
    Chain().SkipUselessSteps();
    // Cards are reused between layouts. If five exist and the chain has three steps, none is
    // spawned and cards 3 and 4 are switched off below.
    while (adRewardsBtnsContainer->ChildCount() < Chain().StepCount()) {
        adRewardBtnRef.Spawn(adRewardsBtnsContainer);
    }
    for (int index = 0; index < adRewardsBtnsContainer->ChildCount(); ++index) {
        Object& card = adRewardsBtnsContainer->Child(index);
        card.SetActive(index < Chain().StepCount());
        if (card.IsActive()) {
            card.Get<SequentialAdDisplayButton>()->InitializeRewardBar(index);
        }
    }
}

void SequentialAdRewardUIManager::UpdateRewardAdStates() {
    for (Object* card : adRewardsBtnsContainer->Children()) {
        card->Get<SequentialAdDisplayButton>()->UpdateRewardAdState();
    }
}

void SequentialAdRewardUIManager::EnableSequentialAdsPanel(bool enable) {
    sequentialAdRewardPanel->SetActive(enable);
    if (!enable) {
        AdsMediationManager::instance->DisplayBanner();
        return;
    }
    GameManager::CallGoogleAnalytic("adtv_click");
    PlayClick();
    // While a cooldown runs, the cards stay as they were last laid out.
    if (!Chain().CoolDownLeft()) {
        InitializeUI();
    }
    AdsMediationManager::instance->RemoveBannerAd();
    if (InventoryUIManager::instance) {
        InventoryUIManager::instance->HideMiniInventory();
    }
}

void SequentialAdRewardUIManager::OnUpdate() {
    // No cooldown counts as 0. The fraction is dropped, so the timer is already hidden during the
    // last part of a second.
    const int secondsLeft = int(Chain().CoolDownLeft().value_or(0));
    cooldownTimerCntnr->SetActive(secondsLeft > 0);
    if (cooldownTimerCntnr->IsActiveInScene()) {
        cooldownTimerTxt->text = fmt::format("{:02} : {}", secondsLeft / 60, secondsLeft % 60);
    }
}

void RewardTv::OnHoverItems() {
    OfferInteraction("Reward TV");
    ShowOutline(GetObject(), true);
}

void RewardTv::OnInteract() {
    SequentialAdRewardUIManager::instance->EnableSequentialAdsPanel(true);
}

void RewardTv::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}
