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

/// The video brings the voyage's earnings this many times more.
constexpr int kVoyageVideoFactor = 2;

/// What a voyage has earned, line by line.
struct VoyageSummary {
    Ref<Text> vovageDestinatonName;
    Ref<Text> cabinEarningText;
    Ref<Text> superStoreEarningText;
    /// The words before the two, which say why when one brings nothing.
    Ref<Text> cabinWords;
    Ref<Text> superStoreWords;
    Ref<Text> yoyageCompletionEarningText;
    Ref<Text> ratingBonusEarningText;
    /// The cash among the rewards, paid with the voyage's earnings. Its line hides when there is none.
    Ref<Text> rewardCashText;
    /// What the panel adds to the cash: the voyage's earnings and the cash among the rewards.
    Ref<Text> totalVoyageEarningText;
    /// What the video adds, on its button.
    Ref<Text> tripleText;
};

/// Celebrates a finished objective or task. On the ship it also pays the voyage, and offers to triple that for a video.
class RewardPanel : public Component {
public:
    void ShowRewards(const std::vector<RewardDisplay>& rewards);
    /// Returns the voyage's earnings, which the video triples. The bill's total adds the rewards' cash, paid already.
    int PayVoyage(int rewardCash);
    void OnInGameRewardDoublePressed();
    /// What the panel waits for before it comes up: none, no card up, or also the player back on foot.
    enum class Waits { ForNothing, ForCards, ForFoot };
    /// Puts the panel up, filled and paid already.
    Routine ComeUp(Waits waits);
    /// Whether nothing that it waits for is in the way.
    static bool IsClearFor(Waits waits);

    Ref<Object> inGameRewardPanel;
    Ref<Text> rewardPanelHeader;
    std::vector<RewardRow> inGameRewardCntnrList;
    Ref<Object> inGameRwdPanelCloseBtn;
    /// In the close button's place until it shows, how soon it does.
    Ref<Text> nextSoon;
    /// The cross in its corner, which closes it as the close button does and shows with it.
    Ref<Object> cornerCloseBtn;
    /// Empty on land.
    VoyageSummary voyage;

    std::string inGameRewardId;
    RewardedVieoResponse successInGameRewardResponse;
    std::function<void()> rewardPanelCloseAction;
};
