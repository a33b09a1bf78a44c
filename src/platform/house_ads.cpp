/*
 * Plays the game's own video as an ad network would, and reports each step through the listener.
 * Load puts an ad in the pool, Show takes one out and starts the video, and the video's end brings
 * the closing events. Events reach the listener from tasks posted to the dispatcher, not from
 * inside Load or Show. Initialize must come first, since those tasks call the listener it stores.
 * Update has to be given the elapsed time for a video to run to its end.
 */
#include "platform/house_ads.h"

#include <utility>

void HouseVideo::Play(AdFormat newFormat, std::function<void(bool)> onEnded) {
    format = newFormat;
    ended = std::move(onEnded);
    elapsed = 0;
}

void HouseVideo::Update(float realSeconds) {
    if (!IsPlaying()) {
        return;
    }
    elapsed += realSeconds;
    if (elapsed >= kSeconds) {
        End(true);
    }
}

void HouseVideo::End(bool watched) {
    if (IsPlaying()) {
        // The callback is taken out before it runs, so IsPlaying is already false inside it and a
        // second End or Close does nothing.
        std::exchange(ended, nullptr)(watched);
    }
}

Reply<bool> HouseAds::Initialize(Listener newListener) {
    listener = std::move(newListener);
    return dispatcher.Answer([] { return true; });
}

void HouseAds::Load(AdFormat format, const std::string& adUnitId) {
    const bool rewarded = format == AdFormat::Rewarded;
    const AdInfo ad = {.format = format,
                       .adUnitId = adUnitId,
                       .revenue = rewarded ? rewardedRevenue : interstitialRevenue,
                       .networkName = PlatformName(),
                       .creativeId = "house_video",
                       .placement = "game",
                       .networkPlacement = adUnitId,
                       .revenuePrecision = "estimated"};
    dispatcher.Post([this, ad, rewarded] {
        // Conditions are read when the task runs, not when Load was called.
        const bool hasFill = rewarded || conditions.interstitialFill;
        if (!conditions.Works(rewarded ? ServiceCall::LoadRewarded : ServiceCall::LoadInterstitial) || !hasFill) {
            listener(AdEvent::LoadFailed, ad, conditions.online ? "NoFill" : "NoNetwork");
            return;
        }
        // A fresh video replaces the one held; interstitials are pooled.
        if (rewarded) {
            loaded.erase(ad.adUnitId);
        }
        loaded.emplace(ad.adUnitId, ad);
        listener(AdEvent::Loaded, ad, {});
    });
}

void HouseAds::Show(const std::string& adUnitId) {
    const auto found = loaded.find(adUnitId);
    if (found == loaded.end()) {
        return;
    }
    // The ad leaves the pool before the checks below, so a failed display uses it up too.
    const AdInfo ad = loaded.extract(found).mapped();
    if (video.IsPlaying() || conditions.failing.contains(ServiceCall::ShowAd)) {
        Tell(AdEvent::DisplayFailed, ad, "DisplayFailed");
        return;
    }
    Tell(AdEvent::Displayed, ad);
    Tell(AdEvent::RevenuePaid, ad);
    video.Play(ad.format, [this, ad](bool watched) {
        // A rewarded video closed early brings Hidden alone; one watched to its end brings
        // RewardReceived first.
        if (watched && ad.format == AdFormat::Rewarded) {
            Tell(AdEvent::RewardReceived, ad);
        }
        Tell(AdEvent::Hidden, ad);
    });
}

void HouseAds::Tell(AdEvent event, const AdInfo& ad, const std::string& error) {
    dispatcher.Post([=, this] { listener(event, ad, error); });
}

Reply<std::string> LocalConsent::Gather() {
    return dispatcher.Answer([this] {
        given = conditions.Works(ServiceCall::GatherConsent);
        return std::string(given ? "" : "the consent service cannot be reached");
    });
}
