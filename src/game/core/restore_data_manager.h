#pragma once

#include "engine/scene/component.h"
#include "game/core/all_game_data.h"

/// Carries over a reset what the player keeps for good: no ads, the sell machine, vehicles and permanent staff.
class RestoreDataManager : public Component {
public:
    static inline Ref<RestoreDataManager> instance;

    /// Collects them from the store, before it is deleted.
    void SaveDataForRestore();
    /// Writes whatever was collected into the fresh save.
    void RecoverRestoredData();
    void RemoveRestoredData();

    void OnCreate() override { instance = this; }

private:
    void KeepGameDataForSellMachine(const std::string& map);
    void KeepDataForVehicles(const std::string& map);
    void KeepPermanentEmployeeData(const std::string& map);

    bool purchasedRemoveAds = false;
    AllGameData purchasedData;
};
