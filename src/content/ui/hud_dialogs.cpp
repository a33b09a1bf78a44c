// Pause, the panels that say what is missing, and the panels about rooms and the ship.

#include "content/ui/hud_site.h"
#include "game/player/controlsmanager.h"
#include "game/ui/room_panels.h"
#include "game/ui/ship_panels.h"
#include "game/ui/system_panels.h"
#include "game/ui/toast_placement.h"
#include "platform/services.h"

namespace {

constexpr int kAnswers = 4;

struct Lack {
    std::string_view name, title, pictogram, explanation, remedy;
    Color color;
};

/// A dialog that says what is lacking, with one button for the remedy.
Object& AddLackPanel(const HudSite& site, const Lack& lack, void (SystemPanels::*remedy)()) {
    const kit::DialogParts dialog = kit::Dialog(site.map.system, lack.name, lack.title, {480, 340});
    kit::Icon(dialog.body, "Icon", lack.pictogram, at::Top(0, 0, 84, 84));
    kit::Label(dialog.body, "Explanation", lack.explanation, Place::Top(64, 92), {.color = theme::kMuted});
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
    {"G", "Decor"},
    {"L", "Skip a delivery"},
    {"7 / 8", "Dirt, nozzle", false, true},
    {"Enter", "Watch"},
    {"K / J", "Rewards, holiday"},
    {"U", "League"},
    {"Space", "Save"},
    {"F11", "Full screen"},
    {"N", "Voyages", true},
    {"H", "Steer", true},
};

void BuildControlsList(Object& body, bool isAboard) {
    Object& well = kit::Card(body, "Keys", Place::Fill({.bottom = 70}), theme::kWell);
    Object& list = kit::Grid(well, "List", Place::Fill(12), {280, 26}, 6);
    for (const KeyHint& hint : kKeyHints) {
        if ((hint.onlyAboard && !isAboard) || (hint.onlyAshore && isAboard)) {
            continue;
        }
        Object& line = AddRect(list, "Control");
        Object& cap = kit::Card(line, "Cap", Place::Left(76), theme::kPaper, 7);
        kit::Readout(cap, "Names", hint.keys, Place::Fill(), {.size = 15, .color = theme::kInk}).westernDigits = true;
        kit::Label(line, "Meaning", hint.meaning, Place::Fill({.left = 86}), {.size = 16, .align = Anchor::kLeft});
    }
}

/// It keeps to the left, since the settings open beside it.
Object& BuildPause(const HudSite& site, SystemPanels& panels) {
    UIController& hud = site.hud;
    const kit::DialogParts dialog =
        kit::Dialog(site.map.system, "PausePanel", "Paused", {640, 524}, {.closable = false});
    dialog.card.Get<UiRect>()->place.offset.x = -308;
    BuildControlsList(dialog.body, site.map.isBeach);

    Object& buttons = kit::Row(dialog.body, "Buttons", Place::Bottom(54), 14);
    const Place size = Place::Sized(188, 54);
    Button& resume = kit::TextButton(buttons, "Resume", "Resume", size);
    kit::BindKey(resume, Key::Escape);
    resume.onClick.Connect(&hud, &UIController::OnPressResume);
    kit::TextButton(buttons, "Save", "Save", size, theme::kQuiet).onClick.Connect(&panels, &SystemPanels::SaveGameData);
    kit::TextButton(buttons, "Home", "Home", size, theme::kQuiet).onClick.Connect(&hud, &UIController::OnPressHome);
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
        kit::Dialog(site.map.dialogs, "NewChangesPanel", "What's new", {560, 350}, {.icon = "✨"});
    dialog.close->onClick.Connect(&hud, [&hud] { hud.EnableNewChangePanel(false); });
    Object& list = kit::Column(dialog.body, "Changes", Place::Fill(), 10);
    for (const auto& [pictogram, change] : kChanges) {
        Object& row = kit::Card(list, "Change", Place::Sized(0, 72), theme::kRow);
        kit::Icon(row, "Icon", pictogram, at::Left(14, 0, 44, 44));
        kit::Label(row, "Words", change, Place::Fill({72, 4, 12, 4}), {.align = Anchor::kLeft});
    }
    return dialog.object;
}

void BuildGuestRequest(const HudSite& site, RoomPanels& panels) {
    // Over the reception's own screen, where the room is given.
    Object& card = kit::Card(site.map.panels, "GuestRequest", at::Top(0, 70, 300, 70), theme::kGlass);
    card.Add<DialogCard>(); // The toasts keep clear of it.
    // Under every other panel, such as one opened while a guest waits.
    card.SetSiblingIndex(0);
    kit::Icon(card, "Icon", "🧳", at::Left(14, 0, 44, 44));
    panels.customerName =
        kit::Readout(card, "GuestName", "", Place::Fill({70, 8, 12, 36}), {.size = 22, .align = Anchor::kLeft});
    panels.stayTimeTxt = kit::Readout(card, "Stay", "", Place::Fill({70, 38, 12, 8}),
                                      {.size = 17, .color = theme::kMuted, .align = Anchor::kLeft});
    panels.customerRequestPanel = Hidden(card);
}

void BuildRoomRent(const HudSite& site, RoomPanels& panels) {
    Object& plate = kit::Card(site.noticeColumn, "RoomRent", Place::Sized(190, 42), theme::kGlass);
    kit::Icon(plate, "Icon", "🛏️", at::Left(12, 0, 26, 26));
    kit::Label(plate, "Words", "Rent", Place::Fill({46, 0, 80, 0}), {.size = 17, .align = Anchor::kLeft});
    panels.roomRentText = kit::Readout(plate, "Rent", "", Place::Right(72, 12),
                                       {.size = 21, .color = theme::kCashText, .align = Anchor::kRight});
    panels.roomRentContainer = Hidden(plate);
}

void BuildQuestion(const HudSite& site, ShipPanels& panels) {
    UIController& hud = site.hud;
    const kit::DialogParts dialog = kit::Dialog(site.map.dialogs, "ConfusedPersonPanel", "A passenger asks", {640, 380},
                                                {.closable = false, .icon = "🤔"});
    panels.confusedPersonPanel = dialog.object;
    Object& bubble = kit::Card(dialog.body, "Bubble", Place::Top(104), theme::kPaper);
    hud.confusedPersonQuestionText =
        kit::Label(bubble, "Question", "", Place::Fill(12), {.size = 24, .color = theme::kInk});
    Object& answers = kit::Grid(dialog.body, "Answers", Place::Bottom(144), {288, 64}, 16);
    for (int i = 0; i < kAnswers; ++i) {
        Button& answer = kit::TextButton(answers, fmt::format("Answer{}", i), "", Place::Sized(288, 48), theme::kQuiet);
        hud.choicesTexts.push_back(answer.GetObject().Find("Label")->Get<Text>());
        kit::BindKey(answer, Key(int(Key::Digit1) + i));
        answer.onClick.Connect(&panels, [&panels, i] { panels.AnswerConfusedPerson(i); });
    }
}

void BuildSteering(const HudSite& site, ShipPanels& panels) {
    UIController& hud = site.hud;
    Button& ride = kit::HudButton(Dock(site.map, HudDock::Actions), "RideCruiseButton", "🧭", "Steer", Key::H).button;
    ride.onClick.Connect(&panels, &ShipPanels::SwitchToCruiseControls);
    hud.rideCruiseButton = Hidden(ride);

    Object& controls = Hidden(AddRect(site.map.hud, "CruiseControls"));
    panels.characterControls = site.firstPerson.Parent();
    panels.curiseControls = controls;

    Object& area = AddRect(controls, "SteeringStick", at::BottomLeft(40, 70, 220, 220));
    Object& base = kit::Disc(area, "Base", Place::Sized(170, 170), theme::kGlass).GetObject();
    auto& stick = area.Add<Joystick>();
    stick.background = base.Get<UiRect>();
    Object& knob = kit::Disc(base, "Handle", Place::Sized(84, 84), theme::kPaper).GetObject();
    kit::Icon(knob, "Icon", "⚓", Place::Fill(18));
    stick.handle = knob.Get<UiRect>();
    stick.alwaysShown = true;
    site.map.Find<Controlsmanager>().cruiseControls = stick;
    kit::OnlyWithKeys(
        kit::Label(controls, "Hint", "Steer with W A S D", at::BottomLeft(40, 56, 220, 28), {.outline = true})
            .GetObject());

    Button& exit = kit::TextButton(controls, "ExitCruiseButton", "Back on deck", at::BottomRight(40, 40, 220, 56));
    kit::BindKey(exit, Key::H);
    exit.onClick.Connect(&hud, &UIController::SwitchToCharacterControls);
}

} // namespace

void BuildSystemPanels(const HudSite& site) {
    auto& panels = site.Add<SystemPanels>();
    site.hud.systemPanels = panels;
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

void BuildRoomPanels(const HudSite& site) {
    auto& panels = site.Add<RoomPanels>();
    site.hud.roomPanels = panels;
    BuildGuestRequest(site, panels);
    BuildRoomRent(site, panels);
}

void BuildShipPanels(const HudSite& site) {
    auto& panels = site.Add<ShipPanels>();
    site.hud.shipPanels = panels;
    BuildQuestion(site, panels);
    BuildSteering(site, panels);
}
