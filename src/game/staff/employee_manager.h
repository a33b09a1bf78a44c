#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/staff/department.h"

class Employee;

/// Hires, counts, restores and saves all the workers of a map. A department is named by its kind of worker; queries
/// about one that does not exist, or about a workplace that it lacks, answer false, -1 or nobody.
class EmployeeManager : public Component {
public:
    static inline Ref<EmployeeManager> Instance;

    std::array<Departments, kDepartmentCount> departments;
    /// Those on duty, in hiring order.
    std::vector<Ref<Employee>> spawnedEmployees;

    void OnCreate() override;
    /// Restores the saved workers.
    Routine InitializeEmployeeData();

    /// Throws for a kind that does not exist.
    Departments& Department(EmployeeType department);

    /// Hires for some game days; nobody comes when the profile or the workplace does not exist, or the latter is taken.
    Ref<Employee> SpawnNewEmployee(EmployeeType department, int employeeId, int workPlaceIndex, float dutyTimeInDays,
                                   bool autoHire);
    /// Hires for good, at a free workplace or else in the place of a temporary worker.
    void SpawnPermanentEmployee(EmployeeType department);
    void FireNonPermanentEmployee(EmployeeType department, int workPlaceIndex);
    /// Moves a worker who waits at a locked workplace to a free and unlocked one, for good, if there is one.
    bool isWorkPlaceFreeAndUnlockYet(Employee& employee);
    /// Frees the worker's workplace and forgets its record.
    void OnRemoveEmployee(Employee& employee);
    void SetDeptWorkPlaceLockState(EmployeeType department, int workPlaceIndex, bool isUnlocked);

    bool IsWorkplaceUnlocked(EmployeeType department, int workPlaceIndex) const;
    /// The first workplace that is free and unlocked.
    int GetWorkplaceIndex(EmployeeType department) const;
    /// The first free workplace, locked or not.
    int GetAnyWorkplaceIndex(EmployeeType department) const;
    /// The first free workplace, or else the first that a temporary worker holds.
    int GetWorkplaceIndexByDeptId(EmployeeType department) const;
    const EmployeeData* GetPermanentHiringEmployeeData(EmployeeType department) const;
    /// Whether some workplace still lacks a permanent worker.
    bool CanPurchaseEmployee(EmployeeType department) const;

    std::vector<Employee*> GetEmployees(EmployeeType department) const;
    Ref<Employee> GetEmployeeByDeptIdAndWorkPlace(EmployeeType department, int workPlaceIndex) const;
    /// The first whose duty time runs.
    Ref<Employee> GetTimeBasedEmployee(EmployeeType department) const;
    /// The first who is not permanent.
    Ref<Employee> GetTimeOrSessionBasedEmployee(EmployeeType department) const;
    bool IsAnyEmployeeExist(EmployeeType department) const;
    bool isPermanentEmployexist(EmployeeType department) const;
    int GetDeptEmployeesCount(EmployeeType department) const;
    /// Like GetDeptEmployeesCount, but also counts saved workers for whom the map has no place.
    int GetHiredEmployeeCount(EmployeeType department) const;

private:
    const Departments* Find(EmployeeType department) const;
    const DepartmentsWorkPlace* Find(EmployeeType department, int workPlaceIndex) const;
    EmployeeSavableData NewRecord(EmployeeType department, int employeeId, int workPlaceIndex) const;
    EmployeeSavableData PermanentRecord(EmployeeType department, int workPlaceIndex) const;
    Ref<Employee> Spawn(const EmployeeSavableData& record);
    void Bind(Employee& employee, const EmployeeSavableData& record);
    Ref<Employee> Hire(const EmployeeSavableData& record);
    void SpawnSavedEmployee(EmployeeSavableData record);
    void Vacate(const Employee& employee);
    void CollectSaveData();

    SavedRecord<EmplayeesSaveData> saveData{"EmployeesData", OldFile::OnDesert};
    /// Saved workers who could not be restored. They stay in the save.
    std::vector<EmployeeSavableData> skippedRecords;
};
