#pragma once

#include <vector>

#include "game/ui/management_tab_ui.h"
#include "game/ui/tabbed_page.h"

/// One tab of the management screen.
struct ManagementTabs {
    StorePanelReference tab;
    Ref<ManagementTabUI> tabUI;

    void ResetTab() const { tab.Select(false); }
    void SelectTab() const { tab.Select(true); }
};

/// Builds the pages of the computer's management screen and switches between them.
class ManagementTabUIManager : public Component {
public:
    static constexpr int kStaffTab = 0;
    static constexpr int kHiringTab = 1;

    static inline Ref<ManagementTabUIManager> instance;

    void OnCreate() override;
    Routine InitializeManagementTabs();
    void OnPressManagementTab(int id);
    void SelectManagementTab(int id);
    /// Refreshes the selected page.
    void OnLeveUpgrade();

    std::vector<ManagementTabs> managementTabs;

private:
    int currentSelectedTab = -1;
};
