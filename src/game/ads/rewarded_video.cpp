/*
 * Wraps the ad service's two callbacks so that an offer need only supply what to pay, with the
 * connection check, milestone count and failure notice handled around it.
 */
#include "game/ads/rewarded_video.h"

#include "game/ads/ads_mediation_manager.h"
#include "game/ads/rewarded_ad_milestone_manager.h"
#include "game/core/internet_connectivity.h"
#include "game/core/notices.h"
#include "game/ui/ui_controller.h"

void WatchVideo(Entity* owner, std::function<void()> pay, VideoOptions options) {
    if (options.needsConnection && !RequireConnection()) {
        return;
    }
    // The callbacks may run long after this call, so they hold a Ref that can be tested, not the
    // bare pointer.
    const Ref<Entity> asker = owner;
    AdsMediationManager::instance->ShowRewardedVideo(
        [asker, pay = std::move(pay), counts = options.countsForMilestone](const std::string&) {
            // Counted before the owner is tested: the video was watched even if the offer has
            // since gone.
            if (counts) {
                CountWatchedVideo();
            }
            if (asker) {
                pay();
            }
        },
        [asker, onFailure = std::move(options.onFailure)](const std::string& message) {
            if (asker && onFailure) {
                onFailure(message);
            } else if (asker) {
                Toast(message);
            }
        });
}

bool RequireConnection() {
    if (!InternetConnectivity::instance->InterNetAvailable) {
        UIController::instance->OpenNoNetPanel();
    }
    return InternetConnectivity::instance->InterNetAvailable;
}

void CountWatchedVideo() {
    if (RewardedAdMilestoneManager::instance) {
        Guarded("the ad milestone", [] { RewardedAdMilestoneManager::instance->OnWatchRewardedAdSuccess(); });
    }
}
