#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/base/employee_types.h"

class LaundryWorker;

/// The laundrymen, or the laundry receptionists: who is at work, and the hire stations of their workplaces, shown
/// once the player's level allows.
class LaundryStaffManager : public Component {
public:
    EmployeeType kind = EmployeeType::Laundryman;
    /// By workplace.
    std::vector<Ref<Object>> stations;
    int requiredLevel = 1;
    std::vector<Ref<LaundryWorker>> staff;

    static Ref<LaundryStaffManager> Of(EmployeeType kind);

    void OnCreate() override;
    void Register(LaundryWorker& worker);
    void Unregister(LaundryWorker& worker);
    void ShowStation(int workPlace, bool shown);
    /// From the level on, every workplace is unlocked and every free one offered; at each level-up too.
    void EnableAllUponRequiredLevelReached();
    /// A second later, every station is offered when nobody works there yet.
    void EnableRV();

private:
    std::vector<int> OccupiedWorkPlaces() const;
    Routine EnableRVOnGameStart();

    static inline std::vector<Ref<LaundryStaffManager>> managers;
};
