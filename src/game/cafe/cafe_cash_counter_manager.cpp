/*
 * Joins the store's checkouts and serves a cashier's requests, looking up the shopper at the
 * counter anew on each request, so that with nobody there the cart is empty and no animation
 * changes.
 */
#include "game/cafe/cafe_cash_counter_manager.h"

#include "game/retail/cart_item.h"
#include "game/retail/store.h"

void CafeCashCounterManager::OnFirstFrame() {
    store->AddOtherCounter(*this);
}

std::vector<Ref<CartItem>> CafeCashCounterManager::CashierRequestForCartItems() const {
    return CustomerAtCounter() ? CartItems() : std::vector<Ref<CartItem>>{};
}

void CafeCashCounterManager::UpdateAnimationForCustomerForCashier() const {
    if (const Ref<Shopper> shopper = CustomerAtCounter()) {
        shopper->UpdateAnimation(false);
    }
}

CartItem& CafeCashCounterManager::MakeCartItem(Object& model) const {
    return model.Add<Superstoreitems>();
}
