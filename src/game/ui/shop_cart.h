#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/ui/order_quote.h"

class Image;
class Text;
struct ItemData;

/// What the cart and the checkout both show of a line.
struct CartLineTexts {
    Ref<Text> itemName;
    Ref<Text> cartTotalUnits;
    Ref<Text> cartItemPrice;
    Ref<Image> cartItemImg;

    void Show(const ItemData& item, int count) const;
};

/// How full the truck is.
struct TruckLoadBar {
    Ref<Image> fill;
    Ref<Text> percent;
    /// It turns red when the truck is overloaded.
    Color usualColor;

    void Show(const OrderQuote& quote) const;
};

/// One line of the cart: so many boxes of one item.
class CartItemValues : public Component {
public:
    void SetCartItemData(const ItemData& item, int count);
    /// Never goes below one box.
    void UpdateCartItemData(int countToAdd);
    /// Refused early in the tutorial.
    void OnRemoveItemFromCart();

    CartLineTexts texts;
    const ItemData* itemData = nullptr;
    int itemCount = 0;
};

/// The shop's cart. Its lines are all there is to it: the totals are worked out from them, and nothing is saved.
class ShopCart : public Component {
public:
    void Add(const ItemData& item, int count);
    void Remove(CartItemValues& line);
    const std::vector<Ref<CartItemValues>>& Lines() const { return lines; }
    OrderQuote Quote() const;
    /// Shows the load, the charges and the total for the selected truck.
    void Refresh();

    void OnPressRemoveAllItems();
    void OnPressBuyItems();
    /// Charges the order and hands it to the trucks, if the cash covers it.
    void ProcessCartPurchasing(bool fromCheckoutPanel);

    Ref<Object> parentItemUnitPriceBar;
    /// Has a CartItemValues.
    Prefab itemPriceUnitBar;
    Ref<Object> emptyNote;
    TruckLoadBar load;
    Ref<Object> deliveryChargesCntnr;
    Ref<Text> deliveryChargesPriceText;
    /// Says how many times the total counts that charge, when it is for one trip of several.
    Ref<Text> tripsText;
    Ref<Text> totalBillPriceText;

private:
    void Clear();
    void UpdateMainCartDeliveryCharges(const OrderQuote& quote);

    std::vector<Ref<CartItemValues>> lines;
};
