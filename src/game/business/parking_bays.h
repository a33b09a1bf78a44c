#pragma once

#include <vector>

#include "engine/scene/ref.h"

class Object;

/// One bay of a car park.
struct VehicleParkingPoint {
    /// A car holds it, or is driving to it.
    bool isOccupied = false;
    Ref<Object> parkingPoint;
    /// In the aisle behind the bay: where a car turns in, and where it backs out to.
    Ref<Object> parkingReversePoint;
};

/// The bays of one car park: the motel's, a pump's forecourt, a wash's queue.
using ParkingBays = std::vector<VehicleParkingPoint>;

/// The first bay that nobody holds, or -1.
int FirstFreeBay(const ParkingBays& bays);
bool IsAnyBayHeld(const ParkingBays& bays);
/// Frees a bay; an index outside the bays does nothing.
void ReleaseBay(ParkingBays& bays, int index);
