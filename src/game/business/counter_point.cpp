/*
 * Keeps a line of customers in a fixed row of slots, with slot 0 at the counter. Take links both
 * sides, the slot's reference and the customer's queueIndex, and Leave closes the gap by passing
 * those behind through Take again. The slots are the only state.
 */
#include "game/business/counter_point.h"

#include "game/business/customer.h"

CounterQueue::CounterQueue(const Object& points) {
    for (Object* point : points.Children()) {
        slots.push_back({.queuePoint = point});
    }
}

int CounterQueue::FirstFree() const {
    // HasSpace counts locked slots too, so it can be true while this returns -1.
    const auto free =
        std::ranges::find_if(slots, [](const CounterPoint& slot) { return !slot.IsOccupied() && !slot.isLocked; });
    return free == slots.end() ? -1 : int(free - slots.begin());
}

bool CounterQueue::HasSpace() const {
    return Length() < int(slots.size());
}

int CounterQueue::Length() const {
    return int(std::ranges::count_if(slots, &CounterPoint::IsOccupied));
}

Ref<Customer> CounterQueue::Front() const {
    return slots.empty() ? nullptr : slots.front().queCustomerRef;
}

bool CounterQueue::Holds(const Customer& customer) const {
    return std::ranges::any_of(slots, [&](const CounterPoint& slot) { return slot.queCustomerRef.Get() == &customer; });
}

Object& CounterQueue::Take(int slot, Customer& customer) {
    // A slot of -1 from FirstFree makes `at` throw. An occupant or a lock is not checked here.
    CounterPoint& point = slots.at(slot);
    point.queCustomerRef = customer;
    customer.queueIndex = slot;
    return *point.queuePoint;
}

bool CounterQueue::Leave(const Customer& customer) {
    const auto held =
        std::ranges::find_if(slots, [&](const CounterPoint& slot) { return slot.queCustomerRef.Get() == &customer; });
    if (held == slots.end()) {
        return false;
    }
    held->queCustomerRef.Reset();
    int vacated = int(held - slots.begin());
    for (int slot = vacated + 1; slot < int(slots.size()); ++slot) {
        // With A, B, empty, C and A leaving, B takes slot 0 and C slot 1. Emptying the old slot
        // first keeps anyone from holding two.
        if (const Ref<Customer> next = std::exchange(slots[slot].queCustomerRef, nullptr)) {
            next->UpdateEnqueueCustomerTarget(vacated, Take(vacated, *next));
            ++vacated;
        }
    }
    return true;
}
