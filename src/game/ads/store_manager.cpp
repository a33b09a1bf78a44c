/*
 * Grants the bank's offers in exchange for a video, and keeps the amount of cash that a video is
 * worth. A successful video pays out the offer first and then informs the bank's UI, if there is
 * one. The cash amount is stored in the offer list itself, so raising it also changes what that
 * offer pays next.
 */
#include "game/ads/store_manager.h"

#include "game/ads/ads_mediation_manager.h"
#include "game/ads/iap_ui_manager.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/player_data_manager.h"
#include "game/ui/main_menu.h"

namespace {
constexpr int kDefaultMaxCash = 1000;
}

int GrownByAFifth(int amount) {
    // 1000 becomes 1200, but 4 stays 4, because its fifth of 0.8 is cut to 0.
    return AddClamped(amount, int(float(amount) * 0.2f));
}

void StoreManager::OnRequestPurchase(InAppProduct& product) {
    // The product is captured by reference, so it must stay at the same address until the video
    // ends; resizing inAppProducts meanwhile would break that for an offer stored there.
    WatchVideo(this, [this, &product] { OnRVSuccess(product); }, {.needsConnection = false, .onFailure = OnRVFailed});
}

void StoreManager::OnRVFailed(const std::string& reason) {
    if (IAPUiManager::Instance) {
        IAPUiManager::Instance->OnFailPurchase(reason);
    }
}

void StoreManager::OnRVSuccess(InAppProduct& product) {
    OnProccessPurchase(product);
    if (IAPUiManager::Instance) {
        IAPUiManager::Instance->OnSuccessPurchase(product);
    }
}

void StoreManager::OnProccessPurchase(const InAppProduct& product) {
    for (const RewardItem& reward : product.rewards) {
        if (reward.rewardType == RewardType::Currency) {
            GameController::instance->UpdateCash(reward.amount);
        } else if (reward.rewardType == RewardType::Blitz) {
            GameController::instance->UpdateBlitz(reward.amount);
        } else if (reward.rewardType == RewardType::RemoveAds) {
            PlayerDataManager::instance->OnPurchaseRemoveAds();
            AdsMediationManager::instance->OnRemoveAds();
        }
    }
}

int StoreManager::GetCashRVAmount() const {
    return inAppProducts.at(kCashOffer).rewards.at(0).amount;
}

void StoreManager::OnUpdateRVCashPrice(int val) {
    inAppProducts.at(kCashOffer).rewards.at(0).amount = val;
    if (MainMenu::instance) {
        MainMenu::instance->UpdateRVCashAmount(val);
    }
}

void StoreManager::UpdateMaxRVCash(int val) {
    maxRvCash = val > 0 ? val : kDefaultMaxCash;
}

void StoreManager::OnIncrementRVCashPrice() {
    // With a cap of 1000, 900 grows to 1080 and is cut to 1000. An amount already at or above the
    // cap is left alone, not lowered.
    if (GetCashRVAmount() < maxRvCash) {
        OnUpdateRVCashPrice(std::min(GrownByAFifth(GetCashRVAmount()), maxRvCash));
    }
}
