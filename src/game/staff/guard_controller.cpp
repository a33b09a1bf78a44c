/*
 * Switches a guard between walking its round and running down a thief. Follow gives it a thief,
 * and Serve then chases until that thief is gone, after which the round goes on from the point it
 * had reached. The guard's nearestThief and the thief's isInFocus are set together, and
 * CleanUpBeforeLeave releases both when the guard is suspended or unregistered.
 */
#include "game/staff/guard_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "game/staff/security_guard_manager.h"
#include "game/staff/theif_manager.h"
#include "game/staff/theifcontroller.h"

namespace {

/// It stops this near its thief, so that it does not walk into it.
constexpr float kCloseEnough = 0.9f;

} // namespace

void GuardController::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                              float managerCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    // The round belongs to the work place, not to the guard: its points are the children of the
    // station's parent object, walked in their order there.
    const AllGuardsData& station = SecurityGuardManager::instance->securityGuards.at(WorkPlaceIndex());
    const std::vector<Object*> points = station.guardPetrolPointsParent->Children();
    patrolPoints.assign(points.begin(), points.end());
    currentPatrolIndex = 0;
    if (!IsSuspended()) {
        ChangeEmployeeState(Employeestate::MovingToWorkPlace);
    }
}

void GuardController::RegisterWithWorkManager() {
    SecurityGuardManager::instance->Register(*this);
}

void GuardController::UnRegisterWithWorkManager() {
    CleanUpBeforeLeave();
    SecurityGuardManager::instance->UnRegister(*this);
}

void GuardController::OnSuspension() {
    Employee::OnSuspension();
    CleanUpBeforeLeave();
}

void GuardController::CleanUpBeforeLeave() {
    // The exchange empties the field as it reads it, so a second call finds no thief to release.
    // Without clearing the flag, the thief would stay marked as followed by a guard that has left.
    if (const Ref<Theifcontroller> thief = std::exchange(nearestThief, nullptr)) {
        thief->isInFocus = false;
    }
    ChangeGuardActiveState(GuardState::Petroling);
}

void GuardController::OnUpdate() {
    // Written on each update, so the guard moves on as soon as the pause ends. Skipping the base
    // update meanwhile holds its work where it was.
    agent->isStopped = TheifManager::instance->theifPaused;
    if (!agent->isStopped) {
        Employee::OnUpdate();
    }
}

void GuardController::MoveToWorkPlace() {
    // IsFreeToChase holds only in Serving, so this state is set before the manager is asked to
    // assign thieves.
    ChangeEmployeeState(Employeestate::Serving);
    ChangeGuardActiveState(GuardState::Petroling);
    SecurityGuardManager::instance->AssignNearestThiefToGuard();
}

void GuardController::Serve() {
    if (nearestThief && !nearestThief->IsGone()) {
        ChaseThief();
        return;
    }
    nearestThief.Reset();
    // Waiting is left alone here, since turning it back to Petroling would cut short the pause at
    // each point.
    if (guardActiveState == GuardState::Chasing || guardActiveState == GuardState::Attacking) {
        ChangeGuardActiveState(GuardState::Petroling);
    }
    DoPatrol();
}

void GuardController::DoPatrol() {
    if (guardActiveState == GuardState::Petroling) {
        if (WalkTo(patrolPoints.at(currentPatrolIndex)->Position())) {
            waitTimer = waitTime;
            ChangeGuardActiveState(GuardState::Waiting);
        }
        return;
    }
    waitTimer -= Time::Delta();
    if (waitTimer <= 0) {
        // With three points the index runs 0, 1, 2 and then 0 again.
        currentPatrolIndex = (currentPatrolIndex + 1) % patrolPoints.size();
        ChangeGuardActiveState(GuardState::Petroling);
    }
}

void GuardController::Follow(Theifcontroller& thief) {
    nearestThief = thief;
    thief.isInFocus = true;
}

void GuardController::ChaseThief() {
    ChangeGuardActiveState(GuardState::Chasing);
    const Vec3 target = nearestThief->Position();
    const float distance = Distance(Position(), target);
    // With the default attackDistance of 1.5, a guard at distance 1.2 walks on and may strike as
    // well; at 0.8 it drops its path and strikes from where it stands.
    if (distance > kCloseEnough) {
        WalkTo(target);
    } else {
        agent->ResetPath();
    }
    if (distance <= attackDistance && Time::Now() >= lastAttackTime + attackCooldown) {
        lastAttackTime = Time::Now();
        GetObject().SetRotation(LookRotation(Flat(target - Position())));
        ChangeGuardActiveState(GuardState::Attacking);
    }
}

void GuardController::GiveDamageToThief() {
    // The thief may have been released between the start of a strike and its landing; then it hits
    // nobody. A servingTime of 25 makes the damage a quarter of kMaxHealth.
    if (nearestThief) {
        // A guard serves nobody: its profile's serving time is its damage, in percent of a thief's health.
        const float attackDamage = Theifcontroller::kMaxHealth * servingTime / 100;
        nearestThief->OnGuardStrike(attackDamage);
    }
}

void GuardController::ChangeGuardActiveState(GuardState state) {
    guardActiveState = state;
    switch (state) {
        case GuardState::Waiting:
            return SetWorkerToIdle();
        case GuardState::Petroling:
        case GuardState::Chasing:
            agent->speed = state == GuardState::Chasing ? chaseSpeed : normalSpeed;
            return SetWorkerToWalking();
        case GuardState::Attacking:
            return anim->CrossFade("Strike", 0.05f);
    }
}
