#pragma once

#include <vector>

#include "engine/scene/object.h"

class Customer;

/// One slot of a queue.
struct CounterPoint {
    /// Where its customer stands, and the way they face.
    Ref<Object> queuePoint;
    /// Who stands here, or is walking here.
    Ref<Customer> queCustomerRef;
    /// Closed to newcomers.
    bool isLocked = false;

    bool IsOccupied() const { return bool(queCustomerRef); }
};

/// The line in front of a counter. Slot 0 is at the counter.
class CounterQueue {
public:
    std::vector<CounterPoint> slots;

    CounterQueue() = default;
    /// One slot for each child of `points`, in order.
    explicit CounterQueue(const Object& points);

    /// The first slot that is neither occupied nor locked, or -1.
    int FirstFree() const;
    /// Whether any slot is unoccupied, locked or not.
    bool HasSpace() const;
    int Length() const;
    /// The holder of slot 0.
    Ref<Customer> Front() const;
    bool Holds(const Customer& customer) const;

    /// Gives the slot to the customer, sets their `queueIndex` and returns where they are to stand.
    Object& Take(int slot, Customer& customer);
    /// Frees this customer's slot and moves those behind up, telling each. False when they held none.
    bool Leave(const Customer& customer);
};
