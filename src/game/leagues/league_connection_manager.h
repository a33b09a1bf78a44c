#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/leagues/league_records.h"

class RealtimeDatabase;

/// The league's database client: signs the device in anonymously, queues joins and removals, reads what the host
/// wrote and writes the player's own entry. Every answer is delivered on the main thread, and dropped with this object.
class LeagueConnectionManager : public Component {
public:
    static inline Ref<LeagueConnectionManager> instance;

    /// The second database's queues, for trying things out.
    bool useTestDB = false;
    bool IsAuthorized = false;
    std::function<void(bool)> authCallback;

    void InitializeDataBaseAndAuth(std::function<void(bool)> callback);
    void SignInAnonymously();
    void RetrySignIn();
    void AddNewUser(const NewLeagueJoin& request, std::function<void(bool)> callback);
    /// Answers with the request's key once it is written.
    void RemoveUserFromGroup(const std::string& playerId, const std::string& leagueId,
                             std::function<void(std::optional<std::string>)> callback);
    /// Answers with the group id, nothing when there is none; `failed` tells a failed read from a missing mapping.
    void GetPlayerGroupId(const std::string& leagueId, const std::string& playerId,
                          std::function<void(std::optional<std::string>, bool failed)> callback);
    void GetGroupData(const std::string& leagueId, const std::string& groupId,
                      std::function<void(std::optional<LeagueGroupData>)> callback);
    void GetLegendsGroupData(const std::string& leagueId,
                             std::function<void(bool, std::optional<std::map<std::string, LeagueUserData>>)> callback);
    void UpdatePlayerPoint(const std::string& leagueId, const std::string& groupId, const std::string& playerId,
                           int64_t points, int64_t serverTime, std::function<void(bool)> callback);
    void UpdatePlayerData(const std::string& leagueId, const std::string& groupId, const std::string& playerId,
                          int64_t serverTime, const LeagueUserData& data, std::function<void(bool)> callback);
    /// True once the host has handled the removal request with this key.
    void CheckUserRemoved(const std::string& pushKey, std::function<void(bool)> callback);
    /// Answers with the server's time in milliseconds since 1970, or 0 when it could not be read.
    void GetServerTime(std::function<void(int64_t)> callback);

    /// Whether the host runs inside this game, with rivals in place of other players.
    bool IsOfflineLeague() const;

    void OnCreate() override;

private:
    RealtimeDatabase& Database() const;
    std::string JoinQueue() const { return useTestDB ? "newJoin" : "newUsers"; }
    std::string RemovalQueue() const { return useTestDB ? "removeTestUsers" : "removeUsers"; }
};
