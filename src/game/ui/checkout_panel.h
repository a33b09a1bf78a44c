#pragma once

#include "game/ui/shop_cart.h"

class Dropdown;
class Toggle;

/// One row of the checkout, which mirrors a line of the cart and changes it.
class CheckoutCartItemValues : public Component {
public:
    void SetCheckoutCartItemData(CartItemValues& line);
    void OnUpdateItemCount(int val);
    void OnRemoveItemFromCart();

    CartLineTexts texts;

private:
    Ref<CartItemValues> cartItemBar;
};

/// The last look at an order: its lines, the choice of truck, the delivery options and the total.
class CheckoutPanel : public Component {
public:
    void DisplayCheckoutPanel();
    void OnCloseDeliveryCheckout();
    void UpdateCheckoutCartItems();
    /// Shows the truck, its load and the bill.
    void UpdateCheckoutDeliveryTruck();

    void OnChangeTruck(int index);
    void OnChangeAutoDelivery(bool isOn);
    void OnChangeDeliverySaving(bool isOn);
    void PlaceChckoutDeliveryOrder();

    Ref<Object> checkOutPanel;
    Ref<Object> checkoutItemsCntnr;
    /// Has a CheckoutCartItemValues.
    Prefab checkOutItemBarRef;

    Ref<Dropdown> truckSelectionDropDown;
    Ref<Image> deliveryTruckImg;
    Ref<Text> checkoutTruckCapacity;
    TruckLoadBar load;
    Ref<Toggle> unloadingToggle;
    Ref<Toggle> savingToggle;

    Ref<Text> checkOutCartPriceText;
    Ref<Text> checkoutDeliveryCharges;
    Ref<Text> checkoutUnloadingCharges;
    Ref<Text> checkOutTotalPriceText;

private:
    void UpdateTruckDropDown();
};
