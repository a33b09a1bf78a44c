#pragma once

#include <vector>

#include "game/staff/employee.h"

class Theifcontroller;

enum class GuardState { Waiting, Petroling, Chasing, Attacking };

/// A guard's work: it walks its round, and during a robbery runs after its thief and strikes it.
class GuardController : public Employee {
public:
    float waitTime = 2;
    float chaseSpeed = 5;
    float normalSpeed = 3.5f;
    float attackDistance = 1.5f;
    float attackCooldown = 1;

    GuardState guardActiveState = GuardState::Waiting;

    bool IsFreeToChase() const { return employeestate == Employeestate::Serving && !nearestThief; }
    void Follow(Theifcontroller& thief);
    /// The moment at which a strike lands.
    void GiveDamageToThief();

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnSuspension() override;
    void OnUpdate() override;

private:
    /// A guard has no post to walk to: its round begins wherever it stands.
    void MoveToWorkPlace() override;
    void Serve() override;
    void DoPatrol();
    void ChaseThief();
    void ChangeGuardActiveState(GuardState state);
    void CleanUpBeforeLeave();

    std::vector<Ref<Object>> patrolPoints;
    size_t currentPatrolIndex = 0;
    float waitTimer = 0;
    Ref<Theifcontroller> nearestThief;
    float lastAttackTime = 0;
};
