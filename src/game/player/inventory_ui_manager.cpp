// The inventory's panel: its grid, its filters and the rows that are for sale.

#include "game/player/inventory_ui_manager.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/environment/paint_box.h"
#include "game/player/player_inventory_item.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

void PlayerInventoryItem::SetBtn(const ItemData* data, int count, bool unlocked, int paintLeft) {
    // Cells are reused for whatever stack falls on them, so the picture and name are renewed just
    // when the item differs; count, lock and badge can change for the same item and are set each
    // time. Null data makes an empty cell, whose old picture is hidden with its contents.
    if (data && data != itemData) {
        itemImage->sprite = data->itemSprite;
        if (itemNameText) {
            Localize(itemNameText, data->itemName);
        }
    }
    itemData = data;
    itemCount = count;
    isItemUnlocked = unlocked;
    contents->SetActive(data != nullptr);
    itemCountText->text = std::to_string(count);
    lockImage->SetActive(!unlocked);
    // A negative value means no badge. The text is still written, and the lower bound of 0 keeps a
    // minus sign out of it.
    paintLeftPercent = data ? paintLeft : -1;
    if (paintLeftBadge) {
        paintLeftBadge->SetActive(paintLeftPercent >= 0);
        paintLeftText->text = fmt::format("{}%", std::max(paintLeftPercent, 0));
    }
}

namespace {

/// A count of cans says nothing of how much is left in one that has been used, so that is shown beside it.
int PaintLeftPercent(const PlayerInventoryManager::InventoryItems& stack) {
    int least = -1;
    for (const Ref<Object>& item : stack.items) {
        const Ref<PaintBox> can = item ? item->Get<PaintBox>() : nullptr;
        // Skips items that aren't cans, and cans whose capacity of zero would break the division
        // below.
        if (!can || can->MaxPaint() <= 0 || !can->itemsSavingProps) {
            continue;
        }
        const int left = can->itemsSavingProps->itemCount;
        if (left < can->MaxPaint()) {
            // Rounded up and held to 1 to 99, so a used can doesn't read as full: 299 of 300 gives
            // 100 and becomes 99, while 1 of 300 gives 1.
            const int percent = std::clamp(CeilToInt(100.0f * float(left) / float(can->MaxPaint())), 1, 99);
            // The emptiest used can speaks for the stack: cans at 40 and 75 percent show 40.
            least = least < 0 ? percent : std::min(least, percent);
        }
    }
    return least;
}

} // namespace

void PlayerInventoryItem::OnPressItem(bool btnPrsd) {
    if (IsBtnAvailable()) {
        return;
    }
    if (IsDecorPreviewOn()) {
        Toast("Leave Preview Mode First!");
        return;
    }
    if (!isItemUnlocked) {
        // The sibling index serves as the grid index, because the container's children are the
        // cells in grid order.
        InventoryUIManager::instance->OnLockedCellPress(GetObject().SiblingIndex());
        return;
    }
    if (btnPrsd) {
        GameManager::CallFireBase("InvntryBtnPrsd");
    }
    InventoryUIManager::instance->OnSelectItem(*itemData);

    // One press serves two tutorial steps: R2_Inventory until Room_2 is done, R1_Inventory after
    // that. A step already completed is not reported again.
    const bool isPastSecondRoom = IsTutorialDone("Room_2");
    const char* area = isPastSecondRoom ? "Room_1_Item" : "Room_2";
    const char* task = isPastSecondRoom ? "R1_Inventory" : "R2_Inventory";
    if (!IsTutorialDone(area, task)) {
        GameTutorialManager::instance->SetSubTaskToComplete(area, task, true, true);
    }
}

void InventoryUIManager::OnCreate() {
    instance = this;
}

Routine InventoryUIManager::InitializeInventory() {
    co_await NextFrame();
    // RefreshGrid returns at once until this is set, so it has to come before the first call
    // below.
    isGridBuilt = true;
    reqBlitzText->text = confirmReqBlitzText->text = std::to_string(rowUnlockPrice);
    SpawnFilterFields();
    RefreshGrid();
    UpdatePinImage();
    inventoryOpenBtn->SetActive(IsTutorialDone("Room_2", "R2_Inventory"));
}

