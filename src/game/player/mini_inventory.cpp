// The inventory's strip on the HUD, and taking an item out.

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/goods/stocker.h"
#include "game/goods/storage_room_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/player_inventory_item.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.4f;
// The same item that the tutorial steps ending in Paint_0_4 name, so this key and those strings
// have to change together.
constexpr ItemKey kWallPaint{CategoryName::Paint, 0, 4};

bool IsPinned() {
    return PlayerInventoryManager::instance->IsInventoryPinned();
}

} // namespace

// Cells are matched by position: the child with sibling index 3 copies the inventory cell that
// CellAt(3) gives. Children beyond the last inventory cell are hidden.
void InventoryUIManager::UpdateMiniInventory() {
    for (Object* miniCell : miniInventoryCellsCntnr->Children()) {
        const Ref<PlayerInventoryItem> cell = CellAt(miniCell->SiblingIndex());
        miniCell->SetActive(bool(cell));
        if (cell) {
            miniCell->Get<PlayerInventoryItem>()->SetBtn(cell->itemData, cell->itemCount, cell->isItemUnlocked,
                                                         cell->paintLeftPercent);
        }
    }
}

void InventoryUIManager::EnableInventoryOpenBtn() {
    inventoryOpenBtn->SetActive(!miniInventoryPanel->IsActive());
}

void InventoryUIManager::CallAttentionToOpenBtn() {
    // A second pulse on top of a running one would fight over the button's scale.
    if (!attentionPulse) {
        attentionPulse = Tween::Scale(*inventoryOpenBtn, Vec3(kPulseScale), kPulseSeconds).BackAndForth();
    }
}

// Returns true when the strip must stay shut, after telling the player why. The tutorial's
// objection is told before that of a full hand.
bool InventoryUIManager::RefusesToOpenStrip(bool tutorialAllows) {
    if (!tutorialAllows) {
        Toast("Follow Tutorial Instructions!");
        return true;
    }
    if (IsHandFull()) {
        Toast("Item Already Picked!");
        return true;
    }
    return false;
}

// With the strip pinned, a held item does not count, since a pinned strip stays on screen while
// things are carried.
bool InventoryUIManager::IsHandFull() {
    return HeldItem() && !IsPinned();
}

void InventoryUIManager::OpenStrip() {
    attentionPulse.Stop();
    // The pulse can be stopped at any size between its two ends, so the button is put back to its
    // normal one.
    inventoryOpenBtn->SetLocalScale(1);
    EnableMiniInventory(true);
    GameManager::CallFireBase("MiniInvntry_Opn");
    // Remembers that the player wants the strip open. This outlasts the hiding of the panel while
    // an item is carried, and OnItemInteract relies on it to bring the strip back.
    miniInventoryOpened = true;
}

void InventoryUIManager::DisplayMiniInventory() {
    GameManager::CallGoogleAnalytic("inventorybtn_click");
    if (!RefusesToOpenStrip(IsTutorialDone("Room_2", "R2_Inventory") && IsTutorialDone("Room_2", "R2_OrderBlitz"))) {
        OpenStrip();
    }
}

void InventoryUIManager::DisplayMiniInventoryTut() {
    // Asks for the order step alone. DisplayMiniInventory also wants R2_Inventory done, which is
    // the very step that this call completes while Room_2 is unfinished.
    if (RefusesToOpenStrip(IsTutorialDone("Room_2", "R2_OrderBlitz"))) {
        return;
    }
    // First, so that the tutorial's next step finds the strip on screen.
    OpenStrip();
    if (IsTutorialDone("Room_2")) {
        GameTutorialManager::instance->OnSubTaskComplete("R1_Inventory", "R1_Inventory_S0", "Room_1_Item");
    } else {
        GameTutorialManager::instance->OnSubTaskComplete("R2_Inventory", "R2_Inventory_S0", "Room_2");
    }
}

