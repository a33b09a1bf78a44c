#pragma once

#include "game/business/customer.h"
#include "game/retail/store_records.h"

class CheckoutCounter;
class Store;

enum class PaymentMethod { Cash, Card };

/// Somebody who visits the racks of a wish list, queues at a counter, pays once and walks away.
class Shopper : public Customer {
public:
    enum class CustomerStatus { Idle, MovingToCounter, InQueue, AtCounter, Leaving, MovingIn };

    std::string satisfactionSoundSound;
    std::string wrongCheckoutSound;
    Ref<Object> paymentCard;
    Ref<Object> paymentCash;
    Ref<Object> customerShoppingBag;
    int checkOutXP = 3;
    /// One of the contest's shoppers, whose payment counts toward its challenge.
    bool isContestCustomer = false;

    Vec3 customerFinishPoint;
    ProductList customerWishList;
    CustomerStatus customerStatus = CustomerStatus::Idle;

    /// The most products that one shopper wants.
    static constexpr int kLongestWishList = 5;

    /// Begins a trip from where it stands, with this slot in the counter's queue.
    void SpawnNewCustomer(CheckoutCounter& counter, int slot, ProductList wishList);
    void UpdateEnqueueCustomerTarget(int slot, Object& target) override;
    /// Pays for the wish list and walks off with a bag. The player earns XP unless a cashier served.
    void OnLeavingArea(bool isCashier);
    void MakeCustomerLeave() override { Settle(true); }
    /// The counter whose queue it is in, or was last.
    const Ref<CheckoutCounter>& Counter() const { return counter; }
    /// Holds out a card or cash, or puts it away.
    void UpdateAnimation(bool enable);
    virtual void OnWrongCheckout();

    void OnUpdate() override;

protected:
    virtual void OnReachedCounter() {}
    virtual PaymentMethod ChoosePayment();
    virtual void SayThanks() const;

    /// Pays, clears its place at the counter and heads for the finish point. Does nothing the second time in a trip.
    /// Served, it was checked out at the counter; otherwise it was sent home.
    void Settle(bool isCashier, bool isServed = false);

    Ref<CheckoutCounter> counter;

private:
    Routine Browse();
    void Go(CustomerStatus status, Vec3 point);
    void ArriveInQueue();

    RoutineHandle browsing;
    bool customerReachedToQueue = false;
};

/// The clothing store's shopper, who is nobody's guest and takes no notice of voyages.
class ClothStoreCustomer : public Shopper {};
