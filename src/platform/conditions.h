#pragma once

#include <set>

/// A call to an outside service that can be made to fail.
enum class ServiceCall {
    SignIn,
    ReadSnapshot,
    CommitSnapshot,
    DeleteSnapshot,
    CheckBackend,
    FetchConfiguration,
    GatherConsent,
    LoadRewarded,
    LoadInterstitial,
    ShowAd,
    ReadAdvertisingId,
    RequestReview,
    LaunchReview,
    Database,
};

/// How well the local providers behave. Everything works by default; tests make it slow, offline or failing.
struct Conditions {
    bool online = true;
    /// Real seconds before an answer arrives. Even at 0 it arrives in a later frame.
    float latency = 0;
    std::set<ServiceCall> failing;
    /// Whether the ad network has interstitials to offer. Here it has none, and answers a request for one as a real
    /// network without a fill does; the rewarded videos that a player asks for always come. Tests switch it on.
    bool interstitialFill = false;

    /// Whether a call that needs the network succeeds.
    bool Works(ServiceCall call) const { return online && !failing.contains(call); }
};
