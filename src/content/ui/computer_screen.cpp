// The computer: its desk, its frame, and the home, management and upgrades pages.

#include "content/kit/models.h"
#include "content/ui/hud_site.h"
#include "engine/render/mesh_renderer.h"
#include "game/base/game_types.h"
#include "game/business/business_table.h"
#include "game/core/localization.h"
#include "game/ui/business_switches.h"
#include "game/ui/management_tab_ui_manager.h"
#include "game/ui/money_out_panel.h"
#include "game/ui/other_games_promo.h"
#include "game/ui/pc_panel.h"
#include "game/ui/toast_placement.h"
#include "game/ui/upgrades_ui_manager.h"
#include "platform/services.h"

namespace {

// The sidebar and the pages are both shortened by this, so a change here moves them with the
// header.
constexpr float kHeaderHeight = 64;
constexpr Color kLostColour = Color::Hex(0xff9484);
/// Beside the themes' button, which holds the home page's top right corner.
constexpr float kMoneyOutRight = 316;
// The limit for the first name and for later renaming alike, as both go through AddNameField.
constexpr int kLongestName = 20;
/// A business's card on the home page, which scrolls when a map has more than fit.
constexpr Vec2 kCardSize{300, 446};

struct TabPlan {
    PcTab tab;
    const char* name;
    const char* label;
    const char* pictogram;
};

// The order here is the order of the buttons down the sidebar. BuildFrame makes a page for each
// entry, and ComputerPage can find just the tabs that are listed.
constexpr TabPlan kTabs[] = {
    {PcTab::Home, "Home", "Home", "🏠"},
    {PcTab::Shop, "Shop", "Shop", "🛒"},
    {PcTab::Fuel, "Fuel", "Fuel", "⛽"},
    {PcTab::Bank, "Bank", "Bank", "🏦"},
    {PcTab::Management, "Management", "Management", "🤵"},
    {PcTab::Upgrades, "Upgrades", "Upgrades", "🔑"},
    {PcTab::Trucks, "Trucks", "Trucks", "🚚"},
    {PcTab::Cctv, "Cctv", "CCTV", "👀"},
};

void BuildDesk(MapSite& map) {
    const Spot spot = map.plots.Get(PlotId::Lobby).At(lobby::kComputer);
    // The desk's place comes from the lobby's plot, so it follows the lobby wherever a map puts
    // it.
    Object& desk = kit::Prop(map.root, "computer_desk", spot.position, {.yaw = spot.yaw});
    desk.name = "ComputerDesk";
    desk.Add<Outline>();
    desk.Add<Computer>();
}

void BuildPromo(MapSite& map) {
    const std::string& page = Services::Current().addresses.otherGamePage;
    // Without an address to open there is nothing to promote, and the stand is left out.
    if (page.empty()) {
        return;
    }
    // Given relative to the computer's spot, 1.6 to its side, so the stand moves along when the
    // desk is moved.
    const Spot spot = map.plots.Get(PlotId::Lobby).At(lobby::kComputer).At(Spot{{1.6f, 0, 0}, 0});
    auto& promo = kit::Prop(map.root, "promo_stand", spot.position, {.yaw = spot.yaw}).Add<OtherGamesPromo>();
    promo.showMsg = "Try our other game!";
    promo.gameToPromote = "Orvik";
    promo.url = page;
}

// Returns the amount's text, empty for now, for the panel to fill. The card around it takes the
// same name with "Box" added, which keeps the two apart in a search by name.
Text& AddHeaderPurse(Object& header, std::string_view name, const char* icon, Place place) {
    Object& purse = kit::Card(header, std::string(name) + "Box", place, theme::kWell, 20);
    kit::Icon(purse, "Icon", icon, at::Left(12, 0, 26, 26));
    return kit::Readout(purse, name, "", Place::Fill({44, 0, 14, 0}), {.size = 22});
}

void BuildHeader(const HudSite& site, Object& screen, PcPanel& pc) {
    Object& header = AddRect(screen, "Header", Place::Top(kHeaderHeight));
    header.Add<Image>(theme::kRow).bottomColor = theme::kCard;
    AddRect(header, "Line", Place::Bottom(3)).Add<Image>(theme::kAccent);
    kit::Icon(header, "Logo", site.map.isBeach ? "🛳️" : "🌵", at::Left(18, 1, 38, 38));
    pc.businessName =
        // Short of the middle, where a toast shows: a long name shrinks to fit.
        kit::Readout(header, "BusinessName", "", at::Left(68, 1, 330, 44), {.size = 28, .align = Anchor::kLeft});
    pc.cashText = AddHeaderPurse(header, "Funds", theme::kCashIcon, at::Right(220, 1, 190, 40));
    // The places are measured from the right edge: this purse takes 80 to 210 and the cash 220 to
    // 410, which leaves 10 between them. A wider purse here means moving the cash as well.
    pc.blitzText = AddHeaderPurse(header, "BlitzFunds", theme::kBlitzIcon, at::Right(80, 1, 130, 40));

    Button& close = kit::CloseButton(header, at::Right(theme::kEdge, 1, 44, 44));
    close.GetObject().name = "CloseComputer";
    // Added to whatever keys the close button already has, where an assignment would replace them.
    close.keys.push_back(Key::Tab);
    close.onClick.Connect(&site.hud, &UIController::OnClosePCPanel);
}

// Lays out the computer's screen, hidden at first, and fills pcTabs with a button and an empty
// page for each tab. The page builders depend on those entries, so this must run before any of
// them.
void BuildFrame(const HudSite& site, PcPanel& pc) {
    UIController& hud = site.hud;
    Object& screen = Hidden(AddRect(site.map.computer, "Computer"));
    screen.Add<ReadingDirection>();
    // The image is fully transparent and is there to stop presses from reaching what lies behind
    // the screen.
    screen.Add<Image>(Color{0, 0, 0, 0}).blocksPresses = true;
    screen.Add<FreeCursor>();
    hud.pcClickPanel = screen;
    AddRect(screen, "Wallpaper").Add<Image>(theme::kCard.Shaded(0.92f)).bottomColor = theme::kCard.Shaded(0.76f);

    Place side = Place::Left(kComputerSidebarWidth);
    side.size.y = -kHeaderHeight;
    // The sidebar is centred on the screen's height, so making it 64 shorter would free 32 at each
    // end. Moving it down by half of the header's height puts the whole 64 at the top and leaves
    // the bottom edge where it was.
    side.offset.y = -kHeaderHeight / 2;
    Object& sidebar = AddRect(screen, "Sidebar", side);
    sidebar.Add<Image>(theme::kWell);
    sidebar.Add<Layout>(Layout::Kind::Column, 8.0f, Margins::All(12));
    BuildHeader(site, screen, pc);

    Object& pages = AddRect(screen, "Pages", Place::Fill({kComputerSidebarWidth + 14, kHeaderHeight + 14, 14, 14}));
    // A short toast shows in the header, clear of the page.
    pages.Add<DialogCard>().coversTheHud = true;
    for (const TabPlan& plan : kTabs) {
        Button& button =
            kit::TabButton(sidebar, std::string("Tab") + plan.name, plan.label, Place::Sized(0, 54), plan.pictogram);
        // The tab is copied into the handler, and the HUD, which does the switching, is held by
        // reference.
        button.onClick.Connect(&hud, [&hud, tab = plan.tab] { hud.OnPcTabPressed(tab); });
        // Every page starts hidden, the home page too, so none shows until a tab is opened.
        pc.pcTabs[plan.tab] = {button.GetObject(), Hidden(AddRect(pages, plan.name))};
    }
}

// Returns the explanation and not the heading, because that is the text a caller may want to
// change later.
Text& AddHeading(Object& page, std::string_view title, std::string_view explanation) {
    kit::Label(page, "Heading", title, Place::Top(38, 0, 4), {.size = 28, .align = Anchor::kLeft});
    return kit::Label(page, "Explanation", explanation, Place::Top(26, 38, 4),
                      {.size = 18, .color = theme::kMuted, .align = Anchor::kLeft});
}

// What a card says and shows. The texts are views, so the strings behind them must last until the
// card is built; here they are literals or belong to the table of businesses.
struct BusinessPlan {
    std::string_view name;
    std::string_view title;
    std::string_view explanation;
    Sprite picture;
    Color sky;
    /// What the switch says in either position.
    std::string_view opened = "Open";
    std::string_view closed = "Closed";
};

/// A business's card on the home page, with its picture, its name and what it does.
Object& AddBusinessCard(Object& grid, const BusinessPlan& plan) {
    // The heights are fixed and fit together: the picture ends at 162, the title takes 172 to 210,
    // the words 210 to 262 and the plate 268 to 324. Below it the name field takes 336 to 384 and
    // the Rename button 392 to 436, out of a card 446 high. Making one taller means moving those
    // under it.
    Object& card =
        kit::Card(grid, fmt::format("{}Card", plan.name), Place::Sized(kCardSize.x, kCardSize.y), theme::kRow, 18);
    Object& window = kit::Card(card, "Window", Place::Top(150, 12, 12), plan.sky, 12);
    window.Get<Image>()->bottomColor = theme::kPaper;
    // An empty sprite leaves the window with just its sky.
    if (plan.picture) {
        kit::Icon(window, "Picture", plan.picture, Place::Fill(8));
    }
    kit::Label(card, "Title", plan.title, Place::Top(38, 172, 18),
               {.size = theme::kHeadingSize, .align = Anchor::kLeft});
    kit::Label(card, "Explanation", plan.explanation, Place::Top(52, 210, 18),
               {.size = 17, .color = theme::kMuted, .align = Anchor::kTopLeft});
    // Under the words: the switch, or how a business without one stands.
    kit::Card(card, "SwitchPlate", Place::Top(56, 268, 10), theme::kWell).SetSiblingIndex(0);
    return card;
}

/// The card's switch, on its plate.
Toggle& AddSwitch(Object& card, const BusinessPlan& plan) {
    Toggle& toggle = kit::Switch(card, fmt::format("{}Switch", plan.name), "", Place::Top(56, 268, 18));
    // Anchored at the switch's left edge but held by the words' own right edge, so the text ends
    // 14 before the switch and grows away from it.
    const Place words{.anchorMin = Anchor::kLeft,
                      .anchorMax = Anchor::kLeft,
                      .pivot = Anchor::kRight,
                      .offset = {-14, 0},
                      .size = {200, 36}};
    // Each word hangs on the look of its own position, so it changes with the switch and needs no
    // handler.
    kit::Label(*toggle.onLook, "State", plan.opened, words,
               {.size = 24, .color = theme::kCashText, .align = Anchor::kRight});
    kit::Label(*toggle.offLook, "State", plan.closed, words,
               {.size = 24, .color = theme::kMuted, .align = Anchor::kRight});
    return toggle;
}

/// Where a business without a switch has its plate, the words of how it stands, and why it has no switch.
Text& AddState(Object& card, const BusinessPlan& plan) {
    // Takes the place where a business that can be renamed has its name field, so a card should
    // not have both.
    kit::Label(card, "NoSwitch", "The voyages open and close it.", Place::Top(26, 336, 18),
               {.size = 17, .color = theme::kMuted, .align = Anchor::kLeft});
    // Lies on the same plate as a switch would, and stays empty until BusinessSwitches writes to
    // it.
    return kit::Label(card, fmt::format("{}State", plan.name), "", Place::Top(56, 268, 24),
                      {.size = 24, .color = theme::kMuted});
}

InputField& AddNameField(Object& parent, std::string_view name, Place place) {
    InputField& field = kit::TextField(parent, name, "Type a name", place);
    field.maxLength = kLongestName;
    return field;
}

// Adds the field and the button under a business's switch. Both lead to the same method, which
// takes no arguments, so the submitted string is dropped and the method has to read the field
// itself. The caller must therefore store the returned field where that method looks for it.
InputField& AddRenaming(const Toggle& businessSwitch, BusinessSwitches& switches, void (BusinessSwitches::*rename)()) {
    // The card is found as the switch's parent, which holds as long as AddSwitch puts the switch
    // directly on the card.
    Object& card = *businessSwitch.GetObject().Parent();
    InputField& field = AddNameField(card, "NameField", Place::Top(48, 336, 10));
    field.onSubmit.Connect(&switches, [&switches, rename](const std::string&) { (switches.*rename)(); });
    kit::TextButton(card, "Rename", "Rename", Place::Top(44, 392, 10), theme::kQuiet)
        .onClick.Connect(&switches, rename);
    return field;
}

void BuildInitialName(const HudSite& site, BusinessSwitches& switches) {
    const kit::DialogParts dialog =
        kit::Dialog(site.map.dialogs, "InitialNamePanel", site.map.isBeach ? "Name your ship" : "Name your motel",
                    {500, 310}, {.closable = false, .icon = "🪧"});
    kit::Label(dialog.body, "Explanation", "It goes up in big letters for all to see.", Place::Top(36),
               {.color = theme::kMuted});
    InputField& field = AddNameField(dialog.body, "NameField", Place::Top(60, 50, 16));
    field.onSubmit.Connect(&switches, [&switches](const std::string&) { switches.OnSetInitialName(); });
    // Must be stored, since the handlers pass no text and the name is read from this field.
    switches.initialMotelRenameField = field;
    Button& confirm = kit::TextButton(dialog.body, "Confirm", "Confirm", at::Bottom(0, 0, 220, 56));
    confirm.keys = {Key::Enter};
    confirm.onClick.Connect(&switches, &BusinessSwitches::OnSetInitialName);
}

/// Where the money went, opened from the home page.
void BuildMoneyOut(const HudSite& site, Object& page) {
    // The rows are made once, and the panel fills them each time, so this is also the most losses
    // that can show at once.
    constexpr int kLines = 8;
    auto& screen = site.Add<MoneyOutPanel>();
    const kit::DialogParts dialog = kit::Dialog(site.map.dialogs, "MoneyOut", "Money out", {600, 500}, {.icon = "💸"});
    screen.panel = dialog.object;
    Object& list = kit::Column(dialog.body, "Losses", Place::Fill(), 8);
    for (int i = 0; i < kLines; ++i) {
        Object& row = kit::Card(list, "Loss", Place::Sized(0, 40), theme::kRow);
        // The order must match the members of a line. Across the row the time ends at 204 and the
        // loser's text starts at 214; from the right the amount takes 14 to 124 and what came back
        // 130 to 256, clear of the text's margin of 264.
        screen.lines.push_back(
            {row,
             kit::Readout(row, "When", "", at::Left(14, 0, 190, 30),
                          {.size = 17, .color = theme::kMuted, .align = Anchor::kLeft}),
             kit::Label(row, "LostTo", "", Place::Fill({214, 4, 264, 4}), {.size = 18, .align = Anchor::kLeft}),
             kit::Readout(row, "Amount", "", at::Right(14, 0, 110, 30),
                          {.size = 18, .color = kLostColour, .align = Anchor::kRight}),
             // What of it came back, beside what went, in the colour of cash.
             kit::Label(row, "CameBack", "", at::Right(130, 0, 126, 30),
                        {.size = 16, .color = theme::kCashText, .align = Anchor::kRight})});
    }
    // The object is kept rather than the text, as the words stay the same and are just shown or
    // hidden.
    screen.nothingLost = kit::Label(dialog.body, "NothingLost", "Nothing has gone to thieves, wages or orders yet.",
                                    Place::Fill(), {.color = theme::kMuted})
                             .GetObject();
    Button& open = kit::TextButton(page, "MoneyOutButton", "Money out",
                                   at::TopRight(kMoneyOutRight, kPageBelowAmounts, 170, 56), theme::kQuiet);
    open.onClick.Connect(&screen, &MoneyOutPanel::Show);
}

// Builds the home page: the heading, the list of losses, then a card for each business of this
// map. Each card's parts go into BusinessSwitches under the business's kind, and the renaming at
// the end relies on the switches stored that way.
void BuildHome(const HudSite& site, Object& page) {
    auto& switches = site.Add<BusinessSwitches>();
    site.hud.switches = switches;
    switches.openStateColour = theme::kCashText;
    switches.shutStateColour = theme::kMuted;
    switches.explanationText = AddHeading(page, "Your businesses", "Customers only come while a business is open.");
    if (site.map.isBeach) {
        // The gym, the pool and the cinema open with each voyage: the line above, of the businesses that do open in
        // port, leaves that unsaid.
        kit::Label(page, "AtSeaBusinesses", "The gym, the pool and the cinema open only at sea.", Place::Top(18, 62, 4),
                   {.size = 16, .color = theme::kMuted, .align = Anchor::kLeft});
    }
    BuildMoneyOut(site, page);
    // The margin of 84 clears the lines above: the explanation ends at 64, and the ship's extra
    // line takes 62 to 80.
    const kit::ScrollParts cards = kit::ScrollGrid(page, "Businesses", Place::Fill({0, 84, 0, 0}), kCardSize, 16);

    // A card for every business of this map that has a switch; a card waits, hidden, until its business is there.
    const bool aboard = site.map.isBeach;
    const GameEnvironment map = aboard ? GameEnvironment::Beach : GameEnvironment::Desert;
    // In the order that the map starts them, the motel first.
    std::vector<const BusinessRow*> rows;
    for (const BusinessRow& row : BusinessRows()) {
        // A business needs a switch or a state to show, and must belong to this map; otherwise it
        // gets no card.
        if ((row.hasSwitch || row.hasStateCard) && IsOnMap(row.kind, map)) {
            rows.push_back(&row);
        }
    }
    // Sorts pointers, so the table keeps its own order. Rows with an equal startOrder stay as the
    // table has them, because the sort is stable.
    std::ranges::stable_sort(rows, {}, &BusinessRow::startOrder);
    for (const BusinessRow* entry : rows) {
        const BusinessRow& row = *entry;
        const bool isMotel = row.kind == BusinessKind::Reception;
        // The ship's reception lets passengers board; those already aboard stay whatever it says.
        const bool isShip = isMotel && aboard;
        const std::string_view title = isShip ? "Your ship" : row.wording.cardTitle;
        const std::string_view explanation =
            isShip ? "Passengers board in harbour and check in to your ready cabins." : row.wording.cardText;
        // The motel and the ship show a miniature of their map, whatever the row names. For other
        // businesses an empty name gives an empty sprite, which AddBusinessCard leaves out.
        const Sprite picture = isMotel                   ? MapMiniature(aboard)
                               : row.cardPicture.empty() ? Sprite()
                                                         : kit::Picture(row.cardPicture);
        // Filled by position, so the order must follow BusinessPlan's members. The ship's
        // reception swaps the words Open and Closed for ones about boarding.
        const BusinessPlan plan{row.key,
                                title,
                                explanation,
                                picture,
                                Color::Hex(row.cardSky),
                                isShip ? "Boarding" : "Open",
                                isShip ? "Not boarding" : "Closed"};
        Object& card = AddBusinessCard(cards.content, plan);
        switches.cards[int(row.kind)] = card;
        if (isShip) {
            // Kept because the ship's words change later. The name must match the one that
            // AddBusinessCard gives to that label.
            switches.shipExplanation = card.Find("Explanation")->Get<Text>();
        }
        // On the ship the gym and the pool take customers only at sea, as the cinema does: in port their cards read as
        // its card, and at sea they have their switch.
        const bool opensAtSea = aboard && (row.kind == BusinessKind::Gym || row.kind == BusinessKind::Pool);
        // A business without a switch gets a state alone, the gym and the pool aboard with one get
        // both a state and a switch, and the rest get a switch alone. Where a card has both, they
        // lie on the same plate, so one has to be hidden while the other shows.
        if (!row.hasSwitch || opensAtSea) {
            switches.states[int(row.kind)] = AddState(card, plan);
        }
        if (!row.hasSwitch) {
            continue;
        }
        Toggle& toggle = AddSwitch(card, plan);
        // The switch's new position is not passed on: the handler gets just the kind, copied
        // because the row's reference ends with the loop.
        toggle.onChanged.Connect(&switches, [&switches, kind = row.kind](bool) { switches.OnPressOpen(kind); });
        switches.toggles[int(row.kind)] = toggle;
    }
    // Reads what the loop stored, so it must come after it. A business that got no switch on this
    // map gives an empty reference.
    const auto toggleOf = [&](BusinessKind kind) { return switches.toggles[int(kind)]; };
    switches.motelToggle = toggleOf(BusinessKind::Reception);
    switches.superStoreToggle = toggleOf(BusinessKind::SuperStore);
    switches.clothStoreToggle = toggleOf(BusinessKind::ClothStore);
    // The motel's and the store's switches are dereferenced here and just below, so both need a
    // card with a switch on either map. The clothes store's is merely stored and may be empty.
    switches.motelNameField = AddRenaming(*switches.motelToggle, switches, &BusinessSwitches::OnUpdateMotelName);
    switches.superStoreNameField =
        AddRenaming(*switches.superStoreToggle, switches, &BusinessSwitches::OnUpdateSuperStoreName);
    BuildInitialName(site, switches);
}

void BuildManagement(const HudSite& site, Object& page) {
    auto& manager = site.Add<ManagementTabUIManager>();
    kit::TabbedPage tabs(page, "Sections", Place::Fill(), kit::TabbedPage::Side::Top, 200);
    // The order must agree with kStaffTab and kHiringTab, which index this list in the loop below.
    // The pages themselves are left empty here.
    manager.managementTabs = {{tabs.Add("StaffTab", "Your staff", "🧑‍💼")},
                              {tabs.Add("HiringTab", "Hire", "🤝")}};
    for (const int id : {ManagementTabUIManager::kStaffTab, ManagementTabUIManager::kHiringTab}) {
        // The handlers are connected once the list is filled, as the buttons are reached through
        // it.
        manager.managementTabs[id].tab.storeBtn->Get<Button>()->onClick.Connect(
            &manager, [&manager, id] { manager.OnPressManagementTab(id); });
    }
}

// Builds one empty card, and is handed to the upgrades' manager as a function, to be run for each
// card that it needs. It therefore keeps nothing between calls and leaves the name, the price and
// the button's words for later.
void BuildUpgradeCard(Object& object) {
    kit::AsRect(object).Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
    auto& card = object.Add<UpgradeCard>();
    card.picture = kit::Portrait(object, "Portrait", Sprite(), Place::Top(120, 8, 8));
    card.nameText = kit::Label(object, "Name", "", Place::Top(30, 132, 10), {.size = 21});
    card.priceText =
        kit::Readout(object, "Price", "", Place::Top(26, 160, 10), {.size = 21, .color = theme::kCashText});
    card.buyButton = kit::TextButton(object, "Buy", "", Place::Bottom(44, 10, 10)).GetObject();
    // Relies on TextButton naming its text "Label"; the text is kept so that the button can say
    // something else for each state.
    card.buyLabel = card.buyButton->Find("Label")->Get<Text>();
    // The colours are told apart by position: disabled, then cash, then well. The card's array
    // needs room for at least three.
    std::ranges::copy(std::array{theme::kDisabled, theme::kCash, theme::kWell}, card.buttonColors);
}

void BuildUpgrades(const HudSite& site, Object& page) {
    auto& upgrades = site.Add<UpgradesUIManager>();
    kit::TabbedPage categories(page, "Categories", Place::Fill(), kit::TabbedPage::Side::Top, 220);
    const StorePanelReference motel = categories.Add("Motel", "Cruise Cabins", "🔑");
    kit::TabbedPage sections(*motel.storePanel, "Sections", Place::Fill(), kit::TabbedPage::Side::Left, 166);
    const StorePanelReference cabins = sections.Add("Cabins", "Cabins");
    // The number is the category's position in upgradeCategories, and the one on the line below is
    // the section's position within its category.
    motel.storeBtn->Get<Button>()->onClick.Connect(&upgrades, [&upgrades] { upgrades.OnUpgradeCatBtnPressed(0); });
    cabins.storeBtn->Get<Button>()->onClick.Connect(&upgrades, [&upgrades] { upgrades.OnUpgradeSubCatBtnPressed(0); });
    upgrades.upgradeCategories = {{motel, {{0, cabins}}}};
    // The cabins and the filling machines have a grid each, as their cards stand on different
    // pages.
    upgrades.cardGrid = kit::ScrollGrid(*cabins.storePanel, "Cards", Place::Fill(), {204, 246}).content;
    upgrades.upgrdBtnRef = {"Cabin", BuildUpgradeCard};
    // The ship has no gas station, so there the list ends at category 0 and stationCardGrid stays
    // unset.
    if (!site.map.isBeach) {
        const StorePanelReference station = categories.Add("GasStation", "Gas Station", "⛽");
        kit::TabbedPage parts(*station.storePanel, "Sections", Place::Fill(), kit::TabbedPage::Side::Left, 166);
        const StorePanelReference machines = parts.Add("FillingMachines", "Filling Machines");
        station.storeBtn->Get<Button>()->onClick.Connect(&upgrades,
                                                         [&upgrades] { upgrades.OnUpgradeCatBtnPressed(1); });
        // Sections are counted anew in each category, so the machines are 0 just as the cabins
        // are.
        machines.storeBtn->Get<Button>()->onClick.Connect(&upgrades,
                                                          [&upgrades] { upgrades.OnUpgradeSubCatBtnPressed(0); });
        // Must come second in the list, because the station's button above passes 1.
        upgrades.upgradeCategories.push_back({station, {{0, machines}}});
        upgrades.stationCardGrid = kit::ScrollGrid(*machines.storePanel, "Cards", Place::Fill(), {204, 246}).content;
    }
}

} // namespace

// The page for a tab, for anything that adds to the computer from elsewhere, as the themes' button
// does. It works once BuildFrame has filled pcTabs; a tab that has no entry makes at() throw.
Object& ComputerPage(MapSite& map, PcTab tab) {
    return *map.Find<PcPanel>().pcTabs.at(tab).storePanel;
}

// The order matters: the panel is added first, BuildFrame then gives it its tabs, and after that
// the pages can be looked up and filled. The fuel, bank, trucks and CCTV pages are made by the
// frame but get no content from this function.
void BuildComputer(const HudSite& site) {
    auto& pc = site.Add<PcPanel>();
    site.hud.pc = pc;
    BuildDesk(site.map);
    BuildPromo(site.map);
    BuildFrame(site, pc);
    BuildHome(site, ComputerPage(site.map, PcTab::Home));
    BuildShop(site, ComputerPage(site.map, PcTab::Shop));
    BuildManagement(site, ComputerPage(site.map, PcTab::Management));
    BuildUpgrades(site, ComputerPage(site.map, PcTab::Upgrades));
}
