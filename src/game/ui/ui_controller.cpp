/*
 * Brings a map's HUD up in one pass: the status bar, shop and cart first, then the screens that
 * the map has, one after another, and last the switches, the hand controls and the `filled`
 * signal. It all runs in one coroutine that awaits each fill, so a screen starts only when the one
 * before it has finished.
 */
#include "game/ui/ui_controller.h"

#include "game/core/game_manager.h"
#include "game/goods/delivery_truck_ui_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/special_event_ui_manager.h"
#include "game/staff/cctv_ui_manager.h"
#include "game/ui/business_switches.h"
#include "game/ui/hand_controls.h"
#include "game/ui/item_shop.h"
#include "game/ui/management_tab_ui_manager.h"
#include "game/ui/notification_ui_manager.h"
#include "game/ui/shop_cart.h"
#include "game/ui/status_bar.h"
#include "game/ui/upgrades_ui_manager.h"

namespace {

/// Has a screen fill itself, if the map has that screen.
template <class Screen>
Routine Fill(Ref<Screen> screen, Routine (Screen::*initialize)()) {
    if (screen) {
        // The Ref is taken by value, so the coroutine keeps its own copy while it is suspended.
        co_await (screen.Get()->*initialize)();
    }
}

} // namespace

void UIController::OnCreate() {
    instance = this;
}

Routine UIController::InitializeUIController() {
    statusBar->ShowAll();
    shop->UpdateStoreCartPanelVisibility();
    co_await shop->SetGameStorePanel();
    cart->Refresh();
    co_await NextFrame();

    co_await Fill(ManagementTabUIManager::instance, &ManagementTabUIManager::InitializeManagementTabs);
    co_await Fill(UpgradesUIManager::instance, &UpgradesUIManager::InitializeUpgradePanels);
    co_await Fill(DeliveryTruckUIManager::Instance, &DeliveryTruckUIManager::InitializeVehiclePanels);
    co_await Fill(CctvUIManager::instance, &CctvUIManager::InitializeCCTVPanels);
    // Called directly, without the null check in Fill, so a map must have this manager.
    NotificationUIManager::instance->InitializeUI();
    co_await Fill(GameObjectiveUIManager::instance, &GameObjectiveUIManager::InitializeUI);
    co_await Fill(InventoryUIManager::instance, &InventoryUIManager::InitializeInventory);
    co_await Fill(SpecialEventUIManager::instance, &SpecialEventUIManager::InitializeUI);

    switches->ShowSavedState();
    statusBar->ShowAll();
    hands->Begin();
    GameManager::CallFireBase(ItemShop::SellsIntoHand() ? "InHandMode" : "DeliveryMode");
    // Has to stay last: a listener called any earlier could find screens still empty.
    filled.Emit();
}
