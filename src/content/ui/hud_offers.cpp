// The panels that offer something for a video, and those that hand out a reward.

#include "content/kit/figures.h"
#include "content/ui/hud_site.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/staff/robbery_watch.h"
#include "game/ui/bank_close_offer.h"
#include "game/ui/dock_places.h"
#include "game/ui/offer_panels.h"
#include "game/ui/reward_panel.h"
#include "game/ui/toast_placement.h"

namespace {

// Builds the offer cards, the robbery's buttons and the reward dialogs, and hands their parts to
// components that sit on the HUD's own object. The helpers return a card, a row or a figure, and
// the two public builders store these in OfferPanels, RobberyWatch, BankCloseOffer, RewardPanel
// and the HUD controller. Texts left empty here are for those components to fill. A press on a
// video button goes straight to a method of OfferPanels, BankCloseOffer or RewardPanel, so the
// component has to be added before the button that is connected to it.
constexpr int kRewardRows = 4;
/// Room for the voyage's bill: its port, six lines and the total.
constexpr float kBillHeight = 290;

/// A card beside the crosshair. It leaves the view to the player, and goes when the aim moves on.
OfferCard AddOfferCard(const HudSite& site, std::string_view name, std::string_view pictogram,
                       void (OfferPanels::*watch)()) {
    // All the offer cards take this same spot, so two shown together would cover each other. The
    // centre is 152 left of the window's and the card is 272 wide, so its right edge stops 152 -
    // 136 = 16 short of the middle, which keeps the crosshair clear.
    Object& panel = Hidden(kit::FloatingCard(site.map.panels, name, at::Center(-152, 52, 272, 232)));
    kit::PopsIn(panel);
    OfferCard card{.panel = panel};
    card.heading = kit::Label(panel, "Heading", "", Place::Top(44, 8, 14), {.size = 23, .color = theme::kGold});
    card.icon = kit::Portrait(panel, "Portrait", Sprite::Pictogram(pictogram), at::TopLeft(14, 54, 92, 92));
    // Fits beside the portrait: 272 - 10 - 150 = 112 from the card's left edge, while the portrait
    // ends at 14 + 92 = 106.
    card.benefit = kit::Label(panel, "Benefit", "", at::TopRight(10, 50, 150, 56), {.size = 19});

    Button& button = kit::VideoButton(panel, "Watch", "Watch", Place::Bottom(theme::kButtonHeight, 16, 16)).button;
    kit::BindKey(button, Key::Enter);
    // The listener is read now, not at the press, so site.hud.offers must already hold the panels
    // when a card is built.
    button.onClick.Connect(site.hud.offers.Get(), watch);
    return card;
}

// Adds the box with the number of videos and makes it the card's detail. The card is passed by
// value, but it refers to its widgets, so the copy that comes back stands for the same panel. Use
// either this or WithDescription on a card: both set the detail and both take the room under the
// benefit.
OfferCard WithVideoCount(OfferCard card) {
    Object& count = kit::Card(*card.panel, "VideoCount", at::TopRight(16, 110, 138, 36), theme::kWell, 18);
    kit::Label(count, "Words", "Videos", Place::Fill({12, 0, 44, 0}), {.size = 16, .color = theme::kMuted});
    card.detail = kit::Readout(count, "Videos", "", Place::Right(36, 10), {.size = 22});
    return card;
}

// The counterpart of WithVideoCount for an offer that is explained in words: here the detail is a
// muted text instead of a figure.
OfferCard WithDescription(OfferCard card) {
    card.detail = kit::Label(*card.panel, "Description", "", at::TopRight(10, 102, 150, 54),
                             {.size = 15, .color = theme::kMuted});
    return card;
}

/// The hire panel's time on duty sits under a caption that says what it is.
OfferCard WithDutyCaption(OfferCard card) {
    Object& panel = *card.panel;
    kit::Label(panel, "DutyCaption", "On duty for", at::TopRight(10, 50, 150, 22),
               {.size = 15, .color = theme::kMuted});
    // Moves the benefit down to make room for the caption, and keeps its foot where it was: the
    // caption takes 50 to 72, the benefit 72 to 106, as 50 + 56 was before. The video count, which
    // starts at 110, therefore stays clear.
    card.benefit->Get<UiRect>()->place = at::TopRight(10, 72, 150, 34);
    return card;
}

// The name is the panel object's, not shown to the player; the other three are the English words
// given to Localize. The views own nothing, so they must point at text that lives as long as the
// program, as literals do.
struct RestockerWords {
    std::string_view name;
    std::string_view heading;
    std::string_view benefit;
    std::string_view description;
};

// BuildOfferPanels picks these by index: 0 for the store, 1 for clothing, 2 for the cafe. A row
// put in between would give the panels after it the wrong words.
constexpr RestockerWords kRestockerWords[] = {
    {"StoreRestockerOffer", "Store Restocker", "Keeps the shelves full",
     "Carries goods from your stock to the shelves."},
    {"ClothingRestockerOffer", "Clothing Restocker", "Keeps the racks full",
     "Carries clothes from your stock to the racks."},
    {"CafeRestockerOffer", "Cafe Restocker", "Keeps the cafe supplied",
     "Carries ingredients from your stock to the machines."},
};

/// A restocker's own hire panel, whose words are written once.
OfferCard AddRestockerHireCard(const HudSite& site, const RestockerWords& words) {
    // The press goes to the same method as on the general hire card and carries no argument, so
    // the method cannot tell from the call which restocker was meant.
    OfferCard card = WithDescription(AddOfferCard(site, words.name, "🤵", &OfferPanels::OnPressHiringRV));
    // Takes the place of the pictogram that AddOfferCard had to be given. The three restockers
    // share this picture, and their words tell them apart.
    card.icon->sprite = kit::Portrait("Restocker1");
    Localize(card.heading, words.heading);
    Localize(card.benefit, words.benefit);
    Localize(card.detail, words.description);
    return card;
}

// Makes a robbery button in the dock for offers, with a key of its own, and returns its object,
// hidden, for the controller to keep. The badge hangs 4 over the button's top right corner.
Object& AddRobberyButton(const HudSite& site, std::string_view name, std::string_view pictogram, std::string_view label,
                         Key key, void (OfferPanels::*watch)()) {
    Button& button = kit::HudButton(Dock(site.map, HudDock::Offers), name, pictogram, label, key).button;
    button.Get<Image>()->color = theme::kVideo;
    kit::Icon(button.GetObject(), "Video", theme::kVideoIcon, at::TopRight(-4, -4, 22, 22));
    kit::Pulses(button.GetObject());
    button.GetObject().Add<DockPlace>();
    button.onClick.Connect(site.hud.offers.Get(), watch);
    return Hidden(button);
}

/// Below the amounts that pop up under the cash, beside the close button that a view over the whole window, as the
/// cameras', has in that corner, and above the card keypad that the checkouts show down the right.
constexpr float kWatchTop = 96;
constexpr float kWatchRight = theme::kEdge + 56;
constexpr float kWatchHeight = 76;
// Together with the row's margin of 6 above and below, this makes up the card's height: 64 + 6 + 6
// = 76. Change kWatchHeight along with it.
constexpr float kWatchButton = 64;

/// A line of the robbery's timer: a pictogram and a figure, which is returned.
Text& AddWatchLine(Object& timer, std::string_view name, std::string_view pictogram, std::string_view figure) {
    Object& line = AddRect(timer, name, Place::Sized(0, 28));
    auto& row = line.Add<Layout>(Layout::Kind::Row, 6.0f);
    row.align = Anchor::kLeft;
    // The line is given a width of 0 and grows to its icon and figure, so a longer time or count
    // widens it.
    row.fitWidth = true;
    kit::Icon(line, "Icon", pictogram, Place::Sized(24, 24));
    return kit::Readout(line, figure, "", Place::Sized(0, 0), {.size = 18});
}

/// The robbery as the first-person view shows it, for the player who serves at a counter meanwhile: one row under
/// the cash, where no counter's panel has its controls. Its buttons take no key, as the counters' keypads use theirs.
void BuildRobberyWatch(const HudSite& site) {
    auto& watch = site.Add<RobberyWatch>();
    // Given no width either: the row inside sets it from the timer and the buttons.
    Object& card = Hidden(kit::Card(site.map.panels, "RobberyWatch",
                                    at::TopRight(kWatchRight, kWatchTop, 0, kWatchHeight), theme::kGlass));
    auto& row = card.Add<Layout>(Layout::Kind::Row, 8.0f, Margins{10, 6, 6, 6});
    row.align = Anchor::kLeft;
    row.fitWidth = true;
    card.Add<KeptInSight>();
    watch.card = card;

    Object& timer = AddRect(card, "Timer", Place::Sized(0, 0));
    auto& lines = timer.Add<Layout>(Layout::Kind::Column, 4.0f);
    lines.fitWidth = true;
    lines.fitHeight = true;
    watch.timer = AddWatchLine(timer, "Time", "🚨", "Figure");
    watch.thieves = AddWatchLine(timer, "Thieves", "😈", "Count");
    // The parent of both lines, so that the time and the count can be shown or hidden as one.
    watch.timerLine = timer;

    // Makes the watch's own copy of a dock button: the same colour, badge and pulse, but with no
    // key and a fixed size. The captures are used only while building; the connection keeps the
    // listener and the method, not the lambda.
    const auto add = [&](std::string_view name, std::string_view pictogram, std::string_view label,
                         void (OfferPanels::*press)()) -> Object& {
        Button& button =
            kit::HudButton(card, name, pictogram, label, Key::None, Place::Sized(kWatchButton, kWatchButton)).button;
        button.Get<Image>()->color = theme::kVideo;
        kit::Icon(button.GetObject(), "Video", theme::kVideoIcon, at::TopRight(-4, -4, 20, 20));
        kit::Pulses(button.GetObject());
        button.onClick.Connect(site.hud.offers.Get(), press);
        return Hidden(button);
    };
    // These two lead to the same methods as the dock's Guard and Recover, so a press has the same
    // effect from either place.
    watch.guardButton = add("GuardButton", "👮", "Guard", &OfferPanels::OnPressThiefBusterRVMonetization);
    watch.recoverButton = add("RecoverButton", "💰", "Recover", &OfferPanels::OnPressTheftMoneyRecoverRVMonetization);
}

Text& AddPrize(Object& row, std::string_view name, const char* pictogram, Color color) {
    Object& tile = kit::Card(row, name, Place::Sized(170, 150), theme::kWell);
    // The rays and the icon share a centre: 4 + 50 = 54 from the top, and 20 + 34 = 54. Resize one
    // and the other's offset has to follow.
    kit::Rays(tile, at::Top(0, 4, 100, 100));
    kit::Icon(tile, "Icon", pictogram, at::Top(0, 20, 68, 68));
    return kit::Readout(tile, "Amount", "", Place::Bottom(40, 8), {.size = 30, .color = color});
}

void BuildBankCloseOffer(const HudSite& site) {
    auto& offer = site.Add<BankCloseOffer>();
    site.hud.bankCloseOffer = offer;
    const kit::DialogParts dialog =
        kit::Dialog(site.map.dialogs, "BankOffer", "Before you go!", {480, 340}, {.icon = "🎁", .unrequested = true});
    Object& prizes = kit::Row(dialog.body, "Prizes", Place::Top(150), 20);
    offer.iapCloseRvPanel = dialog.object;
    offer.iapCloseRewardCurrency = AddPrize(prizes, "CashPrize", theme::kCashIcon, theme::kCashText);
    offer.iapCloseRewardBlitz = AddPrize(prizes, "BlitzPrize", theme::kBlitzIcon, theme::kBlitzText);
    offer.iapcloseRewardPanelCloseBtn = dialog.close->GetObject();
    kit::VideoButton(dialog.body, "Claim", "Claim", at::Bottom(0, 0, 240, 56))
        .button.onClick.Connect(&offer, &BankCloseOffer::OnIAPClosePanelRewardPressed);
}

// Makes one tile for a reward, with its picture and description still blank, and returns its parts
// for RewardPanel to fill.
RewardRow AddRewardRow(Object& list) {
    Object& tile = kit::Card(list, "Reward", Place::Sized(132, 124), theme::kWell);
    kit::Rays(tile, at::Top(0, 4, 80, 80));
    Image& picture = kit::Icon(tile, "Picture", Sprite(), at::Top(0, 14, 60, 60));
    Text& description = kit::Label(tile, "Description", "", Place::Bottom(40, 4, 6), {.size = 18});
    // Sits across the tile's top edge: 10 of its 22 stick out above, 12 lie inside.
    Object& tag = kit::Card(tile, "Permanent", at::Top(0, -10, 100, 22), theme::kAccent, 11);
    kit::Label(tag, "Label", "Permanent", Place::Fill(), {.size = 14});
    // The parts are matched to RewardRow's fields by position, so this order has to follow that of
    // the struct.
    return {tile, picture, description, tag};
}

// Builds the bill of a voyage and returns its texts. The button's tripled amount is not among
// them; BuildObjectiveReward sets that one.
VoyageSummary AddVoyageSummary(Object& body) {
    Object& bill = kit::Column(body, "Voyage", Place::Top(kBillHeight, 0, 30), 4);
    VoyageSummary voyage;
    voyage.vovageDestinatonName =
        kit::Label(bill, "Destination", "", Place::Sized(0, 38), {.size = theme::kHeadingSize, .color = theme::kGold});
    voyage.cabinEarningText = BillLine(bill, "Cabins", "Cabins", theme::kCashText);
    voyage.superStoreEarningText = BillLine(bill, "Supermarket", "Supermarket", theme::kCashText);
    // BillLine returns only the figure, so the words are reached through the line they share. This
    // relies on the words being the line's first child; a child put before them would be taken
    // instead.
    voyage.cabinWords = voyage.cabinEarningText->GetObject().Parent()->Child(0).Get<Text>();
    voyage.superStoreWords = voyage.superStoreEarningText->GetObject().Parent()->Child(0).Get<Text>();
    voyage.yoyageCompletionEarningText = BillLine(bill, "Completion", "Voyage bonus", theme::kCashText);
    voyage.ratingBonusEarningText = BillLine(bill, "Rating", "Rating bonus", theme::kCashText);
    voyage.rewardCashText = BillLine(bill, "RewardCash", "This objective's prize", theme::kCashText);
    Divider(bill);
    voyage.totalVoyageEarningText = BillLine(bill, "Total", "Added to your cash", theme::kGold, 28);
    return voyage;
}

// Builds the panel for a finished objective in one of two forms. The beach map gets a taller
// dialog with the voyage's bill and a button to claim three times the prize; other maps get the
// reward tiles, a line of words and Next.
void BuildObjectiveReward(const HudSite& site) {
    UIController& hud = site.hud;
    auto& panel = site.Add<RewardPanel>();
    hud.rewardPanel = panel;
    const bool hasVoyage = site.map.isBeach;
    const kit::DialogParts dialog =
        kit::Dialog(site.map.dialogs, "RewardPanel", "", {620, hasVoyage ? 600 : 330}, {.icon = "🏆"});
    panel.inGameRewardPanel = dialog.object;
    panel.rewardPanelHeader = dialog.title;
    // Closes the panel by the same call as Next. The lambda refers to the controller itself, which
    // outlives this method; capturing the site instead would tie it to an object the caller may
    // drop after building.
    dialog.close->onClick.Connect(&hud, [&hud] { hud.OnCloseInGameRewardPanel(true); });
    panel.cornerCloseBtn = dialog.close->GetObject();

    // Its top is 80 + 124 = 204 above the body's foot, which is why the words over it start at
    // 210.
    Object& list = kit::Row(dialog.body, "Rewards", Place::Bottom(124, 80));
    if (!hasVoyage) {
        // The prizes reach the player as the objective is done, and the panel may come up a while after, once they
        // are back on foot: it says that they have them, not that they are still to come.
        kit::Label(dialog.body, "Given", "Added to what you have", Place::Bottom(30, 210), {.color = theme::kMuted});
    }
    // The tiles are made once, up front. Four take 4 x 132 = 528 of the dialog's 620, before gaps;
    // a fifth would need 660, so raising kRewardRows calls for a wider dialog or smaller tiles.
    for (int i = 0; i < kRewardRows; ++i) {
        panel.inGameRewardCntnrList.push_back(AddRewardRow(list));
    }

    Object& buttons = kit::Row(dialog.body, "Buttons", Place::Bottom(56), 16);
    if (hasVoyage) {
        // This replaces the whole summary, so it must come before tripleText is set below, or that
        // text would be lost again.
        panel.voyage = AddVoyageSummary(dialog.body);
        const kit::ButtonParts triple = kit::VideoButton(buttons, "ClaimTriple", "Claim 3x", Place::Sized(300, 56));
        triple.button.onClick.Connect(&panel, &RewardPanel::OnInGameRewardDoublePressed);
        panel.voyage.tripleText = triple.label;
    }
    // Its place is kept, so that the button beside it does not jump away under the pointer.
    Object& nextPlace = AddRect(buttons, "NextPlace", Place::Sized(200, 56));
    // Until the button shows, a dim plate in its place counts down to it.
    Object& soon = kit::Card(nextPlace, "Soon", Place::Fill(), theme::kWell, 16);
    // The panel is handed only these words; the plate that has to show with them is their parent.
    panel.nextSoon = kit::Label(soon, "Words", "", Place::Fill(), {.color = theme::kMuted});
    soon.SetActive(false);
    Button& next = kit::TextButton(nextPlace, "Next", "Next", Place::Sized(200, 56));
    // Either key presses Next, so the panel can be left without the pointer.
    next.keys = {Key::Escape, Key::Enter};
    next.onClick.Connect(&hud, [&hud] {
        PlayClick();
        hud.OnCloseInGameRewardPanel(true);
    });
    // The button's own object, not the place around it: hiding it leaves the row's layout as it
    // was.
    panel.inGameRwdPanelCloseBtn = next.GetObject();
}

} // namespace

