/*
 * Opens and closes the computer's screen and switches its tabs. A tap on the computer runs
 * OnPressPC, which shows the panel and picks a page from where the player stands. OnPcTabPressed
 * marks the tab, turns the player's camera off and lets PreparePage set the page up. Callers that
 * want a certain category or bank page ask for it after the tab press, because PreparePage chooses
 * its own default. Close hides the panel and, outside previews, gives the camera back.
 */
#include "game/ui/pc_panel.h"

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/iap_ui_manager.h"
#include "game/ads/store_manager.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/goods/delivery_truck_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/retail/store.h"
#include "game/staff/cctv_ui_manager.h"
#include "game/themes/external_theme_manager.h"
#include "game/ui/bank_close_offer.h"
#include "game/ui/business_switches.h"
#include "game/ui/checkout_panel.h"
#include "game/ui/item_shop.h"
#include "game/ui/management_tab_ui_manager.h"
#include "game/ui/shop_cart.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"
#include "game/ui/upgrades_ui_manager.h"

namespace {

void CloseCameraView() {
    const Ref<Camera> camera = GameController::instance->cctvMainCam;
    // Nothing is done without a camera or when it is off already, so a tab press and Close can
    // both call this without checking first.
    if (camera && camera->IsActive()) {
        GameController::instance->DisableCctvCam();
    }
}

bool IsPreviewingThemes() {
    return ExternalThemeManager::instance && ExternalThemeManager::instance->isInThemePreviewMode;
}

bool IsPlayerAtSupermarket() {
    const Ref<Business> supermarket = Businesses::Find(BusinessKind::SuperStore);
    return supermarket && supermarket->IsPlayerAround();
}

/// Why the bank cannot be opened now; empty when it can.
std::string_view BankRefusal() {
    // The first reason that holds is the one shown, so unfinished tutorials hide the counter and
    // cruise reasons.
    if (!IsTutorialDone("Room_2") || !IsTutorialDone("SuperStoreServe")) {
        return "Follow Tutorial Steps!";
    }
    if (Store::PlayersCounter()) {
        return "Leave Counter to access bank!";
    }
    if (CruiseDrivingSimulation::Instance && CruiseDrivingSimulation::Instance->drivingCruise) {
        return "Leave Cruise Driving to access bank!";
    }
    return {};
}

void PreparePage(UIController& hud, PcTab tab) {
    switch (tab) {
        case PcTab::Home:
            hud.switches->ShowSavedState();
            break;
        case PcTab::Shop:
            // A press of the Shop tab starts at Furniture; OpenGameStorePanel chooses another
            // category afterwards.
            hud.shop->StoreCategorySelected(CategoryName::Furniture);
            hud.shop->UpdateStoreCartPanelVisibility();
            // Another truck may have been chosen since.
            hud.cart->Refresh();
            break;
        case PcTab::Bank:
            IAPUiManager::Instance->OnSubPanelBtnPressed(int(IAPCategory::Package));
            // Close reads this to decide whether to show the bank's closing offer.
            hud.canDisplayIAPCloseRV = true;
            break;
        case PcTab::Management:
            ManagementTabUIManager::instance->OnPressManagementTab(ManagementTabUIManager::kStaffTab);
            break;
        case PcTab::Upgrades:
            UpgradesUIManager::instance->OnUpgradeCatBtnPressed(0);
            break;
        case PcTab::Trucks:
            DeliveryTruckUIManager::Instance->OnDeliveryTabPressed();
            break;
        case PcTab::Cctv:
            CctvUIManager::instance->OnCCTVTabPressed();
            break;
        default:
            break;
    }
}

} // namespace

void Computer::OnHoverItems() {
    OfferInteraction("Tap to Open Game Store!");
    ShowOutline(GetObject(), true);
}

void Computer::OnInteract() {
    UIController::instance->OnPressPC();
}

void Computer::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void PcPanel::OnUpdate() {
    // The figures are read anew on each update while the screen is open, so a change in cash shows
    // without any call from whoever made it.
    if (UIController::instance->pcClickPanel->IsActive()) {
        const GameData& data = GameController::instance->gameData;
        cashText->text = fmt::format("${}", data.playerCash);
        blitzText->text = std::to_string(data.playerBlitz);
        businessName->text = data.motelName;
    }
}

void PcPanel::Open() {
    UIController::instance->pcClickPanel->SetActive(true);
    InventoryUIManager::instance->HideMiniInventory();
    AdsMediationManager::instance->RemoveBannerAd();
}

namespace {

/// The shop's page that the business the player stands in needs next, where it has one.
bool OpenStoreOfBusinessAround() {
    const std::vector<Business*> businesses = Businesses::All();
    // The search ends at the first business that has the player around and opens a page. One that
    // has the player but returns false lets the search go on.
    return std::ranges::any_of(
        businesses, [](Business* business) { return business->IsPlayerAround() && business->OpenGameStore(); });
}

} // namespace

