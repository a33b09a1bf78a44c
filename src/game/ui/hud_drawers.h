#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/base/ui_types.h"

class Text;

/// A short list on the HUD that shows only icons and figures, until a press opens it for a moment to name them.
class HudDrawer : public Component {
public:
    void ShowWithMark();
    void HideIfEmpty();
    void OnPressed();

    Ref<Object> button;
    /// Tells of something new.
    Ref<Object> mark;
    std::vector<Ref<Object>> entries;
    /// What opening it reveals.
    std::vector<Ref<Object>> captions;

private:
    void SetOpen(bool open);
};

/// One business in the list of waiting customers.
struct BusinessCustomerDisplay {
    BusinessCustomerType businessType = BusinessCustomerType::Motel;
    Ref<Object> businessDisplayCntnr;
    Ref<Text> businessCustomerCount;
};

/// The two drawers: the customers waiting at each business, and the running timers.
class HudDrawers : public Component {
public:
    Ref<HudDrawer> alerts;
    std::vector<BusinessCustomerDisplay> businessDisplays;
    Ref<HudDrawer> timers;
};
