#include "game/environment/paint_box.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {
/// What a can that is half empty is priced as when it is sold.
constexpr int kLeftoverPrice = 10;
} // namespace

const ItemData* PaintBox::SetBoxPaint() {
    const ItemData* item = GameManager::instance->GetItem(mainCat, SubCatId, itemId);
    if (!item) {
        Log::Error("Cannot Find Item " + NameOf(mainCat));
        return nullptr;
    }
    paintMaterial = item->PaintMaterial;
    maxPaint = item->itemquantity;
    label->material = paintMaterial;
    return item;
}

void PaintBox::OnNewSpawnItem() {
    SetDefaultValues();
    const ItemData* item = SetBoxPaint();
    if (!AreHandsEmpty()) {
        Toast("Item is already picked");
        SetActive(false);
        return;
    }
    if (item) {
        LoadBrush();
        GrantXp(item->itemPrice / 2, false);
    }
}

void PaintBox::OnSpawnSavedItem(Vec3 defaultPosition) {
    SetDefaultValues();
    TakeSavedPose(defaultPosition);
    ResetDynamicItemColliders(IsPlacedRight(), true);
    SetBoxPaint();
    DiscountIfHalfEmpty();
    // Older versions left cans lying about; this one keeps them in the inventory only.
    SetActive(false);
}

void PaintBox::OnHoverItems() {
    if (AreHandsEmpty()) {
        OfferInteraction(itemName, HoverInstructionType::Tools);
        ShowOutline(GetObject(), true);
    }
}

void PaintBox::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->DisableSellBtn();
}

void PaintBox::OnInteract() {
    const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush();
    if (AreHandsEmpty()) {
        TakeFromWorld();
        GameTutorialManager::instance->OnSubTaskComplete("R2Place_Paint_0_4", "R2_Paint_0_4");
    } else if (brush && brush->paintCount <= 0) {
        brush->OnHidePaintBrush();
        TakeFromWorld();
    } else if (brush) {
        Toast("Use Existing Paint First");
    } else if (HeldTool()) {
        Toast(HeldTool()->name + " is already picked");
    }
}

void PaintBox::TakeFromWorld() {
    PlayerInventoryManager::instance->OnRemoveItem(mainCat, SubCatId, itemId, GetObject(), true);
    PlayHandSound(itemPickSound);
    LoadBrush();
}

void PaintBox::LoadBrush() {
    SnapToHand();
    SetActive(false);
    UIController& hud = *UIController::instance;
    hud.OnClickToolsButton(tools::kPaintBrush);
    const int units = itemsSavingProps ? itemsSavingProps->itemCount : 0;
    ToolsManager::instance->HeldPaintBrush()->SetPaintProperties(paintMaterial, units, mainCat, SubCatId, itemId,
                                                                 GetObject());
    hud.SetPaintCountContainer(units);
    hud.DisableSellBtn();
}

void PaintBox::OnPaintUsed(int unitsLeft) {
    if (itemsSavingProps) {
        itemsSavingProps->itemCount = unitsLeft;
    }
}

void PaintBox::OnThrowRemainingPaint(int remPaint) {
    OnPaintUsed(remPaint);
    if (remPaint <= 0) {
        RemoveItemFromSavingList();
        GetObject().Destroy();
        return;
    }
    // What is left goes back into the inventory, out of sight: a can on the floor is only in the way.
    GetObject().SetParent(defaultParent);
    SetActive(false);
    PlayerInventoryManager::instance->OnAddItem(mainCat, SubCatId, itemId, GetObject(), true);
    // The tutorial may have hidden the inventory's button while the can was in the hand; it is the only way back to it.
    if (IsTutorialDone("Room_2", "R2_Inventory")) {
        InventoryUIManager::instance->EnableInventoryOpenBtn();
    }
    DiscountIfHalfEmpty();
}

void PaintBox::DiscountIfHalfEmpty() {
    if (itemsSavingProps && itemsSavingProps->itemCount <= maxPaint / 2) {
        UpdateSellPrice(kLeftoverPrice);
    }
}
