/*
 * Moves a point through its round of held, dirty, claimed and clean again. Hold and Release handle
 * the visitor, Claim, Unclaim and Clean the worker, and the dirt look is refreshed wherever the
 * dirt may change. The searches only report an index, so a caller still has to Hold or Claim the
 * point.
 */
#include "game/business/service_point.h"

#include <algorithm>

#include "game/business/customer.h"

bool ServicePoint::Hold(Customer& customer) {
    if (!IsFree()) {
        return false;
    }
    visitor = &customer;
    return true;
}

void ServicePoint::Release(bool leavesDirty) {
    visitor = nullptr;
    // Dirt already there stays, even when this visitor leaves none; only Clean or Restore removes
    // it.
    isDirty = isDirty || leavesDirty;
    ShowDirt();
}

bool ServicePoint::Claim(Entity& cleaner) {
    // A worker who already has the claim may claim again and gets true.
    if (!isDirty || (worker && worker.Get() != &cleaner)) {
        return false;
    }
    worker = &cleaner;
    return true;
}

void ServicePoint::Unclaim(const Entity& cleaner) {
    // Another worker's claim is left alone, so a late call cannot take it away.
    if (worker.Get() == &cleaner) {
        worker = nullptr;
    }
}

void ServicePoint::Clean() {
    isDirty = false;
    worker = nullptr;
    ShowDirt();
}

void ServicePoint::Restore(bool dirty) {
    visitor = nullptr;
    worker = nullptr;
    isDirty = dirty;
    ShowDirt();
}

void ServicePoint::ShowDirt() const {
    if (dirtLook) {
        dirtLook->SetActive(isDirty);
    }
}

int FirstFree(std::span<const ServicePoint> points) {
    const auto free = std::ranges::find_if(points, &ServicePoint::IsFree);
    return free == points.end() ? -1 : int(free - points.begin());
}

int FirstToClean(std::span<const ServicePoint> points) {
    const auto dirty =
        std::ranges::find_if(points, [](const ServicePoint& point) { return point.IsDirty() && !point.IsClaimed(); });
    return dirty == points.end() ? -1 : int(dirty - points.begin());
}

int HeldBy(std::span<const ServicePoint> points, const Customer& customer) {
    const auto held =
        std::ranges::find_if(points, [&](const ServicePoint& point) { return point.Visitor().Get() == &customer; });
    return held == points.end() ? -1 : int(held - points.begin());
}
