#pragma once

#include <vector>

#include "game/staff/employee.h"

class CinemaCounter;
class CinemaCustomer;
class CinemaScreen;
class EmployeeRV;

/// Cleans the halls that have turned dirty, one piece of litter after another.
class CinemahallCleaner : public Employee {
public:
    Ref<CinemaScreen> dirtyScreen;
    int workPlaceIndex = -1;
    int roamPoints = 0;
    std::vector<Ref<Object>> CleanerworkPoints;
    float waitToPick = 2;

    CinemahallCleaner();
    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;

private:
    void DirtyScreenAssignment(CinemaScreen& screen);
    void ClaimDirtyHall();
    void MoveToWorkPlace() override;
    void Serve() override;
    void AwaitWork() override;
    void LookForWork() override;
    void WhileResting() override;
    void FinishHall();
};

/// Starts the projectors of screenings that have sold enough tickets.
class Projectionist : public Employee {
public:
    Ref<CinemaScreen> projectorScreen;
    int workPlaceIndex = -1;

    Projectionist();
    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;

private:
    void ClaimProjector();
    void MoveToWorkPlace() override;
    void AwaitWork() override;
    void LookForWork() override;
    void WhileResting() override;
    void DoServingStep() override;
};

/// Sells tickets at the counter that has its workplace's index, whenever the player is not there.
class TicketcounterCashier : public Employee {
public:
    Ref<CinemaCustomer> currentCustomerAtCounter;

    TicketcounterCashier();
    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    /// Steps aside for the player.
    void UponEmployeeRest();
    /// Back behind the counter.
    void BackToWork();

private:
    /// At work behind its window, the cashier stands for the window itself: aimed at, it offers the take-over, and a
    /// tap uses the window.
    InteractableObjects* AimedPast() const override;

    void MoveToWorkPlace() override;
    void LookForWork() override;
    void DoServingStep() override;
    void WhileResting() override;
};

/// The hire stations of hall cleaners or of projectionists.
class CinemaStaffStations : public Component {
public:
    std::vector<Ref<Object>> stations;
    int requiredLevel = 1;
    int totalSpawned = 0;

    /// Shows every station and unlocks its workplace once the level is reached.
    void EnableUponRequiredLevelReached(EmployeeType kind, bool unlessHired);
    void ShowStation(int id, bool shown);
};

class CinemaHallCleanerManager : public CinemaStaffStations {
public:
    static inline Ref<CinemaHallCleanerManager> instance;
    std::vector<Ref<CinemahallCleaner>> cleaningStaff;

    void OnCreate() override { instance = this; }
    void EnableAllCleanersUponRequiredLevelReached();
    void DisableCleanerRV(int id) { ShowStation(id, false); }
};

class ProjectionistManager : public CinemaStaffStations {
public:
    static inline Ref<ProjectionistManager> instance;
    std::vector<Ref<Projectionist>> projectionistStaff;

    void OnCreate() override { instance = this; }
    void EnableAllProjectionistsUponRequiredLevelReached();
    void DisableProjectionistRV(int id) { ShowStation(id, false); }
};

/// A pirate's camera left turning in the cinema; walking into it collects it.
class Handicam : public Component {
public:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool isCollected = false;
};
