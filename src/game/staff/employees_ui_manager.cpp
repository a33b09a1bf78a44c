/*
 * Shows each hired worker as a card under its department and turns the card's buttons into calls
 * on that worker. The manager spawns and destroys the cards, while a card reads its worker again
 * on each update, so duty time and buttons follow the worker without being told. Firing takes two
 * steps: the card hands itself to the manager, which keeps it while the confirmation panel is open
 * and calls it back on consent.
 */
#include "game/staff/employees_ui_manager.h"

#include "engine/ui/controls.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"

namespace {

constexpr float kFreezeSeconds = 1.5f;
constexpr float kThawSeconds = 1;

} // namespace

void EmployeeUIBtn::InitializeEmployeeBtn(Employee& employee) {
    employeeRef = employee;
    const EmployeeData& profile = employee.Profile();
    Localize(employeeHeading, profile.DisplayName());
    Localize(tagText, profile.employeeTag);
    employeeTagImg->sprite = profile.tagSprite;
    employeeDisplayImg->sprite = profile.displayImg;
    suspendBtn->SetOn(employee.IsSuspended());
    ShowFrozen(employee.IsSuspended(), kThawSeconds);
    autoHireBtn->SetOn(employee.savableData.canAutoHire);
    ShowDuty();
}

void EmployeeUIBtn::OnUpdate() {
    ShowDuty();
}

void EmployeeUIBtn::ShowDuty() {
    const bool permanent = employeeRef->IsPermanent();
    permanentText->SetActive(permanent);
    remTimeText->SetActive(!permanent);
    remTimeText->text = employeeRef->RemainingDutyText();
    fireBtn->SetActive(!permanent);
    // The renewal switch needs both a worker whose time runs out and the game-wide setting. Hiding
    // it leaves canAutoHire as it was.
    autoHireBtn->SetActive(!permanent && GameManager::instance->autoHireEmployee);
}

void EmployeeUIBtn::ShowFrozen(bool frozen, float fadeSeconds) {
    Localize(suspendLabel, frozen ? "UNFREEZE" : "FREEZE");
    // Two fades running at once would both write the same alpha.
    frostFade.Stop();
    // The fade starts from the present alpha, so a toggle in mid-fade turns back without a jump:
    // thawing from 0.4 gives 0.2 at t = 0.5.
    frostFade = Tween::Run(GetObject(), fadeSeconds, [this, from = suspendEffect->alpha, frozen](float t) {
        suspendEffect->alpha = Lerp(from, frozen ? 1.0f : 0.0f, t);
    });
}

void EmployeeUIBtn::OnSuspendEmployee(bool state) {
    PlayClick();
    ShowFrozen(state, state ? kFreezeSeconds : kThawSeconds);
    state ? employeeRef->OnSuspension() : employeeRef->OnSuspensionEnd();
}

void EmployeeUIBtn::OnAutoHireEmployee(bool state) {
    PlayClick();
    employeeRef->savableData.canAutoHire = state;
}

void EmployeeUIBtn::OnFirePressed() {
    PlayClick();
    EmployeesUIManager::instance->EnableConfirmationPanel(*this);
}

void EmployeeUIBtn::OnFireEmployee() {
    if (!employeeRef->IsTimeBased()) {
        Toast("Cannot fire this employee!");
        return;
    }
    Toast("Employee Fired");
    employeeRef->OnEndDuty();
}

void EmployeesUIManager::InitializeTab() {
    instance = this;
    ResetPopUpPanels();
    BuildDepartments();
    for (const Ref<Employee>& employee : EmployeeManager::Instance->spawnedEmployees) {
        OnSpawnNewEmployee(*employee);
    }
}

void EmployeesUIManager::ResetPopUpPanels() {
    firingConfirmPanel->SetActive(false);
}

void EmployeesUIManager::OnSpawnNewEmployee(Employee& employee) {
    Object& card = empBtnRef.Spawn(FindDept(int(employee.Kind()))->cards);
    card.Get<EmployeeUIBtn>()->InitializeEmployeeBtn(employee);
    cards.push_back({employee, card});
    SetContainerLength(employee.Kind());
}

void EmployeesUIManager::OnRemoveEmployee(Employee& employee) {
    // A worker without a card is accepted: nothing is destroyed, but the department's note is
    // still refreshed.
    const auto card = std::ranges::find(cards, Ref<Employee>(employee), &Card::employee);
    if (card != cards.end()) {
        card->object->SetActive(false);
        card->object->Destroy();
        cards.erase(card);
    }
    SetContainerLength(employee.Kind());
}

void EmployeesUIManager::SetContainerLength(EmployeeType department) {
    // The note follows the employee manager's records, not the cards, so those must already be up
    // to date when this runs.
    const bool hasNobody = !EmployeeManager::Instance->IsAnyEmployeeExist(department);
    FindDept(int(department))->tab.storePanel->Find("Empty")->SetActive(hasNobody);
}

void EmployeesUIManager::EnableConfirmationPanel(EmployeeUIBtn& card) {
    curSelectedEmpBtn = card;
    firingConfirmPanel->SetActive(true);
}

void EmployeesUIManager::OnConfirmFire() {
    OnCloseFirePanel();
    // With an empty reference, confirming only closes the panel.
    if (curSelectedEmpBtn) {
        curSelectedEmpBtn->OnFireEmployee();
    }
}

void EmployeesUIManager::OnCloseFirePanel() {
    PlayClick();
    firingConfirmPanel->SetActive(false);
}
