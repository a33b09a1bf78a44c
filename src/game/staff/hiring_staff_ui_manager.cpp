/*
 * Offers candidates by department and carries a hire through from the card to the spawned worker.
 * A card passes its index to the manager, which stores it and either goes straight to a video or
 * opens a panel where the days are chosen and confirmed. Both ways consult the hiring rules, then
 * look for a post, then spawn the worker and show the outcome in the response panel. The selected
 * department and the stored index together name the profile, so both must stay unchanged while the
 * panel is open. The tutorial is told of the player's choices, and its receptionist lesson can
 * make a hire free.
 */
#include "game/staff/hiring_staff_ui_manager.h"

#include "engine/ui/controls.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/motel/cleaner_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/hiring_rules.h"
#include "game/staff/store_restocker_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// Both terms are in days, the same unit as hiringPeriod, because SpawnNewEmployee receives any of
// the three in one parameter.
constexpr float kFreeHireDays = 0.5f;
constexpr float kVideoHireDays = 1;
constexpr std::string_view kHired = "Employee Hired Successfully!";
constexpr std::string_view kFailed = "Hiring Failed!";

bool IsReceptionistLesson() {
    return GameTutorialManager::instance->GetActiveTutorialId() == "Receptionist";
}

bool IsHireFree() {
    // The price returns once the hiring step is done, even if the lesson is still active.
    return IsReceptionistLesson() && !IsTutorialDone("Receptionist", "Hire_Receptionist");
}

bool IsForVideo(const EmployeeData& profile) {
    // The first cost alone decides between cash and video, and at(0) demands that each profile has
    // one.
    return profile.hiringCosts.at(0).type == CostType::RV;
}

} // namespace

void EmployeeDisplayButton::SetItemUI(const EmployeeData& emp, int requiredLevel) {
    empIndex = emp.employeeId;
    department = emp.employeeType;
    reqLevel = requiredLevel;
    Localize(empTypeTxt, emp.DisplayName());
    Localize(empDescTxt, emp.empDescription);
    const std::string figure = FormatNumber(emp.servingTime);
    // The same field means damage for a guard and seconds for the others: 25 reads as a percentage
    // on a guard's card and as a response time elsewhere.
    Localize(responseTimeTxt, emp.employeeType == EmployeeType::SecurityGuard
                                  ? fmt::format("Damage: {} %", figure)
                                  : fmt::format("Response Time: {}s", figure));
    Localize(tagTxt, emp.employeeTag);
    tagImg->sprite = emp.tagSprite;
    displayImg->sprite = emp.displayImg;
    Localize(lockLevTxt, fmt::format("Unlocks At Level {}", reqLevel));
    cashIconImg->sprite = IsForVideo(emp) ? rvIcon : cashIcon;
    // The cut to whole units agrees with what OnConfirmPurchase charges for one day: a price of
    // 49.9 shows as 49 and costs 49.
    price = IsForVideo(emp) ? "FREE (1-Day)" : std::to_string(int(emp.hiringCosts[0].price));
    if (IsForVideo(emp)) {
        employeeHireBtn->Get<Image>()->color = rvColor;
    }
    // Comes last, because it reads the department, level and price stored above.
    UpdateItemUI();
}

bool EmployeeDisplayButton::IsHiredForGood() const {
    const EmployeeManager& staff = *EmployeeManager::Instance;
    const EmployeeData* permanent = staff.GetPermanentHiringEmployeeData(department);
    // Presence is asked for the whole department, so the id must match too; otherwise one
    // permanent worker would block every other candidate there.
    return permanent && permanent->employeeId == empIndex && staff.isPermanentEmployexist(department);
}

void EmployeeDisplayButton::UpdateItemUI() {
    // The lock follows the department's level, which its cards share. The profile's own
    // unlockLevel is checked when hiring, in FindWorkPlace.
    lockImg->SetActive(PlayerLevel() < reqLevel);
    // The one who works here for good is no candidate.
    const bool isHiredForGood = IsHiredForGood();
    employeeHireBtn->Get<Control>()->interactable = !isHiredForGood;
    Localize(priceTxt, isHiredForGood ? "Hired for good" : price);
}

void EmployeeDisplayButton::OnActionPressed() {
    HiringStaffUIManager::instance->OnpurchaseEmployee(empIndex);
}

void HiringStaffUIManager::InitializeTab() {
    instance = this;
    ResetPopUpPanels();
    BuildDepartments();
    for (const DeptReferences& shown : deptRefs) {
        const Departments& department = EmployeeManager::Instance->Department(shown.deptType);
        for (const EmployeeData& profile : department.avlEmployees) {
            Object& card = empBtnRef.Spawn(shown.cards);
            card.name = fmt::format("Candidate{}", profile.employeeId);
            card.Get<EmployeeDisplayButton>()->SetItemUI(profile, department.reqLevel);
        }
        shown.tab.storePanel->Find("Empty")->SetActive(department.avlEmployees.empty());
    }
    SetMangementTabBtns();
}

