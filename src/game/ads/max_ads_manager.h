#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/base/ads_types.h"
#include "platform/ads.h"

/// The wait before another try after this many failed loads: it doubles each time, up to 128 seconds.
float AdRetrySeconds(int failures);

/// Wraps the mediation service. It keeps a rewarded video and a small pool of interstitials loaded, and serves each
/// rewarded request with whichever of the two earns more.
class MaxAdsManager : public Component {
public:
    /// Loaded in turn.
    std::vector<std::string> interstitialAdUnits = {"interstitial_a", "interstitial_b"};
    std::string rewardedAdUnitId = "rewarded";
    /// The age at which a loaded ad is replaced.
    float rvExpireTime = 600;
    float interExpireTime = 600;

    /// May be called again, also before the first call has ended; everything is set up once.
    void InitializeAds(bool loadAds);
    bool IsInitialized() const { return isInitialized; }

    bool IsInterstitialLoaded() const { return !loadedInterstitials.empty(); }
    void ShowInterstitial();
    bool CanShowRewardedVideo() const;
    /// False when there is nothing to show, or an ad is showing already.
    bool DecideToShowRewardedAd(RewardedVieoResponse success, RewardedVieoResponse failure);

    void OnUpdate() override;

private:
    struct LoadedInterstitial {
        std::string adUnitId;
        double revenue = 0;
        float age = 0;
    };

    Routine InitializeService();
    void StartLoading();
    void LoadInterstitial();
    void LoadRewardedAd();
    void OnInterstitialEvent(AdEvent event, const AdInfo& ad, const std::string& error);
    void OnRewardedEvent(AdEvent event, const AdInfo& ad, const std::string& error);
    void CheckRVRewardReceive();
    void ShowNextOfChain();
    void EndChain();
    void Succeed();
    void Fail(const std::string& message);
    void ReportRevenue(const AdInfo& ad) const;

    bool isInitializing = false;
    bool isInitialized = false;
    bool wantsAds = false;
    bool initiallyAdsLoaded = false;
    /// From the start of a show until it has been answered.
    bool isShowing = false;

    std::deque<LoadedInterstitial> loadedInterstitials;
    size_t interstitialAdUnitIndex = 0;
    bool isLoadingInterstitial = false;
    int interstitialRetryAttempt = 0;
    float interRefreshTimer = 0;

    double rewardedRevenue = 0;
    int rewardedRetryAttempt = 0;
    float rvRefreshTimer = 0;
    bool rvRewardReceived = false;

    RewardedVieoResponse rvSuccessResponse;
    RewardedVieoResponse rvFailureResponse;
    /// The interstitials that stand in for one rewarded video: how many, and how many have been started.
    int totalInterForRV = 0;
    int shownInterForRV = 0;
};
