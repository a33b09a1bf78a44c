/*
 * Builds the bank's tabs from the store's products and shows the outcome of each purchase.
 * `InitializeIAPPanel` spawns a card per offered product and ties the two together by pointers in
 * both directions. A press on a card sends its product to the store manager; success comes back
 * through `IAPUiManager::OnSuccessPurchase`, which hands it to the card and then saves the game.
 * Failures end in a panel that closes by itself, while the success panel waits to be closed.
 */
#include "game/ads/iap_ui_manager.h"

#include "engine/ui/graphic.h"
#include "game/ads/store_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/themes/external_theme_manager.h"
#include "game/ui/status_bar.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

constexpr float kFailureSeconds = 2;

/// "300 Cash, 5 Blitz and 1 Tool".
std::string RewardList(const std::vector<RewardItem>& rewards) {
    std::string list;
    for (size_t index = 0; index < rewards.size(); ++index) {
        if (index > 0) {
            list += index + 1 == rewards.size() ? " and " : ", ";
        }
        list += fmt::format("{} {}", rewards[index].amount, rewards[index].rewardDesc);
    }
    return list;
}

// Counts spawned cards, so the answer means something only after `InitializeIAPPanel` has filled
// the containers.
bool HasOffers(const IAPSubPanels& panel) {
    return panel.iapProductContainer->ChildCount() > 0;
}

} // namespace

void InAppBtn::OnInitializeIAPBtn(InAppProduct& product) {
    // Keeps the address, not a copy, so the product must stay where it is for as long as the card
    // is in use. A later change to its rewards shows up at the next `UpdateRvReward`.
    productToBuy = &product;
    Localize(headingTxt, product.productName);
    displayImg->sprite = product.icon;
    UpdateRvReward();
}

void InAppBtn::UpdateRvReward() {
    Localize(rewardDesc, "Get " + RewardList(productToBuy->rewards));
}

void InAppBtn::OnPressPurchase() {
    GameManager::CallGoogleAnalytic(pressEvent);
    PlayClick();
    if (!productToBuy) {
        IAPUiManager::Instance->OnFailPurchase("Failed To Process Request!");
        return;
    }
    StoreManager::Instance->OnRequestPurchase(*productToBuy);
}

void InAppBtn::OnSuccessPurchase() {
    // Only the lines of the button's own kind fly up to their counter; the other counter just shows its new sum.
    UIController& hud = *UIController::instance;
    // On a card that pops currency, 300 cash and 5 blitz call `UpdateCurrency(300)` and
    // `ShowBlitz()`. Rewards of other kinds touch no counter here, but are still named in the
    // success message.
    for (const RewardItem& reward : productToBuy->rewards) {
        if (reward.rewardType == RewardType::Currency) {
            popped == RewardType::Currency ? hud.UpdateCurrency(reward.amount) : hud.statusBar->ShowCash();
        } else if (reward.rewardType == RewardType::Blitz) {
            popped == RewardType::Blitz ? hud.UpdateBlitz(reward.amount) : hud.statusBar->ShowBlitz();
        }
    }
    IAPUiManager::Instance->EnableSuccessResponsePanel(RewardList(productToBuy->rewards) + " received Successfully",
                                                       productToBuy->icon);
}

void FreeCurrencyBtn::OnSuccessPurchase() {
    // Runs first so that the message names the amount just received; the next call raises the
    // offer.
    InAppBtn::OnSuccessPurchase();
    IAPUiManager::Instance->UpdateRvCurrency();
}

void IAPUiManager::InitializeIAPPanel() {
    for (InAppProduct& product : StoreManager::Instance->inAppProducts) {
        if (product.displayInGameStore && GameManager::instance->IsSelectedATargetedEnv(product.targetEnvs)) {
            Object& card = product.iapBtnRef.Spawn(iapSubPanels.at(size_t(product.inAppCategory)).iapProductContainer);
            product.displayBtnRef = card.Get<InAppBtn>();
            product.displayBtnRef->OnInitializeIAPBtn(product);
        }
    }
    for (const IAPSubPanels& panel : iapSubPanels) {
        panel.tab.Select(false);
        panel.tab.storeBtn->SetActive(HasOffers(panel));
    }
}

void IAPUiManager::OnSubPanelBtnPressed(int id) {
    PlayClick();
    // A negative id turns into a huge `size_t` and fails the bounds check, so it falls back like a
    // hidden tab. With no offers at all, `chosen` is the end and no tab is selected.
    const bool isOffered = size_t(id) < iapSubPanels.size() && HasOffers(iapSubPanels[size_t(id)]);
    const auto chosen = isOffered ? iapSubPanels.begin() + id : std::ranges::find_if(iapSubPanels, HasOffers);
    for (auto panel = iapSubPanels.begin(); panel != iapSubPanels.end(); ++panel) {
        panel->tab.Select(panel == chosen);
    }
    if (id == int(IAPCategory::Themes) && ExternalThemeManager::instance &&
        Preferences::Current().GetInt("ShowRVBtn") != 1) {
        ExternalThemeManager::instance->SetRvBtn();
    }
}

void IAPUiManager::UpdateRvCurrency() {
    StoreManager::Instance->OnIncrementRVCashPrice();
    // The cash offer may have no card in this store; its amount has been raised all the same.
    if (const Ref<InAppBtn> card = StoreManager::Instance->inAppProducts[StoreManager::kCashOffer].displayBtnRef) {
        card->UpdateRvReward();
    }
}

void IAPUiManager::OnSuccessPurchase(InAppProduct& product) {
    UIController::instance->canDisplayIAPCloseRV = false;
    if (product.displayBtnRef) {
        product.displayBtnRef->OnSuccessPurchase();
    }
    GameController::instance->SaveData(true);
}

void IAPUiManager::OnFailPurchase(const std::string& msg) {
    // A message that arrives while the panel is open is dropped. This also keeps a single timer
    // pending, so an older one can't cut a newer message short.
    if (failureResponsePanel->IsActive()) {
        return;
    }
    Localize(failureResponseText, msg);
    failureResponsePanel->SetActive(true);
    AfterReal(kFailureSeconds, [this] { failureResponsePanel->SetActive(false); });
}

void IAPUiManager::EnableSuccessResponsePanel(const std::string& msg, Sprite icon) {
    successResponseImage->sprite = std::move(icon);
    Localize(successResponseText, msg);
    successResponsePanel->SetActive(true);
}

void IAPUiManager::CloseSuccessResponsePanel() {
    PlayClick();
    successResponsePanel->SetActive(false);
}
