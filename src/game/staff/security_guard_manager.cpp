/*
 * Keeps the list of guards on duty in step with the hire stations of their workplaces, and passes
 * free guards to TheifManager, which picks the thief. The rest is the guard hired for a day: the
 * offer stands while there are fewer guards than workplaces, and the reward fills a workplace that
 * EmployeeManager names.
 */
#include "game/staff/security_guard_manager.h"

#include "game/core/notices.h"
#include "game/staff/employee_manager.h"
#include "game/staff/guard_controller.h"
#include "game/staff/theif_manager.h"

namespace {

constexpr float kAssignDelay = 0.5f;
constexpr int kThiefBusterProfile = 1;
constexpr float kThiefBusterDays = 1;

} // namespace

void SecurityGuardManager::OnCreate() {
    instance = this;
}

void SecurityGuardManager::Register(GuardController& guard) {
    securityStaffHired.push_back(guard);
    // The guard's workplace index picks the station, so it must lie within securityGuards; at()
    // throws otherwise.
    securityGuards.at(guard.WorkPlaceIndex()).securityGuardRV->SetActive(false);
}

void SecurityGuardManager::UnRegister(GuardController& guard) {
    std::erase(securityStaffHired, Ref<GuardController>(guard));
    securityGuards.at(guard.WorkPlaceIndex()).securityGuardRV->SetActive(true);
}

void SecurityGuardManager::AssignNearestThiefToGuard() {
    for (const Ref<GuardController>& guard : securityStaffHired) {
        if (guard->IsFreeToChase()) {
            TheifManager::instance->AssignTheifToGuard(*guard);
        }
    }
}

void SecurityGuardManager::AssignNearestThiefWithDelay() {
    After(kAssignDelay, [this] { AssignNearestThiefToGuard(); });
}

bool SecurityGuardManager::CanShowThiefBusterBtn() const {
    return securityStaffHired.size() < securityGuards.size();
}

void SecurityGuardManager::ThiefBusterRewardSuccess() {
    EmployeeManager& staff = *EmployeeManager::Instance;
    const int workPlace = staff.GetWorkplaceIndex(EmployeeType::SecurityGuard);
    // A negative index means that no workplace is free; nothing is hired or told then.
    if (workPlace >= 0 &&
        staff.SpawnNewEmployee(EmployeeType::SecurityGuard, kThiefBusterProfile, workPlace, kThiefBusterDays, false)) {
        Toast("SecurityGuard hired");
    }
}
