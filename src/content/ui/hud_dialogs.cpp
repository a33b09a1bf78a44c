// Pause, and the panels that say what is missing.

#include "content/ui/hud_site.h"
#include "game/core/localization.h"
#include "game/ui/system_panels.h"
#include "platform/services.h"

namespace {

// Builds the system dialogs of the HUD and hands them to one SystemPanels component, which keeps
// them in its fields and answers many of their buttons. BuildSystemPanels creates that component,
// publishes it on the HUD, and only then builds the dialogs, because the panels about something
// lacking take the target of their button from the HUD. Each builder returns the root object of
// its dialog for the field to hold. The pause dialog gets its height from the table of key hints,
// filtered by the map's isBeach flag, which stands here for being aboard the ship.
struct Lack {
    // These are views, not copies, so the text behind them must outlive the call to AddLackPanel;
    // string literals do. The name is given to the dialog object, while the remedy is the wording
    // on the button, not its handler.
    std::string_view name, title, pictogram, explanation, remedy;
    Color color;
};

/// A dialog that says what is lacking, with one button for the remedy.
Object& AddLackPanel(const HudSite& site, const Lack& lack, void (SystemPanels::*remedy)()) {
    const kit::DialogParts dialog = kit::Dialog(site.map.system, lack.name, lack.title, {480, 340});
    kit::Icon(dialog.body, "Icon", lack.pictogram, at::Top(0, 0, 84, 84));
    kit::Label(dialog.body, "Explanation", lack.explanation, Place::Top(64, 92), {.color = theme::kMuted});
    // The target is read from site.hud.systemPanels here, so that field must be set before this
    // function is called.
    kit::TextButton(dialog.body, "Remedy", lack.remedy, at::Bottom(0, 0, 260, 56), lack.color)
        .onClick.Connect(site.hud.systemPanels.Get(), remedy);
    return dialog.object;
}

struct KeyHint {
    const char* keys;
    const char* meaning;
    bool onlyAboard = false;
    bool onlyAshore = false;
};

// The list is drawn in this order. Key 7 has two rows with opposite flags, so a map shows one or
// the other. Of the 24 rows, 23 are listed aboard and 21 ashore.
constexpr KeyHint kKeyHints[] = {
    {"W A S D", "Walk"},
    {"F / C", "Jump, crouch"},
    {"E", "Use, or hold to pick up"},
    {"R / Q", "Turn, throw"},
    {"Ctrl", "Hold to free the pointer"},
    {"Tab", "Computer"},
    {"I / T", "Inventory, tools"},
    {"1 - 6", "Take an item"},
    {"B", "Unpack"},
    {"X", "Sell"},
    {"M", "Travel"},
    {"V", "Get off"},
    {"G", "Decor, or cook"},
    {"L", "Skip a delivery"},
    {"7 / 8", "Dirt, nozzle", false, true},
    {"7", "Halls", true},
    {"0 / .", "Guard, recover"},
    {"Enter", "Watch"},
    {"K / J", "Rewards, holiday"},
    {"U / 9", "League, contest"},
    {"Space", "Save"},
    {"F11", "Full screen"},
    {"N", "Voyages", true},
    {"H", "Steer", true},
};

// A hint with neither flag is listed everywhere; one with both flags would be listed nowhere.
bool IsListed(const KeyHint& hint, bool isAboard) {
    return !(hint.onlyAboard && !isAboard) && !(hint.onlyAshore && isAboard);
}

constexpr Vec2 kKeyLine = {280, 24};
constexpr float kKeyLineGap = 5;
constexpr int kKeyColumns = 2;

/// Tall enough for every line that the map lists, since the ship has keys of its own.
float ControlsListHeight(bool isAboard) {
    const auto lines = std::ranges::count_if(kKeyHints, [&](const KeyHint& hint) { return IsListed(hint, isAboard); });
    // Rounds up, so that an odd last line still gets a row: 23 lines make 12 rows, and 21 make 11.
    const int rows = int(lines + kKeyColumns - 1) / kKeyColumns;
    // The last row has no gap after it, hence the subtraction. The 2 * 12 is the inset that
    // BuildControlsList gives the grid on both sides; change the two together. Twelve rows come to
    // 12 * 29 - 5 + 24 = 367.
    return float(rows) * (kKeyLine.y + kKeyLineGap) - kKeyLineGap + 2 * 12;
}

void BuildControlsList(Object& body, bool isAboard) {
    // The 70 left free at the bottom holds BuildPause's row of buttons, 54 high, with 16 to spare.
    Object& well = kit::Card(body, "Keys", Place::Fill({.bottom = 70}), theme::kWell);
    Object& list = kit::Grid(well, "List", Place::Fill(12), kKeyLine, kKeyLineGap);
    for (const KeyHint& hint : kKeyHints) {
        if (!IsListed(hint, isAboard)) {
            continue;
        }
        Object& line = AddRect(list, "Control");
        Object& cap = kit::Card(line, "Cap", Place::Left(76), theme::kPaper, 7);
        kit::Readout(cap, "Names", hint.keys, Place::Fill(), {.size = 15, .color = theme::kInk}).westernDigits = true;
        // The words start 10 past the cap, which is 76 wide, and have 194 of the line's 280 left.
        kit::Label(line, "Meaning", hint.meaning, Place::Fill({.left = 86}), {.size = 16, .align = Anchor::kLeft});
    }
}

/// It keeps to the left, since the settings open beside it.
Object& BuildPause(const HudSite& site, SystemPanels& panels) {
    UIController& hud = site.hud;
    // The heading above the keys, and the buttons below them.
    constexpr float kAroundTheKeys = 180;
    // This makes 547 aboard and 518 ashore, so a hint added to the table can lengthen the dialog
    // without a change here.
    const float height = kAroundTheKeys + ControlsListHeight(site.map.isBeach);
    const kit::DialogParts dialog =
        kit::Dialog(site.map.system, "PausePanel", "Paused", {640, height}, {.closable = false});
    dialog.card.Get<UiRect>()->place.offset.x = -308;
    dialog.object.Add<ReadingDirection>();
    BuildControlsList(dialog.body, site.map.isBeach);

    Object& buttons = kit::Row(dialog.body, "Buttons", Place::Bottom(54), 14);
    const Place size = Place::Sized(188, 54);
    Button& resume = kit::TextButton(buttons, "Resume", "Resume", size);
    // The dialog is built as not closable, so Escape is tied to Resume and takes the same path as
    // a press on it.
    kit::BindKey(resume, Key::Escape);
    resume.onClick.Connect(&hud, &UIController::OnPressResume);
    kit::TextButton(buttons, "Save", "Save", size, theme::kQuiet).onClick.Connect(&panels, &SystemPanels::SaveGameData);
    kit::TextButton(buttons, "Home", "Home", size, theme::kQuiet).onClick.Connect(&hud, &UIController::OnPressHome);
    // Without a store page there is nothing to rate, so the button is not built at all. It hangs
    // on the card, not the body, to sit in the top corner clear of the keys.
    if (!Services::Current().addresses.storePage.empty()) {
        kit::TextButton(dialog.card, "RateUs", "Rate us", at::TopRight(24, 16, 130, 36), theme::kQuiet)
            .onClick.Connect(&panels, &SystemPanels::CallRateUs);
    }
    return dialog.object;
}

Object& BuildNewChanges(const HudSite& site) {
    constexpr std::pair<const char*, const char*> kChanges[] = {
        {"🚚", "Orders now come by truck, straight to your inventory."},
        {"🛋️", "Furnish a whole room at once with a decor collection."},
        {"🎯", "Follow the objectives for cash and Blitz."},
    };
    UIController& hud = site.hud;
    const kit::DialogParts dialog =
        kit::Dialog(site.map.dialogs, "NewChangesPanel", "What's new", {560, 350}, {.icon = "✨", .unrequested = true});
    // A lambda is used because EnableNewChangePanel needs an argument; closing goes through the
    // HUD, not straight to the dialog.
    dialog.close->onClick.Connect(&hud, [&hud] { hud.EnableNewChangePanel(false); });
    Object& list = kit::Column(dialog.body, "Changes", Place::Fill(), 10);
    for (const auto& [pictogram, change] : kChanges) {
        Object& row = kit::Card(list, "Change", Place::Sized(0, 72), theme::kRow);
        kit::Icon(row, "Icon", pictogram, at::Left(14, 0, 44, 44));
        kit::Label(row, "Words", change, Place::Fill({72, 4, 12, 4}), {.align = Anchor::kLeft});
    }
    return dialog.object;
}

} // namespace

