#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Archive;

/// One player's entry in a group, in the legends list and in the local save.
struct LeagueUserData {
    std::string name;
    int64_t points = 0;
    int avatar = 0;
    /// Server time of the last update, in milliseconds since 1970 (UTC).
    int64_t updatedAt = 0;

    void Fields(Archive& archive);
    bool operator==(const LeagueUserData&) const = default;
};

/// A group document, as the host writes it.
struct LeagueGroupData {
    /// The tier: 0 the lowest.
    int groupRank = 0;
    /// Changes whenever the host closes a week.
    int revisionCount = 0;
    std::map<std::string, LeagueUserData> members;
    /// The best of the group's last closed week, with their final points.
    std::map<std::string, LeagueUserData> topMembers;

    void Fields(Archive& archive);
};

/// A request to be placed in a group of a tier.
struct NewLeagueJoin {
    std::string leagueId;
    std::string playerId;
    int groupRank = 0;
    LeagueUserData userData;

    void Fields(Archive& archive);
};

/// A request to leave a league.
struct LeagueRemoval {
    std::string playerId;
    std::string leagueId;

    void Fields(Archive& archive);
};

/// The local copy of the legends list.
struct LegendPlayersData {
    /// 0 not fetched, 1 a fetch is under way, 2 fetched.
    int dataFetchState = 0;
    std::map<std::string, LeagueUserData> legendPlayers;

    void Fields(Archive& archive);
};

/// A weekly reward not yet handed out.
struct LeaguePendingReward {
    /// The tier whose rewards apply.
    int groupId = 0;
    int rewardIndex = 0;
    int position = 0;
    int legendPoints = 0;

    void Fields(Archive& archive);
};

struct LeagueReward {
    /// "Cash", "Blitz" or "Employee".
    std::string rewardId;
    /// Cash or Blitz; for "Employee" the staff department.
    int rewardAmount = 0;

    void Fields(Archive& archive);
};

struct LeagueRank {
    std::string groupName;
    /// Places 1, 2 and 3, then 4 to 6, then the rest.
    std::vector<LeagueReward> rewards;

    void Fields(Archive& archive);
};

struct CustomerServe {
    std::string type;
    int count = 0;

    void Fields(Archive& archive);
};

/// The league settings, from the configuration's "leagueData".
struct LeagueRemoteData {
    bool displayLeague = false;
    int reqLevel = 0;
    /// 0 Sunday to 6 Saturday.
    int resultDay = 0;
    /// UTC.
    int resultHour = 0;
    int updateBlockTime = 0;
    /// Not 0: reward positions come from the locally counted points.
    int useLocalPts = 0;
    int fetchGroupTime = 0;
    int inactiveTime = 0;
    std::vector<LeagueRank> leagueRanks;
    std::vector<CustomerServe> customersToServe;

    void Fields(Archive& archive);
};

/// The league's save record, "LeagueData" under "League".
struct LeagueSavableData {
    static constexpr const char* kFileName = "LeagueData";
    static constexpr const char* kKey = "League";

    std::string joinedPlayerId;
    std::string playerName;
    LeagueUserData userData;
    std::string groupId;
    std::string joinedLeagueId;
    int groupRevisionCount = 0;
    int groupRank = 0;
    bool leagueJoined = false;
    bool isAccountLinked = false;
    bool newUserJoined = false;
    int leagueOpenCount = 0;
    int servedCustomers = 0;
    int legendPoints = 0;
    float leagueOpenTimer = -1;
    float groupFetchRemTime = 0;
    LeagueGroupData groupData;
    std::optional<LegendPlayersData> legendPlayers = LegendPlayersData();
    std::optional<std::map<std::string, int>> servedCustomerGroups = std::map<std::string, int>();
    std::optional<std::vector<LeaguePendingReward>> pendingRewards = std::vector<LeaguePendingReward>();
    /// The closed weeks that have paid, as group id and revision, so that none pays twice.
    std::vector<std::string> paidWeeks;

    void Fields(Archive& archive);
};
