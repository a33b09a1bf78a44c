/*
 * Gathers consent before the ad wrapper starts, then decides when a rewarded video or an
 * interstitial may be shown. Two timers, run down in OnUpdate, gate these: one rests interstitials
 * after an ad, the other blocks rewarded videos after a run of them. The showing itself is left to
 * maxAds, and only with mediation 0.
 */
#include "game/ads/ads_mediation_manager.h"

#include "engine/data/format.h"
#include "engine/scene/time.h"
#include "game/ads/max_ads_manager.h"
#include "game/core/game_manager.h"
#include "game/core/internet_connectivity.h"
#include "game/core/localization.h"
#include "platform/services.h"

namespace {
constexpr float kConsentRetrySeconds = 5;
constexpr int kVideosBetweenCoolDowns = 25;
constexpr float kCoolDownSeconds = 720;
} // namespace

void AdsMediationManager::InitializeMediationAds(std::optional<int> mediationVal) {
    // Stored on later calls as well, since the routine reads it only once consent is settled.
    mediationToUse = mediationVal.value_or(mediationToUse);
    if (!std::exchange(hasAskedForConsent, true)) {
        Start(GatherConsentAndInitialize());
    }
}

Routine AdsMediationManager::GatherConsentAndInitialize() {
    Consent& consent = *Services::Current().consent;
    while (!consent.CanRequestAds()) {
        const auto gathering = consent.Gather();
        const std::string error = co_await Await(gathering);
        if (error.empty()) {
            break;
        }
        Log::Error("Failed to gather consent with error: " + error);
        // Gathering can fail while consent given earlier still permits requests.
        if (consent.CanRequestAds()) {
            break;
        }
        // At least one pause passes even when online, so repeated failures do not ask again
        // without a rest.
        do {
            co_await RealSeconds(kConsentRetrySeconds);
        } while (!InternetConnectivity::instance->InterNetAvailable);
    }
    if (consent.CanRequestAds()) {
        maxAds->InitializeAds(mediationToUse == 0);
    }
}

bool AdsMediationManager::IsAdsInitialized() const {
    return maxAds->IsInitialized();
}

void AdsMediationManager::ShowRewardedVideo(RewardedVieoResponse success, RewardedVieoResponse failure) {
    if (rvCoolDownTimer > 0) {
        failure("You Are On Cooldown Time! \n Rewarded Video Will Be Available In " + GetCoolDownTime());
    } else if (mediationToUse == 0 && maxAds->DecideToShowRewardedAd(std::move(success), failure)) {
        UpdateDelayTimer();
    } else {
        failure("Ad Not Available!");
    }
}

std::string AdsMediationManager::GetCoolDownTime() const {
    return FormatMinutesSeconds(rvCoolDownTimer);
}

void AdsMediationManager::OnRVWatchSuccess() {
    // The 25th, 50th and 75th videos each start a rest of 720 seconds, which is 12 minutes.
    if (++rvWatchCount % kVideosBetweenCoolDowns == 0) {
        rvCoolDownTimer = kCoolDownSeconds;
    }
}

bool AdsMediationManager::CanShowInterstitial() const {
    return !isAdsRemoved && interAdDelayTimer <= 0 && (mediationToUse != 0 || maxAds->IsInterstitialLoaded());
}

void AdsMediationManager::ShowInterstitial() {
    if (isAdsRemoved || interAdDelayTimer > 0) {
        return;
    }
    // Restarted before the check for a loaded ad, so a try without one also waits out the pause.
    UpdateDelayTimer();
    if (mediationToUse == 0 && maxAds->IsInterstitialLoaded()) {
        maxAds->ShowInterstitial();
        GameManager::CallGoogleAnalytic("InterAd_Show");
    }
}

void AdsMediationManager::UpdateDelayTimer() {
    interAdDelayTimer = GameManager::instance->interDalayTime;
}

void AdsMediationManager::EnableAdsLoadingPanel(bool enable) {
    loadingAdPanel->SetActive(enable);
}

void AdsMediationManager::UpdateAdsLoadingText(std::string_view msg) {
    Localize(loadingAdText, msg);
}

void AdsMediationManager::OnUpdate() {
    interAdDelayTimer = std::max(interAdDelayTimer - Time::Delta(), 0.0f);
    rvCoolDownTimer = std::max(rvCoolDownTimer - Time::Delta(), 0.0f);
}
