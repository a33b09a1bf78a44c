/*
 * Builds a button and a card panel for each department with workplaces, and switches between them.
 * Departments are identified by the value of their EmployeeType, not by their position in the
 * list. BuildDepartments must add at least one before a selection, because the first serves as the
 * fallback.
 */
#include "game/staff/department_tabs.h"

#include "engine/ui/controls.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/staff/employee_manager.h"

void DepartmentTabs::BuildDepartments() {
    for (const Departments& department : EmployeeManager::Instance->departments) {
        if (department.departmentsWorkPlaces.empty()) {
            continue;
        }
        const EmployeeType kind = department.deptEmployeeType;
        Object& button = deptBtnRef.Spawn(deptBtnsContainer);
        button.name = fmt::format("{}Dept", ToString(kind));
        Localize(button.Get<TabLook>()->label, department.deptName);
        button.Get<Button>()->onClick.Connect(this, [this, kind] { OnSelectDept(int(kind)); });
        Object& panel = deptEmpBtnContainerRef.SpawnInactive(deptPanelsContainer);
        panel.name = fmt::format("{}_Panel", ToString(kind));
        deptRefs.push_back({kind, {button, panel}, panel.Find("Cards")->Get<ScrollView>()->content->GetObject()});
    }
}

void DepartmentTabs::OnSelectDept(int index) {
    PlayClick();
    OnSelectBtn(index);
}

void DepartmentTabs::OnSelectBtn(int index) {
    // Choosing the open department again returns before its panels are reset.
    if (index == curDeptId) {
        return;
    }
    // An index without a shown department is replaced by the first one's type, so curDeptId
    // matches an entry of deptRefs from here on.
    curDeptId = FindDept(index) ? index : int(deptRefs.at(0).deptType);
    for (const DeptReferences& department : deptRefs) {
        department.tab.Select(int(department.deptType) == curDeptId);
    }
    ResetPopUpPanels();
}

const DepartmentTabs::DeptReferences* DepartmentTabs::FindDept(int index) const {
    const auto found = std::ranges::find(deptRefs, EmployeeType(index), &DeptReferences::deptType);
    // The pointer leads into deptRefs and is valid only until that vector grows.
    return found == deptRefs.end() ? nullptr : &*found;
}
