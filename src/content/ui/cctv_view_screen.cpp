// The controls over the view of a cinema's screens, and the dialog that introduces it.

#include "content/ui/hud_site.h"
#include "game/ui/cctv_view_panel.h"

namespace {

/// The open-air screen comes after them.
constexpr int kHalls = 7;

void BuildScreenButtons(Object& panel, CctvViewPanel& view) {
    Object& row = kit::Row(panel, "Screens", Place::Bottom(52, 24), 8);
    // Runs one past the halls: ids 0 to 6 are labelled Hall 1 to Hall 7, and id 7 is the open-air
    // screen.
    for (int id = 0; id <= kHalls; ++id) {
        const std::string label = id < kHalls ? fmt::format("Hall {}", id + 1) : "Open-Air";
        Button& button = kit::TabButton(row, fmt::format("Screen{}", id), label, Place::Sized(116, 52));
        // Counts up from the key 1, so id 0 gets 1 and id 7 gets 8. This needs the digit keys to
        // follow one another in the enum.
        kit::BindKey(button, Key(int(Key::Digit1) + id));
        // The id is captured by value, since the loop's variable changes and then ends.
        button.onClick.Connect(&view, [&view, id] { view.SwitchCCTVView(id); });
        // Pushed in the order of the ids, so a button's index is its screen's id.
        view.cctvswitchButtons.push_back(button.Get<TabLook>());
    }
}

Object& BuildRecordingNotice(Object& panel) {
    Object& notice = kit::Card(panel, "Recording", at::Bottom(0, 96, 190, 40), theme::kGlass, 20);
    kit::Pulses(kit::Disc(notice, "Dot", at::Left(14, 0, 14, 14), theme::kDanger).GetObject(), 0.25f);
    kit::Label(notice, "Words", "Recording", Place::Fill({34, 0, 12, 0}));
    return notice;
}

Object& BuildIntroduction(const HudSite& site, CctvViewPanel& view) {
    // There is no close button, so Next, by press or by Enter, is the way on that this dialog
    // offers.
    const kit::DialogParts dialog =
        kit::Dialog(site.map.dialogs, "CctvTutorialPanel", "CCTV", {500, 270}, {.closable = false, .icon = "📹"});
    kit::Label(dialog.body, "Explanation", "Keep an eye on every hall of your cinema.", Place::Top(84));
    Button& next = kit::TextButton(dialog.body, "Next", "Next", at::Bottom(0, 0, 220, 56));
    next.keys = {Key::Enter};
    next.onClick.Connect(&view, &CctvViewPanel::OnNextCCTVTutorialPressed);
    return dialog.object;
}

} // namespace

void BuildCctvView(const HudSite& site) {
    auto& view = site.Add<CctvViewPanel>();
    site.hud.cctvView = view;
    Object& panel = Hidden(AddRect(site.map.panels, "CctvViewPanel"));
    panel.Add<FreeCursor>();
    view.CCTVPanel = panel;
    BuildScreenButtons(panel, view);
    // What is kept is the whole card, so the dot and the word show and hide together.
    view.recordingMovieText = BuildRecordingNotice(panel);
    kit::CloseButton(panel, at::TopRight(theme::kEdge, 84, 48, 48))
        .onClick.Connect(&view, &CctvViewPanel::CloseCCTVCameraView);
    view.cctvTutorialPanel = BuildIntroduction(site, view);
}
