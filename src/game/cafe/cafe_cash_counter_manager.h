#pragma once

#include <vector>

#include "game/retail/checkout_counter.h"

/// A checkout for the supermarket's shoppers that stands among the cafe's things. It keeps the supermarket's rule of
/// scanning and payment, and is worked by the player or by a checkout cashier; it is never one of the store's own
/// counters, so it is always in use.
class CafeCashCounterManager : public CheckoutCounter {
public:
    /// Shoppers whom the player has served here.
    int totalCustomersServed = 0;

    /// Joins its store's checkouts, whose panel it shares.
    void OnFirstFrame() override;

    void SetCounterID(int id) { counterId = id; }
    int GettCounterID() const { return counterId; }

    /// The cart a cashier is to scan: empty without a shopper.
    std::vector<Ref<CartItem>> CashierRequestForCartItems() const;
    /// The shopper stops holding out the card or the cash.
    void UpdateAnimationForCustomerForCashier() const;

private:
    bool IsBought() const override { return true; }
    CartItem& MakeCartItem(Object& model) const override;
    void OnServedByPlayer() override { ++totalCustomersServed; }
};
