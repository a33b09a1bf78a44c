// The shop without a cart: an item is paid for at once and put into the player's hand.

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/fuel_wash/water_gun.h"
#include "game/player/item_pickand_place.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"
#include "game/ui/item_shop.h"
#include "game/ui/ui_controller.h"

namespace {

/// False while the item that was thrown has not left the hand yet.
bool EmptyHands() {
    // The washer gun is never thrown: a throw would only turn its spray on. It goes back to its holder.
    if (const Ref<WaterGun> gun = HeldItem() ? HeldItem()->Get<WaterGun>() : nullptr) {
        gun->PutGunBack();
    }
    if (HeldItem()) {
        HeldItem()->Get<ItemPickandPlace>()->ThrowPickedObjects();
    }
    if (HeldTool()) {
        UIController::instance->OnPressDeactivateAllToolsButton();
    }
    return !HeldItem();
}

void LoadBrush(const ItemData& paint) {
    UIController::instance->OnClickToolsButton(tools::kPaintBrush);
    ToolsManager::instance->HeldPaintBrush()->SetPaintProperties(
        paint.PaintMaterial, paint.itemquantity, paint.mainCatID, paint.subCatID, paint.itemID, nullptr);
    UIController::instance->SetPaintCountContainer(paint.itemquantity);
}

void SpawnInHand(const ItemData& data) {
    Object& object = data.itemPrefab.Spawn();
    ItemPickandPlace& item = *object.Get<ItemPickandPlace>();
    item.SetIdentity(data);
    item.UpdateItemSavingData(ItemSavingProps::For(data));
    item.AddItemToSavingList();
    PlayerInventoryManager::instance->OnAddItem(data, object, true);
    object.Get<IRuntimeSpawn>()->OnNewSpawnItem();
}

} // namespace

bool ItemShop::SellsIntoHand() {
    return GameManager::instance->selectedDeliveryMode != 0;
}

void ItemShop::UpdateStoreCartPanelVisibility() {
    storeCartPanel->SetActive(!SellsIntoHand());
}

void ItemShop::OnPurchaseItem(const ItemData& item) {
    UIController& hud = *UIController::instance;
    if (GameController::instance->gameData.playerCash < item.itemPrice) {
        hud.EnableNoCashPanel();
        GameManager::CallFireBase("NoCashSinglePur");
        return;
    }
    if (!EmptyHands()) {
        return;
    }
    if (item.mainCatID == CategoryName::Paint) {
        LoadBrush(item);
    } else {
        SpawnInHand(item);
    }
    ChangeCash(-item.itemPrice);
    hud.OnClosePCPanel();
}
