#pragma once

// What every business puts on its plot. Positions are in the plot's coordinates.

#include <string_view>

#include "content/kit/plots.h"
#include "engine/scene/object.h"
#include "game/base/area_types.h"
#include "game/business/unlock_points.h"

class Business;
struct LockBoard;

/// A board with a title and a price, which becomes part of `lock` and stands under its `lockImage`.
Object& AddLockBoard(LockBoard& lock, const Spot& spot, std::string_view title);

/// The volume that fills the building, a locked sliding door, and beside it the board "LockBoard", which is returned
/// for its owner to add a PremisesUnlockCollider.
Object& AddPremises(Business& business, Object& building, const Plot& plot, AreaType area, ObjectRelavance relation,
                    std::string_view title);

struct ExpansionPlan {
    std::string_view name;
    int cost;
    int level;
};

/// Fences off half of the floor behind `frontZ`, and returns its board. "Expansion0" is on the left, "Expansion1" on
/// the right.
Object& FenceOffExpansion(Business& business, Object& building, const Plot& plot, float frontZ,
                          const ExpansionPlan& plan);

/// Both halves, each bought at an `Unlock`.
template <class Unlock>
void AddExpansions(Business& business, Object& building, const Plot& plot, float frontZ,
                   const ExpansionPlan (&plans)[2]) {
    for (int index = 0; index < 2; ++index) {
        Unlock& unlock = FenceOffExpansion(business, building, plot, frontZ, plans[index]).Add<Unlock>();
        unlock.business = business;
        unlock.unlockIndex = index;
    }
}

/// Two cameras in opposite corners, and the station that offers them.
void AddCameras(Business& business, Object& building, const Plot& plot, const Spot& station);
