// The themes' button on the computer, the preview's panels and the promotion of the themes.

#include "content/kit/widgets.h"
#include "content/themes/themes_parts.h"
#include "content/ui/ui_content.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/sound_controller.h"
#include "game/themes/external_theme_manager.h"

namespace {

constexpr const char* kThemesIcon = "🎨";
constexpr const char* kEventCurrencyIcon = "🎁";
// The size of the slot that the themes' button and the locked card share.
constexpr Vec2 kThemesButton{300, 60};

Object& HiddenRect(Object& parent, std::string_view name, Place place = Place::Fill()) {
    Object& object = AddRect(parent, name, place);
    object.SetActive(false);
    return object;
}

// Connects a press to an action on the manager, with the click sound first. The action is copied
// into the handler, since the lambdas passed in are temporaries, while the manager is held by
// reference and must outlive the button's presses.
template <class Action>
void OnPress(Button& button, ExternalThemeManager& themes, Action action) {
    button.onClick.Connect(&themes, [&themes, action] {
        PlayClick();
        action(themes);
    });
}

// The themes' button and the locked card fill the same slot and both start hidden, so the slot
// stays empty until the manager shows one of them. The computer must be built before this runs,
// because ComputerPage looks the home page up among its tabs.
void BuildComputerButton(MapSite& map, ExternalThemeManager& themes) {
    Object& home = ComputerPage(map, PcTab::Home);
    Object& slot = AddRect(home, "Themes", at::TopRight(0, kPageBelowAmounts, kThemesButton.x, kThemesButton.y));

    Button& preview = kit::TextButton(slot, "ThemesButton", "Motel themes", Place::Fill(), theme::kAccent);
    kit::Icon(preview.GetObject(), "Icon", kThemesIcon, at::Left(14, 0, 32, 32));
    preview.GetObject().SetActive(false);
    OnPress(preview, themes, [](ExternalThemeManager& t) { t.OnExternalThemePressed(true); });
    themes.themePreviewBtn = preview.GetObject();

    Object& locked = kit::Card(slot, "ThemesLocked", Place::Fill(), theme::kWell, 16);
    locked.SetActive(false);
    themes.themeLockBtn = locked;
    kit::Icon(locked, "Icon", kThemesIcon, at::Left(12, 0, 30, 30));
    themes.unlockText = kit::Label(locked, "UnlockText", "Themes unlock at level 3", Place::Fill({50, 0, 12, 0}),
                                   {.size = 19, .color = theme::kMuted, .align = Anchor::kLeft});
    // Covers the unlock text but leaves the icon in view: the icon takes 12 to 42 from the left
    // and the button begins at 46. The card with "Downloading..." has the same place, so one can
    // stand in for the other.
    Button& download =
        kit::TextButton(locked, "DownloadThemes", "Download themes", Place::Fill({46, 6, 6, 6}), theme::kCash);
    download.GetObject().SetActive(false);
    OnPress(download, themes, [](ExternalThemeManager& t) { t.DownloadThemeBtnPressed(); });
    themes.themeDownloadImage = download;
    Object& busy = kit::Card(locked, "Downloading", Place::Fill({46, 6, 6, 6}), theme::kQuiet, 12);
    busy.SetActive(false);
    kit::Label(busy, "Words", "Downloading...", Place::Fill(), {.size = 20});
    kit::Pulses(busy);
    themes.themeDownloadAnim = busy;
}

void BuildPromo(MapSite& map, ExternalThemeManager& themes) {
    const kit::DialogParts promo = kit::Dialog(map.dialogs, "ThemePromo", "New looks for your motel", {520, 300},
                                               {.icon = kThemesIcon, .unrequested = true});
    themes.themePromoPanel = promo.object;
    kit::Label(promo.body, "Explanation", "Paint the motel's front and light its signs in a theme of your choice.",
               Place::Top(80), {.color = theme::kMuted});
    Button& look = kit::TextButton(promo.body, "SeeThemes", "Have a look", at::Bottom(0, 0, 240, 56));
    // The promotion is hidden before the themes open, so that it does not stay over the preview.
    // From there the press goes the same way as the one on the computer's button.
    OnPress(look, themes, [object = Ref<Object>(promo.object)](ExternalThemeManager& t) {
        object->SetActive(false);
        t.OnExternalThemePressed(true);
    });
}

void BuildSecondOffer(Object& ways, ExternalThemeManager& themes) {
    const kit::ButtonParts second = kit::VideoButton(ways, "TryTheme", "Try it", Place::Sized(230, 60));
    // The argument tells the two ways to pay apart: 1 is this second offer, and 0 comes from the
    // confirmation's Buy.
    OnPress(second.button, themes, [](ExternalThemeManager& t) { t.OnPurchasePress(1); });
    themes.secondaryPurchaseButton = second.button.GetObject();
    themes.secondaryPurchaseImage = second.icon;
    themes.secondaryPurchaseText = second.label;
    // Laid over the whole button, with no text until the manager writes the time left.
    themes.trialTimerText =
        kit::Readout(second.button.GetObject(), "TrialTimer", "", Place::Fill({8, 0, 8, 0}), {.size = 20});
    Text& count = kit::Badge(second.button.GetObject(), "AdsCount");
    // The manager gets the parent of the count's text, so that hiding it takes the badge away
    // together with its number.
    themes.secondaryAdsCountCntnr = *count.GetObject().Parent();
}

void BuildConfirmation(MapSite& map, ExternalThemeManager& themes) {
    // The dialog has to stay closable, because its close button is used below through a pointer.
    const kit::DialogParts confirm =
        kit::Dialog(map.dialogs, "ThemeConfirm", "Buy this theme?", {460, 260}, {.icon = kThemesIcon});
    themes.themeConfirmPanel = confirm.object;
    kit::Label(confirm.body, "Explanation", "It stays yours, and you can go back to any theme you own.", Place::Top(70),
               {.color = theme::kMuted});
    Button& buy = kit::TextButton(confirm.body, "ConfirmTheme", "Buy", at::Bottom(0, 0, 220, 56), theme::kCash);
    buy.keys = {Key::Enter};
    OnPress(buy, themes, [](ExternalThemeManager& t) { t.OnPurchasePress(0); });
    // Closing is reported to the manager, which a plain hiding of the dialog would not do.
    // Connected directly and not through OnPress, so no click sound is asked for here.
    confirm.close->onClick.Connect(&themes, [&themes] { themes.OnCloseConfirmPanel(true); });
}

// Builds the bar with the theme's name, the arrows and the ways to get the theme. The panel starts
// hidden, and the manager keeps references to the parts that change from theme to theme.
void BuildPreviewPanel(MapSite& map, ExternalThemeManager& themes) {
    Object& panel = HiddenRect(map.panels, "ThemePreviewPanel");
    panel.Add<FreeCursor>();
    themes.themePreviewPanel = panel;
    Object& card = kit::FloatingCard(panel, "Card", at::Bottom(0, theme::kEdge, 700, 170));
    themes.themeNameText = kit::Readout(card, "Name", "", at::Top(0, 12, 460, 44), {.size = theme::kTitleSize});

    Button& previous = kit::IconButton(card, "PreviousTheme", "<", at::Left(14, 0, 64, 130));
    Button& next = kit::IconButton(card, "NextTheme", ">", at::Right(14, 0, 64, 130));
    kit::BindKey(previous, Key::Left);
    kit::BindKey(next, Key::Right);
    // The argument is a step through the themes: -1 goes back one and 1 goes on one.
    OnPress(previous, themes, [](ExternalThemeManager& t) { t.OnChangeTheme(-1); });
    OnPress(next, themes, [](ExternalThemeManager& t) { t.OnChangeTheme(1); });

    Object& ways = kit::Row(card, "Ways", at::Bottom(0, 18, 500, 60));
    const kit::ButtonParts buy = kit::PriceButton(ways, "BuyTheme", "", Place::Sized(230, 60));
    // This does not buy outright as the confirmation's button does: it goes to
    // OnPrimaryOfferPressed, while OnPurchasePress(0) waits behind the dialog.
    OnPress(buy.button, themes, [](ExternalThemeManager& t) { t.OnPrimaryOfferPressed(); });
    themes.themePurchaseBtn = buy.button;
    themes.themePriceText = buy.label;
    themes.themePriceImg = buy.icon;
    // The list has no keys, so the order carries the meaning: cash, Blitz, event currency, video.
    // A new icon must not shift these.
    themes.themePriceIcons = {Sprite::Pictogram(theme::kCashIcon), Sprite::Pictogram(theme::kBlitzIcon),
                              Sprite::Pictogram(kEventCurrencyIcon), Sprite::Pictogram(theme::kVideoIcon)};
    // Added after the price button, so the second offer follows it in the row.
    BuildSecondOffer(ways, themes);

    Button& close = kit::CloseButton(panel, at::TopRight(theme::kEdge, 84, 52, 52));
    // CloseButton takes no name, so this one is given here to tell it from the other close
    // buttons.
    close.GetObject().name = "CloseThemePreview";
    OnPress(close, themes, [](ExternalThemeManager& t) { t.OnCloseThemePreview(true); });

    Object& busy = kit::Card(panel, "ThemeLoading", at::Bottom(0, 200, 260, 48), theme::kGlass, 20);
    busy.SetActive(false);
    kit::Label(busy, "Words", "Painting...", Place::Fill(), {.size = 20});
    themes.themeLoadingPanel = busy;
}

/// Everything on the HUD but the cash and the Blitz, which the preview hides.
void HideHudInPreview(MapSite& map, ExternalThemeManager& themes) {
    // Takes the HUD's direct children as they are at this moment. Anything added to the HUD later
    // is not in the list and would stay in view, so the HUD must be complete before the themes are
    // built.
    for (Object* child : map.hud.Children()) {
        if (child->name != "CashContainer" && child->name != "BlitzContainer") {
            themes.uiToHide.push_back(*child);
        }
    }
}

} // namespace

// The manager must already exist, as each step stores references in it and connects its buttons to
// it. The steps add to the computer's page, the dialogs and the panels, not to the HUD, so the
// list made last holds none of their objects.
void BuildThemeScreens(MapSite& map, ExternalThemeManager& themes) {
    BuildComputerButton(map, themes);
    BuildPromo(map, themes);
    BuildPreviewPanel(map, themes);
    BuildConfirmation(map, themes);
    HideHudInPreview(map, themes);
}