void HiringStaffUIManager::SetMangementTabBtns() {
    for (const DeptReferences& shown : deptRefs) {
        const int reqLevel = EmployeeManager::Instance->Department(shown.deptType).reqLevel;
        shown.tab.storeBtn->Find("Lock")->SetActive(PlayerLevel() < reqLevel);
    }
}

void HiringStaffUIManager::OnSelectDept(int index) {
    DepartmentTabs::OnSelectDept(index);
    // Department 2 is reported as "Employee_2", and choosing its card 1 for cash as
    // "Employee_2_1". Tutorial steps that wait for these names depend on this form.
    GameTutorialManager::instance->OnActionBtnPressed(fmt::format("Employee_{}", index));
}

void HiringStaffUIManager::OnSelectBtn(int index) {
    DepartmentTabs::OnSelectBtn(index);
    // The player's level or the permanent staff may have changed since the cards were last drawn,
    // so they are refreshed on selection.
    OnSetPanelBtns();
}

void HiringStaffUIManager::OnSetPanelBtns() {
    if (const DeptReferences* shown = FindDept(curDeptId)) {
        for (const Object* card : shown->cards->Children()) {
            card->Get<EmployeeDisplayButton>()->UpdateItemUI();
        }
    }
}

void HiringStaffUIManager::ResetPopUpPanels() {
    responsePanel->SetActive(false);
    hiringConfirmPanel->SetActive(false);
}

const EmployeeData& HiringStaffUIManager::ChosenProfile() const {
    // The stored id serves as a position in the list, so the ids in a department must run 0, 1, 2
    // in list order; at() throws for one out of range.
    return EmployeeManager::Instance->Department(CurrentKind()).avlEmployees.at(purchasingEmployeeId);
}

void HiringStaffUIManager::OnpurchaseEmployee(int index) {
    PlayClick();
    // The button's state dates from the card's last refresh, so the permanent worker is checked
    // again here against the present staff.
    const EmployeeData* permanent = EmployeeManager::Instance->GetPermanentHiringEmployeeData(CurrentKind());
    if (permanent && permanent->employeeId == index &&
        EmployeeManager::Instance->isPermanentEmployexist(CurrentKind())) {
        Respond("This worker is already hired for good!");
        return;
    }
    purchasingEmployeeId = index;
    // A video hire has a fixed term and no renewal, so there is nothing to set in the confirmation
    // panel.
    if (IsForVideo(ChosenProfile())) {
        PurchaseEmployeeOnRV();
        return;
    }
    // Each opening starts from one day with renewal off, so that choices made for an earlier
    // candidate do not carry over.
    hiringPeriod = 1;
    autoHiringCheck->SetOn(false);
    autoHiringCheck->SetActive(GameManager::instance->autoHireEmployee);
    Localize(renewalTermsText,
             GameManager::instance->autoHireEmployee
                 ? fmt::format("Each further day costs ${} and {} Blitz.", int(ChosenProfile().hiringCosts[0].price),
                               GameManager::instance->bliztPerRenewal)
                 : "");
    Localize(workerTypeHeading, ToString(CurrentKind()));
    ShowPeriodAndPrice();
    hiringConfirmPanel->SetActive(true);
    GameTutorialManager::instance->OnActionBtnPressed(fmt::format("Employee_{}_{}", curDeptId, index));
}

void HiringStaffUIManager::OnChangeHiringPeriod(float val) {
    PlayClick();
    // One day is the least: from 1, a step of -1 gives 0, which is raised to 1 again.
    hiringPeriod = std::max(1.0f, hiringPeriod + val);
    ShowPeriodAndPrice();
}

float HiringStaffUIManager::TotalPrice() const {
    return IsHireFree() ? 0 : ChosenProfile().hiringCosts[0].price * hiringPeriod;
}

void HiringStaffUIManager::ShowPeriodAndPrice() {
    hiringPeriodText->text = FormatNumber(hiringPeriod);
    Localize(hiringPriceText, IsHireFree() ? "Free" : FormatNumber(TotalPrice()));
}

void HiringStaffUIManager::OnConfirmPurchase() {
    PlayClick();
    // The rules are asked before the panel closes, so after a refusal it stays open with the
    // chosen period.
    if (!MayHireForCash(CurrentKind())) {
        return;
    }
    hiringConfirmPanel->SetActive(false);
    const int total = int(TotalPrice());
    if (total > GameController::instance->gameData.playerCash) {
        UIController::instance->EnableNoCashPanel();
        return;
    }
    const int workPlace = FindWorkPlace("You do not have any counter for additional Employees!");
    if (workPlace < 0) {
        return;
    }
    // A total of zero counts as a free hire and brings half a day, whatever period was chosen. At
    // 120 a day for 3 days, the total is 360 and the term is 3.
    const float days = total == 0 ? kFreeHireDays : hiringPeriod;
    const bool came = bool(EmployeeManager::Instance->SpawnNewEmployee(CurrentKind(), purchasingEmployeeId, workPlace,
                                                                       days, autoHiringCheck->IsOn()));
    Respond(came ? kHired : kFailed);
    // Payment follows the spawn, so a failed hire costs nothing.
    if (came && total > 0) {
        ChangeCash(-total, "Wages");
    }
}

