#pragma once

#include <map>
#include <vector>

#include "engine/scene/scene.h"

class Image;
class Text;

/// Makes a tab's button look selected or not.
class TabLook : public Component {
public:
    void Select(bool selected);

    Ref<Image> background;
    Ref<Text> label;
    /// Shown only on the selected tab; may be empty.
    Ref<Object> selectedIcon;
    /// First not selected, then selected.
    Color backgroundColors[2];
    Color labelColors[2];
};

/// A tab: its button, which carries a TabLook, and the page that it shows.
struct StorePanelReference {
    Ref<Object> storeBtn;
    Ref<Object> storePanel;

    /// Shows or hides the page, and gives the button the matching look.
    void Select(bool selected) const;
};

/// A tab whose page has tabs of its own, by id.
struct CategoryPanel {
    StorePanelReference panelRefs;
    std::map<int, StorePanelReference> subPanelRefs;

    /// Selects that sub-tab and no other. Returns whether there is one with this id.
    bool SelectOnly(int subId) const;
};

/// Selects the tab at this index and no other.
void SelectOnly(const std::vector<StorePanelReference>& tabs, int index);
