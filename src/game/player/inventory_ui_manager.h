#pragma once

#include "engine/scene/scene.h"
#include "game/base/item_data.h"

class Image;
class PlayerInventoryItem;
class ScrollView;
class Text;

/// The inventory's grid with its filters and rows for sale, the strip on the HUD, and taking an item out of either.
class InventoryUIManager : public Component {
public:
    static inline Ref<InventoryUIManager> instance;
    static constexpr int kAllCategories = -1;

    int rowUnlockPrice = 15;
    int cellsPerRow = 8;
    int maximumRows = 15;

    /// The HUD button that opens the strip, and the one that the tutorial shows in its place.
    Ref<Object> inventoryOpenBtn;
    Ref<Object> inventoryTutorialBtn;
    Ref<Object> miniInventoryPanel;
    Ref<Object> miniInventoryCellsCntnr;
    Ref<Image> pinOnScreenImg;
    /// Not pinned, pinned.
    std::array<Color, 2> pinColors;

    Ref<Object> inventoryPanel;
    Ref<ScrollView> inventoryScroll;
    /// Its children are the cells, in grid order.
    Ref<Object> inventoryCellsCntnr;
    Prefab inventoryBtnRef;
    Ref<Object> filterBtnCntnr;
    Prefab filterBtnRef;
    /// Normal, selected.
    std::array<Color, 2> filterBtnColors;
    std::array<Color, 2> filterBtnBgs;
    Ref<Object> noItemImage;
    Ref<Object> lockItemInfoPanel;
    /// Lies over the first locked cell.
    Ref<Object> unlockRowBtn;
    Ref<Text> reqBlitzText;
    Ref<Object> unlockConfirmPanel;
    Ref<Text> confirmUnlockRowsText;
    Ref<Text> confirmReqBlitzText;

    // The grid.
    Routine InitializeInventory();
    /// Brings the cells, the unlock button and the strip in line with the inventory.
    void RefreshGrid();
    void DisplayInventoryPanel();
    void DisableInventoryPanel(bool btnPrsd);
    /// A category's value, or kAllCategories.
    void OnSelectFilter(int index);
    int GetUnlockedCells() const;

    // Buying rows.
    void OnLockedCellPress(int cellIndex);
    void OnConfirmUnlockRows();
    void OnCloseRowConfirmPanel(bool btnPrsd);
    void OnPressUnlockRow();
    void DisableLockInfoPanel();

    // The strip.
    void EnableInventoryOpenBtn();
    /// Makes the open button pulse until it is pressed, as after a delivery.
    void CallAttentionToOpenBtn();
    void DisplayMiniInventory();
    void DisplayMiniInventoryTut();
    void HideMiniInventory();
    void EnableMiniInventory(bool enable);
    void OnItemInteract(bool isPicked);
    void PinInventoryOnScreen();
    void OnSelectMiniInventoryItem(int index);
    /// The strip will not open while the hand holds an item, unless it is pinned.
    static bool IsHandFull();

    /// Takes one such item into the hand.
    void OnSelectItem(const ItemData& data);

    void OnCreate() override;

private:
    Ref<PlayerInventoryItem> CellAt(int index) const;
    void SetUnlockRowBtn();
    void SpawnFilterFields();
    void PaintFilterButtons();
    bool OnPressRowPurchasing(int rowsCount);
    void UpdateMiniInventory();
    void UpdatePinImage();
    static bool RefusesToOpenStrip(bool tutorialAllows);
    void OpenStrip();
    Routine TakeOut(Ref<Object> item);
    Routine EmptyHands();
    Routine PutInHand(Ref<Object> item);

    /// By filter.
    std::map<int, Ref<Object>> filterBtns;
    bool isGridBuilt = false;
    int currentFilterIndex = kAllCategories;
    int pressedLockedCell = 0;
    bool miniInventoryOpened = false;
    /// Presses are ignored while it runs.
    RoutineHandle takeOut;
    Tween attentionPulse;
};
