#pragma once

// What every business puts on its plot. Positions are in the plot's coordinates.

#include <string_view>

#include "content/kit/plots.h"
#include "game/business/unlock_points.h"
#include "game/player/area_types.h"

class Business;
struct LockBoard;

/// A board with a title and a price, which becomes part of `lock` and stands under its `lockImage`.
Object& AddLockBoard(LockBoard& lock, const Spot& spot, std::string_view title);

/// The volume that fills the building, a locked sliding door, and beside it the board "LockBoard" at which the business
/// is bought.
BusinessUnlockCollider& AddPremises(Business& business, Object& building, const Plot& plot, AreaType area,
                                    ObjectRelavance relation, std::string_view title);

struct ExpansionPlan {
    std::string_view name;
    int cost;
    int level;
};

/// Fences off the floor behind `frontZ` as two expansions, "Expansion0" on the left and "Expansion1" on the right.
void AddExpansions(Business& business, Object& building, const Plot& plot, float frontZ, std::string_view label,
                   const ExpansionPlan (&plans)[2]);

/// Two cameras in opposite corners, and the station that offers them.
void AddCameras(Business& business, Object& building, const Plot& plot, const Spot& station);
