#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/leagues/league_records.h"

/// Runs the weekly league for the player: joins, finds and keeps the group, counts points from play, follows the
/// server's clock to the weekly result, hands out the rewards and keeps the legends. One lives for the whole run.
class LeagueManager : public Component {
public:
    enum class LeagueToJoinState { Waiting, Updated, TimedOut };
    enum class LeagueState { Idle, Connecting, Failed, Connected };
    enum class PlayerLeagueState { NotJoined, Joining, GettingGID, GettingGroup, GroupFetched };

    std::string leagueToJoin;
    std::optional<LeagueRemoteData> leagueRemoteData;
    static inline Ref<LeagueManager> instance;
    LeagueSavableData savedData;
    std::string playerId;
    bool isDataInitialized = false;
    bool checkingExistingJoined = false;
    bool isServerTimeFetched = false;
    bool savedJoinWaiting = false;
    bool isJoinedLeagueChanged = false;
    PlayerLeagueState playerStatus = PlayerLeagueState::NotJoined;
    LeagueState connectionState = LeagueState::Idle;
    LeagueToJoinState leagueToJoinState = LeagueToJoinState::Waiting;
    /// Seconds since 1970, UTC.
    double serverTime = 0;
    double leagueResultRemTime = 0;
    double prevLocalTime = 0;
    bool isRewardReceived = false;
    int resultGroupState = -1;
    std::string leagueIdToRequest;
    std::optional<LeagueUserData> dataOnGroupFetching;
    std::string removingPushId;
    int removeCheckCount = 0;
    bool isDummyUserJoining = false;
    int retryGroupFetchCount = 0;
    int retryTimeFetchCount = 0;

    // The start, the remote values and the connection.
    Routine InitializLeague();
    void UpdateLeagueToJoin(const std::string& league);
    void UpdateLeagueRemoteData(const std::string& json);
    void InitializeLeagueConnection();
    void OnAuthenticationResponse(bool isAuthenticated);
    void OnRetryConnection();
    void SaveLeagueData();

    // Joining and the group id.
    void OnJoinLeague(std::string playerName, int avatarIndex);
    /// A guest name for an empty one or one with a character that the host would refuse; at most 20 characters.
    static std::string ValidateName(const std::string& name);
    void OnNewJoinLeague();
    void AddNewUserResponse(bool success);
    void OnSavedDataJoinLeague();
    void RequestToGetGroupId();
    void OnGroupIdReceived(const std::optional<std::string>& groupId, bool failed);
    void OnRemoveUserFromLeague(const std::string& leagueId);
    void OnUserRemoved(const std::optional<std::string>& removeId);
    void CheckForRemovalComplete();
    void IsUserRemovedFromLeague(bool isRemoved);

    // Points.
    void OnEarnPoints(int64_t points);
    void OnCustomerServed(const std::string& type);
    void UpdateLeaguePoints(int64_t points);
    /// The screen's line for a business type of the customer league.
    static std::string CustomerServeLine(const std::string& type, int served, int target);
    int CustomerTarget(const std::string& type) const;

    // The clock, the group and the week's result.
    void FetchServerTimer();
    void OnServerTimeFetched(int64_t time);
    void SetTimeUntilNextResult();
    /// "DDd:HHh:MMm:SSs".
    static std::string CountdownText(double secondsLeft);
    void GetPlayerGroup(const std::string& league);
    void OnPlayerGroupFetched(std::optional<LeagueGroupData> group);
    Routine HandleFetchedGroup(std::optional<LeagueGroupData> group);
    bool IsLocalAndServerDataSame() const;
    void UpdatePlayerLeaguePoints();
    void UpdatePlayerLeagueData();
    void OnLeaguePointsUpdated(bool success);
    void DeliverTopUserReward(int position, int legendPoints);
    void DeliverPendingRewards();
    void DisplayLeagueResult(int changeGroupIdVal);
    void OnGameplayLoaded();
    void GetLegendPlayersData(bool overrideExisting);
    void OnLegendDataFetched(bool success, std::optional<std::map<std::string, LeagueUserData>> data);
    void OnLeaguePanelOpen();

    static int RewardIndexOf(int position);
    static int LegendPointsOf(int position);
    /// 1 for the best; equal points share the better place.
    static int PositionAmong(const std::map<std::string, LeagueUserData>& topMembers, int64_t points);

    // For the screens.
    bool IsLeagueJoined() const { return savedData.leagueJoined; }
    /// False without settings.
    bool IsLeagueActive() const { return leagueRemoteData && leagueRemoteData->displayLeague; }
    /// The level needed to join; none can be reached without settings.
    int GetReqLevel() const;
    LeagueUserData& GetPlayerData() { return savedData.userData; }
    LeagueUserData& PlayerSavedData() { return savedData.userData; }
    const std::string& GetPlayerId() const { return savedData.joinedPlayerId; }
    int GetLegendFetchState() const;
    const std::map<std::string, LeagueUserData>* GetSavedLegendPlayers() const;
    int GetPlayerLegendPoints() const { return savedData.legendPoints; }
    void SetLegendsPoints(int points) { savedData.legendPoints = points; }
    bool IsOfflineLeague() const;

    // Made-up players, for filling a league while developing it.
    void AddSingleDummyUser();
    void AddDummyUser();
    void AddBulkUsers(const std::string& leagueName);
    Routine DummyBulkJoin(std::string leagueName);
    void DummyResponse(bool success);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void SendEvent(std::string_view name) const;
    void ShowLoading(std::string_view message, bool retry) const;
    /// Whether a map's game data has been loaded.
    static bool IsMapReady();
    int64_t ServerMs() const;
    void HandOut(const LeagueReward& reward) const;
    NewLeagueJoin DummyJoin(const std::string& league, int number, int mostPoints) const;
    /// Rejoins with the saved standing, or as a new player after a long absence.
    void Rejoin();
    std::string WeekKey(const std::string& group, int revision) const;

    bool groupWasFound = false;
    std::string lastReadGroupId;
};
