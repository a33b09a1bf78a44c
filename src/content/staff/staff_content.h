#pragma once

// Staff and security on a map, and what a business's builder calls to get workers and cameras.

#include <functional>
#include <optional>
#include <vector>

#include "content/kit/map_site.h"
#include "game/base/business_types.h"
#include "game/base/employee_types.h"

/// The managers with every department's profiles, the guards, thieves and rats, and the three tabs of the computer.
void BuildStaff(MapSite& map);

/// Says what a department's workers do. `addWorker` gives a dressed figure its class derived from Employee:
///
///     SetWorkerClass(map, EmployeeType::Cleaner, [](Object& figure) { figure.Add<Cleaner>(); });
void SetWorkerClass(MapSite& map, EmployeeType department, std::function<void(Object& figure)> addWorker);

/// One worker's places, in the coordinates of the parent that they are added to.
struct WorkplacePlan {
    Spot work;
    Spot rest;
    /// Where the worker appears and leaves.
    Spot entrance;
    /// Where the hire station stands; on the rest point unless given.
    std::optional<Spot> station;
    /// False when the business unlocks it, through EmployeeManager::SetDeptWorkPlaceLockState.
    bool unlocked = true;
};

/// Adds a department's next workplace. Returns its hire station, which has the EmployeeRV and is named after the kind
/// ("HireCashier"). A restocker's station starts shown and is looked after by StoreRestockerManager; the others start
/// hidden, for their business to show.
Object& AddWorkplace(MapSite& map, Object& parent, EmployeeType department, const WorkplacePlan& plan);

/// A camera's place on a wall, and the point that it watches.
struct CctvMount {
    Vec3 position;
    Vec3 watches;
};

struct CctvSet {
    std::vector<CctvCameraDetails> cameras;
    /// The cameras' models, and the station that offers them for videos. Both start hidden.
    Object& models;
    Object& station;
};

/// A business's cameras, in the parent's coordinates. The station stands on the floor and is 0.9 m wide.
CctvSet AddCctv(Object& parent, BusinessKind business, const std::vector<CctvMount>& mounts, const Spot& station);