int InventoryUIManager::GetUnlockedCells() const {
    // Held between one row and the maximum: with 8 cells a row and 15 rows, 0 bought rows still
    // give 8 cells and 20 would give 120.
    return std::clamp(PlayerInventoryManager::instance->GetUnlockedRowsCount(), 1, maximumRows) * cellsPerRow;
}

Ref<PlayerInventoryItem> InventoryUIManager::CellAt(int index) const {
    // SetUnlockRowBtn counts on null for an index past the end, which is what it asks for once the
    // last row is unlocked.
    const bool exists = index >= 0 && index < inventoryCellsCntnr->ChildCount();
    return exists ? inventoryCellsCntnr->Child(index).Get<PlayerInventoryItem>() : nullptr;
}

void InventoryUIManager::RefreshGrid() {
    if (!isGridBuilt) {
        return;
    }
    const auto& stacks = PlayerInventoryManager::instance->Stacks();
    const int unlocked = GetUnlockedCells();
    // One locked row always shows what there is to buy.
    const int needed = std::min(std::max(int(stacks.size()), unlocked + cellsPerRow), cellsPerRow * maximumRows);
    // With 10 stacks and 16 unlocked cells, 24 are needed; with all 120 unlocked the cap keeps it
    // at 120. Cells are added but not removed here, and spare ones are hidden below.
    while (inventoryCellsCntnr->ChildCount() < needed) {
        inventoryBtnRef.Spawn(inventoryCellsCntnr);
    }

    bool showsAnything = false;
    for (int index = 0; index < inventoryCellsCntnr->ChildCount(); ++index) {
        const auto* stack = index < int(stacks.size()) ? &stacks[index] : nullptr;
        const bool matches = stack && int(stack->data->mainCatID) == currentFilterIndex;
        // Under a category just the cells holding a matching stack show, so empty cells drop out.
        // A matching stack in a locked row still shows, with its lock.
        const bool shown = index < needed && (currentFilterIndex == kAllCategories || matches);
        PlayerInventoryItem& cell = *CellAt(index);
        cell.SetBtn(stack ? stack->data : nullptr, stack ? int(stack->items.size()) : 0, index < unlocked,
                    stack ? PaintLeftPercent(*stack) : -1);
        cell.SetActive(shown);
        showsAnything = showsAnything || shown;
    }
    noItemImage->SetActive(!showsAnything);
    SetUnlockRowBtn();
    UpdateMiniInventory();
}

void InventoryUIManager::SetUnlockRowBtn() {
    // Indices start at 0, so the number of unlocked cells is also the index of the first locked
    // one. This has to run after RefreshGrid has spawned the cells.
    const Ref<PlayerInventoryItem> firstLocked = CellAt(GetUnlockedCells());
    unlockRowBtn->SetActive(firstLocked && currentFilterIndex == kAllCategories);
    if (firstLocked) {
        unlockRowBtn->SetParent(firstLocked->GetObject(), Keep::Local);
    }
}

void InventoryUIManager::SpawnFilterFields() {
    const GameManager& game = *GameManager::instance;
    // Starts at kAllCategories, which is -1, so that button comes first. A category without
    // subcategories gets no button.
    for (int filter = kAllCategories; filter < kCategoryCount; ++filter) {
        const auto category = game.itemCategories.find(CategoryName(filter));
        const bool hasItems = category != game.itemCategories.end() && !category->second.subCategories.empty();
        if (filter != kAllCategories && !hasItems) {
            continue;
        }
        const std::string label = hasItems ? game.categoriesUIData.at(filter).catName : "All";
        Object& button = filterBtnRef.Spawn(filterBtnCntnr);
        button.name = label;
        Localize(button.GetInChildren<Text>(Search::All), label);
        button.Get<Button>()->onClick.Connect(this, [this, filter] { OnSelectFilter(filter); });
        filterBtns[filter] = button;
    }
    PaintFilterButtons();
}

void InventoryUIManager::PaintFilterButtons() {
    for (const auto& [filter, button] : filterBtns) {
        const bool selected = filter == currentFilterIndex;
        // The flag picks the colour: false is 0, normal, and true is 1, selected.
        button->Get<Image>()->color = filterBtnBgs[selected];
        button->GetInChildren<Text>(Search::All)->color = filterBtnColors[selected];
    }
}

