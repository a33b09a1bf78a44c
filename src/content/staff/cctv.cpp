// The cameras on the walls, the stations that offer them, and the computer's tab that shows what they see.

#include "content/ads/offer_tags.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/staff/staff_parts.h"
#include "content/ui/ui_content.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/core/analog_glitch.h"
#include "game/core/game_controller.h"
#include "game/player/layers.h"
#include "game/staff/cctv_camera.h"
#include "game/staff/cctv_ui_manager.h"
#include "game/ui/toast_placement.h"

namespace {

// Builds the CCTV parts of the game: the computer's tab, the offer card by the crosshair, and the
// stations and cameras in the world. BuildCctvTab adds one CctvUIManager and hands it the widgets
// to fill in, along with builders for the buttons and panels it makes later. A single view camera
// renders into a texture that the monitors show. AddCctv is called per business and returns its
// cameras and station, both switched off until something activates them.
constexpr float kTabWidth = 200;
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 520;
constexpr float kFieldOfView = 58;
constexpr int kScanLines = 12;

std::shared_ptr<Texture> BuildViewCamera(MapSite& map) {
    Object& object = map.root.AddChild("CctvView");
    object.SetActive(false);
    object.Add<AnalogGlitch>();
    auto& camera = object.Add<Camera>();
    camera.target = Texture::Target(kViewWidth, kViewHeight);
    // Clears just the player's bit, so the view shows every layer except the player's.
    camera.layers = ~layers::Bit(layers::kPlayer);
    // The GameController must be on the map before the tab is built, because the result of Find is
    // used right away.
    map.Find<GameController>().cctvMainCam = camera;
    return camera.target;
}

void BuildMonitor(Object& panel, const std::shared_ptr<Texture>& view) {
    // The 62 left free at the bottom holds the row of camera buttons, 50 high, with a gap of 12.
    Object& frame = kit::Card(kit::AsRect(panel), "Monitor", Place::Fill({.bottom = 62}), theme::kWell);
    Object& picture = AddRect(frame, "Picture", Place::Fill(10));
    // The picture keeps the texture's proportions, 800 by 520, whatever the shape of the frame.
    picture.Add<Image>(Color(), Sprite(view)).keepAspect = true;
    auto& glitched = picture.Add<GlitchedPicture>();
    // The lines are children of the picture, so they move with it. GlitchedPicture gets them
    // through this list and not by name.
    for (int line = 0; line < kScanLines; ++line) {
        glitched.scanLines.push_back(AddRect(picture, "ScanLine", Place::Bottom(5)).Add<Image>());
    }
    Object& live = kit::Card(frame, "Live", at::TopLeft(22, 22, 104, 34), theme::kGlass, 17);
    kit::Pulses(kit::Disc(live, "Dot", at::Left(12, 0, 14, 14), theme::kDanger).GetObject(), 0.25f);
    kit::Label(live, "Words", "LIVE", Place::Fill({30, 0, 8, 0}), {.size = 18});
    kit::Row(panel, "Cameras", Place::Bottom(50));
}

/// "Videos 2", in a pill.
Text& AddVideoCount(Object& parent, Place place) {
    Object& pill = kit::Card(parent, "VideoCount", place, theme::kWell, 18);
    kit::Label(pill, "Words", "Videos", Place::Fill({12, 0, 44, 0}), {.size = 16, .color = theme::kMuted});
    // The number starts empty. The caller keeps the returned text so that it can be written later.
    return kit::Readout(pill, "Videos", "", Place::Right(36, 10), {.size = 22});
}

void BuildPurchasePanel(CctvUIManager& cctv, Object& pages) {
    Object& well = kit::Card(pages, "CctvPurchase", Place::Fill(), theme::kWell);
    Object& card = kit::Card(well, "Card", Place::Sized(560, 440), theme::kRow);
    cctv.cctvPurchasePnlRef = well;
    kit::Portrait(card, "Picture", kit::Picture("cctv_camera"), at::Top(0, 24, 150, 150));
    // Title, description and price are blank here because one card serves all businesses; the
    // manager holds the texts to fill in.
    cctv.purchasePanelTitleText = kit::Label(card, "Title", "", Place::Top(44, 184, 20), {.size = 30});
    cctv.purchasePanelDesText = kit::Label(card, "Description", "", Place::Top(60, 230, 40), {.color = theme::kMuted});

    // The two buttons fill the card's width exactly: 30 + 240 + 20 + 240 + 30 = 560. Both lead to
    // the same manager, one to pay the price and the other to watch a video.
    const kit::ButtonParts buy = kit::PriceButton(card, "Buy", "", at::BottomLeft(30, 70, 240, theme::kButtonHeight));
    buy.button.onClick.Connect(&cctv, &CctvUIManager::PurchaseBusinessCCTV);
    cctv.purchaseBtnPriceText = buy.label;
    kit::VideoButton(card, "Watch", "Watch", at::BottomRight(30, 70, 240, theme::kButtonHeight))
        .button.onClick.Connect(&cctv, &CctvUIManager::PurchaseBusinessCCTVByAd);
    cctv.totalRVTextPurchasePanel = AddVideoCount(card, at::BottomRight(80, 24, 140, 36));
}

/// A card beside the crosshair, like the HUD's other offers.
void BuildStationPanel(CctvUIManager& cctv, Object& layer) {
    Object& panel = kit::FloatingCard(layer, "CctvOffer", at::Center(-210, 40, 330, 240));
    panel.Add<BelowReadouts>(); // Such as the objectives as they grow.
    // Starts hidden; the manager has the panel through cctvRVPanel and can show it from there.
    panel.SetActive(false);
    kit::PopsIn(panel);
    cctv.cctvRVPanel = panel;
    cctv.cctvRVPanelHeadingText =
        kit::Label(panel, "Heading", "", Place::Top(44, 8, 14), {.size = 23, .color = theme::kGold});
    kit::Portrait(panel, "Picture", kit::Picture("cctv_camera"), at::TopLeft(16, 58, 96, 96));
    kit::Label(panel, "Benefit", "Watch it live on your computer", at::TopRight(14, 54, 194, 58), {.size = 19});
    cctv.totalRVTextCctvRVPanel = AddVideoCount(panel, at::TopRight(42, 118, 138, 36));

    const kit::ButtonParts watch = kit::VideoButton(panel, "Watch", "", Place::Bottom(theme::kButtonHeight, 16, 16));
    // The card floats beside the crosshair during play, so it can be accepted with Enter as well
    // as by clicking.
    kit::BindKey(watch.button, Key::Enter);
    watch.button.onClick.Connect(&cctv, &CctvUIManager::OnPressWatchCctvRV);
    watch.label.size = 18;
    cctv.accuireTextCctvRVPanel = watch.label;
}

} // namespace

