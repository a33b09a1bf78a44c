/*
 * Keeps a registry of laundry staff by kind and decides which hire stations stand in view. A
 * manager joins a shared static list on creation and Of finds it by kind, so a worker reaches its
 * manager without holding a reference. Stations are indexed by workplace: a worker's workplace
 * number is also the place of its station in the list.
 */
#include "game/leisure/laundry_staff_manager.h"

#include "game/core/game_controller.h"
#include "game/leisure/laundry_worker.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"
#include "game/staff/employee_rv.h"

namespace {
constexpr float kStationCheckSeconds = 1;
} // namespace

Ref<LaundryStaffManager> LaundryStaffManager::Of(EmployeeType kind) {
    for (const Ref<LaundryStaffManager>& manager : managers) {
        if (manager && manager->kind == kind) {
            return manager;
        }
    }
    return nullptr;
}

void LaundryStaffManager::OnCreate() {
    // The static list outlives the managers in it, so references whose manager has gone are
    // dropped before this one joins.
    std::erase_if(managers, [](const Ref<LaundryStaffManager>& manager) { return !manager; });
    managers.push_back(this);
}

void LaundryStaffManager::Register(LaundryWorker& worker) {
    staff.push_back(worker);
}

void LaundryStaffManager::Unregister(LaundryWorker& worker) {
    std::erase(staff, Ref<LaundryWorker>(worker));
}

void LaundryStaffManager::ShowStation(int workPlace, bool shown) {
    if (workPlace >= 0 && workPlace < int(stations.size())) {
        stations[workPlace]->SetActive(shown);
    }
}

std::vector<int> LaundryStaffManager::OccupiedWorkPlaces() const {
    std::vector<int> occupied;
    for (const Ref<Employee>& employee : EmployeeManager::Instance->spawnedEmployees) {
        if (employee && employee->Kind() == kind) {
            occupied.push_back(employee->WorkPlaceIndex());
        }
    }
    return occupied;
}

void LaundryStaffManager::EnableAllUponRequiredLevelReached() {
    if (PlayerLevel() < requiredLevel) {
        return;
    }
    // Showing everything first and hiding the occupied afterwards matters: with three stations and
    // workplace 1 taken, 0 and 2 stay offered.
    for (int workPlace = 0; workPlace < int(stations.size()); ++workPlace) {
        ShowStation(workPlace, true);
        EmployeeManager::Instance->SetDeptWorkPlaceLockState(kind, workPlace, true);
    }
    for (const int workPlace : OccupiedWorkPlaces()) {
        ShowStation(workPlace, false);
    }
}

void LaundryStaffManager::EnableRV() {
    Start(EnableRVOnGameStart());
}

Routine LaundryStaffManager::EnableRVOnGameStart() {
    co_await Seconds(kStationCheckSeconds);
    // Checked after the wait, so staff who registered meanwhile keep the stations from being
    // offered here.
    if (stations.empty() || !staff.empty()) {
        co_return;
    }
    const Ref<EmployeeRV> first = stations.front()->Get<EmployeeRV>();
    if (first && PlayerLevel() >= first->employeeData.unlockLevel) {
        for (const Ref<Object>& station : stations) {
            station->SetActive(true);
        }
    }
}
