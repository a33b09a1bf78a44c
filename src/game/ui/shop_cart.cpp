/*
 * Gathers an order line by line, prices it for the selected truck and hands it to the trucks once
 * it is paid for. Each change to the lines ends in ShopCart::Refresh, which works out a new quote
 * and redraws the load, the charges and the total from it, so that no sum is stored that could go
 * stale. Paying takes its own quote, checks the cash against it, and then reports to the tutorial,
 * places the delivery, takes the money and empties the cart. The trucks, the tutorial and the HUD
 * are reached through global instances, which must exist by then.
 */
#include "game/ui/shop_cart.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/goods/box_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/ui/pc_panel.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr Color kOverloadedColor{1, 0, 0, 1};

// What the supermarket's tutorial has the player order.
constexpr ItemKey kTaughtRack{CategoryName::Racks, 0, 9};
constexpr ItemKey kTaughtProduct{CategoryName::Products, 1, 0};

/// Whether a truck that the player owns carries more than the selected one. One that must still be bought is no
/// choice at the checkout.
bool IsBiggerTruckOwned() {
    const DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    for (int id = 0; id < int(trucks.availabeDeliveryTruck.size()); ++id) {
        // Strictly more, so neither the selected truck nor another of the same capacity counts.
        // With trucks for 10 and 20 owned, the answer is true while the first is selected and
        // false while the second is.
        if (trucks.IsVehiclePurchased(id) &&
            trucks.availabeDeliveryTruck[id].deliveryTruckCapacity > trucks.GetActiveTruckLimitCount()) {
            return true;
        }
    }
    return false;
}

// Read anew for each quote, so a change of truck or of the unloading setting counts from the next
// Refresh. isLargest compares owned trucks only: it can be true while a bigger one is still for
// sale.
TruckTerms SelectedTruck() {
    const DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    return {.capacity = trucks.GetActiveTruckLimitCount(),
            .deliveryCharges = trucks.GetActiveTruckDeliveryCharges(),
            .unloadingCharges = trucks.IsAutoUnloadingEnabled() ? trucks.GetActiveTruckUnloadingPrice() : 0,
            .isLargest = !IsBiggerTruckOwned()};
}

void ReportPaidOrder(const OrderQuote& quote, bool fromCheckoutPanel) {
    if (fromCheckoutPanel) {
        ReportPress("Chck_Cart_Btn");
    }
    // A step that asks for Buy is done by either way of paying, since the cart is empty afterwards.
    ReportPress("Cart_Btn");
    // This task is completed only by an order paid straight from the cart, within the truck's load
    // and with the delivery settings saved.
    if (!fromCheckoutPanel && !quote.IsOverloaded() && DeliveryTruckManager::instance->IsDeliverySettingsSaved()) {
        GameTutorialManager::instance->SetSubTaskToComplete("Room_2", "R2_Order");
    }
}

void UpdateDependantTutorialTasks(const std::vector<BoxDataToSpawn>& order) {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    const auto has = [&order](ItemKey key) {
        return std::ranges::any_of(order, [key](const BoxDataToSpawn& line) { return line.item->Key() == key; });
    };
    // Both must be in the order being paid: a rack in one order and its product in the next do not
    // count.
    if (!tutorial.IsAreaTutorialComplete("SuperStore", "Store_ItemOrder") && has(kTaughtRack) && has(kTaughtProduct)) {
        Log::Info("Rack And Rack Item Found!!!");
        tutorial.OnSubTaskComplete("Store_ItemOrder", "Store_ItemOrder_S8", "SuperStore");
        tutorial.SetSubTaskToComplete("SuperStore", "Store_ItemOrder");
    }
}

} // namespace

void CartLineTexts::Show(const ItemData& item, int count) const {
    Localize(itemName, item.itemName);
    cartTotalUnits->text = std::to_string(count);
    cartItemPrice->text = fmt::format("$ {}", count * item.itemPrice);
    cartItemImg->sprite = item.itemSprite;
}

void TruckLoadBar::Show(const OrderQuote& quote) const {
    fill->fillAmount = float(quote.LoadPercent()) / 100;
    fill->color = quote.IsOverloaded() ? kOverloadedColor : usualColor;
    percent->text = fmt::format("{}%", quote.LoadPercent());
    // Derived from the fill's colour, so it must come after that is set.
    percent->outlineColor = fill->color.Shaded(0.4f);
}

// Keeps the item's address, so the item must outlive the line. The address is set first because
// UpdateCartItemData reads it, and the count starts at 0, so adding to it gives the count itself.
void CartItemValues::SetCartItemData(const ItemData& item, int count) {
    GetObject().name = item.itemName;
    itemData = &item;
    UpdateCartItemData(count);
}

