#pragma once

#include "engine/scene/scene.h"

/// A page of the computer's management screen.
class ManagementTabUI : public Component {
public:
    /// Builds the page, once, when the map starts.
    virtual void InitializeTab() {}
    /// Refreshes the buttons that choose a section.
    virtual void SetMangementTabBtns() {}
    /// Opens a section, such as a department.
    virtual void OnSelectBtn(int index) {}
    /// Refreshes the cards of the open section.
    virtual void OnSetPanelBtns() {}
    virtual void ResetPopUpPanels() {}
};
