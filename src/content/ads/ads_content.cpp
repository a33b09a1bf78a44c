/*
 * Puts together the objects and components behind the game's ads. One entry point adds the
 * services to the shared managers, with the panel that covers the canvas while an ad loads; the
 * other gives a map its own "Ads" object, which its bank, reward TV, roaming offers and
 * welcome-back dialog share. The widgets are built here and handed to the components that drive
 * them.
 */
#include "content/ads/ads_content.h"

#include "content/ads/ads_parts.h"
#include "content/kit/map_site.h"
#include "content/kit/widgets.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/max_ads_manager.h"
#include "game/ads/tenjin_manager.h"
#include "game/ads/welcomebackreward.h"
#include "game/core/sound_controller.h"

namespace {

void AddWelcomeBack(MapSite& map, Object& managers) {
    auto& welcome = managers.Add<Welcomebackreward>();
    // Not closable by itself: the close button added below goes through the component instead.
    const kit::DialogParts dialog =
        kit::Dialog(map.system, "WelcomeBack", "Welcome Back", {480, 440}, {.closable = false, .unrequested = true});
    welcome.welcomeBacPanel = dialog.object;
    welcome.welcomeBackPanelHeading = dialog.title;
    kit::Rays(dialog.body, at::Top(0, -16, 200, 200));
    kit::Icon(dialog.body, "Gift", "💰", at::Top(0, 24, 120, 120));
    welcome.welcomeBackPanelRewardQuantity =
        kit::Readout(dialog.body, "Amount", "", Place::Top(56, 168), {.size = 48, .color = theme::kCashText});

    Object& videos = kit::Row(dialog.body, "Videos", Place::Bottom(32, 68), 8);
    kit::Label(videos, "Label", "Videos to watch:", Place::Sized(0, 32), {.color = theme::kMuted});
    welcome.adtoWatchQuantity = kit::Readout(videos, "Count", "", Place::Sized(24, 32), {.size = 24});
    kit::VideoButton(dialog.body, "Watch", "Claim", at::Bottom(0, 0, 240, 56))
        .button.onClick.Connect(&welcome, &Welcomebackreward::OnWatchAdClick);

    Button& close = kit::CloseButton(dialog.card);
    // The capture refers to the component, not to this function's local name for it, so the
    // handler works after the function returns, for as long as the component lives.
    close.onClick.Connect(&welcome, [&welcome] {
        PlayClick();
        welcome.HideWelcomeBackPanel();
    });
    welcome.closebutton = close.GetObject();
}

} // namespace

void BuildAdServices(Object& managers, Object& canvas) {
    managers.Add<TenjinManager>();
    managers.Add<StoreManager>().inAppProducts = BankOffers();
    auto& ads = managers.Add<AdsMediationManager>();
    ads.maxAds = managers.Add<MaxAdsManager>();

    Object& panel = AddRect(canvas, "AdLoadingPanel");
    // Hidden from the start; once shown, its image takes the presses meant for what lies behind
    // it.
    panel.SetActive(false);
    panel.Add<Image>(theme::kWell).blocksPresses = true;
    ads.loadingAdPanel = panel;
    ads.loadingAdText = kit::Label(panel, "Message", "", Place::Sized(600, 60), {.size = theme::kTitleSize});
    AddHouseVideo(managers, canvas);
}

void BuildAds(MapSite& map) {
    Object& managers = map.root.AddChild("Ads");
    AddBank(map, managers);
    AddRewardTv(map, managers);
    AddRoamingOffers(map, managers);
    AddWelcomeBack(map, managers);
}
