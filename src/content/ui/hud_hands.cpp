// The crosshair, the buttons for the player's hands, and the tools panel.

#include "content/kit/models.h"
#include "content/ui/hud_site.h"
#include "game/core/sound_controller.h"
#include "game/goods/box_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/env_interact.h"
#include "game/player/fast_travel_ui_manager.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/tool_action.h"
#include "game/ui/hand_controls.h"
#include "game/ui/pc_panel.h"

namespace {

// Builds what the player uses to act with their hands: the crosshair and pick-up ring, the
// interact button, the row of situational buttons beside it, the dock's action buttons and the
// tools panel. BuildHandControls adds one HandControls component, publishes it on the HUD and
// passes it to each builder, which stores the parts that must later be shown, hidden or rewritten
// in its fields. Parts that depend on the situation start hidden. Presses go to HandControls, the
// HUD or the player's components, and some of those are looked up in the map while building, so
// they must already be there.
constexpr float kInteractInset = 104;
// BuildHandButtons also uses this size and the inset above to place its row, so the row follows if
// either changes.
constexpr float kInteractSize = 100;

struct ToolTile {
    // Serves twice: it is passed to OnClickToolsButton to choose the tool, and with " Tile" added
    // it names the tile's object.
    const char* toolName;
    const char* label;
    const char* model;
    /// Drawn instead of the model where the model, so small, is not known at a glance.
    const char* pictogram = nullptr;
};

// The paint brush is not among them: it comes with a can of paint.
constexpr ToolTile kTools[] = {
    {tools::kDustBin, "Dust Bin", "tool_dust_bin", "🗑️"},
    {tools::kBrush, "Brush", "tool_brush"},
    {tools::kMop, "Mop", "tool_mop", "🪣"},
    {tools::kHammer, "Hammer", "tool_hammer"},
    {tools::kSellMachine, "Sell Machine", "tool_sell_machine"},
    {tools::kRatNet, "Rat Net", "tool_rat_net"},
    {tools::kRatKiller, "Rat Killer", "tool_rat_killer"},
    {tools::kRepairTool, "Repair Tool", "tool_repair"},
};

void BuildCrosshair(const HudSite& site, HandControls& hands) {
    Object& crosshair = AddRect(site.firstPerson, "Crosshair", Place::Sized(10, 10));
    kit::Disc(crosshair, "Rim", Place::Fill(), {0, 0, 0, 0.45f});
    kit::Disc(crosshair, "Dot", Place::Fill(2), {});
    // The map must already hold a Controlsmanager, since its field is filled here and not on first
    // use.
    site.map.Find<Controlsmanager>().crosshair = crosshair;

    Object& ring = AddRect(site.firstPerson, "PickUpBar", Place::Sized(64, 64));
    ring.Add<Image>(theme::kGlass, Sprite::Circle(0.24f));
    hands.pickUpFillImg = AddRect(ring, "Fill", Place::Fill(1)).Add<Image>(theme::kGold, Sprite::Circle(0.18f));
    // A radial fill lets the progress of a pick-up be drawn as a growing arc by changing one
    // amount.
    hands.pickUpFillImg->fill = Image::Fill::Radial;
    // Hiding the ring hides the fill inside it too, so this one object switches the whole
    // indicator.
    hands.pickUpFillCntnr = Hidden(ring);
}

void BuildInteractButton(const HudSite& site, HandControls& hands) {
    const Place place = at::BottomRight(kInteractInset, 100, kInteractSize, kInteractSize);
    Object& object = kit::Disc(site.firstPerson, "InteractButton", place, theme::kGlass).GetObject();
    hands.pickRing = AddRect(object, "Ring").Add<Image>(Color{}, Sprite::Circle(0.07f));
    hands.pickIcon = kit::Icon(object, "Icon", Sprite(), Place::Fill(24));
    // The pictures are stored by position, without names, so code that picks one by index depends
    // on this order. Add new ones at the end.
    for (const char* icon : {"✋", "🗑️", "🧹", "🖌️", "📥", "🧽", "🥅", "💥"}) {
        hands.interactButtons.push_back(Sprite::Pictogram(icon));
    }
    hands.pickButton = Hidden(object);

    Button& button = kit::Pressable(object);
    // The assignment replaces the whole list of keys, so it stands before BindKey; placed after,
    // it would drop E.
    button.keys = {Key::MouseLeft};
    kit::BindKey(button, Key::E);
    object.Find("Key")->Get<UiRect>()->place.offset = {4, -4};
    auto& gestures = site.map.Find<EnvInteract>();
    // Down and up are reported separately to EnvInteract, so it can tell a hold from a tap, while
    // the completed click goes to HandControls.
    button.onDown.Connect(&gestures, &EnvInteract::OnActionBtnDown);
    button.onUp.Connect(&gestures, &EnvInteract::OnActionBtnUp);
    button.onClick.Connect(&hands, &HandControls::OnInteractBtnPressed);
}

void BuildPlacingButtons(Object& row, HandControls& hands) {
    Object& placing = kit::Row(row, "Placing", Place::Sized(0, 72), 10);
    kit::HudButton(placing, "RotateButton", "🔄", "Turn", Key::R).button.onClick.Connect(&hands, [&hands] {
        hands.RotatePlacingItem(1);
    });
    kit::HudButton(placing, "PlaceButton", "✅", "Place")
        .button.onClick.Connect(&hands, &HandControls::PlaceDynamicItem);
    // Both buttons sit in one container, so they appear and vanish together.
    hands.dynamicPlaceBtnsContainer = Hidden(placing);
}

void BuildPaintCount(const HudSite& site, Object& row, HandControls& hands) {
    Object& plate = kit::Card(row, "PaintCount", Place::Sized(96, 48), theme::kGlass, 24);
    kit::Icon(plate, "Icon", "🎨", at::Left(12, 0, 30, 30));
    hands.paintCountText = kit::Readout(plate, "Count", "0", Place::Fill({44, 0, 10, 0}), {.size = 24});
    // Lies above the plate: it starts 36 up and is 30 high, which leaves a gap of 6. As a child of
    // the plate it is hidden with it, but it also has its own field so that it can be switched
    // alone.
    Button& reset = kit::TextButton(plate, "ResetPaint", "Empty", at::Top(0, -36, 84, 30), theme::kQuiet);
    reset.onClick.Connect(&hands, &HandControls::OnPressResetPaint);
    hands.resetPaintBtn = reset.GetObject();
    site.hud.paintCountContainer = Hidden(plate);
}

void BuildSellButton(Object& row, HandControls& hands) {
    const kit::ButtonParts sell = kit::HudButton(row, "SellButton", "💰", "Sell", Key::X);
    sell.button.onClick.Connect(&hands, &HandControls::OnPressSellBtn);
    // The tag is a child of the button, so it needs no hiding of its own. It rises 18 above the
    // top edge and overlaps the button by the other 6 of its height.
    Object& tag = kit::Card(sell.button.GetObject(), "PriceTag", at::Top(14, -18, 64, 24), theme::kCash, 8);
    hands.sellMachinePriceText = kit::Readout(tag, "Price", "", Place::Fill(2), {.size = 16});
    hands.sellItemBtn = Hidden(sell.button);
}

/// The buttons that come and go beside the interact button.
void BuildHandButtons(const HudSite& site, HandControls& hands) {
    // The right inset is 104 + 100 + 16 = 220, which leaves 16 between the row and the interact
    // button. At 114 up and 72 high, the row is centred at 150, level with the button's centre at
    // 100 + 50.
    const Place place = at::BottomRight(kInteractInset + kInteractSize + 16, 114, 480, 72);
    Object& row = kit::Row(site.firstPerson, "HandButtons", place, 10, Anchor::kRight);

    Button& dismount = kit::HudButton(row, "DismountButton", "🚶", "Get off", Key::V).button;
    dismount.onClick.Connect(&site.map.Find<PlayervehicleInteraction>(), &PlayervehicleInteraction::OnExitVehicle);
    hands.vehicleUnmountBtn = Hidden(dismount);

    BuildSellButton(row, hands);
    BuildPaintCount(site, row, hands);

    Button& open = kit::HudButton(row, "OpenBoxButton", "📦", "Unpack", Key::B).button;
    // The instance is looked up at the press, not while building, so BoxManager need not exist yet
    // when the HUD is made.
    open.onClick.Connect(&hands, [] { BoxManager::instance->OnPressOpenBoxPickedPanel(); });
    site.hud.boxOpenBtn = Hidden(open);

    const kit::ButtonParts toss = kit::HudButton(row, "ThrowButton", "🤾", "Throw", Key::Q);
    toss.button.onClick.Connect(&hands, &HandControls::OnThrowBtnPressed);
    hands.throwBtn = Hidden(toss.button);
    // The icon and label are kept as well as the button, so that its face can change between the
    // two pictures below without building it again.
    hands.throwIcon = toss.icon;
    hands.throwLabel = toss.label;
    hands.throwBtnImgs = {Sprite::Pictogram("🤾"), Sprite::Pictogram("🪣")};

    // Shares Q with the throw button, so the two are meant to be shown in turn, not side by side.
    Button& putAway = kit::HudButton(row, "PutAwayButton", "✋", "Put away", Key::Q).button;
    putAway.onClick.Connect(&hands, &HandControls::OnPressDeactivateCurrentTool);
    hands.putAwayBtn = Hidden(putAway);

    BuildPlacingButtons(row, hands);
}

/// The tool at rest, aslant so that a long one fills its tile.
Sprite ToolPicture(const std::string& model) {
    // The model's name is captured by copy, so the closure stays valid however long the sprite
    // keeps it.
    const auto build = [model](Object& stage) {
        Object& tool = stage.AddChild("Tool", {}, {0, 0, 35});
        kit::Dress(tool, model);
        // These parts would show the tool at work. Not every model has them, so a part that is not
        // found is skipped.
        for (const char* onlyInUse : {"Rays", "Rat"}) {
            if (const Ref<Object> part = tool.Find(onlyInUse)) {
                part->SetActive(false);
            }
        }
    };
    return Sprite::OfModel("aslant " + model, build);
}

Button& AddToolTile(Object& grid, std::string_view name, std::string_view label, const Sprite& picture) {
    Object& tile = kit::Card(grid, name, {}, theme::kRow);
    kit::Portrait(tile, "Portrait", picture, Place::Fill({8, 8, 8, 34}));
    kit::Label(tile, "Label", label, Place::Bottom(28, 3, 4), {.size = 17});
    Button& button = kit::Pressable(tile);
    // The key follows from the tile's place in the grid: the first gets 1, and the ninth, the
    // empty hands, gets 9. Reordering kTools therefore changes the shortcuts, and the nine tiles
    // use up the digits from 1 to 9.
    kit::BindKey(button, Key(int(Key::Digit1) + tile.SiblingIndex()));
    return button;
}

void BuildToolsPanel(const HudSite& site, HandControls& hands) {
    UIController& hud = site.hud;
    const kit::DialogParts dialog = kit::Dialog(site.map.panels, "ToolsPanel", "Tools", {736, 400}, {.icon = "🧰"});
    // Added to the keys the close button already has, so T, which opens the panel from the dock,
    // also closes it.
    dialog.close->keys.push_back(Key::T);
    hands.toolOpenPanel = dialog.object;

    Object& grid = kit::Grid(dialog.body, "Tiles", Place::Fill(), {128, 138});
    for (const ToolTile& tool : kTools) {
        // A pictogram wins over the model; the dust bin and the mop have one, and the other tools
        // are drawn from their models.
        const Sprite picture = tool.pictogram ? Sprite::Pictogram(tool.pictogram) : ToolPicture(tool.model);
        Button& tile = AddToolTile(grid, tool.toolName + std::string(" Tile"), tool.label, picture);
        tile.onClick.Connect(&hud, [&hud, tool] {
            PlayClick();
            hud.OnClickToolsButton(tool.toolName);
        });
    }
    // Kept out of kTools because it has no tool name to pass and calls a different handler. It is
    // added after the loop to take the last place.
    AddToolTile(grid, "EmptyHands", "Empty hands", Sprite::Pictogram("✋"))
        .onClick.Connect(&hud, &UIController::OnPressDeactivateAllToolsButton);

    // The name looked up is the tool's name plus " Tile", as the loop built it. The result is
    // dereferenced at once, so this literal must stay in step with tools::kSellMachine.
    Object& video =
        kit::Disc(*grid.Find("Sell Machine Tile"), "VideoBadge", at::TopRight(-6, -6, 34, 34), theme::kVideo)
            .GetObject();
    kit::Icon(video, "Icon", theme::kVideoIcon, Place::Fill(6));
    hands.sellMachineRvIcon = video;
}

void BuildActionButtons(const HudSite& site, HandControls& hands) {
    UIController& hud = site.hud;
    Object& dock = Dock(site.map, HudDock::Actions);
    int next = 0;
    const auto add = [&](std::string_view name, std::string_view icon, std::string_view label, Key key) -> Button& {
        Button& button = kit::HudButton(dock, name, icon, label, key).button;
        // Moves each button to the front part of the dock in the order of the calls, from 0 for
        // the computer to 3 for travel, ahead of whatever else the dock holds.
        button.GetObject().SetSiblingIndex(next++);
        return button;
    };

    Button& computer = add("ComputerButton", "💻", "Computer", Key::Tab);
    computer.onClick.Connect(&hud, &UIController::OnPressPC);
    hands.playerStoreBtn = Hidden(computer);
    // Looks the same and has the same key as the button above, but leads to the tutorial's
    // handler. Each has its own field, so one can be shown without the other.
    Button& lesson = add("ComputerButtonTutorial", "💻", "Computer", Key::Tab);
    // hud.pc is read at the press, so it may be set after this button is built.
    lesson.onClick.Connect(&hud, [&hud] { hud.pc->OnPressPcTutorial(); });
    hands.tutorialStoreBtn = Hidden(lesson);

    add("ToolsButton", "🧰", "Tools", Key::T).onClick.Connect(&hands, &HandControls::OnPressToolButton);

    Button& travel = add("FastTravelButton", "🗺️", "Travel", Key::M);
    travel.onClick.Connect(&hud, [] { FastTravelUIManager::instance->EnableTravelPanel(true); });
    Text& untried = kit::Badge(travel.GetObject());
    untried.text = "!";
    // The badge call returns the text, so its parent is taken to switch the whole badge and not
    // just the mark in it.
    hands.fastTravelPopUpImg = untried.GetObject().Parent();
}

} // namespace

void BuildHandControls(const HudSite& site) {
    auto& hands = site.Add<HandControls>();
    site.hud.hands = hands;
    BuildCrosshair(site, hands);
    BuildInteractButton(site, hands);
    BuildHandButtons(site, hands);
    BuildActionButtons(site, hands);
    BuildToolsPanel(site, hands);
}
