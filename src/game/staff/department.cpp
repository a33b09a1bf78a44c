/*
 * Gives each kind of employee a name, which also stands in for a worker's missing own name.
 */
#include "game/staff/department.h"

std::string_view ToString(EmployeeType type) {
    // Indexed by the enumerator's value, so the order must match EmployeeType. A value out of
    // range reads as "Unknown".
    constexpr std::string_view kNames[kDepartmentCount] = {
        "Cashier",       "Receptionist",      "Cleaner",         "CafeCashier",         "CafeWaiter",
        "CafeChef",      "ApparelCashier",    "Laundryman",      "LaundryReceptionist", "GymReceptionist",
        "CinemaCashier", "CinemahallCleaner", "Projectionist",   "FuelAttendants",      "StoreRestocker",
        "SecurityGuard", "CarWasher",         "CarWashOperator", "ClothingRestocker",   "CafeRestocker"};
    return int(type) >= 0 && int(type) < kDepartmentCount ? kNames[int(type)] : "Unknown";
}

std::string EmployeeData::DisplayName() const {
    return employeeName.empty() ? std::string(ToString(employeeType)) : employeeName;
}
