#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/base/ads_types.h"
#include "game/ui/tabbed_page.h"

class Image;
class Text;
struct InAppProduct;

/// One tab of the bank.
struct IAPSubPanels {
    StorePanelReference tab;
    Ref<Object> iapProductContainer;
};

/// The card of one offer.
class InAppBtn : public Component {
public:
    Ref<Text> headingTxt;
    Ref<Text> rewardDesc;
    Ref<Image> displayImg;

    void OnInitializeIAPBtn(InAppProduct& product);
    void OnPressPurchase();
    virtual void OnSuccessPurchase();
    void UpdateRvReward();

protected:
    /// `popped` is the kind of reward whose amounts fly up to the HUD's counter when the offer is taken.
    InAppBtn(std::string_view pressEvent, RewardType popped) : pressEvent(pressEvent), popped(popped) {}

private:
    std::string_view pressEvent;
    RewardType popped;
    InAppProduct* productToBuy = nullptr;
};

class FreeBlitzBtn : public InAppBtn {
public:
    FreeBlitzBtn() : InAppBtn("RV_blitz_Bank", RewardType::Blitz) {}
};

/// Cash towards a theme, on the bank's themes tab.
class FreeThemeCashBtn : public InAppBtn {
public:
    FreeThemeCashBtn() : InAppBtn("RV_theme_cash_Bank", RewardType::Currency) {}
};

/// Its offer grows each time it is taken.
class FreeCurrencyBtn : public InAppBtn {
public:
    FreeCurrencyBtn() : InAppBtn("RV_cash_Bank", RewardType::Currency) {}

    void OnSuccessPurchase() override;
};

/// The bank: the computer's page of offers.
class IAPUiManager : public Component {
public:
    static inline Ref<IAPUiManager> Instance;

    /// By IAPCategory. A tab without offers is hidden.
    std::vector<IAPSubPanels> iapSubPanels;
    Ref<Object> failureResponsePanel;
    Ref<Text> failureResponseText;
    Ref<Object> successResponsePanel;
    Ref<Image> successResponseImage;
    Ref<Text> successResponseText;

    void InitializeIAPPanel();
    /// Asked for a hidden tab, it shows the first one that has offers.
    void OnSubPanelBtnPressed(int id);
    /// Raises the cash offer and shows its new amount.
    void UpdateRvCurrency();

    void OnSuccessPurchase(InAppProduct& product);
    void OnFailPurchase(const std::string& msg);
    void EnableSuccessResponsePanel(const std::string& msg, Sprite icon);
    void CloseSuccessResponsePanel();

    void OnCreate() override { Instance = this; }
};
