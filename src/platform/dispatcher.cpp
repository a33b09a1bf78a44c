/*
 * Holds each posted event for the latency of that moment, then runs the due ones in order; what an
 * event posts waits for a later `Update`.
 */
#include "platform/dispatcher.h"

#include <utility>

void Dispatcher::Post(std::function<void()> event) {
    queue.push_back({now + conditions.latency, std::move(event)});
}

void Dispatcher::Update(float realSeconds) {
    now += realSeconds;
    std::vector<Posted> due;
    for (Posted& posted : std::exchange(queue, {})) {
        (posted.due <= now ? due : queue).push_back(std::move(posted));
    }
    for (const Posted& posted : due) {
        posted.event();
    }
}