void UIController::OnPressPC() {
    GameManager::CallGoogleAnalytic("store_click");
    // Checked before the panel opens, so a refused press leaves the computer closed.
    if (!IsTutorialDone("Room_2")) {
        DisplayInstructions("Follow Tutorial Instructions!");
        return;
    }
    pc->Open();
    ReportPress("PC_Press");

    // Until this step is done, the branches for rooms and businesses are skipped and Home opens.
    const bool isInBusiness = IsTutorialDone("Open_Motel");
    if (const Ref<Room> room = RoomManager::instance->CurrentRoom(); room && isInBusiness) {
        room->OpenGameStore();
    } else if (isInBusiness && OpenStoreOfBusinessAround()) {
        // The call in the condition has opened the page already.
        return;
    } else if (isInBusiness && IsPlayerAtSupermarket() && IsTutorialDone("SuperStore")) {
        // The category replaces the Furniture that the tab press selects; -1 asks for no
        // subcategory.
        OpenGameStorePanel(PcTab::Shop, int(CategoryName::Products), -1);
    } else {
        OnPcTabPressed(PcTab::Home);
    }
}

void PcPanel::OnPressPcTutorial() {
    // The tutorial check of OnPressPC is not made here, so the panel opens even before that step
    // is done.
    Open();
    ReportPress("PC_Press");
    UIController::instance->OnPcTabPressed(PcTab::Home);
}

void UIController::OnPcTabPressed(PcTab tabId) {
    if (!pc->pcTabs.contains(tabId)) {
        Log::Error("Invalid TabId Pressed!");
        return;
    }
    // This relies on the order of PcTab: values after Shop are locked until the step is done, and
    // Shop itself is not.
    if (tabId > PcTab::Shop && !IsTutorialDone("Room_2")) {
        DisplayInstructions("Follow Tutorial Instructions!");
        return;
    }
    GameController::instance->EnablePlayerMainCam(false);
    // The CCTV tab keeps a running camera view; the others end it.
    if (tabId != PcTab::Cctv) {
        CloseCameraView();
    }
    for (const auto& [id, tab] : pc->pcTabs) {
        tab.Select(id == tabId);
    }
    pc->selectedTab = tabId;
    ReportPress(fmt::format("Tab_Press_{}", int(tabId)));
    PreparePage(*this, tabId);
    GameManager::CallFireBase(fmt::format("TabBtnPressed_{}", int(tabId)));
    PlayClick();
}

void UIController::OpenGameStorePanel(PcTab tabPressed, int mainCat, int subCatId) {
    OnPcTabPressed(tabPressed);
    // A negative number means that no choice is made, while 0 still selects a category.
    if (mainCat >= 0) {
        shop->StoreCategorySelected(CategoryName(mainCat));
    }
    if (subCatId >= 0) {
        shop->StoreSubCategorySelected(subCatId);
    }
}

void UIController::OnPressCashContainer() {
    pc->OpenBank(int(IAPCategory::SingleItem));
}

void UIController::OnPressBlitzContainer() {
    pc->OpenBank(int(IAPCategory::Blitz));
}

void PcPanel::OpenBank(int subPanel) {
    UIController& hud = *UIController::instance;
    // The refusal comes before Open, so a refused press changes neither the panel nor the tab.
    if (const std::string_view refusal = BankRefusal(); !refusal.empty()) {
        Toast(refusal);
        return;
    }
    // From a theme preview, the counters lead to the themes' own offers.
    if (IsPreviewingThemes() && !hud.pcClickPanel->IsActive()) {
        subPanel = int(IAPCategory::Themes);
    }
    // Open activates the panel whose state was tested above, so the two cannot change places.
    Open();
    hud.OnPcTabPressed(PcTab::Bank);
    // Selecting the tab has just put the bank on its Package page, so the wanted page is chosen
    // after it.
    IAPUiManager::Instance->OnSubPanelBtnPressed(subPanel);
}

void UIController::OnClosePCPanel() {
    PlayClick();
    pc->Close();
}

void PcPanel::Close() {
    UIController& hud = *UIController::instance;
    GameController& game = *GameController::instance;
    hud.pcClickPanel->SetActive(false);
    hud.checkout->OnCloseDeliveryCheckout();
    CloseCameraView();
    // A decor or theme preview has a camera of its own, and is not to be interrupted.
    if (RoomManager::instance->IsDecorThemePreviewModeEnabled() || IsPreviewingThemes()) {
        return;
    }
    // A preview returns above and so skips the banner, the bank's offer, the camera and the
    // interstitial.
    AdsMediationManager::instance->DisplayBanner();
    if (hud.canDisplayIAPCloseRV) {
        hud.bankCloseOffer->DisplayIapCloseRvPanel();
    }
    game.EnablePlayerMainCam(true);
    if (game.InterstitialConditionsMet()) {
        game.ShowInGameInterstitial();
    }
}

void UIController::BackFromThemePreview() {
    pc->Open();
    OnPcTabPressed(PcTab::Home);
}

void UIController::OnUpdateLevel() {
    if (!pcClickPanel->IsActive()) {
        return;
    }
    // At most the page in view is refreshed; the others go through PreparePage when their tab is
    // pressed.
    if (pc->selectedTab == PcTab::Upgrades) {
        UpgradesUIManager::instance->UpdateLockStatus();
    } else if (pc->selectedTab == PcTab::Management) {
        ManagementTabUIManager::instance->OnLeveUpgrade();
    } else if (pc->selectedTab == PcTab::Shop) {
        shop->RefreshLocks();
    }
}
