#pragma once

#include <map>

#include "platform/ads.h"

/// The playback of the game's own short video, which stands in for an ad. A screen draws it and can close it.
class HouseVideo {
public:
    static constexpr float kSeconds = 5;

    /// Calls `ended` once, saying whether the video ran to its end.
    void Play(AdFormat format, std::function<void(bool watched)> ended);
    void Close() { End(false); }
    void Update(float realSeconds);

    bool IsPlaying() const { return ended != nullptr; }
    AdFormat Format() const { return format; }
    float Elapsed() const { return elapsed; }

private:
    void End(bool watched);

    std::function<void(bool)> ended;
    AdFormat format = AdFormat::Interstitial;
    float elapsed = 0;
};

/// The ad network that needs no account: every ad is the house video.
class HouseAds : public AdNetwork {
public:
    /// What the ads are said to earn. A video outweighs a full pool of interstitials, or they would play in its place.
    double rewardedRevenue = 0.02;
    double interstitialRevenue = 0.004;

    HouseAds(Dispatcher& dispatcher, const Conditions& conditions, HouseVideo& video)
        : dispatcher(dispatcher), conditions(conditions), video(video) {}

    Reply<bool> Initialize(Listener listener) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override { return loaded.contains(adUnitId); }
    void Show(const std::string& adUnitId) override;
    std::string PlatformName() const override { return "House"; }
    std::string CountryCode() const override { return "ZZ"; }

    /// Lets every loaded ad go stale without notice, as real networks do.
    void RunDry() { loaded.clear(); }

private:
    void Tell(AdEvent event, const AdInfo& ad, const std::string& error = {});

    Dispatcher& dispatcher;
    const Conditions& conditions;
    HouseVideo& video;
    Listener listener;
    std::multimap<std::string, AdInfo> loaded;
};

/// Consent for the house video, which uses no personal data: it is given without asking the player.
class LocalConsent : public Consent {
public:
    LocalConsent(Dispatcher& dispatcher, const Conditions& conditions)
        : dispatcher(dispatcher), conditions(conditions) {}

    bool CanRequestAds() const override { return given; }
    Reply<std::string> Gather() override;

private:
    Dispatcher& dispatcher;
    const Conditions& conditions;
    bool given = false;
};
