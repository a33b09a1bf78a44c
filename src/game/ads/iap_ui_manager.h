#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;
struct InAppProduct;

/// One tab of the bank.
struct IAPSubPanels {
    Ref<Image> subPanelBtn;
    Ref<Text> subPanelBtnTxt;
    Ref<Object> subPanel;
    Ref<Object> iapProductContainer;
};

struct IAPSubPanelBtnDisplay {
    Color btnColor;
    Color textColor;
};

/// The bank: the computer's page of offers.
class IAPUiManager : public Component {
public:
    static inline Ref<IAPUiManager> Instance;

    /// By IAPCategory. A tab without offers is hidden.
    std::vector<IAPSubPanels> iapSubPanels;
    IAPSubPanelBtnDisplay unselectedLook;
    IAPSubPanelBtnDisplay selectedLook;
    Ref<Object> failureResponsePanel;
    Ref<Text> failureResponseText;
    Ref<Object> successResponsePanel;
    Ref<Image> successResponseImage;
    Ref<Text> successResponseText;

    void InitializeIAPPanel();
    void OnSubPanelBtnPressed(int id);
    /// Raises the cash offer and shows its new amount.
    void UpdateRvCurrency();

    void OnSuccessPurchase(InAppProduct& product);
    void OnFailPurchase(const std::string& msg);
    void EnableSuccessResponsePanel(const std::string& msg, Sprite icon);
    void CloseSuccessResponsePanel();

    void OnCreate() override { Instance = this; }

private:
    void ShowTab(int id, bool selected);

    int currentSubPanelId = -1;
};