void InventoryUIManager::HideMiniInventory() {
    // Nothing is said in these two cases; a message comes just when the inventory lesson is what
    // keeps the strip open.
    if (!miniInventoryOpened || !IsTutorialDone("Initial_Intro")) {
        return;
    }
    if (!IsTutorialDone("Room_2", "R2_Inventory")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    EnableMiniInventory(false);
    GameManager::CallFireBase("MiniInvntry_Cls");
    miniInventoryOpened = false;
}

void InventoryUIManager::EnableMiniInventory(bool enable) {
    if (miniInventoryPanel->IsActive() != enable) {
        miniInventoryPanel->SetActive(enable);
        // The pause button lies above the bar, and would otherwise take the Esc that closes it.
        if (const Ref<Control> pause = UIController::instance->pauseButton) {
            pause->keys = enable ? std::vector<Key>() : std::vector<Key>{Key::Escape};
        }
        // Closing the strip brings the open button back only once the wall paint step is done;
        // before that, neither is left on screen.
        inventoryOpenBtn->SetActive(!enable && IsTutorialDone("Room_2", "R2Place_Paint_0_4", "R2_WallPaint_S0"));
    }
}

void InventoryUIManager::OnItemInteract(bool isPicked) {
    // A pinned strip, or one that the player has not opened, is left as it is. Otherwise it hides
    // on picking and returns on putting down.
    if (miniInventoryOpened && !IsPinned()) {
        EnableMiniInventory(!isPicked);
    }
}

void InventoryUIManager::PinInventoryOnScreen() {
    PlayerInventoryManager::instance->SetInventoryPin(!IsPinned());
    UpdatePinImage();
    // Read again after the switch, so the event names the new state.
    GameManager::CallFireBase(IsPinned() ? "PinInvntry" : "UnPinInvntry");
}

void InventoryUIManager::UpdatePinImage() {
    // The flag serves as the index: colour 0 is for unpinned and colour 1 for pinned, so pinColors
    // needs both.
    pinOnScreenImg->color = pinColors[IsPinned()];
}

void InventoryUIManager::OnSelectMiniInventoryItem(int index) {
    const Ref<PlayerInventoryItem> cell = CellAt(index);
    if (!cell) {
        return;
    }
    // The lesson asks for the wall paint, which need not be first: whatever else was ordered with it may be.
    if (cell->itemData && cell->itemData->Key() != kWallPaint && !IsTutorialDone("Room_2", "R2BoxPick_Paint_0_4")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    if (!cell->isItemUnlocked) {
        GameManager::CallFireBase("MiniInvntryLckPrsd");
        Toast("Item is Locked!");
        return;
    }
    GameManager::CallFireBase("MiniInvntryItmPrsd");
    cell->OnPressItem(false);
    // Until the paint has been placed, the strip closes after a press. HideMiniInventory may still
    // refuse, by its own tutorial checks.
    if (!IsTutorialDone("Room_2", "R2Place_Paint_0_4")) {
        HideMiniInventory();
    }
}

void InventoryUIManager::OnSelectItem(const ItemData& data) {
    // A press while an earlier item is still being taken out is dropped, so that two routines
    // cannot empty and fill the hands at once.
    if (!takeOut) {
        takeOut = Start(TakeOut(PlayerInventoryManager::instance->GetItem(data)));
    }
}

// The refusals come before EmptyHands, so a refused request leaves what the player holds
// untouched.
Routine InventoryUIManager::TakeOut(Ref<Object> item) {
    if (IsRidingTrolley()) {
        Toast("Unmount From Trolley First!");
        co_return;
    }
    if (!item || !item->Get<ItemPickandPlace>()) {
        co_return;
    }
    if (const auto stock = item->Get<IStockerOccupyHandler>(); stock && stock->IsItemOccupiedByStocker()) {
        Toast("Restocker Has Picked This Item!");
        co_return;
    }
    // The paint roller is the one tool that may be swapped for an item without being put away
    // first; EmptyHands does that.
    if (HeldTool() && !IsHoldingTool(tools::kPaintBrush)) {
        Toast("Tool In Use");
        co_return;
    }
    co_await EmptyHands();
    // Frames have passed since the checks above, so the item may be gone. The hands may also still
    // be full, as EmptyHands leaves a held item that has no IRuntimeSpawn.
    if (item && !HeldItem()) {
        co_await PutInHand(item);
    }
    DisableInventoryPanel(false);
}

Routine InventoryUIManager::EmptyHands() {
    if (HeldTool()) {
        ToolsManager::instance->OnDeactivateCurrentTool();
        co_await NextFrame();
    }
    if (const Ref<IRuntimeSpawn> carried = HeldItem() ? HeldItem()->Get<IRuntimeSpawn>() : nullptr) {
        carried->OnResetItemToDelivery();
        co_await NextFrame();
    }
}

Routine InventoryUIManager::PutInHand(Ref<Object> item) {
    // The access is counted the first time an item is taken out. The mark set here keeps later
    // takings from counting again.
    if (ItemPickandPlace& pickable = *item->Get<ItemPickandPlace>(); !pickable.IsInventoryAccessCharged()) {
        pickable.SetInventoryCharged();
        PlayerInventoryManager::instance->UpdateAccessedItemCount(1);
        GameManager::CallFireBase("InvntryAccsChrgd");
    }
    // This may decline to pick the item up, as PlacableItem does with one that is placed right,
    // hence the test of HeldItem() that follows.
    item->Get<InteractableObjects>()->OnInteract();

    // In the storage room a box stays shut, so that it can go on a rack.
    if (HeldItem() == item && item->Get<Box>() && !StorageRoomManager::IsAtStorage()) {
        BoxManager::instance->OnPressOpenBoxPickedPanel();
        co_await NextFrame();
        // What is in the hand after the box is opened is marked as charged without raising the
        // count, so a box and its content cost one access together.
        if (HeldItem()) {
            HeldItem()->Get<ItemPickandPlace>()->SetInventoryCharged();
        }
    }
    if (HeldItem() && !IsPinned()) {
        EnableMiniInventory(false);
    }
}
