#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class Button;
class Image;
class InputField;
class Text;
struct ContestWinPirze;
struct TopUsersData;

/// One row of the contest's leaderboard, and the player's own bar beneath it.
class LeaderBoardItem : public Component {
public:
    Ref<Text> positionText;
    Ref<Text> nameText;
    Ref<Text> pointsText;
    Ref<Image> avatarImg;
    /// Shows the badge of places 1 to 3 in place of the number.
    Ref<Image> badgeImg;
    std::vector<Sprite> badges;

    void UpdateData(const std::string& position, const Sprite& avatar, const TopUsersData& data);
    void UpdateData(const std::string& name, int score, const std::string& position, const Sprite& avatar);
    void UpdatePoints(int score);
};

/// The contest's panels: the promotion, the prerequisites, the avatar and name, the home screen with its challenges
/// and leaderboard, the winner, the update notice and the wait while the database signs in.
class ContestUIManager : public Component {
public:
    struct ContestUITabs {
        Ref<Object> tabBtn;
        Ref<Text> tabBtnTxt;
        Ref<Object> tabPanel;
    };
    /// The tab that shows the leaderboard.
    static constexpr int kLeaderboardTab = 1;

    static inline Ref<ContestUIManager> instance;

    Ref<Object> contestPromoPanel;
    Ref<Object> contestPreReqPanel;
    Ref<Object> avatarSelectionPanel;
    Ref<Object> contestHomePanel;
    Ref<Object> contestWinnerPanel;
    Ref<Object> updateRequiredPanel;
    Ref<Object> authenticateLoadingPanel;
    std::vector<ContestUITabs> contestTabs;
    Ref<Object> ldrBrdLoadingPanel;
    /// Holds the rows, in a column.
    Ref<Object> ldrBrdUserCntnr;
    Ref<LeaderBoardItem> ldrBrdPlayerBar;
    Prefab ldrBrdItemRef;
    Ref<Text> ldrBrdLoadingTxt;
    Ref<Text> contestPointsText;
    Ref<Text> contestJoinPriceText;
    Ref<Text> contestJoinRVCountText;
    Ref<Text> contestEndDate;
    /// The words before the end date, which change once the tournament is over.
    Ref<Text> contestEndsLabel;
    Ref<Text> contestWinPrizeText;
    Ref<Image> contestWinImg;
    Ref<Image> contestWinPrizeImg;
    Ref<Image> avatarSelectionCurAvtr;
    std::vector<Ref<Button>> avatarBtnImgs;
    Ref<InputField> motelName;
    /// One line for each prerequisite; the icon is each line's first child.
    std::vector<Ref<Object>> preReqFields;
    Color contestTabNormalClr;
    Color contestTabSelectedClr;
    std::vector<Sprite> avatarImgs;

    int curSelectedTab = 0;
    int curSelectedAvtr = 0;
    bool isAuthenticatingDB = true;
    float authenticateTimer = 0;

    Routine InitializeContestUI();
    void OnDisplayContestScreen();
    void OnClosePromoPanel();
    void OnCloseContestHomeScreen();
    void OnClosePreReqPanel();
    void DisableWinnerPanel();
    void HideGameUpdatePanel();
    void DisplayUpdateRequiredPanel();
    void OnUpdateClick();
    void OnJoinContestWithCash();
    void OnJoinContestWithRV();
    void DisplayPreReqPanel(const std::vector<int>& inCompleteTasks);
    void DisplayAvatarSelectionPanel();
    void OnSelectAvatarBtn(int index);
    void OnContinueAvatarSelection();
    void OnAuthenticationComplete();
    void OnContestTabSelect(int val);
    void OnUpdateLeadrBoardData(const std::vector<TopUsersData>& topUsers);
    void OnUpdateRvCountText(int count);
    void OnUpdateContestPointsText(int points);
    void DisplayWinnerPanel(const ContestWinPirze& prize);
    /// The avatar of an index, or the first for one that lies outside the list.
    const Sprite& Avatar(int index) const;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void ShowPanel(const Ref<Object>& panel, bool show) const;
    void ShowEndDate();
    void SetTabLook(int tab, bool selected) const;
};
