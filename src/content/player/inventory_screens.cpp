/*
 * Builds the inventory's open buttons, the strip of six cells, the full panel and its two dialogs,
 * and stores their parts in one InventoryUIManager. BuildInventory creates that manager first,
 * because the builders after it fill in its fields and connect presses to its methods. Strip cells
 * are built here at once, while grid cells and filter buttons are only handed over as a name and a
 * build function. MakeCell gives both kinds of cell the same insides; a strip cell then reports
 * its index to the manager, and a grid cell handles its own press.
 */
#include "content/kit/widgets.h"
#include "content/player/builders.h"
#include "content/ui/ui_content.h"
#include "game/core/sound_controller.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/player_inventory_item.h"
#include "game/player/player_inventory_manager.h"

namespace {

constexpr Vec2 kCellSize{112, 128};
constexpr float kCellGap = 8;
constexpr int kMiniCells = 6;
constexpr float kMiniCellSize = 62;
/// Wide enough for the key on each cell's corner, which stands out over the gap.
constexpr float kMiniCellGap = 10;

/// Clicks, then calls the manager.
template <class Call>
void OnPress(Button& button, InventoryUIManager& manager, Call call) {
    // std::invoke takes a member function as well as a lambda that wants the manager, so both
    // kinds of caller fit. The call is copied into the handler, so an index captured by value
    // lives on with it.
    button.onClick.Connect(&manager, [&manager, call] {
        PlayClick();
        std::invoke(call, manager);
    });
}

/// `nameHeight` is the room for the item's name under its picture; 0 for none.
PlayerInventoryItem& MakeCell(Object& object, float nameHeight) {
    object.Add<Image>(theme::kRow, Sprite::Rounded(10));
    kit::Pressable(object);
    auto& cell = object.Add<PlayerInventoryItem>();
    cell.contents = AddRect(object, "Contents");
    // The bottom margin grows with the name: for a height of 34 the picture ends 37 above the
    // cell's lower edge, for 0 it ends 3 above.
    cell.itemImage = kit::Portrait(*cell.contents, "Picture", {}, Place::Fill(Margins{3, 3, 3, 3 + nameHeight}));
    // For a height of 0 the name text is not assigned, so code that fills in cells must not count
    // on it.
    if (nameHeight > 0) {
        cell.itemNameText = kit::Label(*cell.contents, "Name", "", Place::Bottom(nameHeight, 2, 4), {.size = 14});
    }
    Object& count = kit::Card(*cell.contents, "Count", at::BottomRight(4, 4 + nameHeight, 26, 20), theme::kAccent, 10);
    cell.itemCountText = kit::Readout(count, "Number", "", Place::Fill(), {.size = 15});
    Object& left = kit::Card(*cell.contents, "PaintLeft", at::TopLeft(4, 4, 44, 20), theme::kWell, 10);
    cell.paintLeftText = kit::Readout(left, "Percent", "", Place::Fill(), {.size = 14});
    // Hidden from the start, unlike the count badge.
    left.SetActive(false);
    cell.paintLeftBadge = left;

    // A child of the cell rather than of Contents, so switching the contents off leaves the lock
    // as it is.
    cell.lockImage = kit::Card(object, "Lock", Place::Fill(), theme::kWell.WithAlpha(0.62f), 10);
    kit::Icon(*cell.lockImage, "Padlock", theme::kLockIcon, Place::Sized(30, 30));
    return cell;
}

void BuildGridCell(Object& object) {
    PlayerInventoryItem& cell = MakeCell(kit::AsRect(object), 34);
    // MakeCell has to run first, since it makes the object pressable.
    object.Get<Button>()->onClick.Connect(&cell, [&cell] { cell.OnPressItem(true); });
}

void BuildFilterButton(Object& object) {
    kit::AsRect(object, Place::Sized(150, 44)).Add<Image>(theme::kRow, Sprite::Rounded(22));
    // Only the click sound is connected. The label's text and the effect of a press are left to
    // the code that uses filterBtnRef.
    kit::Pressable(object).onClick.Connect(&object, PlayClick);
    kit::Label(object, "Label", "", Place::Fill(6));
}

void BuildUnlockButton(Object& parent, InventoryUIManager& manager) {
    Object& card = kit::Card(parent, "UnlockRow", Place::Fill(), theme::kBlitz, 10);
    OnPress(kit::Pressable(card), manager, &InventoryUIManager::OnPressUnlockRow);
    kit::Label(card, "Label", "Unlock Row", Place::Top(56, 14, 8), {.size = 19});
    kit::Icon(card, "Blitz", theme::kBlitzIcon, at::Bottom(-20, 18, 30, 30));
    manager.reqBlitzText = kit::Readout(card, "Price", "", at::Bottom(16, 16, 44, 34), {.size = theme::kHeadingSize});
    manager.unlockRowBtn = card;
}

void BuildPanel(MapSite& map, InventoryUIManager& manager) {
    // Wide enough for exactly one row of cells beside the scroll bar.
    const float width = float(manager.cellsPerRow) * (kCellSize.x + kCellGap) + 64;
    // With 5 cells to a row, for example, the width is 5 * (112 + 8) + 64 = 664. It is worked out
    // once, so cellsPerRow must have its value before this runs.
    const kit::DialogParts dialog = kit::Dialog(map.panels, "InventoryPanel", "Inventory", {width, 620}, {.icon = "🎒"});
    manager.inventoryPanel = dialog.object;
    // The world is not drawn while it is open.
    dialog.object.Get<Image>()->color = theme::kWell;
    // Drops whatever the dialog connected to its close button, so that closing goes through the
    // manager.
    dialog.close->onClick.Clear();
    // Added to the keys the button already has: the key that opens the inventory also closes it.
    dialog.close->keys.push_back(Key::I);
    OnPress(*dialog.close, manager, [](InventoryUIManager& inventory) { inventory.DisableInventoryPanel(true); });

    manager.filterBtnCntnr = kit::Row(dialog.body, "Filters", Place::Top(44), 8);
    manager.filterBtnRef = {"Filter", BuildFilterButton};
    // The two lists go together by index: muted text on the row colour, full text on the accent.
    manager.filterBtnColors = {theme::kMuted, theme::kText};
    manager.filterBtnBgs = {theme::kRow, theme::kAccent};

    // The filters take 44, and 12 more keep the grid clear of them. The notice for an empty list
    // shares this place, so it stands where the cells would.
    const Place below = Place::Fill(Margins{0, 56, 0, 0});
    const kit::ScrollParts grid = kit::ScrollGrid(dialog.body, "Grid", below, kCellSize, kCellGap);
    manager.inventoryScroll = grid.view;
    manager.inventoryCellsCntnr = grid.content;
    manager.inventoryBtnRef = {"Cell", BuildGridCell};
    manager.noItemImage = kit::Label(dialog.body, "NoItems", "Nothing of this kind yet", below,
                                     {.size = theme::kHeadingSize, .color = theme::kMuted})
                              .GetObject();
    BuildUnlockButton(dialog.body, manager);
}

void BuildRowDialogs(MapSite& map, InventoryUIManager& manager) {
    const kit::DialogParts confirm =
        kit::Dialog(map.panels, "UnlockRowPanel", "Unlock Row", {520, 280}, {.icon = theme::kLockIcon});
    manager.unlockConfirmPanel = confirm.object;
    manager.confirmUnlockRowsText = kit::Label(confirm.body, "Question", "", Place::Top(90), {.size = 24});
    const kit::ButtonParts pay =
        kit::PriceButton(confirm.body, "Confirm", "", at::Bottom(0, 0, 200, theme::kButtonHeight), kit::Money::Blitz);
    manager.confirmReqBlitzText = pay.label;
    OnPress(pay.button, manager, &InventoryUIManager::OnConfirmUnlockRows);
    // Nothing is cleared here, unlike in BuildPanel: the manager's handler joins those that are
    // already connected.
    confirm.close->onClick.Connect(&manager, [&manager] { manager.OnCloseRowConfirmPanel(true); });

    const kit::DialogParts info = kit::Dialog(map.panels, "LockedItemPanel", "Item is Locked!", {520, 280},
                                              {.closable = false, .icon = theme::kLockIcon});
    manager.lockItemInfoPanel = info.object;
    kit::Label(info.body, "Explanation", "This item lies in a locked row. Show all items to unlock its row.",
               Place::Top(90));
    Button& showAll = kit::TextButton(info.body, "ShowAll", "Show All", at::Bottom(0, 0, 200, theme::kButtonHeight));
    // The dialog is not closable by itself, so its one button takes both keys. The assignment
    // replaces any keys the button had.
    showAll.keys = {Key::Escape, Key::Enter};
    OnPress(showAll, manager, &InventoryUIManager::DisableLockInfoPanel);
}

void BuildStrip(MapSite& map, InventoryUIManager& manager) {
    Object& strip =
        kit::FloatingCard(Dock(map, HudDock::Controls), "MiniInventory", at::Bottom(-140, 12, 552, 80), theme::kGlass);
    strip.SetActive(false);
    kit::PopsIn(strip);
    manager.miniInventoryPanel = strip;

    // Each cell counts with a gap, the last one too: 6 * (62 + 10) = 432 of the strip's 552. The
    // rest leaves room for the buttons.
    manager.miniInventoryCellsCntnr =
        kit::Row(strip, "Cells", Place::Left(kMiniCells * (kMiniCellSize + kMiniCellGap), 8), kMiniCellGap);
    for (int index = 0; index < kMiniCells; ++index) {
        Object& cell = AddRect(*manager.miniInventoryCellsCntnr, fmt::format("MiniCell{}", index),
                               Place::Sized(kMiniCellSize, kMiniCellSize));
        MakeCell(cell, 0);
        // Index 0 gets Digit1 and index 5 gets Digit6. This relies on the digit keys following one
        // another in Key, and would run past Digit9 with more than nine cells.
        kit::BindKey(*cell.Get<Button>(), Key(int(Key::Digit1) + index));
        OnPress(*cell.Get<Button>(), manager,
                [index](InventoryUIManager& inventory) { inventory.OnSelectMiniInventoryItem(index); });
    }

    Button& all =
        kit::HudButton(strip, "OpenInventory", "🎒", "All", Key::I, at::Right(46, 0, kMiniCellSize, kMiniCellSize))
            .button;
    // The same key is on the button that opens the strip and on the panel's close button, so
    // pressing it repeatedly leads from the strip to the panel and out again.
    OnPress(all, manager, &InventoryUIManager::DisplayInventoryPanel);
    Button& close = kit::IconButton(strip, "CloseMiniInventory", "×", at::TopRight(8, 7, 31, 31));
    // Esc closes the bar before it pauses the game.
    kit::BindKey(close, Key::Escape);
    OnPress(close, manager, &InventoryUIManager::HideMiniInventory);
    Button& pin = kit::IconButton(strip, "Pin", "📌", at::BottomRight(8, 7, 31, 31));
    OnPress(pin, manager, &InventoryUIManager::PinInventoryOnScreen);
    manager.pinOnScreenImg = pin.Get<Image>();
    manager.pinColors = {theme::kDisabled, theme::kGold};
}

Object& OpenButton(MapSite& map, InventoryUIManager& manager, std::string_view name,
                   void (InventoryUIManager::*open)()) {
    Button& button = kit::HudButton(Dock(map, HudDock::Actions), name, "🎒", "Inventory", Key::I).button;
    OnPress(button, manager, open);
    // Both open buttons carry the same key, and the tutorial's stands in for the other, so they
    // start inactive and are switched on as needed.
    button.SetActive(false);
    return button.GetObject();
}

} // namespace

void BuildInventory(MapSite& map) {
    Object& inventory = map.root.AddChild("Inventory");
    inventory.Add<PlayerInventoryManager>();
    auto& manager = inventory.Add<InventoryUIManager>();
    manager.inventoryOpenBtn = OpenButton(map, manager, "InventoryButton", &InventoryUIManager::DisplayMiniInventory);
    // The tutorial shows this one in the other's place, for the step that opens the strip for the first time.
    manager.inventoryTutorialBtn =
        OpenButton(map, manager, "InventoryButtonTutorial", &InventoryUIManager::DisplayMiniInventoryTut);
    BuildStrip(map, manager);
    BuildPanel(map, manager);
    BuildRowDialogs(map, manager);
}
