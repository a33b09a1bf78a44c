#pragma once

#include <array>
#include <vector>

#include "game/ads/milestone_ads_ui_manager.h"
#include "game/base/ads_types.h"
#include "game/base/interactable_objects.h"

/// The card of one step of the reward TV.
class SequentialAdDisplayButton : public Component {
public:
    enum Look { Locked, Current, Claimed };

    std::vector<AdRewardContainer> adRewards;
    Ref<Text> adNumberText;
    Ref<Image> background;
    Ref<Image> rewardChainBar;
    Ref<Image> rewardedAdBtn;
    Ref<Image> rewardedAdBtnIcon;
    Ref<Object> rewardClaimedCheck;
    // By Look.
    std::array<Color, 3> backgroundColors;
    std::array<Color, 3> accentColors;
    std::array<Sprite, 3> btnIcons;

    /// Takes the step's prizes as they stand now; those are what its video pays.
    void InitializeRewardBar(int adIndex);
    void UpdateRewardAdState();
    void OnPressAdBtn();

private:
    void OnSuccessRV();

    int currentAdIndex = 0;
    std::vector<AdReward> rewards;
};

/// The reward TV's panel.
class SequentialAdRewardUIManager : public Component {
public:
    static inline Ref<SequentialAdRewardUIManager> instance;

    Ref<Object> sequentialAdRewardPanel;
    Ref<Object> adRewardsBtnsContainer;
    Prefab adRewardBtnRef;
    Ref<Object> cooldownTimerCntnr;
    Ref<Text> cooldownTimerTxt;

    /// Lays out the current group.
    void InitializeUI();
    void UpdateRewardAdStates();
    void EnableSequentialAdsPanel(bool enable);

    void OnCreate() override { instance = this; }
    void OnUpdate() override;
};

/// The television in the lobby, which opens that panel.
class RewardTv : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};
