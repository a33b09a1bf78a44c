#pragma once

// What the files that build the HUD and the computer share.

#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "game/ui/ui_controller.h"

/// The width of the computer's list of pages, down its side.
inline constexpr float kComputerSidebarWidth = 196;

struct HudSite {
    MapSite& map;
    UIController& hud;
    /// Shown while the player walks about.
    Object& firstPerson;
    /// Under the cash counter: whatever asks for attention stacks up here.
    Object& noticeColumn;

    /// Adds a panel's rules to the HUD's own object, which is always active.
    template <class Panel>
    Panel& Add() const {
        return hud.GetObject().Add<Panel>();
    }
};

void BuildStatusBar(const HudSite& site);
void BuildMessages(const HudSite& site);
void BuildNoticeColumn(const HudSite& site);
void BuildHandControls(const HudSite& site);
void BuildOfferPanels(const HudSite& site);
void BuildSystemPanels(const HudSite& site);
void BuildRewardPanels(const HudSite& site);
void BuildCctvView(const HudSite& site);
void BuildComputer(const HudSite& site);
void BuildShop(const HudSite& site, Object& page);

/// Hides an object until the rules show it.
inline Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

inline Object& Hidden(const Component& component) {
    return Hidden(component.GetObject());
}

/// A glass plate that lays its children out and is as high as they need.
Object& GlassStack(Object& parent, std::string_view name, Place place, Margins padding, float spacing);

/// A line of a bill: words at the left and a figure, which is returned, at the right.
Text& BillLine(Object& parent, std::string_view name, std::string_view english, Color color = theme::kText,
               float size = theme::kBodySize);
/// A thin line between the lines of a bill.
void Divider(Object& parent);

/// The picture of a map in miniature.
Sprite MapMiniature(bool isBeach);