void InventoryUIManager::OnSelectFilter(int index) {
    currentFilterIndex = index;
    PaintFilterButtons();
    RefreshGrid();
    inventoryScroll->SetFraction(0);
}

void InventoryUIManager::DisplayInventoryPanel() {
    if (!IsTutorialDone("Room_2", "R2_Inventory")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    inventoryPanel->SetActive(true);
    GameManager::CallFireBase("MainInvntryOpn");
    OnSelectFilter(kAllCategories);
    HideMiniInventory();
    GameController::instance->EnablePlayerMainCam(false);
}

void InventoryUIManager::DisableInventoryPanel(bool btnPrsd) {
    if (btnPrsd) {
        GameManager::CallFireBase("MainInvntryClsd");
    }
    // The camera comes back just when the panel was really open, so closing an already closed
    // panel leaves the camera as it is.
    if (inventoryPanel->IsActive()) {
        inventoryPanel->SetActive(false);
        GameController::instance->EnablePlayerMainCam(true);
    }
}

void InventoryUIManager::OnLockedCellPress(int cellIndex) {
    // Rows are not sold from a filtered view. Closing this notice goes back to all categories,
    // where a press on a locked cell leads to the purchase.
    if (currentFilterIndex != kAllCategories) {
        lockItemInfoPanel->SetActive(true);
        GameManager::CallFireBase("FltrLckItmPrsd");
    } else if (cellIndex >= GetUnlockedCells()) {
        // Kept until the player confirms, when OnConfirmUnlockRows works out from it which row was
        // pressed.
        pressedLockedCell = cellIndex;
        Localize(confirmUnlockRowsText, "Do You Want To Unlock New Row!");
        unlockConfirmPanel->SetActive(true);
        GameManager::CallFireBase("LckdInvntryBtnPrsd");
    }
}

void InventoryUIManager::DisableLockInfoPanel() {
    lockItemInfoPanel->SetActive(false);
    GameManager::CallFireBase("LckInfoCls");
    OnSelectFilter(kAllCategories);
}

void InventoryUIManager::OnConfirmUnlockRows() {
    GameManager::CallFireBase("RowCnfrmPrsd");
    OnCloseRowConfirmPanel(false);
    // Taken before the purchase raises the count; afterwards it would point past the row just
    // bought.
    const int firstNewCell = GetUnlockedCells();
    if (OnPressRowPurchasing(1)) {
        // The row that was pressed moves up into the one just bought.
        const int pressedRowStart = pressedLockedCell / cellsPerRow * cellsPerRow;
        // Integer division finds the start of the row: cell 29 with 8 to a row gives 24. If 16
        // cells were unlocked, the stacks from 24 on go to 16.
        PlayerInventoryManager::instance->MoveStacks(pressedRowStart, cellsPerRow, firstNewCell);
        // The purchase refreshed the grid before the stacks moved, so it has to be filled once
        // more.
        RefreshGrid();
    }
}

void InventoryUIManager::OnCloseRowConfirmPanel(bool btnPrsd) {
    unlockConfirmPanel->SetActive(false);
    if (btnPrsd) {
        GameManager::CallFireBase("CnfrmRowPnlClsd");
    }
}

void InventoryUIManager::OnPressUnlockRow() {
    OnPressRowPurchasing(1);
    GameManager::CallFireBase("UnlckRowPrsd");
}

bool InventoryUIManager::OnPressRowPurchasing(int rowsCount) {
    const int price = rowsCount * rowUnlockPrice;
    // A balance equal to the price is enough. On failure the inventory closes first, which also
    // gives the main camera back, and nothing is charged or unlocked.
    if (GameController::instance->gameData.playerBlitz < price) {
        DisableInventoryPanel(false);
        UIController::instance->EnableNotEnoughBlitzPanel();
        GameManager::CallFireBase(fmt::format("NoBltzRowPrchs_{}", rowsCount));
        return false;
    }
    PlayerInventoryManager& inventory = *PlayerInventoryManager::instance;
    ChangeBlitz(-price);
    inventory.OnUnlockRows(rowsCount);
    GameManager::CallFireBase("RowPrchsd");
    // Read after OnUnlockRows, so the event carries the new number of rows.
    GameManager::CallFireBase(fmt::format("UnlckRows_{}", inventory.GetUnlockedRowsCount()));
    RefreshGrid();
    return true;
}
