#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/ads_types.h"
#include "game/base/ui_types.h"

class Image;
class Text;

struct RewardRow {
    Ref<Object> object;
    Ref<Image> picture;
    Ref<Text> description;
    Ref<Object> permanentTag;
};

/// What a voyage has earned, line by line.
struct VoyageSummary {
    Ref<Text> vovageDestinatonName;
    Ref<Text> cabinEarningText;
    Ref<Text> superStoreEarningText;
    Ref<Text> yoyageCompletionEarningText;
    Ref<Text> ratingBonusEarningText;
    Ref<Text> totalVoyageEarningText;
};

/// Celebrates a finished objective or task. On the ship it also pays the voyage, and offers to triple that for a video.
class RewardPanel : public Component {
public:
    void ShowRewards(const std::vector<RewardDisplay>& rewards);
    /// Returns the total.
    int PayVoyage();
    void OnInGameRewardDoublePressed();

    Ref<Object> inGameRewardPanel;
    Ref<Text> rewardPanelHeader;
    std::vector<RewardRow> inGameRewardCntnrList;
    Ref<Object> inGameRwdPanelCloseBtn;
    /// Empty on land.
    VoyageSummary voyage;

    std::string inGameRewardId;
    RewardedVieoResponse successInGameRewardResponse;
    std::function<void()> rewardPanelCloseAction;
};