void BuildOfferPanels(const HudSite& site) {
    auto& offers = site.Add<OfferPanels>();
    // Has to come before any card or robbery button is made, since each connects to whatever
    // offers holds at that moment.
    site.hud.offers = offers;
    offers.hiringRvPanel =
        WithDutyCaption(WithVideoCount(AddOfferCard(site, "HireOffer", "🤵", &OfferPanels::OnPressHiringRV)));
    offers.storeRestokerHiringPanel = AddRestockerHireCard(site, kRestockerWords[0]);
    offers.clothingRestokerHiringPanel = AddRestockerHireCard(site, kRestockerWords[1]);
    offers.cafeRestokerHiringPanel = AddRestockerHireCard(site, kRestockerWords[2]);
    offers.vehicleRVPanel =
        WithVideoCount(AddOfferCard(site, "VehicleOffer", "🛹", &OfferPanels::OnPressWatchRVMonetization));
    offers.moneyBoxPanel =
        WithVideoCount(AddOfferCard(site, "MoneyBoxOffer", "💰", &OfferPanels::OnPressWatchRVMoneyBox));
    offers.moneyBoxPanel.benefit->size = 32;
    offers.moneyBoxPanel.benefit->color = theme::kCashText;
    offers.gameBoostersRVPanel =
        WithDescription(AddOfferCard(site, "BoosterOffer", theme::kXpIcon, &OfferPanels::OnPressWatchRVGameBooster));

    site.hud.thiefBusterBtn = AddRobberyButton(site, "GuardButton", "👮", "Guard", Key::Digit0,
                                               &OfferPanels::OnPressThiefBusterRVMonetization);
    site.hud.recoverTheftMoneyBtn = AddRobberyButton(site, "RecoverButton", "💰", "Recover", Key::Period,
                                                     &OfferPanels::OnPressTheftMoneyRecoverRVMonetization);
    BuildRobberyWatch(site);
}

// Needs nothing from BuildOfferPanels: both dialogs connect to components that are added here or
// to the controller itself.
void BuildRewardPanels(const HudSite& site) {
    BuildBankCloseOffer(site);
    BuildObjectiveReward(site);
}