void CartItemValues::UpdateCartItemData(int countToAdd) {
    // A line of 3 boxes changed by -5 stays at 1; only Remove or Clear takes a line away.
    itemCount = std::max(itemCount + countToAdd, 1);
    texts.Show(*itemData, itemCount);
    UIController::instance->cart->Refresh();
}

void CartItemValues::OnRemoveItemFromCart() {
    if (!IsTutorialDone("Room_1_Decor")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    PlayClick();
    // This destroys the line's own object, so nothing of the line may be used after it.
    UIController::instance->cart->Remove(*this);
}

void ShopCart::Add(const ItemData& item, int count) {
    for (const Ref<CartItemValues>& line : lines) {
        // Items are matched by address, so a second order of the same ItemData raises the count of
        // its line instead of adding another.
        if (line->itemData == &item) {
            line->UpdateCartItemData(count);
            return;
        }
    }
    // The line joins the list before it gets its data, since setting the data ends in Refresh,
    // which must already count it.
    lines.push_back(itemPriceUnitBar.Spawn(parentItemUnitPriceBar).Get<CartItemValues>());
    lines.back()->SetCartItemData(item, count);
}

void ShopCart::Remove(CartItemValues& line) {
    // Off the list before its object is destroyed, so that Refresh does not read a line that is
    // gone.
    std::erase(lines, Ref<CartItemValues>(line));
    line.GetObject().Destroy();
    Refresh();
}

void ShopCart::Clear() {
    lines.clear();
    parentItemUnitPriceBar->DestroyChildren();
    Refresh();
}

// Two boxes at 50 and one at 30 give a totalBill of 130 and 3 items. The truck's charges are not
// in totalBill but travel along in quote.truck.
OrderQuote ShopCart::Quote() const {
    OrderQuote quote{.truck = SelectedTruck()};
    for (const Ref<CartItemValues>& line : lines) {
        quote.totalBill += line->itemCount * line->itemData->itemPrice;
        quote.itemsInCart += line->itemCount;
    }
    return quote;
}

void ShopCart::Refresh() {
    const OrderQuote quote = Quote();
    load.Show(quote);
    emptyNote->SetActive(lines.empty());
    UpdateMainCartDeliveryCharges(quote);
    totalBillPriceText->text = fmt::format("$ {}", quote.Price());
}

void ShopCart::UpdateMainCartDeliveryCharges(const OrderQuote& quote) {
    const int perTrip = quote.truck.deliveryCharges + quote.truck.unloadingCharges;
    deliveryChargesCntnr->SetActive(quote.itemsInCart > 0);
    // With a delivery charge of 20, an unloading charge of 5 and 3 rounds, this shows "$ 75".
    deliveryChargesPriceText->text = fmt::format("$ {}", quote.GetTotalRounds() * perTrip);
    tripsText->text = quote.Trips() > 1 ? fmt::format("{} ×", quote.Trips()) : "";
}

void ShopCart::OnPressRemoveAllItems() {
    PlayClick();
    if (!IsTutorialDone("Room_1_Decor") || !IsTutorialDone("Room_2")) {
        Toast("Follow Tutorial First!");
        return;
    }
    Clear();
    GameManager::CallFireBase("ItemsCleared");
}

void ShopCart::OnPressBuyItems() {
    PlayClick();
    // An empty cart has a bill of 0, so pressing Buy then does no more than click.
    if (Quote().totalBill > 0) {
        ProcessCartPurchasing(false);
    }
}

void ShopCart::ProcessCartPurchasing(bool fromCheckoutPanel) {
    UIController& hud = *UIController::instance;
    const OrderQuote quote = Quote();
    // Cash that exactly equals the price is enough. When it falls short, the cart stays as it was.
    if (GameController::instance->gameData.playerCash < quote.Price()) {
        hud.EnableNoCashPanel();
        GameManager::CallFireBase("NoCashForCart");
        return;
    }

    // Copied out of the lines, which Clear destroys below.
    std::vector<BoxDataToSpawn> order;
    for (const Ref<CartItemValues>& line : lines) {
        order.push_back({line->itemData, line->itemCount});
    }
    Toast("Items Will Be Delivered Shortly!");
    ReportPaidOrder(quote, fromCheckoutPanel);
    UpdateDependantTutorialTasks(order);
    DeliveryTruckManager::instance->PlaceDelivery(order);
    ChangeCash(-quote.Price(), "An order");
    GameManager::CallGoogleAnalytic("CartItemOrdered");
    Clear();
    hud.pc->Close();
}
