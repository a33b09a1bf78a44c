// The computer's hiring and staff tabs, and the offers that follow a restocker's coming and going.

#include "content/kit/figures.h"
#include "content/kit/widgets.h"
#include "content/staff/staff_parts.h"
#include "content/ui/ui_content.h"
#include "game/staff/employees_ui_manager.h"
#include "game/staff/hiring_staff_ui_manager.h"
#include "game/staff/store_restocker_manager.h"
#include "game/ui/management_tab_ui_manager.h"

namespace {

// Used for the column of tabs and for the buttons in it, so that the two stay equally wide.
constexpr float kTabWidth = 210;
// Both the grid's cell and the card built into it take this size. The offsets inside the cards are
// worked out for a height of 440, so a shorter card would make their rows overlap.
constexpr Vec2 kCardSize{254, 440};
constexpr float kPortraitHeight = 176;
constexpr float kInset = 12;
// Partly transparent, so that a frozen worker's portrait still shows through.
constexpr Color kFrost = Color::Hex(0xa9e2ff, 0.62f);

// Gives a tab its two containers and two named builders, one for a department's button and one for
// its panel. The builders run later, once for each object made from them, so nothing of a
// department is known here.
void AddDepartmentList(DepartmentTabs& tabs, Object& page, std::string_view emptyNote) {
    const kit::TabbedPage frame(page, "Departments", Place::Fill(), kit::TabbedPage::Side::Left, kTabWidth);
    tabs.deptBtnsContainer = frame.buttons;
    tabs.deptPanelsContainer = frame.pages;
    tabs.deptBtnRef = {"Department", [](Object& button) {
                           kit::MakeTabButton(kit::AsRect(button, Place::Sized(kTabWidth, 52)), "");
                           // Every department's button carries a lock, hidden until the department
                           // turns out to be locked.
                           kit::Icon(button, "Lock", theme::kLockIcon, at::TopRight(4, 4, 18, 18)).SetActive(false);
                       }};
    // The capture copies the view and not its characters, so the note's text must outlive the
    // builder. Both callers pass string literals, which last as long as the program.
    tabs.deptEmpBtnContainerRef = {"Department_Panel", [emptyNote](Object& panel) {
                                       kit::Card(kit::AsRect(panel), "Well", Place::Fill(), theme::kWell);
                                       kit::ScrollGrid(panel, "Cards", Place::Fill(kInset), kCardSize);
                                       Object& note = AddRect(panel, "Empty", Place::Sized(520, 150));
                                       kit::Icon(note, "Icon", "🪑", at::Top(0, 0, 72, 72));
                                       kit::Label(note, "Note", emptyNote, Place::Bottom(64), {.color = theme::kMuted});
                                   }};
}

/// What a candidate's and a worker's card both start with.
struct CardHead {
    Image& portrait;
    Image& tagIcon;
    Text& tag;
    Text& name;
};

// Builds the shared upper part and returns references to the pieces that get filled in later. Each
// card copies them into its own fields, whose names differ between the two card classes.
CardHead AddCardHead(Object& card) {
    kit::AsRect(card, Place::Sized(kCardSize.x, kCardSize.y)).Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
    Object& paper = kit::Card(card, "Paper", Place::Top(kPortraitHeight, kInset, kInset), theme::kPaper, 10);
    Image& portrait = kit::Icon(paper, "Portrait", Sprite(), at::Bottom(0, 0, kPortraitHeight, kPortraitHeight));
    // The paper ends at 12 + 176 = 188 from the top. The badge starts 16 higher, at 172, and is 30
    // tall, so it straddles that edge and ends at 202, just above the name at 208.
    Object& badge = kit::Card(card, "Tag", at::Top(0, kInset + kPortraitHeight - 16, 136, 30), theme::kWell, 15);
    return {portrait, kit::Icon(badge, "Icon", Sprite(), at::Left(10, 0, 20, 20)),
            kit::Label(badge, "Words", "", Place::Fill({32, 0, 12, 0}), {.size = 16, .color = theme::kGold}),
            kit::Label(card, "Name", "", Place::Top(36, kInset + kPortraitHeight + 20, kInset), {.size = 26})};
}

// Lays out one candidate and hands each piece to EmployeeDisplayButton. The texts start empty
// because this runs before the card has been given a candidate.
void BuildCandidateCard(Object& object) {
    auto& card = object.Add<EmployeeDisplayButton>();
    const CardHead head = AddCardHead(object);
    card.displayImg = head.portrait;
    card.tagImg = head.tagIcon;
    card.tagTxt = head.tag;
    card.empTypeTxt = head.name;
    // The name ends 244 from the top. This block is 80 tall and stands 114 above the bottom, so in
    // a card of 440 it starts at 246, just below the name.
    card.empDescTxt =
        kit::Label(object, "Description", "", Place::Bottom(80, 114, 16), {.size = 17, .color = theme::kMuted});
    card.responseTimeTxt = kit::Label(object, "Response", "", Place::Bottom(30, 76, kInset), {.size = 18});

    const kit::ButtonParts hire =
        kit::PriceButton(object, "Hire", "", Place::Bottom(theme::kButtonHeight, kInset, kInset));
    hire.button.onClick.Connect(&card, &EmployeeDisplayButton::OnActionPressed);
    // One button serves for cash and for videos: the card gets the button's label and icon along
    // with both pictograms and the video colour, so it can dress the button to suit the price.
    card.employeeHireBtn = hire.button.GetObject();
    card.priceTxt = hire.label;
    card.cashIconImg = hire.icon;
    card.cashIcon = Sprite::Pictogram(theme::kCashIcon);
    card.rvIcon = Sprite::Pictogram(theme::kVideoIcon);
    card.rvColor = theme::kVideo;

    // Added last so that it covers the whole card. Blocking presses keeps the hire button
    // underneath from being pressed while the card is locked.
    Object& lock = kit::Card(object, "Locked", Place::Fill(), theme::kWell.WithAlpha(0.88f));
    lock.Get<Image>()->blocksPresses = true;
    kit::Icon(lock, "Icon", theme::kLockIcon, at::Top(0, 50, 64, 64));
    card.lockLevTxt = kit::Label(lock, "Level", "", Place::Top(36, 122, kInset), {.size = 22, .color = theme::kGold});
    card.lockImg = lock;
}

// Lays out one hired worker. Presses and switches go straight to EmployeeUIBtn's handlers, which
// also holds the pieces that it has to update.
void BuildWorkerCard(Object& object) {
    object.name = "WorkerCard";
    auto& card = object.Add<EmployeeUIBtn>();
    const CardHead head = AddCardHead(object);
    card.employeeDisplayImg = head.portrait;
    card.employeeTagImg = head.tagIcon;
    card.tagText = head.tag;
    card.employeeHeading = head.name;
    // The frost goes into the portrait's parent, the paper, and not into the card, so it covers
    // the picture but leaves the name and the buttons clear.
    Object& frost = kit::Card(*head.portrait.GetObject().Parent(), "Frost", Place::Fill(), kFrost, 10);
    kit::Icon(frost, "Icon", "❄️", at::TopRight(8, 8, 44, 44));
    card.suspendEffect = frost.Add<Fade>(0.0f);

    // The remaining time and the permanent note fill the same box, so showing both at once would
    // print one over the other.
    Object& duty = kit::Card(object, "Duty", Place::Bottom(40, 146, kInset), theme::kWell, 10);
    card.remTimeText = kit::Readout(duty, "Remaining", "", Place::Fill(), {.size = 22});
    card.permanentText = kit::Label(duty, "Permanent", "Hired Permanently", Place::Fill(), {.color = theme::kCashText});
    card.autoHireBtn = kit::Switch(object, "Renew", "Auto Renew", Place::Bottom(44, 82, 16));
    card.autoHireBtn->onChanged.Connect(&card, &EmployeeUIBtn::OnAutoHireEmployee);

    Object& actions = kit::Row(object, "Actions", Place::Bottom(theme::kButtonHeight, kInset, kInset), 8);
    // Freezing is a state that lasts, so it is a Toggle on a plain card and reports each change.
    // Firing is a single act, so it is an ordinary button.
    Object& freeze = kit::Card(actions, "Freeze", Place::Flex(1.6f), theme::kVideo, 12);
    card.suspendLabel = kit::Label(freeze, "Label", "FREEZE", Place::Fill(6));
    card.suspendBtn = freeze.Add<Toggle>();
    card.suspendBtn->onChanged.Connect(&card, &EmployeeUIBtn::OnSuspendEmployee);
    Button& fire = kit::TextButton(actions, "Fire", "FIRE", Place::Flex(), theme::kDanger);
    fire.onClick.Connect(&card, &EmployeeUIBtn::OnFirePressed);
    card.fireBtn = fire.GetObject();
}

/// A line of a form: its caption at the left, and room for its controls at the right.
Object& AddFormLine(Object& body, std::string_view name, std::string_view caption, float top) {
    Object& line = kit::Card(body, name, Place::Top(60, top), theme::kWell, 12);
    kit::Label(line, "Caption", caption, Place::Left(180, 16), {.align = Anchor::kLeft});
    return line;
}

// Gathers the number of days and the renewal choice for one hire. The title starts empty and is
// handed over as workerTypeHeading, so the same dialog serves for every kind of worker.
void BuildHiringConfirmation(MapSite& map, HiringStaffUIManager& hiring) {
    const kit::DialogParts dialog = kit::Dialog(map.dialogs, "HiringConfirm", "", {480, 440}, {.icon = "🤝"});
    hiring.hiringConfirmPanel = dialog.object;
    hiring.workerTypeHeading = dialog.title;

    Object& days = AddFormLine(dialog.body, "Days", "Days", 0);
    // Counted from the right edge, the plus button covers 8 to 52, this readout 58 to 130 and the
    // minus button 136 to 180, which leaves gaps of 6.
    hiring.hiringPeriodText = kit::Readout(days, "Count", "", at::Right(58, 0, 72, 44), {.size = 26});
    // The buttons pass a step of one and not a new count, so the dialog keeps no number of its own
    // that could drift from the manager's.
    kit::IconButton(days, "Fewer", "-", at::Right(136, 0, 44, 44)).onClick.Connect(&hiring, [&hiring] {
        hiring.OnChangeHiringPeriod(-1);
    });
    kit::IconButton(days, "More", "+", at::Right(8, 0, 44, 44)).onClick.Connect(&hiring, [&hiring] {
        hiring.OnChangeHiringPeriod(1);
    });

    // The first line is 60 tall, so starting at 70 leaves a gap of 10.
    Object& total = AddFormLine(dialog.body, "Total", "Total", 70);
    kit::Icon(total, "Icon", theme::kCashIcon, at::Right(142, 0, 32, 32));
    hiring.hiringPriceText =
        kit::Label(total, "Price", "", at::Right(12, 0, 120, 44), {.size = 26, .color = theme::kCashText});

    // Unlike the switch on a worker's card, this one has no handler connected here; the manager is
    // given the switch itself.
    hiring.autoHiringCheck = kit::Switch(dialog.body, "Renew", "Auto Renew", Place::Top(44, 146, 14));
    hiring.renewalTermsText =
        kit::Label(dialog.body, "Terms", "", Place::Top(44, 192, 14),
                   {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kTopLeft});
    kit::TextButton(dialog.body, "Confirm", "Hire", at::Bottom(0, 0, 240, theme::kButtonHeight), theme::kCash)
        .onClick.Connect(&hiring, &HiringStaffUIManager::OnConfirmPurchase);
}

// The dialog is not closable, so its button, or Enter or Escape, takes the player through
// CloseResponsePanel.
void BuildHiringResponse(MapSite& map, HiringStaffUIManager& hiring) {
    const kit::DialogParts dialog =
        kit::Dialog(map.dialogs, "HiringResponse", "Hiring", {460, 270}, {.closable = false, .icon = "🤝"});
    hiring.responsePanel = dialog.object;
    hiring.responseText = kit::Label(dialog.body, "Message", "", Place::Top(90), {.size = 24});
    Button& close = kit::TextButton(dialog.body, "Close", "OK", at::Bottom(0, 0, 180, theme::kButtonHeight));
    close.keys = {Key::Enter, Key::Escape};
    close.onClick.Connect(&hiring, &HiringStaffUIManager::CloseResponsePanel);
}

/// A restocker's portrait, some words and a video button.
Object& AddRestockerOffer(MapSite& map, const std::string& name, std::string_view title, std::string_view words,
                          std::string_view action, std::function<void()> watch) {
    const kit::DialogParts dialog = kit::Dialog(map.dialogs, name, title, {560, 330}, {.icon = "📦"});
    // The three kinds of restocker share this one portrait; the title tells them apart.
    kit::Portrait(dialog.body, "Portrait", kit::Portrait("Restocker1"), at::TopLeft(0, 0, 146, 146));
    kit::Label(dialog.body, "Words", words, at::TopRight(0, 0, 340, 146), {.size = 22, .align = Anchor::kLeft});
    // The action comes from the caller, so the same dialog can hire for a session or renew for a
    // day. It is moved because nothing here needs it afterwards.
    kit::VideoButton(dialog.body, "Watch", action, at::Bottom(0, 0, 320, theme::kButtonHeight))
        .button.onClick.Connect(&dialog.object, std::move(watch));
    return dialog.object;
}

} // namespace

