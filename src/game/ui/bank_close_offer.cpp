#include "game/ui/bank_close_offer.h"

#include "engine/ui/graphic.h"
#include "game/ads/iap_ui_manager.h"
#include "game/ads/rewarded_video.h"
#include "game/ads/store_manager.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kExtraCash = 200;
constexpr int kBlitz = 12;
constexpr float kCoolDownSeconds = 300;
constexpr float kSecondsBeforeClose = 2;
/// The offer answers the player's leaving the bank: one that could not come up soon after would seem to come of itself.
constexpr float kOfferKeptSeconds = 8;

int OfferedCash() {
    return StoreManager::Instance->GetCashRVAmount() + kExtraCash;
}

} // namespace

void BankCloseOffer::DisplayIapCloseRvPanel() {
    UIController::instance->canDisplayIAPCloseRV = false;
    if (iapClosePanelInCoolDown) {
        return;
    }
    iapClosePanelInCoolDown = true;
    After(kCoolDownSeconds, [this] { iapClosePanelInCoolDown = false; });

    // It waits until the player has left the computer a moment, not to come up as a screen closes.
    OfferCard(
        *iapCloseRvPanel,
        [this] {
            iapCloseRewardCurrency->text = fmt::format("+{}", OfferedCash());
            iapCloseRewardBlitz->text = fmt::format("+{}", kBlitz);
            iapCloseRvPanel->SetActive(true);
            iapcloseRewardPanelCloseBtn->SetActive(false);
            AfterReal(kSecondsBeforeClose, [this] { iapcloseRewardPanelCloseBtn->SetActive(true); });
        },
        kOfferKeptSeconds);
}

void BankCloseOffer::OnIAPClosePanelRewardPressed() {
    const auto explain = [this](const std::string& message) {
        Toast(message);
        iapCloseRvPanel->SetActive(false);
        GameManager::CallFireBase("IapCloseRVFld");
    };
    const auto pay = [this] { Pay(); };
    WatchVideo(this, pay, {.needsConnection = false, .onFailure = explain});
    GameManager::CallFireBase("IapCloseRVPrsd");
}

void BankCloseOffer::Pay() {
    Toast("Reward Added!");
    // Paid before the bank's offer grows, so that it is the amount that was shown.
    ChangeCash(OfferedCash());
    IAPUiManager::Instance->UpdateRvCurrency();
    ChangeBlitz(kBlitz);
    iapCloseRvPanel->SetActive(false);
    GameManager::CallFireBase("IapCloseRVSuccs");
}