void BuildSystemPanels(const HudSite& site) {
    auto& panels = site.Add<SystemPanels>();
    // Must come before the AddLackPanel calls below, which connect their buttons to whatever this
    // field holds.
    site.hud.systemPanels = panels;
    // Starts both hidden and fully transparent, so showing the object does not darken the screen
    // until its alpha is raised.
    panels.fadeImg = Hidden(AddRect(site.map.system, "Fade")).Add<Image>(Color{0, 0, 0, 0});
    panels.newChangesPanel = BuildNewChanges(site);
    panels.notEnoughCashPanel =
        AddLackPanel(site,
                     {"NoCashPanel", "Not enough cash", "💸", "Serve more customers, or see what the bank offers.",
                      "Get cash", theme::kCash},
                     &SystemPanels::OnCloseNoCashPanel);
    panels.notEnoughBlitzPanel =
        AddLackPanel(site,
                     {"NoBlitzPanel", "Not enough Blitz", theme::kBlitzIcon,
                      "Levels, objectives and the bank all give Blitz.", "Get Blitz", theme::kBlitz},
                     &SystemPanels::OnCloseNoBlitzPanel);
    panels.turnInternetOnPanel = AddLackPanel(
        site,
        {"NoNetPanel", "No Internet!", "📡", "Turn the internet on to watch videos.", "Network settings", theme::kVideo},
        &SystemPanels::OpenOSInternetSettings);
    panels.pausePanel = BuildPause(site, panels);
    kit::IconButton(site.firstPerson, "SettingsButton", "⚙️", at::BottomRight(theme::kEdge, theme::kEdge, 48, 48),
                    theme::kGlass)
        .onClick.Connect(&panels, &SystemPanels::OnPressSetting);
}
