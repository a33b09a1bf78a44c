/*
 * Runs the hiring stations, which count watched videos and ask EmployeeManager for a timed worker
 * once the count is full. Hovering or interacting opens the hiring panel with a callback; each
 * call of it adds one video, and the last leads to Hire, which hides the station on success.
 * Enabled stations sit in a roster, through which the manager has them reword their labels after a
 * worker is added or removed.
 */
#include "game/staff/employee_rv.h"

#include "engine/scene/roster.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/staff/employee_manager.h"
#include "game/staff/store_restocker_manager.h"
#include "game/ui/ui_controller.h"

namespace {

struct Announcement {
    EmployeeType kind;
    std::string_view message;
    std::string_view event;
};

// Looked up by kind, so the order is free. An entry without an event leaves it empty and sends no
// analytics, and a kind without an entry is hired silently.
constexpr Announcement kAnnouncements[] = {
    {EmployeeType::Cashier, "Cashier hired", "RV_Cashier_hired"},
    {EmployeeType::Receptionist, "Receptionist hired", "RV_Receptionist_hired"},
    {EmployeeType::Cleaner, "Cleaner hired", "RV_Cleaner_hired"},
    {EmployeeType::ApparelCashier, "Apparel Cashier hired"},
    {EmployeeType::StoreRestocker, "Restocker hired", "RV_StoreRestocker_hired"},
    {EmployeeType::SecurityGuard, "Security Guard hired", "RV_Security_hired"},
    {EmployeeType::ClothingRestocker, "Cloth Restocker hired"},
    {EmployeeType::FuelAttendants, "Fuel Attendant hired"},
    {EmployeeType::CarWasher, "Car Washer hired"},
    {EmployeeType::CarWashOperator, "Car Wash Operator hired"},
    {EmployeeType::CafeCashier, "Cafe Cashier hired"},
    {EmployeeType::CafeWaiter, "Cafe Waiter hired"},
    {EmployeeType::CafeChef, "Cafe Chef hired"},
    {EmployeeType::Laundryman, "Laundryman Hired", "RV_Lundryman_hired"},
    {EmployeeType::LaundryReceptionist, "Laundry Receptionist Hired", "RV_LaundryReceptionist_hired"},
    {EmployeeType::GymReceptionist, "Gym Receptionist hired"},
};

void Announce(EmployeeType kind) {
    const auto announcement = std::ranges::find(kAnnouncements, kind, &Announcement::kind);
    if (announcement == std::end(kAnnouncements)) {
        return;
    }
    Toast(announcement->message);
    if (!announcement->event.empty()) {
        GameManager::CallGoogleAnalytic(announcement->event);
    }
}

} // namespace

void EmployeeRV::OnStaffChanged() {
    for (EmployeeRV* station : Roster<EmployeeRV>::All()) {
        station->ShowWhetherOneIsAtWork();
    }
}

void EmployeeRV::OnCreate() {
    updateUI();
}

void EmployeeRV::OnEnable() {
    Roster<EmployeeRV>::Join(this);
    // Staff changes made while the station was disabled did not reach it, so its label is brought
    // up to date now.
    ShowWhetherOneIsAtWork();
}

void EmployeeRV::OnDisable() {
    Roster<EmployeeRV>::Leave(this);
}

void EmployeeRV::ShowWhetherOneIsAtWork() {
    if (!hireText) {
        return;
    }
    // Without a manager the label falls back to "Hire".
    const bool isOneAtWork =
        EmployeeManager::Instance && EmployeeManager::Instance->IsAnyEmployeeExist(deptEmployeeType);
    Localize(hireText, isOneAtWork ? "Hire another" : "Hire");
}

void EmployeeRV::OnHoverItems() {
    const auto onVideo = [station = Ref<EmployeeRV>(this)] { station->EmployeeRVSuceess(); };
    UIController::instance->EnableHiringPanel(deptEmployeeType, employeeName, dutyTime, requiredRVToUnlock, onVideo,
                                              [] {});
}

void EmployeeRV::OnInteract() {
    OnHoverItems();
}

void EmployeeRV::TurnOffOutline() {
    UIController::instance->OnCloseHiringRV();
}

void EmployeeRV::EmployeeRVSuceess() {
    if (++totalRVWatched >= requiredRVToUnlock) {
        Hire();
    }
    // Runs after Hire, which changes the count. With 3 videos required, the label returns to 3 on
    // success, or shows 1 after a failed hire, so one more video tries again.
    updateUI();
}

void EmployeeRV::Hire() {
    if (!EmployeeManager::Instance->SpawnNewEmployee(deptEmployeeType, employeeData.employeeId, workPlaceIndex,
                                                     dutyTime, false)) {
        // The videos before this last one still count.
        --totalRVWatched;
        return;
    }
    // Reset so that the station asks for the full number of videos when it is shown again.
    totalRVWatched = 0;
    SetActive(false);
    Announce(deptEmployeeType);
    StoreRestockerManager::instance->CheckForPromotionalPanelRestocker(workPlaceIndex, deptEmployeeType);
}

void EmployeeRV::updateUI() {
    remaningAdsText->text = std::to_string(requiredRVToUnlock - totalRVWatched);
}
