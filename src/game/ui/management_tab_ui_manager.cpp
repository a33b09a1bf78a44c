/*
 * Switches between the pages of the computer's management screen and keeps the open one up to
 * date. Tab ids are positions in managementTabs, and a negative currentSelectedTab means that none
 * is open. Pages must be built by InitializeManagementTabs before one is selected.
 */
#include "game/ui/management_tab_ui_manager.h"

#include "game/core/sound_controller.h"
#include "game/staff/hiring_staff_ui_manager.h"
#include "game/ui/tutorial_gates.h"

void ManagementTabUIManager::OnCreate() {
    instance = this;
}

Routine ManagementTabUIManager::InitializeManagementTabs() {
    for (const ManagementTabs& tab : managementTabs) {
        tab.tabUI->InitializeTab();
        tab.ResetTab();
        // Building one page per frame spreads the work out.
        co_await NextFrame();
    }
}

void ManagementTabUIManager::OnPressManagementTab(int id) {
    PlayClick();
    SelectManagementTab(id);
}

void ManagementTabUIManager::SelectManagementTab(int id) {
    if (id == currentSelectedTab) {
        // Pressing the open tab only refreshes it, so the player keeps the section that was open.
        OnLeveUpgrade();
    } else {
        if (currentSelectedTab >= 0) {
            managementTabs[currentSelectedTab].ResetTab();
        }
        currentSelectedTab = id;
        const ManagementTabs& tab = managementTabs.at(id);
        tab.SelectTab();
        tab.tabUI->ResetPopUpPanels();
        tab.tabUI->SetMangementTabBtns();
        // The hiring page comes back on the department that it was left on.
        tab.tabUI->OnSelectBtn(id == kHiringTab ? std::max(HiringStaffUIManager::instance->curDeptId, 0) : 0);
    }
    if (GameTutorialManager::instance->GetActiveTutorialId() == "Receptionist") {
        ReportPress(fmt::format("Mngmnt_{}", id));
    }
}

void ManagementTabUIManager::OnLeveUpgrade() {
    // A refresh may be asked for before any tab was opened; then there is nothing to update.
    if (currentSelectedTab >= 0) {
        ManagementTabUI& page = *managementTabs[currentSelectedTab].tabUI;
        page.SetMangementTabBtns();
        page.OnSetPanelBtns();
    }
}
