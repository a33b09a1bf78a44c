#pragma once

#include <vector>

#include "engine/scene/scene.h"

class GuardController;

/// What belongs to one guard's workplace.
struct AllGuardsData {
    /// Its children are the patrol points, in order.
    Ref<Object> guardPetrolPointsParent;
    Ref<Object> securityGuardRV;
};

/// Keeps the hired guards and hands thieves out to them.
class SecurityGuardManager : public Component {
public:
    static inline Ref<SecurityGuardManager> instance;

    /// One for each workplace.
    std::vector<AllGuardsData> securityGuards;

    void OnCreate() override;

    /// These also hide and show the workplace's hire station.
    void Register(GuardController& guard);
    void UnRegister(GuardController& guard);

    /// Gives every guard without a thief the nearest that nobody follows.
    void AssignNearestThiefToGuard();
    void AssignNearestThiefWithDelay();

    bool CanShowThiefBusterBtn() const;
    /// How many guards work now.
    size_t GuardsOnDuty() const { return securityStaffHired.size(); }
    /// Hires a guard for one game day, if a workplace is free.
    void ThiefBusterRewardSuccess();

private:
    std::vector<Ref<GuardController>> securityStaffHired;
};
