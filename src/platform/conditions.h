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
};

/// How well the local providers behave. Everything works by default; tests make it slow, offline or failing.
struct Conditions {
    bool online = true;
    /// Real seconds before an answer arrives. Even at 0 it arrives in a later frame.
    float latency = 0;
    std::set<ServiceCall> failing;

    /// Whether a call that needs the network succeeds.
    bool Works(ServiceCall call) const { return online && !failing.contains(call); }
};
