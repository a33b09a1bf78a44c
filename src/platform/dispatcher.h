#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/conditions.h"

/// The answer of a service, which arrives in a later frame. Copies share the answer.
template <class T>
class Reply {
public:
    bool Ready() const { return answer->has_value(); }
    const T& Get() const { return answer->value(); }
    void Give(T value) const { *answer = std::move(value); }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

/// Delivers the answers and events of the services on the main thread, in the order they were posted.
class Dispatcher {
public:
    explicit Dispatcher(const Conditions& conditions) : conditions(conditions) {}

    void Post(std::function<void()> event);

    /// Does the work when its turn comes, so that it sees the conditions of that moment.
    template <class Work>
    auto Answer(Work work) {
        Reply<decltype(work())> reply;
        Post([reply, work = std::move(work)] { reply.Give(work()); });
        return reply;
    }

    void Update(float realSeconds);

private:
    struct Posted {
        double due;
        std::function<void()> event;
    };

    const Conditions& conditions;
    std::vector<Posted> queue;
    double now = 0;
};
