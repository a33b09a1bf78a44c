// The holiday event's panel and its three pop-ups.

#include "content/kit/widgets.h"
#include "content/progression/progression_parts.h"
#include "content/ui/ui_content.h"
#include "game/core/sound_controller.h"
#include "game/progression/special_event_manager.h"
#include "game/progression/special_event_ui_manager.h"
#include "game/ui/toast_placement.h"

namespace {

// The one sign for the currency in the purse, the prices, the day cells and the HUD badge, so a
// change here reaches them all.
constexpr const char* kEventCurrency = "🎁";
constexpr Vec2 kDayCell{124, 150};
constexpr Vec2 kItemCard{240, 300};

// The click sounds before the action runs. The handler keeps its own copy of the action, but the
// actions below hold their screen or card by reference, so that component has to live as long as
// the button can be pressed.
void OnPress(Button& button, std::function<void()> action) {
    button.onClick.Connect(&button, [action] {
        PlayClick();
        action();
    });
}

Text& AddAmount(Object& parent, Place place, float size) {
    Object& line = kit::Row(parent, "Amount", place, 8);
    kit::Icon(line, "Icon", kEventCurrency, Place::Sized(size * 1.3f, size * 1.3f));
    return kit::Readout(line, "Count", "", Place::Sized(0, size * 1.4f), {.size = size, .color = theme::kGold});
}

void BuildDayCell(Object& object) {
    kit::AsRect(object).Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
    auto& cell = object.Add<EventDayCell>();
    cell.dayText = kit::Label(object, "Day", "", Place::Top(30, 6, 6));
    kit::Icon(object, "Gift", kEventCurrency, at::Center(0, 0, 60, 60));
    cell.rewardText = kit::Readout(object, "Reward", "", Place::Bottom(34, 6, 6), {.size = 26, .color = theme::kGold});
    // Covers the whole cell but is only 0.45 opaque, so the day and its reward still show through.
    cell.comingMark = kit::Card(object, "Coming", Place::Fill(), theme::kWell.WithAlpha(0.45f));
    cell.nextMark = AddRect(object, "Next");
    cell.nextMark->Add<Image>(theme::kGold, Sprite::Rounded(theme::kRadius, 4));
    cell.collectedMark = kit::Icon(object, "Collected", "✅", at::Center(26, -16, 38, 38)).GetObject();
}

void BuildItemCard(Object& object) {
    kit::AsRect(object).Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
    auto& card = object.Add<SpecialEventItem>();
    card.itemImage = kit::Portrait(object, "Picture", Sprite(), Place::Top(170, 12, 12));
    card.itemName = kit::Label(object, "Name", "", Place::Top(40, 186, 8));
    const kit::ButtonParts buy = kit::PriceButton(object, "Buy", "", Place::Bottom(theme::kButtonHeight, 14, 24));
    // Replaces the picture the price button came with, as this price is paid in the event's
    // currency.
    buy.icon.sprite = Sprite::Pictogram(kEventCurrency);
    card.itemPrice = buy.label;
    // The card and its button belong to the same object, so the reference held here lasts as long
    // as the button does.
    OnPress(buy.button, [&card] { card.OnPressItem(); });
}

/// The event's own theme for the motel, first in its shop.
void BuildThemeCard(SpecialEventUIManager& screen, Object& shop) {
    // Laid out with the same size and places as BuildItemCard, so that it matches its neighbours
    // in the grid; change the two together. It has no SpecialEventItem, and its button goes
    // straight to the screen.
    Object& object = AddRect(shop, "EventTheme", Place::Sized(kItemCard.x, kItemCard.y));
    object.Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
    kit::Portrait(object, "Picture", Sprite::Pictogram("🎄"), Place::Top(170, 12, 12));
    kit::Label(object, "Name", "Holiday Theme", Place::Top(40, 186, 8));
    const kit::ButtonParts buy =
        kit::PriceButton(object, "BuyEventTheme", "", Place::Bottom(theme::kButtonHeight, 14, 24));
    buy.icon.sprite = Sprite::Pictogram(kEventCurrency);
    screen.themePriceText = buy.label;
    screen.themeCard = object;
    OnPress(buy.button, [&screen] { screen.OnThemePurchasePress(); });
}

Object& AddTab(SpecialEventUIManager& screen, Object& panel, std::string_view name, std::string_view title) {
    // The count of tabs so far is the new tab's index, so the order of the AddTab calls decides
    // it: the rewards get 0 and the shop 1. Their buttons start at 32 and 264, which leaves 12
    // between them at a width of 220.
    const int index = int(screen.tabs.size());
    Button& button =
        kit::TextButton(panel, name, title, at::TopLeft(32 + 232 * float(index), 88, 220, 50), theme::kQuiet);
    // The index is captured by value, since the local is gone by the time of a press.
    OnPress(button, [&screen, index] { screen.OnPressTab(index); });
    Object& mark = AddRect(button.GetObject(), "Selected");
    mark.Add<Image>(theme::kGold, Sprite::Rounded(theme::kRadius, 4));
    Object& page = kit::Card(panel, fmt::format("{}Page", name), Place::Fill({32, 152, 32, 28}), theme::kWell);
    screen.tabs.push_back({page, mark});
    return page;
}

void BuildRewardsPage(SpecialEventUIManager& screen, Object& page) {
    // The foot below is 84 high and sits 16 above the page's edge, so it takes up 100. The 116
    // kept free here leaves a gap of 16.
    screen.dailyRewardContainer = kit::ScrollGrid(page, "Days", Place::Fill({56, 24, 24, 116}), kDayCell).content;
    // A recipe, not a cell: the screen can make as many days as it needs, and each starts with
    // empty texts.
    screen.dailyRewardRef = {"Day", BuildDayCell};

    Object& foot = kit::Card(page, "Foot", Place::Bottom(84, 16, 16), theme::kCard);
    kit::Label(foot, "Next", "Next reward", at::Left(24, 0, 150, 40), {.color = theme::kMuted, .align = Anchor::kLeft});
    // One of two timers in this list. The label of the HUD's button is added before it, so this is
    // the second.
    screen.rewardTimers.push_back(
        kit::Readout(foot, "Timer", "", at::Left(170, 0, 200, 44), {.size = 30, .align = Anchor::kLeft}));
    screen.rvRewardText = AddAmount(foot, at::Right(230, 0, 140, 50), 28);
    OnPress(kit::VideoButton(foot, "Watch", "Watch", at::Right(16, 0, 200, 56)).button,
            [&screen] { screen.OnVideoRewardPressed(); });
}

void BuildPanel(MapSite& map, SpecialEventUIManager& screen) {
    Object& panel = AddRect(map.panels, "EventPanel");
    panel.SetActive(false);
    panel.Add<FreeCursor>();
    // The panel takes the presses that miss its buttons, so they don't reach what lies beneath.
    panel.Add<Image>(theme::kCard).blocksPresses = true;
    screen.eventPanel = panel;
    kit::Icon(panel, "Tree", "🎄", at::TopLeft(32, 16, 52, 52));
    kit::Label(panel, "Title", "Holiday Event", at::TopLeft(96, 16, 420, 52),
               {.size = theme::kTitleSize, .align = Anchor::kLeft});
    OnPress(kit::CloseButton(panel, at::TopRight(20, 16, 52, 52)), [&screen] { screen.OnCloseEventPanel(); });

    Object& purse = kit::Card(panel, "Purse", at::TopRight(92, 16, 170, 52), theme::kWell);
    screen.eventCurrencyText = AddAmount(purse, Place::Fill(), 26);
    screen.currencyAnimText =
        kit::Readout(purse, "Change", "", at::Bottom(0, -40, 170, 36), {.size = 26, .color = theme::kGold});
    screen.currencyAnimText->SetActive(false);

    // The rewards tab has to be added before the shop's, because OnPressTab gets the index that
    // follows from this order.
    BuildRewardsPage(screen, AddTab(screen, panel, "Rewards", "Daily Rewards"));
    Object& shop = AddTab(screen, panel, "Gifts", "Event Shop");
    screen.eventItemsContainer = kit::ScrollGrid(shop, "Items", Place::Fill(24), kItemCard).content;
    // The theme's card goes into the same container that holds the items, ahead of any made later.
    // Code that empties the container would take this card with it.
    BuildThemeCard(screen, *screen.eventItemsContainer);
    screen.itemBtnRef = {"Item", BuildItemCard};
}

void BuildPopUps(MapSite& map, SpecialEventUIManager& screen) {
    // It can't be closed in the usual way, so the player leaves it through one of the two buttons
    // below.
    const kit::DialogParts reward = kit::Dialog(map.dialogs, "DailyReward", "Daily Reward", {520, 380},
                                                {.closable = false, .icon = "🎄", .unrequested = true});
    screen.rewardPanel = reward.object;
    screen.rewardCountText = AddAmount(reward.body, Place::Top(100, 16), 64);
    screen.rewardStreakText = kit::Label(reward.body, "Streak", "", Place::Top(64, 130, 20));
    // The two buttons stand 101 to either side of the middle and are 190 wide, which leaves 12
    // between them.
    OnPress(kit::VideoButton(reward.body, "Double", "Claim 2x", at::Bottom(-101, 4, 190, 56)).button,
            [&screen] { screen.OnDoubleRewardPressed(); });
    Button& collect = kit::TextButton(reward.body, "Continue", "Collect", at::Bottom(101, 4, 190, 56));
    // Escape and Enter both collect, which gives the keyboard a way out of a dialog that has no
    // close button.
    collect.keys = {Key::Escape, Key::Enter};
    OnPress(collect, [&screen] { screen.OnCloseDailyEarnedReward(); });

    // One dialog serves different purchases, so its picture, name and price start empty and have
    // to be filled before it is shown.
    const kit::DialogParts confirm = kit::Dialog(map.dialogs, "EventPurchase", "Buy this?", {440, 430});
    screen.confirmPanel = confirm.object;
    screen.cnfrmItemImg = kit::Portrait(confirm.body, "Picture", Sprite(), at::Top(0, 0, 170, 170));
    screen.cnfrmItemNameText = kit::Label(confirm.body, "Name", "", Place::Top(40, 176), {.size = theme::kHeadingSize});
    screen.cnfrmItemPriceText = AddAmount(confirm.body, Place::Top(44, 218), 28);
    OnPress(kit::TextButton(confirm.body, "Confirm", "Confirm", at::Bottom(0, 0, 220, theme::kButtonHeight)),
            [&screen] { screen.OnConfirmPurchase(); });

    // Above the key caps of the HUD's buttons along the foot, and on more lines where it is long.
    screen.responseText = kit::Toast(map.dialogs, "EventResponse", at::Bottom(0, 172, 400, 52), theme::kAccent);
    // The toast hands back its text, but the panel around it is what carries the background's
    // layout, so the padding and the limits are set on the parent.
    screen.responsePanel = screen.responseText->GetObject().Parent();
    screen.responsePanel->Get<Layout>()->padding = {24, 9, 24, 9};
    screen.responsePanel->Get<Layout>()->fitHeight = true;
    screen.responsePanel->Get<ClearOfDialogs>()->widest = 640;
}

} // namespace