void BuildCctvTab(MapSite& map, Object& managers) {
    auto& cctv = managers.Add<CctvUIManager>();
    const kit::TabbedPage frame(ComputerPage(map, PcTab::Cctv), "Businesses", Place::Fill(),
                                kit::TabbedPage::Side::Left, kTabWidth);
    cctv.businessBtnsCntnr = frame.buttons;
    cctv.businessPanelCntnr = frame.pages;
    // A name and a function that dresses an empty object. The manager can make as many buttons as
    // there are businesses, and the label starts blank for it to set.
    cctv.businessCatBtnRef = {
        "Business", [](Object& button) { kit::MakeTabButton(kit::AsRect(button, Place::Sized(kTabWidth, 52)), ""); }};
    cctv.businessCatPnlRef = {"Business_Panel",
                              [view = BuildViewCamera(map)](Object& panel) { BuildMonitor(panel, view); }};
    cctv.camBtnRef = {"Camera",
                      [](Object& button) { kit::MakeTabButton(kit::AsRect(button, Place::Sized(150, 50)), "", "📹"); }};
    BuildPurchasePanel(cctv, frame.pages);
    BuildStationPanel(cctv, map.panels);
}

CctvSet AddCctv(Object& parent, BusinessKind business, const std::vector<CctvMount>& mounts, const Spot& station) {
    const VideoSign sign = AddVideoSign(parent, "CctvStation", station, "📹", "CCTV");
    sign.object.SetActive(false);
    auto& offer = sign.object.Add<PurchaseCctvByAd>();
    offer.cctvType = business;
    offer.totalAdsText = sign.count;

    CctvSet set{.models = parent.AddChild("CctvCameras"), .station = sign.object};
    set.models.SetActive(false);
    for (const CctvMount& mount : mounts) {
        // Ids count from 0 and match the camera's index in the set, while the label counts from 1:
        // the first mount is "Camera 1" with id 0.
        const int id = int(set.cameras.size());
        Object& model = set.models.AddChild("CctvCamera", mount.position);
        // Flat drops the height, so the model turns towards its target but stays level on the
        // wall. A mount must not watch a point straight above or below it, which would leave no
        // direction to turn to.
        model.SetLocalRotation(LookRotation(Flat(mount.watches - mount.position)));
        kit::Dress(model, "cctv_camera");
        auto& camera = model.Add<CctvCamera>();
        camera.fieldOfView = kFieldOfView;
        // The point the picture is taken from sits up to 0.45 in front of the model, so that the
        // housing doesn't block the view. It hangs from the set and not from the model, and is
        // tilted fully towards the target.
        camera.camParent = set.models.AddChild("Mount", MoveTowards(mount.position, mount.watches, 0.45f));
        camera.camParent->SetLocalRotation(LookRotation(mount.watches - mount.position));
        set.cameras.push_back({fmt::format("Camera {}", id + 1), id, camera});
    }
    return set;
}
