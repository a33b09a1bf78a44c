/*
 * Builds the computer's camera tab page by page, and sells a business's cameras for cash or for
 * watched videos. Both ways of paying end in InstallBusinessCCTV, which raises the installed
 * count; that count then decides whether a page opens on its camera view or on the purchase panel.
 * The tab's handlers work on the page at currentBusinessCat, so InitializeCCTVPanels has to build
 * the pages before the tab is used. The camera stations in the world share the video count with
 * the tab but keep their own current business.
 */
#include "game/staff/cctv_ui_manager.h"

#include "engine/ui/controls.h"
#include "game/ads/rewarded_video.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/staff/cctv_camera.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kCashPerVideo = 1000;
constexpr int kMostVideos = 2;
constexpr size_t kButtonsPerFrame = 4;

/// One business's cameras, with their price and what its record keeps of them.
struct CctvSite {
    const std::vector<CctvCameraDetails>& cameras;
    int cctvInstallationCost;
    // The counts are references, so a write through a CctvSite, even a const one, lands in the
    // business's own record.
    int& cctvInstalledCount;
    int& cctvWatchedRVCount;
};

// Dereferences the result of Find, so a business that this map may lack has to pass HasSite first.
CctvSite SiteOf(BusinessKind kind) {
    Business& business = *Businesses::Find(kind);
    return {business.cameras, business.cctvInstallationCost, business.Cctv().cctvInstalledCount,
            business.Cctv().cctvWatchedRVCount};
}

/// A business that this map has.
bool HasSite(BusinessKind kind) {
    return bool(Businesses::Find(kind));
}

std::string DecideBusinessName(BusinessKind kind) {
    return std::string(RowOf(kind).cameraPage);
}

bool IsBusinessCamInstalled(BusinessKind kind) {
    return HasSite(kind) && SiteOf(kind).cctvInstalledCount > 0;
}

void InstallBusinessCCTV(BusinessKind kind) {
    if (!HasSite(kind)) {
        return;
    }
    const CctvSite site = SiteOf(kind);
    // Cameras are installed all together: a business with three goes from 0 to 3 in one step.
    site.cctvInstalledCount = int(site.cameras.size());
    Businesses::Find(kind)->ActiveCctvCams(true);
}

} // namespace

void CctvCamera::ActivateCurrentCam() {
    GameController::instance->EnableCctvCam(camParent, fieldOfView);
}

void PurchaseCctvByAd::updateUI() {
    totalAdsText->text = std::to_string(CctvUIManager::RemainingRVs(cctvType));
}

void PurchaseCctvByAd::OnHoverItems() {
    CctvUIManager::instance->ShowCctvRVPanel(cctvType);
}

// Looking away closes the panel that OnHoverItems opened.
void PurchaseCctvByAd::TurnOffOutline() {
    CctvUIManager::instance->EnableCctvRVPanel(false);
}

void CctvUIManager::OnCreate() {
    instance = this;
}

Routine CctvUIManager::InitializeCCTVPanels() {
    for (const Business* business : Businesses::All()) {
        if (!business->cameras.empty()) {
            // Awaits each business before starting the next, so pages are added in the order of
            // Businesses::All and no two builds overlap.
            co_await InitializeBusinessCCTV(business->kind);
        }
    }
}

