#pragma once

#include "engine/scene/component.h"
#include "game/core/player_data.h"

/// Keeps the profile for the whole run.
class PlayerDataManager : public Component {
public:
    static inline Ref<PlayerDataManager> instance;

    PlayerData playerData;
    bool isDataInitialized = false;

    /// Takes the profile from the loaded save and brings an older one up to date.
    Routine LoadPlayerDataAsync();
    void SavePlayerData();

    void UpdateCash(int val);
    void UpdatePlayerXP(int val) { playerData.playerXP += val; }
    void OnPurchaseRemoveAds() { playerData.isRemoveAdPurchase = true; }
    void UpdateAvatar(int val) { playerData.avatarIndex = val; }
    bool IsRemoveAdsPurchased() const;

    void OnCreate() override { instance = this; }
};
