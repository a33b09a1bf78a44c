/*
 * Switches tabs by passing every one of them its new state, so the old selection need not be
 * known.
 */
#include "game/ui/tabbed_page.h"

#include "engine/ui/graphic.h"

void TabLook::Select(bool selected) {
    // The bool is the index: false picks the first colour, true the second.
    background->color = backgroundColors[selected];
    label->color = labelColors[selected];
    if (selectedIcon) {
        selectedIcon->SetActive(selected);
    }
}

void StorePanelReference::Select(bool selected) const {
    storeBtn->Get<TabLook>()->Select(selected);
    storePanel->SetActive(selected);
}

bool CategoryPanel::SelectOnly(int subId) const {
    for (const auto& [id, tab] : subPanelRefs) {
        tab.Select(id == subId);
    }
    // An unknown id leaves every sub-tab deselected and returns false.
    return subPanelRefs.contains(subId);
}

// An index outside the list, such as -1, deselects them all.
void SelectOnly(const std::vector<StorePanelReference>& tabs, int index) {
    for (int i = 0; i < int(tabs.size()); ++i) {
        tabs[i].Select(i == index);
    }
}