Routine CctvUIManager::InitializeBusinessCCTV(BusinessKind business) {
    co_await NextFrame();
    const std::string name = DecideBusinessName(business);
    Object& button = businessCatBtnRef.Spawn(businessBtnsCntnr);
    button.name = name + " Btn";
    Localize(button.Get<TabLook>()->label, name);
    // The index is taken before the page is added, so the current size is the position the new
    // page will get. There must be no wait between here and the emplace_back, or another page
    // could take that position.
    button.Get<Button>()->onClick.Connect(
        this, [this, index = int(businessCategories.size())] { OnBusinessCatBtnPressed(index, false); });
    Object& panel = businessCatPnlRef.SpawnInactive(businessPanelCntnr);
    panel.name = name + "_Panel";

    // This reference is kept across the waits below. It stays valid because nothing is added to
    // businessCategories until this routine ends.
    BusinessPage& page = businessCategories.emplace_back(BusinessPage{business, {button, panel}});
    for (const CctvCameraDetails& camera : SiteOf(business).cameras) {
        Object& camBtn = camBtnRef.Spawn(panel.Find("Cameras"));
        camBtn.name = fmt::format("CAM {}", camera.cameraId + 1);
        // The button's index is also its camera's index, because buttons are made in the order of
        // the site's cameras. CamBtnPressed relies on this to look up both.
        camBtn.Get<Button>()->onClick.Connect(this, [this, index = int(page.camBtns.size())] { CamBtnPressed(index); });
        page.camBtns.push_back(camBtn.Get<TabLook>());
        Localize(page.camBtns.back()->label, camBtn.name);
        // Spreads the spawning over several frames: with six cameras there is a pause after the
        // fourth button.
        if (page.camBtns.size() % kButtonsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    UpdateTotalRVText(business);
    co_await NextFrame();
}

void CctvUIManager::OnCCTVTabPressed() {
    // Passing true gets past the check for an unchanged page, so opening the tab again refreshes
    // its current page and switches a camera back on.
    OnBusinessCatBtnPressed(currentBusinessCat, true);
}

void CctvUIManager::OnBusinessCatBtnPressed(int businessIndex, bool btnNotClicked) {
    if (businessIndex == currentBusinessCat && !btnNotClicked) {
        return;
    }
    PlayClick();
    // Has to be set before the loop and the choice below, since CurrentPage reads it.
    currentBusinessCat = businessIndex;
    for (const BusinessPage& page : businessCategories) {
        page.tab.Select(&page == &CurrentPage());
    }
    IsBusinessCamInstalled(CurrentPage().business) ? ActivateCamViewPanel() : ActivatePurchasePanel();
}

void CctvUIManager::ActivateCamViewPanel() {
    cctvPurchasePnlRef->SetActive(false);
    CurrentPage().tab.storePanel->SetActive(true);
    // Index 0 exists because pages are built only for businesses that have at least one camera.
    CamBtnPressed(0);
}

void CctvUIManager::CamBtnPressed(int index) {
    const BusinessPage& page = CurrentPage();
    // Switches off the view in use before the chosen camera takes over the one view camera.
    GameController::instance->DisableCctvCam();
    SiteOf(page.business).cameras.at(index).camera->ActivateCurrentCam();
    for (int i = 0; i < int(page.camBtns.size()); ++i) {
        page.camBtns[i]->Select(i == index);
    }
    Businesses::CullInteriors();
}

void CctvUIManager::ActivatePurchasePanel() {
    const BusinessKind business = CurrentPage().business;
    const CctvSite site = SiteOf(business);
    const std::string name = DecideBusinessName(business);
    Localize(purchasePanelTitleText, name + " CCTV Camera");
    Localize(
        purchasePanelDesText,
        fmt::format(fmt::runtime(site.cameras.size() == 1 ? "Purchase {} CCTV camera for the {} to enhance security"
                                                          : "Purchase {} CCTV cameras for the {} to enhance security"),
                    site.cameras.size(), name));
    purchaseBtnPriceText->text = std::to_string(site.cctvInstallationCost);
    UpdateTotalRVText(business);
    CurrentPage().tab.storePanel->SetActive(false);
    cctvPurchasePnlRef->SetActive(true);
    GameController::instance->DisableCctvCam();
}

void CctvUIManager::PurchaseBusinessCCTV() {
    const BusinessKind business = CurrentPage().business;
    const int price = SiteOf(business).cctvInstallationCost;
    // Cash equal to the price is enough. Nothing is charged or installed when it falls short.
    if (GameController::instance->gameData.playerCash < price) {
        Log::Info("Low Currency");
        UIController::instance->EnableNoCashPanel();
        return;
    }
    ChangeCash(-price);
    InstallBusinessCCTV(business);
    ActivateCamViewPanel();
}

void CctvUIManager::PurchaseBusinessCCTVByAd() {
    // The business is captured when the button is pressed, so the video counts for it even if the
    // player changes page meanwhile. The tab is refreshed only if this video completed the
    // purchase and the purchase panel is still visible.
    const auto pay = [this, business = CurrentPage().business] {
        if (CountVideo(business) && cctvPurchasePnlRef->IsActiveInScene()) {
            OnCCTVTabPressed();
        }
    };
    // The empty failure handler leaves the count and the panel as they were.
    WatchVideo(this, pay, {.onFailure = [](const std::string&) {}});
}

int CctvUIManager::TotalRequiredRVs(int installationCost) {
    // Integer division gives one video per full 1000 of the price, with a ceiling of two: 1500
    // needs one and 5000 needs two. A price below 1000 gives 0, which CountVideo treats as paid
    // after the first video.
    return std::min(installationCost / kCashPerVideo, kMostVideos);
}

int CctvUIManager::RemainingRVs(BusinessKind business) {
    if (!HasSite(business)) {
        return 0;
    }
    const CctvSite site = SiteOf(business);
    // Shows at least 1 for a business on this map, even when the price works out at 0 videos. At a
    // price of 2000 with one video watched, 2 - 1 leaves 1. A negative saved count is read as 0.
    return std::max(1, TotalRequiredRVs(site.cctvInstallationCost) - std::max(0, site.cctvWatchedRVCount));
}

bool CctvUIManager::CountVideo(BusinessKind business) {
    if (!HasSite(business)) {
        return false;
    }
    const CctvSite site = SiteOf(business);
    // The increment is stored even when more videos are needed. At a price of 2000 the first video
    // gives 1 < 2 and returns false; the second gives 2 < 2, which fails, and the cameras are
    // installed.
    if (++site.cctvWatchedRVCount < TotalRequiredRVs(site.cctvInstallationCost)) {
        UpdateTotalRVText(business);
        return false;
    }
    InstallBusinessCCTV(business);
    return true;
}

void CctvUIManager::UpdateTotalRVText(BusinessKind business) {
    // Writes the same number to both panels. The purchase panel and the station panel both call
    // this as they open, which replaces a number left by another business. The business must exist
    // on this map, since its station is updated too.
    totalRVTextPurchasePanel->text = totalRVTextCctvRVPanel->text = std::to_string(RemainingRVs(business));
    Businesses::Find(business)->cctvRV->Get<PurchaseCctvByAd>()->updateUI();
}

void CctvUIManager::ShowCctvRVPanel(BusinessKind business) {
    // Hovering on the station whose panel is already open changes nothing, so the texts are not
    // rebuilt.
    if (!HasSite(business) || (cctvRVPanel->IsActive() && business == stationBusiness)) {
        return;
    }
    stationBusiness = business;
    const std::string heading = DecideBusinessName(business) + " CCTV";
    Localize(cctvRVPanelHeadingText, heading);
    Localize(accuireTextCctvRVPanel, fmt::format("Watch & Install ({})", heading));
    UpdateTotalRVText(business);
    EnableCctvRVPanel(true);
}

void CctvUIManager::EnableCctvRVPanel(bool state) {
    cctvRVPanel->SetActive(state);
}

void CctvUIManager::OnPressWatchCctvRV() {
    const auto onFailure = [this](const std::string& message) {
        EnableCctvRVPanel(false);
        Toast(message);
    };
    // Captures the business now, because looking at another station during the video would change
    // stationBusiness.
    WatchVideo(this, [this, business = stationBusiness] { OnSuccessCctvRV(business); }, {.onFailure = onFailure});
}

void CctvUIManager::OnSuccessCctvRV(BusinessKind business) {
    if (!CountVideo(business)) {
        return;
    }
    EnableCctvRVPanel(false);
    // The tab will open on these cameras.
    const auto page = std::ranges::find(businessCategories, business, &BusinessPage::business);
    if (page != businessCategories.end()) {
        // Sets just the index and leaves the buttons and panels alone; OnCCTVTabPressed applies it
        // when the tab is next opened. A business without a page leaves the tab where it was.
        currentBusinessCat = int(page - businessCategories.begin());
    }
}
