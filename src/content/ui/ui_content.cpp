#include "content/ui/ui_content.h"

#include "content/ui/hud_site.h"
#include "game/core/localization.h"
#include "game/ui/management_tab_ui_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/system_panels.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr Vec2 kDockCell{68, 68};
constexpr float kDockSpacing = 10;
constexpr float kBelowStatusBar = 84;
constexpr float kNoticeWidth = 290;
/// Below the amounts that the cash and the Blitz change by, which show under their counters.
constexpr float kBelowAmounts = 96;

/// The first builder to ask makes it, under all else on the HUD.
Object& FirstPerson(MapSite& map) {
    if (const Ref<Object> made = map.hud.Find("FirstPerson")) {
        return *made;
    }
    Object& walking = AddRect(map.hud, "CharacterControls");
    walking.SetSiblingIndex(0);
    Object& view = AddRect(walking, "FirstPerson");
    AddRect(view, "Controls");
    kit::Grid(view, "Actions", at::TopRight(theme::kEdge, kBelowStatusBar, kDockCell.x, 540), kDockCell, kDockSpacing)
        .Add<KeptInSight>();
    // Below the objectives, however many lines they grow to.
    Object& offers = kit::Grid(view, "Offers", at::TopLeft(theme::kEdge, 346, 2 * kDockCell.x + kDockSpacing, 230),
                               kDockCell, kDockSpacing);
    offers.Add<KeptInSight>();
    offers.Add<BelowReadouts>().standsOut = 16;
    const Place column = at::TopRight(theme::kEdge + kDockCell.x + 16, kBelowAmounts, kNoticeWidth, 420);
    // Clear of the tutorial's hand and words beside the buttons, which would hide what it says.
    kit::Column(view, "Notices", column, 8, Anchor::kTopRight).Add<ClearOfDialogs>().amongToasts = false;
    return view;
}

} // namespace

Object& Dock(MapSite& map, HudDock dock) {
    return FirstPerson(map).Child(int(dock));
}

Object& WalkingControls(MapSite& map) {
    return *FirstPerson(map).Parent();
}

Object& ManagementPage(MapSite& map, int tab, ManagementTabUI& controller) {
    ManagementTabs& entry = map.Find<ManagementTabUIManager>().managementTabs.at(tab);
    entry.tabUI = controller;
    return *entry.tab.storePanel;
}

void BuildUi(MapSite& map) {
    auto& hud = map.root.AddChild("UIController").Add<UIController>();
    auto& cards = map.root.AddChild("PopUpQueue").Add<PopUpQueue>();
    // The whole HUD, as the computer and the pause, lies the other way round in a language that reads from the right.
    map.hud.Add<ReadingDirection>();
    Object& firstPerson = FirstPerson(map);
    hud.fpsModePanel = firstPerson;
    const HudSite site{map, hud, firstPerson, Dock(map, HudDock::Notices)};

    BuildStatusBar(site);
    BuildNoticeColumn(site);
    BuildHandControls(site);
    BuildOfferPanels(site);
    if (map.isBeach) {
        BuildCctvView(site);
    }
    BuildComputer(site);
    BuildRewardPanels(site);
    BuildSystemPanels(site);
    BuildMessages(site);
    cards.screensOverCards = {hud.pcClickPanel, hud.systemPanels->pausePanel};
    cards.playersScreens = map.panels;
}

Object& GlassStack(Object& parent, std::string_view name, Place place, Margins padding, float spacing) {
    Object& stack = kit::Card(parent, name, place, theme::kGlass);
    stack.Add<Layout>(Layout::Kind::Column, spacing, padding).fitHeight = true;
    return stack;
}

Text& BillLine(Object& parent, std::string_view name, std::string_view english, Color color, float size) {
    Object& line = AddRect(parent, std::string(name) + "Line", Place::Sized(0, size * 1.4f));
    kit::Label(line, "Words", english, Place::Fill({.right = size * 5}),
               {.size = size, .color = theme::kMuted, .align = Anchor::kLeft});
    return kit::Readout(line, name, "", Place::Right(size * 6),
                        {.size = size, .color = color, .align = Anchor::kRight});
}

void Divider(Object& parent) {
    kit::Card(parent, "Divider", Place::Sized(0, 2), {1, 1, 1, 0.12f}, 1);
}
