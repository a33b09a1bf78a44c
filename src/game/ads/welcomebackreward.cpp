/*
 * Measures how long the player has been away and, if that is long enough, offers a card with a
 * cash gift. The cash is paid only once the last of the gift's videos has been watched; closing
 * the card sooner pays nothing.
 */
#include "game/ads/welcomebackreward.h"

#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/time_stamp.h"
#include "game/core/wallet.h"
#include "game/ui/pop_up_queue.h"

namespace {
constexpr float kCloseButtonDelaySeconds = 2;
}

void Welcomebackreward::CheckForRewardPanel() {
    if (GameManager::instance->welcomeBackRewardDisplayed) {
        return;
    }
    // By the default limits, 3 minutes away returns without saving the time, 10 minutes brings the
    // welcome gift and 7 hours the offline one. Without a usable time stamp there is no gift, and
    // the time is only saved.
    const std::optional<double> away = SecondsSince(GameController::instance->gameData.utcForLoyaltyReward);
    if (away && *away < welcomeBack.leastSecondsAway) {
        return;
    }
    if (away) {
        Offer(*away >= offline.leastSecondsAway ? offline : welcomeBack);
    }
    GameController::instance->SaveUTC();
}

void Welcomebackreward::Offer(const Gift& gift) {
    GameManager::instance->welcomeBackRewardDisplayed = true;
    // Drawn once and kept, so that the amount shown is the amount paid.
    cash = Random::Range(gift.minLimit, gift.maxLimit);
    videosLeft = gift.videos;
    Localize(welcomeBackPanelHeading, gift.heading);
    welcomeBackPanelRewardQuantity->text = fmt::format("${}", cash);
    adtoWatchQuantity->text = std::to_string(videosLeft);
    closebutton->SetActive(false);
    OfferCard(*welcomeBacPanel, [this] {
        welcomeBacPanel->SetActive(true);
        // Counted from the moment the card is shown, not from when it was offered.
        AfterReal(kCloseButtonDelaySeconds, [this] { closebutton->SetActive(true); });
    });
}

void Welcomebackreward::OnWatchAdClick() {
    PlayClick();
    WatchVideo(this, [this] { OnWatchSuccessRV(); }, {.needsConnection = false});
}

void Welcomebackreward::OnWatchSuccessRV() {
    adtoWatchQuantity->text = std::to_string(--videosLeft);
    // For a gift of two videos, the first success leaves 1 and pays nothing; the second reaches 0
    // and pays.
    if (videosLeft == 0) {
        ChangeCash(cash);
        Toast("Reward Received!");
        HideWelcomeBackPanel();
    }
}

void Welcomebackreward::HideWelcomeBackPanel() {
    welcomeBacPanel->SetActive(false);
    GameController::instance->SaveUTC();
}
