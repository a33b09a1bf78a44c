#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/base/business_types.h"
#include "game/ui/tabbed_page.h"

class Text;

/// The computer's camera tab, and the panel that the world's camera stations open.
class CctvUIManager : public Component {
public:
    static inline Ref<CctvUIManager> instance;

    Ref<Object> businessBtnsCntnr;
    Ref<Object> businessPanelCntnr;
    /// The buttons carry a TabLook; the panel has an object "Cameras" for the camera buttons.
    Prefab businessCatBtnRef;
    Prefab businessCatPnlRef;
    Prefab camBtnRef;

    Ref<Object> cctvPurchasePnlRef;
    Ref<Text> purchasePanelTitleText;
    Ref<Text> purchasePanelDesText;
    Ref<Text> purchaseBtnPriceText;
    Ref<Text> totalRVTextPurchasePanel;

    Ref<Object> cctvRVPanel;
    Ref<Text> cctvRVPanelHeadingText;
    Ref<Text> accuireTextCctvRVPanel;
    Ref<Text> totalRVTextCctvRVPanel;

    void OnCreate() override;
    /// Gives the tab a page for each business of the map that has cameras. Runs with the HUD's start.
    Routine InitializeCCTVPanels();
    void OnCCTVTabPressed();

    // The purchase panel's buttons.
    void PurchaseBusinessCCTV();
    void PurchaseBusinessCCTVByAd();

    // The stations' panel.
    void ShowCctvRVPanel(BusinessKind business);
    void EnableCctvRVPanel(bool state);
    void OnPressWatchCctvRV();

    static int TotalRequiredRVs(int installationCost);
    static int RemainingRVs(BusinessKind business);

private:
    struct BusinessPage {
        BusinessKind business;
        StorePanelReference tab;
        std::vector<Ref<TabLook>> camBtns;
    };

    Routine InitializeBusinessCCTV(BusinessKind business);
    void OnBusinessCatBtnPressed(int businessIndex, bool btnNotClicked);
    void ActivateCamViewPanel();
    void ActivatePurchasePanel();
    void CamBtnPressed(int index);
    void UpdateTotalRVText(BusinessKind business);
    /// Counts a video; true when it was the last and the cameras are now installed.
    bool CountVideo(BusinessKind business);
    void OnSuccessCctvRV(BusinessKind business);
    BusinessPage& CurrentPage() { return businessCategories.at(currentBusinessCat); }

    std::vector<BusinessPage> businessCategories;
    int currentBusinessCat = 0;
    /// The business of the station that the player looked at last.
    BusinessKind stationBusiness = BusinessKind::Reception;
};