void HiringStaffUIManager::PurchaseEmployeeOnRV() {
    // The connection, the rules and the post are all settled before the video starts, so that
    // nobody watches one for a hire already known to be refused.
    if (!RequireConnection() || !MayHireForVideo(CurrentKind())) {
        return;
    }
    const int workPlace = FindWorkPlace("You do not have any Space for additional Employees!");
    if (workPlace < 0) {
        return;
    }
    // Kind, profile and post are copied into the callback, because the player may select another
    // department or card before it runs, and the members would then name somebody else.
    const auto hire = [this, kind = CurrentKind(), profile = purchasingEmployeeId, workPlace] {
        const bool came =
            bool(EmployeeManager::Instance->SpawnNewEmployee(kind, profile, workPlace, kVideoHireDays, false));
        Respond(came ? kHired : kFailed);
        if (came) {
            StoreRestockerManager::instance->CheckForPromotionalPanelRestocker(workPlace, kind);
        }
    };
    WatchVideo(this, hire, {.onFailure = [this](const std::string&) { Respond(kFailed); }});
}

namespace {

/// Why no post takes another worker of this kind: the refusal, and for cleaners a second line that says which posts
/// are full or why they are not open yet. Cleaners' posts open once the player has cleaned a room and reached their
/// level, which the player must be told.
std::string WhyNoPost(EmployeeType kind, std::string_view noneFree) {
    if (kind != EmployeeType::Cleaner) {
        return std::string(noneFree);
    }
    std::string reason;
    // GetWorkplaceIndex has already found nothing when this runs. If this other search does find a
    // post, the posts are not open yet, and the unfinished lesson is named before the level.
    if (EmployeeManager::Instance->GetAnyWorkplaceIndex(kind) < 0) {
        reason = "Every cleaner's post is taken!";
    } else if (!IsTutorialDone("Room_Cleaning")) {
        reason = "Clean a dirty room yourself first: then cleaners can be hired.";
    } else {
        reason = fmt::format("Cleaners can be hired from level {}", CleanerManager::instance->cleanerRequiredLevel);
    }
    return fmt::format("{}\n{}", noneFree, reason);
}

} // namespace

int HiringStaffUIManager::FindWorkPlace(std::string_view noneFree) {
    // The cleaners' posts open once the room-cleaning lesson is done, and its last step is ticked off a moment after
    // the room that the player cleaned stands empty, past the cleaning that opens them: a hire opens them as due.
    if (CurrentKind() == EmployeeType::Cleaner) {
        CleanerManager::instance->EnableAllCleanersUponRequiredLevelReached();
    }
    const int workPlace = EmployeeManager::Instance->GetWorkplaceIndex(CurrentKind());
    // The post is tested before the level, so a player who lacks both hears about the post. A
    // level too low also gives -1, so callers need only test for a negative index.
    if (workPlace < 0) {
        Respond(WhyNoPost(CurrentKind(), noneFree));
    } else if (const int level = ChosenProfile().unlockLevel; PlayerLevel() < level) {
        Respond(fmt::format("Need Level {} to Unlock", level));
        return -1;
    }
    return workPlace;
}

void HiringStaffUIManager::Respond(std::string_view text) {
    Localize(responseText, text);
    responsePanel->SetActive(true);
}

void HiringStaffUIManager::OnCloseConfirmPanel() {
    PlayClick();
    hiringConfirmPanel->SetActive(false);
}

void HiringStaffUIManager::CloseResponsePanel() {
    PlayClick();
    responsePanel->SetActive(false);
    // The lesson's sub-tasks are reported when the player dismisses the response, not at the
    // moment of the hire.
    if (IsReceptionistLesson()) {
        GameTutorialManager::instance->OnSubTaskComplete("Hired_Employee", "Employee_S0");
        GameTutorialManager::instance->OnSubTaskComplete("Hired_Employee", "Employee_S1");
    }
}

Ref<Object> HiringStaffUIManager::FetchEmployeeDynamicBtn(const std::vector<std::string>& ids) const {
    if (ids.empty()) {
        return nullptr;
    }
    // {"2"} gives the tab button of department 2, and {"2", "1"} the hire button on its second
    // card. An id that is not a number or matches nothing gives null.
    const std::optional<int> index = ParseInt(ids[0]);
    const DeptReferences* shown = index ? FindDept(*index) : nullptr;
    if (!shown) {
        Log::Error(index ? "Invalid Dept Index For Employees" : "Some Error Occured at parsing Dept Index");
        return nullptr;
    }
    if (ids.size() == 1) {
        return shown->tab.storeBtn;
    }
    // Text that is not a number becomes -1, so the range test below refuses it together with real
    // indices out of range.
    const int card = ParseInt(ids[1]).value_or(-1);
    if (card < 0 || card >= shown->cards->ChildCount()) {
        return nullptr;
    }
    return shown->cards->Child(card).Get<EmployeeDisplayButton>()->employeeHireBtn;
}
