/*
 * Keeps the list of workers on a map and the records they are saved under. Each path to a new
 * worker, be it a saved record, a timed hire or a permanent one, ends in Spawn, which creates the
 * figure, lists it and hands it to Bind; Hire wraps Spawn with the notices that a restored worker
 * does not set off. Spawn, Bind and Vacate index without checks, so indices from outside are first
 * tested through the two Find overloads. A worker on the map carries its own current record, while
 * records that could not be restored wait in skippedRecords, and CollectSaveData joins both again.
 */
#include "game/staff/employee_manager.h"

#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/motel/customer_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee.h"
#include "game/staff/employee_rv.h"
#include "game/staff/employees_ui_manager.h"

namespace {

// Rejects negative indices too, which matters because the values come from enum casts and saved
// records.
template <class List>
bool IsIndexOf(const List& list, int index) {
    return index >= 0 && index < int(list.size());
}

// A null department skips the loop and gives -1, so callers can pass the result of Find straight
// in.
template <class Condition>
int FirstWorkplace(const Departments* department, Condition condition) {
    for (int i = 0; department && i < int(department->departmentsWorkPlaces.size()); ++i) {
        if (condition(department->departmentsWorkPlaces[i])) {
            return i;
        }
    }
    return -1;
}

// Returns a Ref by value because the callers pass a temporary vector, which is gone once their
// return statement ends.
template <class Condition>
Ref<Employee> FirstOf(const std::vector<Employee*>& employees, Condition condition) {
    const auto found = std::ranges::find_if(employees, condition);
    return found == employees.end() ? nullptr : *found;
}

} // namespace

void EmployeeManager::OnCreate() {
    Instance = this;
}

Routine EmployeeManager::InitializeEmployeeData() {
    // Restored within the frame of the load, so that no save finds the record loaded and its workers missing.
    co_await NextFrame();
    saveData.Load(this, [this] { CollectSaveData(); });
    for (const EmployeeSavableData& record : saveData->savedEmployees) {
        SpawnSavedEmployee(record);
    }
    CustomerManager::instance->EnableReceptionistRV();
}

// Takes the record by value, since departmentID is rewritten below while the loaded list stays as
// it was.
void EmployeeManager::SpawnSavedEmployee(EmployeeSavableData record) {
    const Departments* department = Find(record.employeeType);
    // The order of the tests matters: the second reads through department, which the first has
    // shown to exist.
    const char* fault = !department                                               ? "Invalid Department"
                        : !IsIndexOf(department->avlEmployees, record.employeeId) ? "Invalid Employe ID"
                        : !Find(record.employeeType, record.workPointIndex)       ? "Invalid Work Place"
                                                                                  : nullptr;
    if (fault) {
        Log::Info(fault);
    } else {
        record.departmentID = int(record.employeeType);
    }
    // A fault short-circuits the call, as Spawn would index with the bad values. A record whose
    // prefab lacks an Employee component also ends up here.
    if (fault || !Spawn(record)) {
        skippedRecords.push_back(record);
    }
}

void EmployeeManager::CollectSaveData() {
    std::vector<EmployeeSavableData>& records = saveData->savedEmployees;
    // The assignment replaces the old list, so repeated saves add no duplicates.
    records = skippedRecords;
    for (const Ref<Employee>& employee : spawnedEmployees) {
        records.push_back(employee->savableData);
    }
}

// Only a taken workplace is turned down without a log entry. A locked one is accepted, and
// NewRecord then starts the worker in WaitingForWorkPlaceToUnlock.
Ref<Employee> EmployeeManager::SpawnNewEmployee(EmployeeType department, int employeeId, int workPlaceIndex,
                                                float dutyTimeInDays, bool autoHire) {
    const Departments* found = Find(department);
    const DepartmentsWorkPlace* workPlace = Find(department, workPlaceIndex);
    if (!found) {
        Log::Error(fmt::format("Invalid DepartmentId {}. Departments count: {}", int(department), departments.size()));
    } else if (!IsIndexOf(found->avlEmployees, employeeId)) {
        Log::Error(
            fmt::format("Invalid EmployeeId {}. AvlEmployees count: {}", employeeId, found->avlEmployees.size()));
    } else if (!workPlace) {
        Log::Error(fmt::format("Invalid WorkPlaceIndex {}. WorkPlaces count: {} For Department: {}", workPlaceIndex,
                               found->departmentsWorkPlaces.size(), found->deptName));
    } else if (!workPlace->isOccupied) {
        EmployeeSavableData record = NewRecord(department, employeeId, workPlaceIndex);
        // Days become seconds here: 1.5 days at 600 seconds a day would give 900.
        record.remDutyTime = dutyTimeInDays * GameController::instance->SecondsPerDay();
        record.canAutoHire = autoHire;
        return Hire(record);
    }
    return nullptr;
}

void EmployeeManager::SpawnPermanentEmployee(EmployeeType department) {
    if (!Find(department)) {
        Log::Info("Invalid dept");
        return;
    }
    const int workPlaceIndex = GetWorkplaceIndexByDeptId(department);
    if (workPlaceIndex < 0) {
        Toast("No More Workplace Available!");
        return;
    }
    // Does nothing when the chosen workplace was free. Otherwise a temporary worker holds it, and
    // is sent off before the permanent one is bound to the same place.
    FireNonPermanentEmployee(department, workPlaceIndex);
    Hire(PermanentRecord(department, workPlaceIndex));
}

