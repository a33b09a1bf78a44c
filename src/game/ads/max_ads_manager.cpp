/*
 * Keeps ads loaded through the mediation service and answers each rewarded request with a rewarded
 * video or a chain of interstitials. `InitializeAds` sets the service up once, and its events then
 * drive everything: loads fill the pool, failures schedule retries, and hidden ads continue or
 * finish a request. `isShowing` lets one ad run at a time. The two chain counters tell
 * interstitials that stand in for a rewarded video from ordinary ones, for which both stay 0.
 * `Succeed` and `Fail` clear that state before they call back.
 */
#include "game/ads/max_ads_manager.h"

#include "game/ads/ads_mediation_manager.h"
#include "game/ads/tenjin_manager.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_controller.h"
#include "platform/services.h"

namespace {

// Loading goes on by itself until the pool holds this many. It is no hard limit, as the refresh
// timer can add one to a full pool.
constexpr size_t kPoolSize = 2;
constexpr int kMostDoublings = 7;
constexpr float kReloadSeconds = 0.05f;
/// Some networks tell of the reward just after the video is hidden.
constexpr float kRewardGraceSeconds = 0.1f;
constexpr double kMicrosToADollar = 1e6;

AdNetwork& Mediation() {
    return Services::Current().mediation;
}

} // namespace

float AdRetrySeconds(int failures) {
    // The first failure waits 2 seconds, the third 8, and from the seventh on it stays at 128. The
    // cap also keeps the shift within the range of an int.
    return float(1 << std::min(failures, kMostDoublings));
}

void MaxAdsManager::InitializeAds(bool loadAds) {
    // Remembered across calls: if ads are first wanted while the service is still starting, this
    // call does nothing more, and `InitializeService` begins the loading when it is done.
    wantsAds = wantsAds || loadAds;
    if (isInitialized) {
        StartLoading();
    } else if (!std::exchange(isInitializing, true)) {
        Start(InitializeService());
    }
}

Routine MaxAdsManager::InitializeService() {
    const auto started =
        Mediation().Initialize([self = Ref<MaxAdsManager>(this)](AdEvent event, const AdInfo& ad, const auto& error) {
            if (event == AdEvent::RevenuePaid) {
                self->ReportRevenue(ad);
            } else if (ad.format == AdFormat::Rewarded) {
                self->OnRewardedEvent(event, ad, error);
            } else {
                self->OnInterstitialEvent(event, ad, error);
            }
        });
    isInitialized = co_await Await(started);
    StartLoading();
}

void MaxAdsManager::StartLoading() {
    // Tested last, so a call that comes too early doesn't use up the one start.
    if (isInitialized && wantsAds && !std::exchange(initiallyAdsLoaded, true)) {
        LoadInterstitial();
        LoadRewardedAd();
    }
}

void MaxAdsManager::LoadInterstitial() {
    // Timers, expiry and hidden ads can all ask for a load at about the same time; the flag turns
    // these into one request. It has to be cleared on both success and failure, or loading would
    // stop for good.
    if (!interstitialAdUnits.empty() && !std::exchange(isLoadingInterstitial, true)) {
        Mediation().Load(AdFormat::Interstitial,
                         interstitialAdUnits[interstitialAdUnitIndex % interstitialAdUnits.size()]);
    }
}

void MaxAdsManager::LoadRewardedAd() {
    Mediation().Load(AdFormat::Rewarded, rewardedAdUnitId);
}

void MaxAdsManager::OnUpdate() {
    if (!initiallyAdsLoaded) {
        return;
    }
    rvRefreshTimer += Time::Delta();
    if (rvRefreshTimer >= rvExpireTime) {
        rvRefreshTimer = 0;
        LoadRewardedAd();
    }
    for (LoadedInterstitial& loaded : loadedInterstitials) {
        loaded.age += Time::Delta();
    }
    const auto hasExpired = [this](const LoadedInterstitial& loaded) { return loaded.age >= interExpireTime; };
    // Nothing else would fill a pool that has aged away.
    if (std::erase_if(loadedInterstitials, hasExpired) > 0 && loadedInterstitials.empty()) {
        LoadInterstitial();
    }

    // Tops up a pool that still holds something; an empty one is left to the expiry above and to
    // the retries.
    interRefreshTimer += Time::Delta();
    if (interRefreshTimer >= interExpireTime) {
        interRefreshTimer = 0;
        if (IsInterstitialLoaded()) {
            LoadInterstitial();
        }
    }
}