void BuildHolidayEvent(MapSite& map, Object& managers) {
    managers.Add<SpecialEventManager>();
    auto& screen = managers.Add<SpecialEventUIManager>();

    Button& open = kit::HudButton(Dock(map, HudDock::Offers), "OpenEvent", "🎄", "Holiday", Key::J).button;
    // Hidden until something switches it on through `eventBtn`.
    open.SetActive(false);
    OnPress(open, [&screen] { screen.OnDisplayEventPanel(); });
    screen.eventBtn = open.GetObject();
    // What the daily rewards have brought, in sight without opening the panel. It sits on the button's upper right
    // corner, like a badge, and rises no further than the gap above: below, it lay on the button beneath.
    Object& gifts = kit::Card(open.GetObject(), "Gifts", at::TopRight(-8, -8, 54, 24), theme::kWell, 12);
    // Keeps the badge on its corner, out of any row or column the button arranges its own parts
    // in.
    gifts.Get<UiRect>()->ignoreLayout = true;
    screen.eventBtnCurrencyText = AddAmount(gifts, Place::Fill(), 14);
    // The button's caption doubles as a reward timer, so "Holiday" is only what it says at first.
    // This runs before BuildPanel, which makes it the first timer in the list.
    screen.rewardTimers.push_back(open.GetObject().Find("Label")->Get<Text>());

    BuildPanel(map, screen);
    BuildPopUps(map, screen);
}
