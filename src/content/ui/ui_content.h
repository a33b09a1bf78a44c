#pragma once

#include "content/kit/map_site.h"
#include "game/base/ui_types.h"

class ManagementTabUI;

/// The HUD, its panels, and the computer with the pages that no other folder owns.
void BuildUi(MapSite& map);

/// Places on the HUD that several folders share. Each lays out what is added to it, and is hidden along with the
/// first-person controls. A builder may ask for them before or after BuildUi has run.
///
///     +--------------------------------------------------------------+
///     | level and XP            clock            cash  Blitz  pause  |
///     | quest, objectives       toast            area progress       |
///     | (to y = 330, 330 wide)                   notices             |
///     | Offers                   (+)                         Actions |
///     |                       hover label                            |
///     | joystick           inventory strip     throw, place, interact|
///     +--------------------------------------------------------------+
enum class HudDock {
    /// Full screen, under every button: the touchpad, the joystick, jump and crouch, the inventory's strip. The
    /// interact button and its companions take the bottom right corner, from 100 to 520 units in and 190 up.
    Controls,
    /// A grid of HudButtons at the right edge: computer, tools, fast travel, inventory, decor, voyages.
    Actions,
    /// A grid of HudButtons at the left edge: events, rewards, videos.
    Offers,
    /// A column of glass plates under the cash counter, 290 wide: whatever asks for attention stacks up here, in the
    /// order the builders add it.
    Notices,
};

Object& Dock(MapSite& map, HudDock dock);

/// All that the HUD shows while the player walks about, the docks among it: a view that takes over, such as the
/// ship's steering, hides it.
Object& WalkingControls(MapSite& map);

/// The empty page of a tab of the computer, at least 1050 by 600 units, for the folder that owns it to fill. Put its
/// manager on an object that is always active, not on the page.
Object& ComputerPage(MapSite& map, PcTab tab);

/// How far down a page's top right corner its buttons begin, clear of the amounts that the cash and the Blitz change
/// by, which pop up just under the header's purses.
inline constexpr float kPageBelowAmounts = 16;

/// The empty page of a tab of the management screen (0 the staff, 1 hiring), which `controller` will run.
Object& ManagementPage(MapSite& map, int tab, ManagementTabUI& controller);

/// Adds MainMenu, its screens and its backdrop to the menu scene.
void BuildMainMenu(Object& root);
