#pragma once

#include <vector>

#include "engine/scene/scene.h"

class Cleaner;

/// Keeps the room cleaners, and shows the hire stations of the workplaces that are free.
class CleanerManager : public Component {
public:
    static inline Ref<CleanerManager> instance;

    /// One hire-by-ads station for each workplace.
    std::vector<Ref<Object>> cleanerRV;
    int cleanerRequiredLevel = 1;
    std::vector<Ref<Cleaner>> cleaningStaff;

    void OnCreate() override;

    /// Once cleaners may be hired, unlocks their workplaces and shows the stations of the free ones.
    void EnableAllCleanersUponRequiredLevelReached();
    /// At the start of a map: a second later, shows the stations if cleaners may be hired and there is none.
    void EnableClanersRV();
    // A workplace without a station is ignored.
    void EnableCleanerRV(int workPlace);
    void DisableCleanerRV(int workPlace);

private:
    bool MayHire(int requiredLevel) const;
    void ShowStation(int workPlace, bool shown);
};
