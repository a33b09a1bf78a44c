#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "game/base/ads_types.h"

/// Where an offer departs from the usual way of watching a video.
struct VideoOptions {
    /// Offline, open the no-internet panel instead of asking.
    bool needsConnection = true;
    bool countsForMilestone = true;
    /// Hears why there was no video. Without it, the reason is shown as an instruction.
    RewardedVieoResponse onFailure;
};

/// Watch a video, count it, pay. A video closed early does nothing, and neither does one whose `owner` is gone.
///
///     WatchVideo(this, [this] { Unlock(); });
void WatchVideo(Entity* owner, std::function<void()> pay, VideoOptions options = {});

/// True when online; otherwise opens the no-internet panel.
bool RequireConnection();

/// Counts a watched video toward the map's ad milestone, for those who ask AdsMediationManager themselves.
void CountWatchedVideo();
