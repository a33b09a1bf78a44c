#pragma once

#include <string>

#include "platform/dispatcher.h"

enum class AdFormat { Interstitial, Rewarded };

/// What an ad network tells about one ad.
struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string creativeId;
    std::string placement;
    std::string networkPlacement;
    std::string revenuePrecision;
};

enum class AdEvent { Loaded, LoadFailed, DisplayFailed, Displayed, RewardReceived, RevenuePaid, Hidden };

/// A source of full-screen ads. Its events arrive in later frames, the reward before the ad is hidden.
class AdNetwork {
public:
    /// The error is the name of a failure's cause, and empty for other events.
    using Listener = std::function<void(AdEvent event, const AdInfo& ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    virtual Reply<bool> Initialize(Listener listener) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual std::string PlatformName() const = 0;
    virtual std::string CountryCode() const = 0;
};

/// Knows whether the player may be shown ads.
class Consent {
public:
    virtual ~Consent() = default;

    virtual bool CanRequestAds() const = 0;
    /// Answers with an error text, which is empty on success.
    virtual Reply<std::string> Gather() = 0;
};
