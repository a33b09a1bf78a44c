#pragma once

// What the player taps on a counter.

#include "game/base/interactable_objects.h"
#include "game/retail/shopper.h"

class CounterStand;

/// A product on a counter, waiting to be scanned.
class CartItem : public Component {
public:
    Ref<CheckoutCounter> counter;
    /// In cents.
    int Price = 0;

    bool IsScanned() const { return isScanned; }
    /// The player scans it.
    virtual void OnInteract();
    void OnCashierInteract();

private:
    /// Adds it to the bill, and sends it down the counter under a price tag.
    void Scan();

    bool isScanned = false;
};

/// The supermarket's, which leads the tutorial's pointer on to the next one.
class Superstoreitems : public CartItem {
public:
    void OnInteract() override;
};

class ClothStoreitems : public CartItem {};

/// The card or the cash that a shopper holds out over the counter. Tapped in the counter's view, it is taken; aimed at
/// from the floor, it answers as the counter does, since it is what the player sees of the counter there.
class Paymentmethod : public Component, public InteractableObjects {
public:
    explicit Paymentmethod(PaymentMethod method) : _paymentMethod(method) {}

    const PaymentMethod _paymentMethod;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

private:
    Ref<CounterStand> Till() const;
};
