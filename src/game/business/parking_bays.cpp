/*
 * Finds and frees bays by their occupied flag alone; whoever takes a bay sets that flag, as
 * FirstFreeBay does not reserve what it finds.
 */
#include "game/business/parking_bays.h"

#include <algorithm>

int FirstFreeBay(const ParkingBays& bays) {
    const auto free = std::ranges::find(bays, false, &VehicleParkingPoint::isOccupied);
    return free == bays.end() ? -1 : int(free - bays.begin());
}

bool IsAnyBayHeld(const ParkingBays& bays) {
    return std::ranges::any_of(bays, &VehicleParkingPoint::isOccupied);
}

void ReleaseBay(ParkingBays& bays, int index) {
    if (index >= 0 && index < int(bays.size())) {
        bays[index].isOccupied = false;
    }
}
