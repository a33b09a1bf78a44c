#pragma once

#include <algorithm>

/// What the selected truck carries and asks for each trip.
struct TruckTerms {
    int capacity = 1;
    int deliveryCharges = 0;
    /// 0 while automatic unloading is off.
    int unloadingCharges = 0;
    /// No truck that the player owns carries more, so this one makes several trips where it must.
    bool isLargest = false;
};

/// The price of an order, and how it fits the truck.
struct OrderQuote {
    /// The goods alone.
    int totalBill = 0;
    int itemsInCart = 0;
    TruckTerms truck;

    int Trips() const { return (itemsInCart + truck.capacity - 1) / truck.capacity; }
    /// What the order is charged.
    int Price() const { return totalBill + Trips() * (truck.deliveryCharges + truck.unloadingCharges); }
    /// The trips that the charge lines show: those that are charged, so that the cart, the checkout and the order
    /// agree.
    int GetTotalRounds() const { return Trips(); }
    /// The boxes beyond what one trip carries.
    int Excess() const { return std::max(0, itemsInCart - truck.capacity); }
    bool IsOverloaded() const { return itemsInCart > truck.capacity; }
    bool NeedsBiggerTruck() const { return IsOverloaded() && !truck.isLargest; }
    int LoadPercent() const { return IsOverloaded() ? 100 : 100 * itemsInCart / truck.capacity; }
};