EmployeeSavableData EmployeeManager::NewRecord(EmployeeType department, int employeeId, int workPlaceIndex) const {
    // Find is dereferenced below only when this is true, which implies that the department exists.
    const bool unlocked = IsWorkplaceUnlocked(department, workPlaceIndex);
    return {.employeeType = department,
            .employeeId = employeeId,
            .employeeState = unlocked ? Find(department)->defaultState : Employeestate::WaitingForWorkPlaceToUnlock,
            .workPointIndex = workPlaceIndex,
            .departmentID = int(department)};
}

// Needs a department with at least one profile. The profile's employeeId becomes the index that
// Spawn and Bind use in avlEmployees, so it has to equal the profile's position there.
EmployeeSavableData EmployeeManager::PermanentRecord(EmployeeType department, int workPlaceIndex) const {
    const int profile = GetPermanentHiringEmployeeData(department)->employeeId;
    EmployeeSavableData record = NewRecord(department, profile, workPlaceIndex);
    record.isPermanent = true;
    // Duty time does not run for a permanent worker, so this is a marker and not a number of
    // seconds.
    record.remDutyTime = -1;
    return record;
}

Ref<Employee> EmployeeManager::Hire(const EmployeeSavableData& record) {
    const Ref<Employee> employee = Spawn(record);
    if (!employee) {
        return nullptr;
    }
    // The staff UI may be absent, while the tutorial and objective managers below must exist.
    if (EmployeesUIManager::instance) {
        EmployeesUIManager::instance->OnSpawnNewEmployee(*employee);
    }
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    if (tutorial.GetActiveTutorialId() == "Receptionist" && tutorial.IsAreaTutorialComplete("Room_Cleaning")) {
        tutorial.SetSubTaskToComplete("Receptionist", "Hire_Receptionist");
    }
    // The task key is built from the number, so a departmentID of 3 reports Hr_3.
    GameObjectiveManager::instance->OnPerformTask(fmt::format("Hr_{}", record.departmentID));
    return employee;
}

Ref<Employee> EmployeeManager::Spawn(const EmployeeSavableData& record) {
    const Prefab& model = Department(record.employeeType).avlEmployees[record.employeeId].model;
    Object& figure = model.Spawn(GetObject());
    const Ref<Employee> employee = figure.Get<Employee>();
    if (!employee) {
        Log::Error("Failed to find Employee component on the instantiated object.");
        // The figure is already in the scene at this point, so it is removed again before the
        // caller gets null.
        figure.Destroy();
        return nullptr;
    }
    spawnedEmployees.push_back(employee);
    Bind(*employee, record);
    // Has to follow Bind: the stations' labels count workers by Kind(), which reads the record
    // that OnSpawn receives.
    EmployeeRV::OnStaffChanged();
    return employee;
}

// Also rebinds a worker who is already on the map. The workplace is passed by non-const reference,
// so OnSpawn gets the manager's own entry and not a copy.
void EmployeeManager::Bind(Employee& employee, const EmployeeSavableData& record) {
    Departments& department = Department(record.employeeType);
    const EmployeeData& profile = department.avlEmployees[record.employeeId];
    employee.OnSpawn(record, department.departmentsWorkPlaces[record.workPointIndex], profile.servingTime,
                     profile.managerCommunicationDelay);
}

// More than a query: on success the same figure gets a fresh permanent record for the new
// workplace, whatever it had before. The number of workers of its kind stays the same, so the
// hiring stations are not told.
bool EmployeeManager::isWorkPlaceFreeAndUnlockYet(Employee& employee) {
    const int workPlaceIndex = GetWorkplaceIndex(employee.Kind());
    if (workPlaceIndex < 0) {
        return false;
    }
    employee.UnRegisterWithWorkManager();
    // Must precede Bind. Vacate finds the old workplace through the worker's current record, and
    // once that is replaced it would free the new one instead.
    Vacate(employee);
    Bind(employee, PermanentRecord(employee.Kind(), workPlaceIndex));
    return true;
}

// A permanent worker at this place is left alone, and an empty place is no error.
void EmployeeManager::FireNonPermanentEmployee(EmployeeType department, int workPlaceIndex) {
    const Ref<Employee> employee = GetEmployeeByDeptIdAndWorkPlace(department, workPlaceIndex);
    if (employee && !employee->IsPermanent()) {
        employee->OnEndDuty();
    }
}

void EmployeeManager::OnRemoveEmployee(Employee& employee) {
    Vacate(employee);
    // Comes before OnStaffChanged, because the labels look at spawnedEmployees and would still
    // count the leaver. The figure itself is not destroyed here.
    std::erase(spawnedEmployees, Ref<Employee>(employee));
    EmployeeRV::OnStaffChanged();
    if (EmployeesUIManager::instance) {
        EmployeesUIManager::instance->OnRemoveEmployee(employee);
    }
}

