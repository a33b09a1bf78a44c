/*
 * Moves the league records in and out of an archive, each through one Fields routine that serves
 * both directions. A reading archive fills the members and any other archive takes their values,
 * so a single list of keys defines the stored layout. Records, maps and vectors held by another
 * record are handed over whole under one key. Names get an extra step when they are read.
 */
#include "game/leagues/league_records.h"

#include "engine/data/archive.h"
#include "game/base/names.h"
#include "game/base/saved_ranges.h"

void LeagueUserData::Fields(Archive& archive) {
    archive("name", name);
    // Only a name that comes in is passed through BoundedName. Writing skips the step, so storing
    // a record leaves it unchanged.
    if (archive.IsReading()) {
        name = BoundedName(std::move(name));
    }
    archive("points", points);
    archive("avatar", avatar);
    archive("updatedAt", updatedAt);
}

void LeagueGroupData::Fields(Archive& archive) {
    archive("groupRank", groupRank);
    archive("revisionCount", revisionCount);
    archive("members", members);
    archive("topMembers", topMembers);
}

void NewLeagueJoin::Fields(Archive& archive) {
    archive("leagueId", leagueId);
    archive("playerId", playerId);
    archive("groupRank", groupRank);
    archive("userData", userData);
}

void LeagueRemoval::Fields(Archive& archive) {
    archive("playerId", playerId);
    archive("leagueId", leagueId);
}

void LegendPlayersData::Fields(Archive& archive) {
    archive("dataFetchState", dataFetchState);
    archive("legendPlayers", legendPlayers);
}

void LeaguePendingReward::Fields(Archive& archive) {
    archive("groupId", groupId);
    archive("rewardIndex", rewardIndex);
    archive("position", position);
    archive("legendPoints", legendPoints);
}

void LeagueReward::Fields(Archive& archive) {
    archive("rewardId", rewardId);
    archive("rewardAmount", rewardAmount);
}

void LeagueRank::Fields(Archive& archive) {
    archive("groupName", groupName);
    archive("rewards", rewards);
}

void CustomerServe::Fields(Archive& archive) {
    archive("type", type);
    archive("count", count);
}

void LeagueRemoteData::Fields(Archive& archive) {
    archive("displayLeague", displayLeague);
    archive("reqLevel", reqLevel);
    archive("resultDay", resultDay);
    archive("resultHour", resultHour);
    archive("updateBlockTime", updateBlockTime);
    archive("useLocalPts", useLocalPts);
    archive("fetchGroupTime", fetchGroupTime);
    archive("inactiveTime", inactiveTime);
    archive("leagueRanks", leagueRanks);
    archive("customersToServe", customersToServe);
}

void LeagueSavableData::Fields(Archive& archive) {
    archive("joinedPlayerId", joinedPlayerId);
    archive("playerName", playerName);
    if (archive.IsReading()) {
        playerName = BoundedName(std::move(playerName));
    }
    archive("userData", userData);
    archive("groupId", groupId);
    archive("joinedLeagueId", joinedLeagueId);
    archive("groupRevisionCount", groupRevisionCount);
    archive("groupRank", groupRank);
    archive("leagueJoined", leagueJoined);
    archive("isAccountLinked", isAccountLinked);
    archive("newUserJoined", newUserJoined);
    // These three counts go with the bounds 0 and kMostCount; the other numbers of the record are
    // passed without a range.
    archive("leagueOpenCount", leagueOpenCount, 0, kMostCount);
    archive("servedCustomers", servedCustomers, 0, kMostCount);
    archive("legendPoints", legendPoints, 0, kMostCount);
    archive("leagueOpenTimer", leagueOpenTimer);
    archive("groupFetchRemTime", groupFetchRemTime);
    archive("groupData", groupData);
    archive("legendPlayers", legendPlayers);
    archive("servedCustomerGroups", servedCustomerGroups);
    // Stored together with paidWeeks: a week is marked as paid when its reward is queued, so the
    // mark without the queue would lose a reward still waiting for a map.
    archive("pendingRewards", pendingRewards);
    archive("paidWeeks", paidWeeks);
}