bool MaxAdsManager::CanShowRewardedVideo() const {
    return isInitialized && Mediation().IsReady(rewardedAdUnitId);
}

bool MaxAdsManager::DecideToShowRewardedAd(RewardedVieoResponse success, RewardedVieoResponse failure) {
    const bool hasVideo = CanShowRewardedVideo();
    // On false neither response is stored or called, so the caller has to deal with the refusal
    // itself.
    if (isShowing || (!hasVideo && !IsInterstitialLoaded())) {
        return false;
    }
    rvSuccessResponse = std::move(success);
    rvFailureResponse = std::move(failure);
    double poolRevenue = 0;
    for (const LoadedInterstitial& loaded : loadedInterstitials) {
        poolRevenue += loaded.revenue;
    }
    // The whole pool competes with the single video: interstitials worth 0.01 and 0.02 beat a
    // rewarded video worth 0.025, but lose to one worth 0.04. A tie goes to the interstitials.
    if (hasVideo && (!IsInterstitialLoaded() || poolRevenue < rewardedRevenue)) {
        isShowing = true;
        rvRefreshTimer = 0;
        Mediation().Show(rewardedAdUnitId);
        return true;
    }
    // Fixed at the start, so interstitials that load during the chain don't make it longer.
    totalInterForRV = int(loadedInterstitials.size());
    shownInterForRV = 0;
    if (hasVideo && totalInterForRV > 1) {
        FirebaseManager::instance->CallFirebasEventDefault("Inter2OnRV");
    }
    ShowNextOfChain();
    return true;
}

void MaxAdsManager::ShowNextOfChain() {
    // The pool can run empty in mid-chain, because its ads keep ageing while others are shown.
    if (loadedInterstitials.empty()) {
        Fail("Reward Failed!");
        return;
    }
    AdsMediationManager::instance->EnableAdsLoadingPanel(totalInterForRV > 1);
    AdsMediationManager::instance->UpdateAdsLoadingText(
        fmt::format("Displaying Ad {}/{}", ++shownInterForRV, totalInterForRV));
    ShowInterstitial();
}

void MaxAdsManager::ShowInterstitial() {
    if (isShowing || loadedInterstitials.empty()) {
        return;
    }
    // Copied, because `pop_front` destroys the string it came from.
    const std::string adUnitId = loadedInterstitials.front().adUnitId;
    loadedInterstitials.pop_front();
    if (!Mediation().IsReady(adUnitId)) {
        // Takes the same path as a failure reported by the service, so the reload is scheduled and
        // a waiting rewarded request gets its answer.
        OnInterstitialEvent(AdEvent::DisplayFailed, {}, "NotReady");
        return;
    }
    isShowing = true;
    interRefreshTimer = 0;
    Mediation().Show(adUnitId);
}

void MaxAdsManager::OnInterstitialEvent(AdEvent event, const AdInfo& ad, const std::string& error) {
    switch (event) {
        case AdEvent::Loaded:
            isLoadingInterstitial = false;
            interstitialRetryAttempt = 0;
            loadedInterstitials.push_back({ad.adUnitId, ad.revenue});
            // Moves on only after a successful load, so a unit that failed is tried again. With
            // two units the loads alternate between them.
            ++interstitialAdUnitIndex;
            if (loadedInterstitials.size() < kPoolSize) {
                LoadInterstitial();
            }
            break;
        case AdEvent::LoadFailed:
            Log::Warning("Interstitial failed to load with error code: " + error);
            isLoadingInterstitial = false;
            AfterReal(AdRetrySeconds(++interstitialRetryAttempt), [this] { LoadInterstitial(); });
            break;
        case AdEvent::DisplayFailed:
            Log::Warning("Interstitial failed to display with error code: " + error);
            isShowing = false;
            AfterReal(kReloadSeconds, [this] { LoadInterstitial(); });
            if (totalInterForRV > 0) {
                Fail("Ad Failed To Load!");
            }
            break;
        case AdEvent::Hidden:
            // Must be cleared before the chain goes on, since `ShowInterstitial` does nothing
            // while it is set.
            isShowing = false;
            AfterReal(kReloadSeconds, [this] { LoadInterstitial(); });
            // In a chain of 2, the first hidden ad finds 1 < 2 and shows the next; the second
            // finds 2 < 2 false and pays out. An ordinary interstitial has 0 of 0 and takes
            // neither branch.
            if (shownInterForRV < totalInterForRV) {
                ShowNextOfChain();
            } else if (totalInterForRV > 0) {
                Succeed();
            }
            break;
        default:
            break;
    }
}

