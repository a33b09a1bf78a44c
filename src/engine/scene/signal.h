#pragma once

#include <functional>
#include <vector>

#include "engine/data/log.h"
#include "engine/scene/ref.h"

/// Calls its subscribers in the order they came. A subscription dies with its owner, and a copy of a signal starts
/// with none.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    void Connect(Entity* owner, std::function<void(Args...)> handler) {
        std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.owner; });
        subscribers.push_back({owner, std::move(handler)});
    }

    template <class Owner, class Base, class... Parameters>
    void Connect(Owner* owner, void (Base::*method)(Parameters...)) {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Disconnect(Entity* owner) {
        std::erase_if(subscribers, [owner](const Subscriber& subscriber) { return subscriber.owner.Get() == owner; });
    }

    void Clear() { subscribers.clear(); }
    bool IsEmpty() const { return subscribers.empty(); }

    /// One subscriber's failure does not keep the others from hearing.
    void Emit(Args... args) const {
        for (const Subscriber& subscriber : std::vector<Subscriber>(subscribers)) {
            try {
                if (subscriber.owner) {
                    subscriber.handler(args...);
                }
            } catch (...) {
                ReportFailure("a signal's handler");
            }
        }
    }

private:
    struct Subscriber {
        Ref<Entity> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Subscriber> subscribers;
};

extern template class Signal<>;
extern template class Signal<bool>;
extern template class Signal<int>;
extern template class Signal<float>;
