/*
 * Keeps a rewarded video and an interstitial loaded from the second ad network and turns its
 * events into an answer for whoever asked for a video. Initialize registers OnEvent and requests
 * the first loads; from then on each close or failure reported there requests the next. The
 * verdict on a closed video comes from rvRewardReceived, which ShowRewardedAd resets, so the flag
 * and the stored callbacks serve one video at a time.
 */
#include "game/ads/ad_mob_controller.h"

#include "game/ads/ads_mediation_manager.h"
#include "game/ads/max_ads_manager.h"
#include "game/core/game_controller.h"
#include "platform/services.h"

namespace {

constexpr float kInterstitialLifeSeconds = 180;
constexpr float kRewardGraceSeconds = 0.1f;
constexpr std::string_view kRefreshCall = "RefreshInterstitial";

AdNetwork& Network() {
    return *Services::Current().secondAdNetwork;
}

} // namespace

void AdMobController::InitializeAds() {
    if (!std::exchange(hasStarted, true)) {
        Start(Initialize());
    }
}

Routine AdMobController::Initialize() {
    const auto started =
        Network().Initialize([self = Ref<AdMobController>(this)](AdEvent event, const AdInfo& ad, const std::string&) {
            self->OnEvent(event, ad.format);
        });
    const bool isReady = co_await Await(started);
    if (!isReady) {
        Log::Warning("Adapter " + Network().PlatformName() + " failed to initialize: it is not ready");
    }
    RequestAndLoadRewardedAd();
    RequestAndLoadInterstitialAd();
}

void AdMobController::RequestAndLoadRewardedAd() {
    Network().Load(AdFormat::Rewarded, rewardedVideoId);
}

void AdMobController::RequestAndLoadInterstitialAd() {
    // Reloads, retries and refreshes all come through here, so once ads are removed no further
    // interstitial is requested.
    if (!AdsMediationManager::instance->IsAdsRemoved()) {
        Network().Load(AdFormat::Interstitial, interstitialId);
    }
}

bool AdMobController::CanShowRewaredVideo() const {
    return Network().IsReady(rewardedVideoId);
}

bool AdMobController::IsInterstitialLoaded() const {
    return Network().IsReady(interstitialId);
}

void AdMobController::ShowRewardedAd(RewardedVieoResponse success, RewardedVieoResponse failure) {
    if (!CanShowRewaredVideo()) {
        // Refused before anything is stored, so the callbacks of an earlier video stay as they
        // were.
        failure("Failed To Load Ad!");
        return;
    }
    rvSuccessEvent = std::move(success);
    rvFailEvent = std::move(failure);
    rvRewardReceived = false;
    Network().Show(rewardedVideoId);
}

void AdMobController::ShowInterstitialAd() {
    Network().Show(interstitialId);
}

void AdMobController::OnEvent(AdEvent event, AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    const auto reload = [this, rewarded] { rewarded ? RequestAndLoadRewardedAd() : RequestAndLoadInterstitialAd(); };
    if (event == AdEvent::Loaded && !rewarded) {
        // Each load drops the refresh set by the one before, leaving a single timer for the newest
        // ad.
        CancelCalls(kRefreshCall);
        After(kInterstitialLifeSeconds, reload, kRefreshCall);
    } else if (event == AdEvent::LoadFailed) {
        AfterReal(AdRetrySeconds(++(rewarded ? rvRetryAttempt : interRetryAttempt)), reload);
    } else if (event == AdEvent::RewardReceived) {
        rvRewardReceived = true;
    } else if (event == AdEvent::Hidden || event == AdEvent::DisplayFailed) {
        reload();
        if (rewarded && event == AdEvent::Hidden) {
            // The reward's event may follow the closing one: closed at 10.00 s and rewarded at
            // 10.05 s, the check at 10.10 s still finds it.
            AfterReal(kRewardGraceSeconds, [this] { CheckRewardEarned(); });
        } else if (rewarded) {
            rvFailEvent("Failed To Show Ad!");
        }
    }
}

void AdMobController::CheckRewardEarned() {
    if (!rvRewardReceived) {
        rvFailEvent("Reward Failed!");
        return;
    }
    rvSuccessEvent("Reward Earned!");
    if (GameController::instance) {
        GameController::instance->ResetAdsTimer();
    }
    AdsMediationManager::instance->OnRVWatchSuccess();
}
