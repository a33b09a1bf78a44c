#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/leagues/league_records.h"

class Image;
class Text;
class InputField;
class Button;

/// The league's screens: the group table with its rewards and countdown, the lock and join panels, the loading panel
/// that carries every status message, the result panel and the information panel. They outlive scene loads.
class LeagueUIManager : public Component {
public:
    struct BusinessIcon {
        std::string business;
        Sprite icon;
    };
    struct GroupRankDisplayData {
        Sprite groupBadge;
        Sprite groupProfileBorder;
    };
    struct RewardFields {
        Ref<Text> rewardText;
        Ref<Image> rewardImg;
    };
    struct DeliveredReward {
        Ref<Object> rewardCntnr;
        Ref<Text> rewardText;
        Ref<Image> rewardImg;
    };
    struct TopPlayersDisplay {
        Ref<Image> avtr;
        Ref<Image> avtrBorder;
        Ref<Image> pointIcon;
        Ref<Text> playerName;
        Ref<Text> pointsField;
    };
    struct InfoTab {
        Ref<Image> infoTabBtn;
        Ref<Object> infoTab;
    };
    struct LeagueInfoReward {
        std::vector<RewardFields> rewardFields;
    };

    static inline Ref<LeagueUIManager> instance;

    Ref<Object> leaguePanel;
    Ref<Object> leagueLockPanel;
    Ref<Object> loadingPanel;
    Ref<Object> leagueJoinPanel;
    Ref<InputField> playerNameInput;
    Ref<Image> selectedAvtrImg;
    std::vector<Ref<Object>> selectedAvatarBorders;
    Ref<Object> resultPanel;
    Ref<Image> resultHeader;
    Ref<Image> resultNextGroupIcon;
    Ref<Text> resultGroupInfoHeader;
    Ref<Text> resultInfoText;
    Ref<Text> resultRankText;
    std::vector<DeliveredReward> deliveredRewards;
    std::vector<Sprite> headerImgs;
    Ref<Text> loadingText;
    Ref<Object> retryButton;
    Ref<Image> groupBadgeImg;
    Ref<Text> groupNameText;
    Ref<Text> groupResultTimer;
    Ref<Text> groupFetchNote;
    Ref<Text> leagueLockText;
    /// Says that rivals of the game's own fill the groups.
    Ref<Object> offlineNote;
    std::vector<RewardFields> groupRewards;
    Ref<Text> leaguePointText;
    Ref<Text> playerName;
    Ref<Text> playerPosition;
    Ref<Image> playerLeaguePointIcon;
    Ref<Image> playerAvtr;
    Ref<Image> playerAvtrBorder;
    std::vector<TopPlayersDisplay> topPlayersDisplay;
    Ref<Object> usersListCntnr;
    std::vector<GroupRankDisplayData> groupsDisplayData;
    Prefab playersContainerRef;
    Sprite cashIcon;
    Sprite blitzIcon;
    Sprite earningLeagueIcon;
    Sprite customerLeagueIcon;
    std::vector<Sprite> avlAvtrs;
    Ref<Object> infoPanel;
    Prefab customerPointInfoRef;
    Ref<Object> earningPointInfoPanel;
    Ref<Object> customerPointInfoPanel;
    Ref<Object> customerPointsInfoCntnr;
    std::vector<InfoTab> infoTabs;
    std::vector<Color> infoTabBtnImgs;
    std::vector<BusinessIcon> businessIcons;
    std::vector<LeagueInfoReward> groupInfoRewards;

    bool isPopulatingLeague = false;
    int selectedAvatarIndex = 0;
    int currentInfoTab = -1;
    std::map<std::string, Ref<Text>> customerEarnPointsTexts;
    /// The player closed the join panel without joining; the screens outlive the maps, and so does this.
    bool isInvitationDeclined = false;

    void SetPanelsAtStart();
    void EnableLoadingPanel(bool enable, std::string_view msg, bool enableRetry);
    void SetInfoRewards();
    void DisplayLeagueJoinPanel();
    /// The same, when the game asks the player to join: in its turn among the cards that nobody asked for, and not
    /// again in this run once the player has closed it.
    void InviteToLeague();
    void OnSelectAvatar(int index);
    void OnContinueJoiningLeague();
    /// Leaves the join panel without joining.
    void OnCloseJoinPanel();
    void DisplayLeaguePanel();
    void PopulateLeagueData(const LeagueGroupData& group);
    void DisplayReward(int position, int index, int curGroupId, int legendPoints, const LeagueReward& reward);
    void DisplayResult(int state, int curGroupId);
    void UpdateLeaguePoints(int64_t points);
    void UpdateResultTimer(const std::string& time);
    void UpdateCustomerServeCount(const std::string& type, const std::string& msg);
    void OnLeagueClose(bool buttonPressed);
    void OnCloseLeagueResultPanel();
    void OnRetryPressed();
    void OnEnableInfoPanel(bool enable);
    void OnPressInfoTab(int val);
    const Sprite& GetAvatar(int index) const;

    void OnCreate() override;

private:
    Routine UpdateLeagueData(LeagueGroupData group);
    void FillReward(const RewardFields& field, const LeagueReward& reward, bool mapLoaded) const;
    const Sprite& PointIcon() const;
    const LeagueRemoteData* Settings() const;

    RoutineHandle population;
};
