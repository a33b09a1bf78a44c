/*
 * Holds the steps that racks share with other goods the player handles: offering a sale, dropping
 * at the delivery spot and reporting tutorial progress.
 */
#include "game/goods/hands.h"

#include "game/core/notices.h"
#include "game/player/items_saving_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

void OfferSale(const ItemPickandPlace& item) {
    if (IsTutorialDone("Open_Motel")) {
        UIController::instance->UpdateSellingPrice(fmt::format("${}", item.itemSellPrice));
    }
}

void DropAtDeliverySpot(ItemPickandPlace& item) {
    Object& object = item.GetObject();
    object.SetParent(nullptr);
    object.PlaceAt(*ItemsSavingManager::instance->itemsSpawnPoint);
    // The scale is local, so it is set after the item has left its parent; otherwise the parent's
    // scale would multiply it.
    object.SetLocalScale(item.normalScale);
    object.SetLayerOfTree(item.defaultLayer);
    item.itemCondition = ItemPickandPlace::ItemState::ready;
    item.ResetDynamicItemColliders(false, true);
    SetHeldItem(nullptr);
    item.OnEndPlacement();
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
}

void ReportStoreTutorialStep(const ItemPickandPlace& item, std::string_view task, std::string_view step) {
    // The saving record must exist here. With key K, task "Place" and step "Plc" give
    // "StorePlaceK" and "SSPlcK".
    const std::string key = item.itemsSavingProps->Key();
    GameTutorialManager::instance->OnSubTaskComplete(fmt::format("Store{}{}", task, key),
                                                     fmt::format("SS{}{}", step, key), "SuperStore");
}
