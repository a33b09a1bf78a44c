#pragma once

#include <vector>

#include "game/base/employee_types.h"
#include "game/ui/management_tab_ui.h"
#include "game/ui/tabbed_page.h"

/// A management page with a button and a panel of cards for each department that has a workplace on this map.
class DepartmentTabs : public ManagementTabUI {
public:
    Ref<Object> deptBtnsContainer;
    Ref<Object> deptPanelsContainer;
    /// The button carries a TabLook and has an object "Lock"; the panel has a list "Cards" and a note "Empty".
    Prefab deptBtnRef;
    Prefab deptEmpBtnContainerRef;
    Prefab empBtnRef;

    /// The open department; -1 before any.
    int curDeptId = -1;

    /// Opens the department with this index, or the first one when the map has no such workplace.
    void OnSelectBtn(int index) override;

protected:
    struct DeptReferences {
        EmployeeType deptType;
        StorePanelReference tab;
        Ref<Object> cards;
    };

    void BuildDepartments();
    /// A department's button was pressed.
    virtual void OnSelectDept(int index);
    /// Null for a department that is not shown.
    const DeptReferences* FindDept(int index) const;

    std::vector<DeptReferences> deptRefs;
};
