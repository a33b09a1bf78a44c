#pragma once

#include "game/retail/shopper.h"

/// A product on a counter, waiting to be scanned.
class CartItem : public Component {
public:
    /// In cents.
    int Price = 0;
    bool isScanned = false;
};

/// The card or the cash that a shopper holds out.
class Paymentmethod : public Component {
public:
    explicit Paymentmethod(PaymentMethod method) : _paymentMethod(method) {}

    const PaymentMethod _paymentMethod;
};
