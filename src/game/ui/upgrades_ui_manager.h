#pragma once

#include <vector>

#include "engine/scene/scene.h"

class UpgradeCard;

/// Whether something can be bought.
enum class LockState { Locked, Purchasable, Owned };

/// The computer's upgrades screen: a card for each room of the map.
class UpgradesUIManager : public Component {
public:
    static inline Ref<UpgradesUIManager> instance;

    void OnCreate() override;
    Routine InitializeUpgradePanels();
    /// Refreshes every card.
    void UpdateLockStatus();
    void OnUpgradeBtnPressed(int roomIndex);
    LockState GetRoomLockStatus(int roomIndex) const;

    Ref<Object> cardGrid;
    Prefab upgrdBtnRef;

private:
    std::vector<Ref<UpgradeCard>> cards;
};
