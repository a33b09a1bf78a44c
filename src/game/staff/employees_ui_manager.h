#pragma once

#include "game/staff/department.h"
#include "game/staff/department_tabs.h"

class Employee;
class Fade;
class Image;
class Text;
class Toggle;

/// The card of a hired worker, with its duty time and its fire, freeze and renewal controls.
class EmployeeUIBtn : public Component {
public:
    Ref<Text> employeeHeading;
    Ref<Text> tagText;
    Ref<Text> remTimeText;
    Ref<Text> permanentText;
    Ref<Text> suspendLabel;
    Ref<Image> employeeTagImg;
    Ref<Image> employeeDisplayImg;
    /// The frost over a frozen worker's picture.
    Ref<Fade> suspendEffect;
    Ref<Object> fireBtn;
    Ref<Toggle> suspendBtn;
    Ref<Toggle> autoHireBtn;

    void InitializeEmployeeBtn(Employee& employee);
    void OnUpdate() override;

    void OnFirePressed();
    void OnFireEmployee();
    void OnSuspendEmployee(bool state);
    void OnAutoHireEmployee(bool state);

private:
    void ShowFrozen(bool frozen, float fadeSeconds);
    void ShowDuty();

    Ref<Employee> employeeRef;
    Tween frostFade;
};

/// The computer's staff tab: the hired workers, by department.
class EmployeesUIManager : public DepartmentTabs {
public:
    static inline Ref<EmployeesUIManager> instance;

    Ref<Object> firingConfirmPanel;

    void InitializeTab() override;
    void ResetPopUpPanels() override;

    void OnSpawnNewEmployee(Employee& employee);
    void OnRemoveEmployee(Employee& employee);

    void EnableConfirmationPanel(EmployeeUIBtn& card);
    void OnConfirmFire();
    void OnCloseFirePanel();

private:
    struct Card {
        Ref<Employee> employee;
        Ref<Object> object;
    };

    /// Shows a department's note while it has nobody.
    void SetContainerLength(EmployeeType department);

    std::vector<Card> cards;
    Ref<EmployeeUIBtn> curSelectedEmpBtn;
};