void MaxAdsManager::OnRewardedEvent(AdEvent event, const AdInfo& ad, const std::string& error) {
    switch (event) {
        case AdEvent::Loaded:
            rewardedRetryAttempt = 0;
            rewardedRevenue = ad.revenue;
            break;
        case AdEvent::LoadFailed:
            Log::Warning("Rewarded ad failed to load with error code: " + error);
            // Rewarded loads have no loading flag, so a pending retry is replaced by name to keep
            // failures from piling up several of them.
            CancelCalls("LoadRewardedAd");
            AfterReal(
                AdRetrySeconds(++rewardedRetryAttempt), [this] { LoadRewardedAd(); }, "LoadRewardedAd");
            break;
        case AdEvent::DisplayFailed:
            Log::Warning("Rewarded ad failed to display with error code: " + error);
            isShowing = false;
            AfterReal(kReloadSeconds, [this] { LoadRewardedAd(); });
            Fail("Failed To display Rewarded Ad!");
            break;
        case AdEvent::RewardReceived:
            rvRewardReceived = true;
            break;
        case AdEvent::Hidden:
            AfterReal(kReloadSeconds, [this] { LoadRewardedAd(); });
            // `isShowing` stays set during this wait, so no other ad can start before the reward
            // is settled.
            AfterReal(kRewardGraceSeconds, [this] { CheckRVRewardReceive(); });
            break;
        default:
            break;
    }
}

void MaxAdsManager::CheckRVRewardReceive() {
    isShowing = false;
    if (std::exchange(rvRewardReceived, false)) {
        Succeed();
    }
}

void MaxAdsManager::EndChain() {
    totalInterForRV = shownInterForRV = 0;
    AdsMediationManager::instance->EnableAdsLoadingPanel(false);
}

void MaxAdsManager::Succeed() {
    EndChain();
    if (GameController::instance) {
        GameController::instance->ResetAdsTimer();
    }
    // The response is moved out before it is called. If it asks for another video at once, the new
    // responses are stored in empty members and aren't overwritten afterwards.
    Guarded("a video's reward", [this] { std::exchange(rvSuccessResponse, nullptr)("Reward Received!"); });
    AdsMediationManager::instance->OnRVWatchSuccess();
}

void MaxAdsManager::Fail(const std::string& message) {
    EndChain();
    Guarded("a video's failure", [&] { std::exchange(rvFailureResponse, nullptr)(message); });
}

// Sends each paid impression to both analytics services, except on test devices. Revenue counts in
// dollars, so 0.0125 is also reported as 12500 micros.
void MaxAdsManager::ReportRevenue(const AdInfo& ad) const {
    if (TenjinManager::instance->IsTestDevice()) {
        return;
    }
    const char* format = ad.format == AdFormat::Rewarded ? "REWARDED" : "INTER";
    Value event;
    event.Set("ad_platform", Mediation().PlatformName());
    event.Set("ad_source", ad.networkName);
    event.Set("ad_unit_name", ad.adUnitId);
    event.Set("ad_format", format);
    event.Set("value", ad.revenue);
    event.Set("currency", "USD");
    FirebaseManager::instance->CallAdImpressionEvent("ad_impression", event);

    Value impression;
    impression.Set("creative_id", ad.creativeId);
    impression.Set("placement", ad.placement);
    impression.Set("format", format);
    impression.Set("country", Mediation().CountryCode());
    impression.Set("ad_revenue_currency", "USD");
    impression.Set("network_placement", ad.networkPlacement);
    impression.Set("publisher_revenue_decimal", ad.revenue);
    impression.Set("revenue_precision", ad.revenuePrecision);
    impression.Set("ad_unit_id", ad.adUnitId);
    impression.Set("publisher_revenue_micro", ad.revenue * kMicrosToADollar);
    impression.Set("revenue", ad.revenue);
    impression.Set("network_name", ad.networkName);
    TenjinManager::instance->MediationImpressionJson(impression.Json());
}
