/*
 * Shows the cart's lines, the truck and the bill before an order is placed, and lets the player
 * change them there. The panel keeps no order of its own: a row changes its cart line, the
 * dropdown and the toggles change the delivery settings, and the display is then filled again from
 * the cart's quote and the truck manager. Placing the order takes a fresh quote, checks it and
 * leaves the purchase to the cart.
 */
#include "game/ui/checkout_panel.h"

#include "engine/ui/controls.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/goods/delivery_truck_ui_manager.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

namespace {

/// The names of the cart's last lines, which together hold at least this many boxes.
std::string LastLinesHolding(const std::vector<Ref<CartItemValues>>& lines, int boxes) {
    std::string names;
    // Counts back from the end of the cart. For 6 boxes and lines of 5, 3 and 4, the 4 leaves 2 to
    // find and the 3 covers them, so two names are listed, the last line's first.
    for (auto line = lines.rbegin(); line != lines.rend() && boxes > 0; ++line) {
        names += (names.empty() ? "" : ", ") + Translate((*line)->itemData->itemName);
        boxes -= (*line)->itemCount;
    }
    return names;
}

} // namespace

void CheckoutCartItemValues::SetCheckoutCartItemData(CartItemValues& line) {
    cartItemBar = line;
    GetObject().name = line.GetObject().name;
    texts.Show(*line.itemData, line.itemCount);
}

// The argument is a change, not a new count. One that would leave no boxes, such as -1 on a line
// of 1, is ignored, so a line goes only through OnRemoveItemFromCart.
void CheckoutCartItemValues::OnUpdateItemCount(int val) {
    if (cartItemBar->itemCount + val <= 0) {
        return;
    }
    PlayClick();
    cartItemBar->UpdateCartItemData(val);
    // The row is filled from the line again, so it shows the count that the line now holds.
    SetCheckoutCartItemData(*cartItemBar);
    UIController::instance->UpdateCheckoutDeliveryTruck();
}

void CheckoutCartItemValues::OnRemoveItemFromCart() {
    // The rows are read back from the cart, so a line that the tutorial keeps stays here too.
    cartItemBar->OnRemoveItemFromCart();
    // Rows match lines by index, so after a removal the later lines move up and this row may
    // mirror another line.
    UIController::instance->checkout->UpdateCheckoutCartItems();
    UIController::instance->UpdateCheckoutDeliveryTruck();
}

void CheckoutPanel::DisplayCheckoutPanel() {
    PlayClick();
    checkOutPanel->SetActive(true);
    UpdateCheckoutCartItems();
    UpdateTruckDropDown();
    UpdateCheckoutDeliveryTruck();
}

void CheckoutPanel::OnCloseDeliveryCheckout() {
    checkOutPanel->SetActive(false);
}

void CheckoutPanel::UpdateCheckoutCartItems() {
    const std::vector<Ref<CartItemValues>>& lines = UIController::instance->cart->Lines();
    // Rows are only ever added. When the cart shrinks from 5 lines to 3, the last two rows are
    // hidden below and used again later.
    while (checkoutItemsCntnr->ChildCount() < int(lines.size())) {
        checkOutItemBarRef.Spawn(checkoutItemsCntnr);
    }
    for (int i = 0; i < checkoutItemsCntnr->ChildCount(); ++i) {
        Object& row = checkoutItemsCntnr->Child(i);
        row.SetActive(i < int(lines.size()));
        if (row.IsActive()) {
            row.Get<CheckoutCartItemValues>()->SetCheckoutCartItemData(*lines[i]);
        }
    }
}

void CheckoutPanel::UpdateTruckDropDown() {
    const DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    std::vector<std::string> names = trucks.GetPurchasedTruckNames();
    const auto selected = std::ranges::find(names, trucks.GetActiveTruckName());
    const int index = selected == names.end() ? 0 : int(selected - names.begin());
    // The names are translated only after the active truck has been looked up, since the manager
    // knows it by its untranslated name. Their order stays the same, which OnChangeTruck relies
    // on.
    std::ranges::transform(names, names.begin(), Translate);
    truckSelectionDropDown->SetOptions(names);
    truckSelectionDropDown->SetValue(index);
}

// Changes made in the checkout come through here, so that the cart behind it shows the same truck
// and load.
void UIController::UpdateCheckoutDeliveryTruck() {
    checkout->UpdateCheckoutDeliveryTruck();
    cart->Refresh();
}

void CheckoutPanel::UpdateCheckoutDeliveryTruck() {
    const DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    const OrderQuote quote = UIController::instance->cart->Quote();
    // Both charges are per round and come on top of the cart's bill: 2 rounds at 50 for delivery
    // and 20 for unloading add 100 and 40, so a bill of 300 comes to 440.
    const int delivery = quote.GetTotalRounds() * quote.truck.deliveryCharges;
    const int unloading = quote.GetTotalRounds() * quote.truck.unloadingCharges;

    load.Show(quote);
    deliveryTruckImg->sprite = trucks.GetActiveTruckData().deliveryTruckImage;
    Localize(checkoutTruckCapacity, fmt::format("{} boxes", quote.truck.capacity));
    unloadingToggle->SetOn(trucks.IsAutoUnloadingEnabled());
    savingToggle->SetOn(trucks.IsDeliverySettingsSaved());
    checkOutCartPriceText->text = fmt::format("$ {}.00", quote.totalBill);
    checkoutDeliveryCharges->text = fmt::format("$ {}", delivery);
    checkoutUnloadingCharges->text = fmt::format("$ {}.00", unloading);
    checkOutTotalPriceText->text = fmt::format("$ {}.00", quote.totalBill + delivery + unloading);
}

void CheckoutPanel::OnChangeTruck(int index) {
    DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    // The index counts the purchased trucks in the order in which UpdateTruckDropDown listed them;
    // at() throws for one outside the list.
    trucks.SetActiveTruck(trucks.GetPurchasedTruckNames().at(index));
    UIController::instance->UpdateCheckoutDeliveryTruck();
}

void CheckoutPanel::OnChangeAutoDelivery(bool isOn) {
    ReportPress("Chck_Auto_Dlvry");
    DeliveryTruckUIManager::Instance->UpdateAutoUnloading(isOn);
    UIController::instance->UpdateCheckoutDeliveryTruck();
}

void CheckoutPanel::OnChangeDeliverySaving(bool isOn) {
    DeliveryTruckUIManager::Instance->UpdateSettingSave(isOn);
    ReportPress("Chck_Auto_Svng");
}

void CheckoutPanel::PlaceChckoutDeliveryOrder() {
    UIController& hud = *UIController::instance;
    const OrderQuote quote = hud.cart->Quote();
    if (quote.itemsInCart <= 0) {
        Toast("Can't Order With Empty Cart!");
        return;
    }
    // As with an empty cart, a refusal leaves the panel open, so the player can change the truck
    // or the lines and try again.
    if (quote.NeedsBiggerTruck()) {
        Toast(fmt::format("Select Bigger truck for delivery! Or take out {} boxes: {}.", quote.Excess(),
                          LastLinesHolding(hud.cart->Lines(), quote.Excess())));
        return;
    }
    PlayClick();
    OnCloseDeliveryCheckout();
    GameManager::CallFireBase("BuyFrmChckOut");
    hud.cart->ProcessCartPurchasing(true);
    GameManager::CallFireBase("PrchsFrmChckout");
}
