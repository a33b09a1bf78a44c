#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/base/ads_types.h"
#include "platform/ads.h"

/// Drives the second ad network directly, answering as the mediation wrapper does, so that it can be put behind
/// AdsMediationManager in its place. It does nothing until it is initialised, which the game as shipped never does.
class AdMobController : public Component {
public:
    std::string rewardedVideoId = "second_rewarded";
    std::string interstitialId = "second_interstitial";

    void InitializeAds();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadInterstitialAd();
    bool CanShowRewaredVideo() const;
    bool IsInterstitialLoaded() const;
    /// Unlike with the mediation wrapper, a video closed early is a failure.
    void ShowRewardedAd(RewardedVieoResponse success, RewardedVieoResponse failure);
    void ShowInterstitialAd();

private:
    Routine Initialize();
    void OnEvent(AdEvent event, AdFormat format);
    void CheckRewardEarned();

    bool hasStarted = false;
    bool rvRewardReceived = false;
    RewardedVieoResponse rvSuccessEvent;
    RewardedVieoResponse rvFailEvent;
    /// Load failures in this run; a success does not forgive them.
    int rvRetryAttempt = 0;
    int interRetryAttempt = 0;
};