void EmployeeManager::Vacate(const Employee& employee) {
    Department(employee.Kind()).departmentsWorkPlaces[employee.WorkPlaceIndex()].isOccupied = false;
}

void EmployeeManager::SetDeptWorkPlaceLockState(EmployeeType department, int workPlaceIndex, bool isUnlocked) {
    // An unknown department or index is ignored. Find gives const access only, so the entry is
    // fetched again through Department for the write.
    if (Find(department, workPlaceIndex)) {
        Department(department).departmentsWorkPlaces[workPlaceIndex].isUnlocked = isUnlocked;
    }
}

Departments& EmployeeManager::Department(EmployeeType department) {
    return departments.at(int(department));
}

// The lenient twin of Department: gives null where that one throws.
const Departments* EmployeeManager::Find(EmployeeType department) const {
    return IsIndexOf(departments, int(department)) ? &departments[int(department)] : nullptr;
}

const DepartmentsWorkPlace* EmployeeManager::Find(EmployeeType department, int workPlaceIndex) const {
    const Departments* found = Find(department);
    const bool exists = found && IsIndexOf(found->departmentsWorkPlaces, workPlaceIndex);
    return exists ? &found->departmentsWorkPlaces[workPlaceIndex] : nullptr;
}

bool EmployeeManager::IsWorkplaceUnlocked(EmployeeType department, int workPlaceIndex) const {
    const DepartmentsWorkPlace* workPlace = Find(department, workPlaceIndex);
    return workPlace && workPlace->isUnlocked;
}

int EmployeeManager::GetWorkplaceIndex(EmployeeType department) const {
    return FirstWorkplace(Find(department),
                          [](const DepartmentsWorkPlace& place) { return !place.isOccupied && place.isUnlocked; });
}

int EmployeeManager::GetAnyWorkplaceIndex(EmployeeType department) const {
    return FirstWorkplace(Find(department), [](const DepartmentsWorkPlace& place) { return !place.isOccupied; });
}

// Locked workplaces count as free here. With places 0 and 1 held by permanent workers and 2 by a
// temporary one, free is -1 and the result is 2. Among several temporary workers the earliest in
// the list decides, even if another holds a lower index.
int EmployeeManager::GetWorkplaceIndexByDeptId(EmployeeType department) const {
    const int free = GetAnyWorkplaceIndex(department);
    const Ref<Employee> temporary = GetTimeOrSessionBasedEmployee(department);
    return free < 0 && temporary ? temporary->WorkPlaceIndex() : free;
}

const EmployeeData* EmployeeManager::GetPermanentHiringEmployeeData(EmployeeType department) const {
    constexpr size_t kPermanentProfile = 2;
    const Departments* found = Find(department);
    if (!found || found->avlEmployees.empty()) {
        return nullptr;
    }
    // With three or more profiles the one at index 2 is chosen, with one or two the one at index
    // 0.
    return &found->avlEmployees[found->avlEmployees.size() > kPermanentProfile ? kPermanentProfile : 0];
}

bool EmployeeManager::CanPurchaseEmployee(EmployeeType department) const {
    return GetWorkplaceIndexByDeptId(department) >= 0;
}

// Builds a new vector on each call, in the order of spawnedEmployees, so hiring or removing
// somebody while walking through it does not invalidate the loop's iterators.
std::vector<Employee*> EmployeeManager::GetEmployees(EmployeeType department) const {
    std::vector<Employee*> employees;
    for (const Ref<Employee>& employee : spawnedEmployees) {
        if (employee->Kind() == department) {
            employees.push_back(employee.Get());
        }
    }
    return employees;
}

Ref<Employee> EmployeeManager::GetEmployeeByDeptIdAndWorkPlace(EmployeeType department, int workPlaceIndex) const {
    return FirstOf(GetEmployees(department),
                   [workPlaceIndex](const Employee* employee) { return employee->WorkPlaceIndex() == workPlaceIndex; });
}

Ref<Employee> EmployeeManager::GetTimeBasedEmployee(EmployeeType department) const {
    return FirstOf(GetEmployees(department), &Employee::IsTimeBased);
}

// Includes those hired for the session, whom GetTimeBasedEmployee leaves out.
Ref<Employee> EmployeeManager::GetTimeOrSessionBasedEmployee(EmployeeType department) const {
    return FirstOf(GetEmployees(department), std::not_fn(&Employee::IsPermanent));
}

bool EmployeeManager::IsAnyEmployeeExist(EmployeeType department) const {
    return GetDeptEmployeesCount(department) > 0;
}

bool EmployeeManager::isPermanentEmployexist(EmployeeType department) const {
    return std::ranges::any_of(GetEmployees(department), &Employee::IsPermanent);
}

int EmployeeManager::GetDeptEmployeesCount(EmployeeType department) const {
    return int(GetEmployees(department).size());
}

// Two workers on the map and one skipped record of the same kind give 3.
int EmployeeManager::GetHiredEmployeeCount(EmployeeType department) const {
    return GetDeptEmployeesCount(department) +
           int(std::ranges::count(skippedRecords, department, &EmployeeSavableData::employeeType));
}
