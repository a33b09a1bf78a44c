/*
 * Runs the staff builders on one shared object, in an order that matters: departments are loaded
 * into EmployeeManager, and StoreRestockerManager is added, before BuildGuards needs both.
 */
#include "content/staff/staff_parts.h"
#include "game/staff/employee_manager.h"

void BuildStaff(MapSite& map) {
    Object& managers = map.root.AddChild("Staff");
    managers.Add<EmployeeManager>();
    LoadDepartments(map);
    BuildStaffTab(map, managers);
    BuildHiringTab(map, managers);
    BuildRestockerOffers(map, managers);
    BuildGuards(map, managers);
    BuildThieves(map, managers);
    BuildRats(map, managers);
    BuildCctvTab(map, managers);
}