// The manager is added first because the page, the list and both dialogs are all tied to it.
void BuildHiringTab(MapSite& map, Object& managers) {
    auto& hiring = managers.Add<HiringStaffUIManager>();
    AddDepartmentList(hiring, ManagementPage(map, ManagementTabUIManager::kHiringTab, hiring), "Nobody has applied.");
    hiring.empBtnRef = {"Candidate", BuildCandidateCard};
    BuildHiringConfirmation(map, hiring);
    BuildHiringResponse(map, hiring);
}

void BuildStaffTab(MapSite& map, Object& managers) {
    auto& staff = managers.Add<EmployeesUIManager>();
    AddDepartmentList(staff, ManagementPage(map, ManagementTabUIManager::kStaffTab, staff),
                      "Nobody works here yet. Find someone on the Hire tab.");
    staff.empBtnRef = {"WorkerCard", BuildWorkerCard};

    // Not closable, so the player has to choose one of the two buttons. Escape is bound to Keep,
    // and no key is bound to Fire, so a stray key press cannot dismiss a worker.
    const kit::DialogParts dialog =
        kit::Dialog(map.dialogs, "FireConfirm", "Fire Employee", {480, 270}, {.closable = false, .icon = "🚪"});
    staff.firingConfirmPanel = dialog.object;
    kit::Label(dialog.body, "Words", "They will leave at once, and the days you have paid for are lost.",
               Place::Top(90));
    Button& keep =
        kit::TextButton(dialog.body, "Keep", "Keep", at::BottomLeft(0, 0, 204, theme::kButtonHeight), theme::kQuiet);
    keep.keys = {Key::Escape};
    keep.onClick.Connect(&staff, &EmployeesUIManager::OnCloseFirePanel);
    kit::TextButton(dialog.body, "Confirm", "Fire", at::BottomRight(0, 0, 204, theme::kButtonHeight), theme::kDanger)
        .onClick.Connect(&staff, &EmployeesUIManager::OnConfirmFire);
}

