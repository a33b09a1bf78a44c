#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/base/ads_types.h"

class MaxAdsManager;
class Text;

/// The one door through which the game asks for ads. It gathers consent, keeps the delays between ads, and leaves the
/// showing to the mediation wrapper. Offers normally come through WatchVideo.
class AdsMediationManager : public Component {
public:
    using RewardedVieoResponse = ::RewardedVieoResponse;

    static inline Ref<AdsMediationManager> instance;

    Ref<MaxAdsManager> maxAds;
    /// Covers the screen while several interstitials play for one reward.
    Ref<Object> loadingAdPanel;
    Ref<Text> loadingAdText;

    /// Only mediation 0 serves ads. Without a value, the one that the configuration chose stands.
    void InitializeMediationAds(std::optional<int> mediationVal);
    bool IsAdsInitialized() const;

    /// Calls one of the two, at once or later; a video closed before its reward calls neither.
    void ShowRewardedVideo(RewardedVieoResponse success, RewardedVieoResponse failure);
    void OnRVWatchSuccess();
    std::string GetCoolDownTime() const;

    bool CanShowInterstitial() const;
    void ShowInterstitial();
    /// Restarts the pause before the next interstitial.
    void UpdateDelayTimer();
    void OnRemoveAds() { isAdsRemoved = true; }
    bool IsAdsRemoved() const { return isAdsRemoved; }

    // Full-screen panels say when they cover the banner's place.
    void RemoveBannerAd() { isBannerHidden = true; }
    void DisplayBanner() { isBannerHidden = false; }
    bool IsBannerHidden() const { return isBannerHidden; }

    void EnableAdsLoadingPanel(bool enable);
    void UpdateAdsLoadingText(std::string_view msg);

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

private:
    Routine GatherConsentAndInitialize();

    int mediationToUse = 0;
    bool hasAskedForConsent = false;
    bool isAdsRemoved = false;
    bool isBannerHidden = false;
    float interAdDelayTimer = 0;
    float rvCoolDownTimer = 0;
    int rvWatchCount = 0;
};
