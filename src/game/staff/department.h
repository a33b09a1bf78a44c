#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "game/base/employee_types.h"

enum class CostType { Cash, Blitz, RV };

struct HiringCost {
    CostType type = CostType::Cash;
    /// For one game day of duty.
    float price = 0;
};

/// The profile of somebody who can be hired.
struct EmployeeData {
    /// Its position in its department.
    int employeeId = 0;
    std::string employeeName;
    EmployeeType employeeType = EmployeeType::Cashier;
    /// Only the first is used.
    std::vector<HiringCost> hiringCosts;
    int unlockLevel = 0;
    std::string employeeTag;
    Sprite tagSprite;
    Sprite displayImg;
    float servingTime = 0;
    float managerCommunicationDelay = 0;
    std::string empDescription;
    Prefab model;

    /// Its own name, or else its kind's.
    std::string DisplayName() const;
};

/// The place of one worker.
struct DepartmentsWorkPlace {
    Ref<Object> workPoint;
    Ref<Object> spawnPoint;
    Ref<Object> restPoint;
    Ref<Object> leavingPoint;
    bool isOccupied = false;
    /// Set by the business that owns the workplace.
    bool isUnlocked = false;
};

/// Everybody who can be hired for one kind of work, and the places where they do it.
struct Departments {
    std::string deptName;
    int reqLevel = 0;
    EmployeeType deptEmployeeType = EmployeeType::Cashier;
    /// The state that a new worker starts in when its workplace is unlocked.
    Employeestate defaultState = Employeestate::MovingToWorkPlace;
    std::vector<EmployeeData> avlEmployees;
    std::vector<DepartmentsWorkPlace> departmentsWorkPlaces;
};