// Gives each kind of restocker an entry with two dialogs, one offering the whole session and one
// for when the restocker has left. AddWorkplace searches these entries by kind, so they must exist
// before a restocker's workplace is added.
void BuildRestockerOffers(MapSite& map, Object& managers) {
    auto& hub = managers.Add<StoreRestockerManager>();
    for (const auto& [type, words] : {std::pair(EmployeeType::StoreRestocker, "Store Restocker"),
                                      std::pair(EmployeeType::ClothingRestocker, "Clothing Restocker"),
                                      std::pair(EmployeeType::CafeRestocker, "Cafe Restocker")}) {
        // The buttons are pressed long after this loop has ended, so their handlers capture this
        // copy and not the loop's own variables.
        const EmployeeType kind = type;
        const std::string name(ToString(kind));
        // A std::string, because the messages below are joined with +, which two plain C strings
        // do not allow. The first kind's message becomes "Store Restocker Hired For whole
        // session!".
        const std::string title = words;
        hub.restockerType.push_back(
            {.kind = kind,
             .sessionPanel = AddRestockerOffer(map, name + "Session", title,
                                               "Keep this restocker working for as long as you play this time?",
                                               "Hire For Session", [&hub, kind] { hub.OnPressHireForSession(kind); }),
             .expiredPanel = AddRestockerOffer(map, name + "Expired", title,
                                               "Your restocker has left, and the shelves will soon run empty.",
                                               "Hire For 1 Day", [&hub, kind] { hub.OnPressRenew(kind); }),
             .sessionMessage = title + " Hired For whole session!",
             .rehireMessage = title + " Hired!"});
    }
}
