#pragma once

// The two stores' own counters, and what the player aims at to use one.

#include "game/base/interactable_objects.h"
#include "game/retail/checkout_counter.h"

/// The supermarket's counter, where the tutorial teaches serving.
class CashCounterManager : public CheckoutCounter {
public:
    bool PlayerEntersCounter() override;
    /// Only while a shopper stands at the counter or is on the way to it; the lesson waits for its shopper to stand
    /// there.
    bool LetsPlayerIn() const override;
    void LeaveCashCounter() override;

private:
    bool MayOfferCashier() const override;
    CartItem& MakeCartItem(Object& model) const override;
    void OnPaymentTaken() override;
    void OnAmountChanged() override;
    void OnServedByPlayer() override;
};

/// The clothing store's counter, which packs each cart into a bag.
class ClothStoreCashCounterManager : public CheckoutCounter {
public:
    Ref<Object> shopingBag;

    /// Lets the player in with nobody to serve, as the supermarket's does not, and says why nobody is there.
    bool PlayerEntersCounter() override;
    void AcceptWishList(Shopper& shopper) override;
    void OnRemoveItem() override;

private:
    CartItem& MakeCartItem(Object& model) const override;
    void OnServedByPlayer() override;
    void ClearCounter() override;
};

/// The body of a counter, which the player uses to start serving.
class CounterStand : public Component, public InteractableObjects {
public:
    Ref<CheckoutCounter> counter;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override { ShowOutline(GetObject(), false); }

private:
    /// Why the player may not serve yet; empty when they may.
    virtual std::string Refusal() const { return {}; }
};

/// What lies on a till, as a cart's items: aimed at from the floor, it answers as the till's body does, so that the
/// player is offered the till on whatever part of it they look at.
class TillPart : public Component, public InteractableObjects {
public:
    Ref<CheckoutCounter> counter;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};

class SuperStorePOS : public CounterStand {
    std::string Refusal() const override;
};

class ClothStorePOS : public CounterStand {};
