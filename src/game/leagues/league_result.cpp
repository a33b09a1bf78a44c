// The league manager's clock, group refresh, weekly result, rewards and legends.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/log.h"
#include "engine/scene/time.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/leagues/league_connection_manager.h"
#include "game/leagues/league_manager.h"
#include "game/leagues/league_ui_manager.h"
#include "game/leagues/legend_ui_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kWeekSeconds = 7 * kDaySeconds;
// Seconds that must pass after a counted opening of the league panel before another one counts.
constexpr float kLeagueOpenPause = 600;
constexpr int kCountedOpenings = 15;

/// The name of a business in the customer league; empty for one that it does not count.
std::string_view LeagueTypeOf(BusinessKind kind) {
    // Several texts differ from their enumerators, such as "SuperMarket" for SuperStore, so they
    // cannot be derived from the kind. All are literals, which lets OnGameplayLoaded keep the
    // returned view in a long-lived handler.
    switch (kind) {
        case BusinessKind::SuperStore:
            return "SuperMarket";
        case BusinessKind::ClothStore:
            return "ClothStore";
        case BusinessKind::GasStation:
            return "GasStation";
        case BusinessKind::Laundary:
            return "Laundry";
        case BusinessKind::Gym:
            return "Gym";
        case BusinessKind::CarWasher:
            return "CarWash";
        case BusinessKind::Pool:
            return "Pool";
        case BusinessKind::Cafe:
            return "Cafe";
        default:
            return "";
    }
}

} // namespace

int64_t LeagueManager::ServerMs() const {
    return int64_t(std::llround(serverTime)) * 1000;
}

// Does nothing once the time is known or three answers have failed. With the count starting at 0,
// failures are followed by waits of 4, 5 and 6 seconds, and the call after the third wait stops
// here.
void LeagueManager::FetchServerTimer() {
    if (isServerTimeFetched || retryTimeFetchCount > 2 || !LeagueConnectionManager::instance) {
        return;
    }
    LeagueConnectionManager::instance->GetServerTime([this](int64_t time) { OnServerTimeFetched(time); });
}

void LeagueManager::OnServerTimeFetched(int64_t time) {
    Log::Info(fmt::format("Fetched Server Time is====={}", time));
    // A value below 1 counts as a failed request; the clock stays unset and OnUpdate keeps
    // skipping its league part.
    if (time < 1) {
        const int waited = retryTimeFetchCount++;
        After(
            float(waited + 4), [this] { FetchServerTimer(); }, "FetchServerTimer");
        return;
    }
    // The answer is in milliseconds and the clock in seconds. It must be set before
    // SetTimeUntilNextResult, which works from it.
    serverTime = double(time / 1000);
    SetTimeUntilNextResult();
    // Starts the local measure at this moment, so the first OnUpdate adds only the time since the
    // answer arrived.
    prevLocalTime = Time::RealNow();
    isServerTimeFetched = true;
    if (savedData.userData.updatedAt < 1) {
        savedData.userData.updatedAt = ServerMs();
    }
    // A join that had to wait for the clock goes ahead now; the flag is cleared first so that it
    // runs once.
    if (savedJoinWaiting) {
        savedJoinWaiting = false;
        OnSavedDataJoinLeague();
    }
}

// Works out the seconds to the next weekly result in UTC. For a clock of 1700000000, midnight is
// 1699920000 and the weekday 2, a Tuesday. With resultDay 5 and resultHour 12, the result is 3
// days on at 1700222400, which leaves 222400 seconds. Without settings the old value stays.
void LeagueManager::SetTimeUntilNextResult() {
    if (!leagueRemoteData) {
        return;
    }
    // Dropping the fraction can make the remaining time up to a second too long but not too short,
    // so the countdown does not run out ahead of the result.
    const int64_t now = int64_t(serverTime);
    const int64_t midnight = now - (now % kDaySeconds + kDaySeconds) % kDaySeconds;
    // 1 January 1970 was a Thursday.
    const int weekday = int(((midnight / kDaySeconds) % 7 + 7 + 4) % 7);
    int64_t days = (leagueRemoteData->resultDay - weekday + 7) % 7;
    const int64_t resultToday = midnight + int64_t(leagueRemoteData->resultHour) * 3600;
    // The exact second of the result already counts as past. OnUpdate calls this when the
    // countdown ends, and must get next week's result instead of zero again.
    if (days == 0 && now >= resultToday) {
        days = 7;
    }
    const int64_t result = midnight + days * kDaySeconds + int64_t(leagueRemoteData->resultHour) * 3600;
    leagueResultRemTime = double(result - now);
    Log::Info(fmt::format("{}======Remaing time for result", leagueResultRemTime));
}

// Splits the seconds into days, hours, minutes and seconds, with a negative time shown as zero.
// For 222400 the text before translation is "02d:13h:46m:40s".
std::string LeagueManager::CountdownText(double secondsLeft) {
    const auto left = int64_t(std::max(0.0, secondsLeft));
    // The units are words of the player's language, and the figures are written as its own.
    return Translate(
        fmt::format("{:02}d:{:02}h:{:02}m:{:02}s", left / kDaySeconds, left / 3600 % 24, left / 60 % 60, left % 60));
}

void LeagueManager::OnUpdate() {
    // Runs on frame time and before the check below, so the pause between counted openings passes
    // even while the server time is unknown.
    if (savedData.leagueOpenTimer > 0) {
        savedData.leagueOpenTimer -= Time::Delta();
    }
    if (!isServerTimeFetched) {
        return;
    }
    // One measured interval drives both countdowns and the server clock, which keeps them in step.
    // The clock has to move before the result branch, since SetTimeUntilNextResult reads it.
    const double now = Time::RealNow();
    const double elapsed = now - prevLocalTime;
    prevLocalTime = now;
    leagueResultRemTime -= elapsed;
    savedData.groupFetchRemTime -= float(elapsed);
    serverTime += elapsed;

    std::string countdown;
    if (leagueResultRemTime <= 0) {
        // Must come before GetPlayerGroup, which would otherwise show the saved group while its
        // refresh time is still running and miss the result.
        savedData.groupFetchRemTime = 0;
        SetTimeUntilNextResult();
        Log::Info("Result Time Has Come=========");
        GetPlayerGroup(savedData.joinedLeagueId);
        SendEvent("GetLeagueResult");
    } else {
        countdown = CountdownText(leagueResultRemTime);
        const int blocked = leagueRemoteData ? leagueRemoteData->updateBlockTime : 0;
        // Requiring GroupFetched keeps a read under way from being started again on the next
        // update. No periodic refresh starts in the last updateBlockTime seconds before the
        // result.
        if (playerStatus == PlayerLeagueState::GroupFetched && savedData.groupFetchRemTime <= 0 &&
            leagueResultRemTime > blocked) {
            Log::Info("Updating Player Points To Group!");
            GetPlayerGroup(savedData.joinedLeagueId);
            SendEvent("LgueGrpFetchTime");
        }
    }
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->UpdateResultTimer(countdown);
    }
}

// Takes one of three routes for a joined player: asks for a group id when none is saved, shows the
// saved group while it is fresh, or reads the group from the host. The host's answer ends up in
// HandleFetchedGroup.
void LeagueManager::GetPlayerGroup(const std::string& league) {
    if (!savedData.leagueJoined || !LeagueConnectionManager::instance) {
        return;
    }
    SendEvent("GroupFetchReq");
    // Without a group id, the read would take every group of the league: ask for the id instead.
    if (savedData.groupId.empty()) {
        leagueIdToRequest = league.empty() ? leagueToJoin : league;
        checkingExistingJoined = !savedData.joinedPlayerId.empty();
        RequestToGetGroupId();
        return;
    }
    if (!savedData.groupData.members.empty() && savedData.groupFetchRemTime > 0) {
        playerStatus = PlayerLeagueState::GroupFetched;
        if (LeagueUIManager::instance) {
            LeagueUIManager::instance->PopulateLeagueData(savedData.groupData);
        }
        return;
    }
    playerStatus = PlayerLeagueState::GettingGroup;
    SendEvent("LeagueGroupFetching");
    ShowLoading("Updating League! Please Wait...", false);
    // Remembered apart from savedData.groupId so that the answer is matched to the group that was
    // asked for when its week key is built.
    lastReadGroupId = savedData.groupId;
    LeagueConnectionManager::instance->GetGroupData(
        league, savedData.groupId, [this](std::optional<LeagueGroupData> group) { OnPlayerGroupFetched(group); });
}

// The answer is handled in a routine because some of its paths wait a second before they go on.
void LeagueManager::OnPlayerGroupFetched(std::optional<LeagueGroupData> group) {
    Start(HandleFetchedGroup(std::move(group)));
}

// Turns a place into an index into LeagueRank::rewards: 1, 2 and 3 give 0, 1 and 2, places 4 to 6
// give 3, and later ones 4. A place below 1 gives 0.
int LeagueManager::RewardIndexOf(int position) {
    if (position <= 3) {
        return std::max(0, position - 1);
    }
    return position <= 6 ? 3 : 4;
}

// Gives 5, 4 and 3 points for the first three places, 2 for places 4 to 6 and 1 for any later one.
int LeagueManager::LegendPointsOf(int position) {
    constexpr int kFirstPlaces[] = {5, 4, 3};
    if (position >= 1 && position <= 3) {
        return kFirstPlaces[position - 1];
    }
    return position <= 6 ? 2 : 1;
}

// Counts the entries with strictly more points, so equal points share a place: among 100, 80, 80
// and 50, a player with 80 is second and one with 50 is fourth. An empty list gives 1.
int LeagueManager::PositionAmong(const std::map<std::string, LeagueUserData>& topMembers, int64_t points) {
    return 1 +
           int(std::ranges::count_if(topMembers, [points](const auto& entry) { return entry.second.points > points; }));
}

// The revision alone would not do as a key, because two groups can have the same number; league
// and group are part of it.
std::string LeagueManager::WeekKey(const std::string& group, int revision) const {
    return fmt::format("{}/{}/{}", savedData.joinedLeagueId, group, revision);
}

// Decides what a read means, in this order: no group, a group without the player, a change of
// league in progress, a closed week, and last the ordinary refresh. The earlier cases may end the
// routine and request a new group id, which leaves the saved group as it was for the next
// comparison.
Routine LeagueManager::HandleFetchedGroup(std::optional<LeagueGroupData> group) {
    const std::string readGroupId = lastReadGroupId;
    if (!group) {
        Log::Info("No Group Found ========");
        ShowLoading("League Updated! Getting Updated Group...", false);
        co_await Seconds(1);
        // A group and mapping that are both gone leave only the saved standing to join with.
        checkingExistingJoined = !savedData.joinedPlayerId.empty();
        RequestToGetGroupId();
        co_return;
    }
    SendEvent("LgueGrpFtchd");
    const auto self = group->members.find(playerId);
    const bool useLocal = leagueRemoteData && leagueRemoteData->useLocalPts != 0;
    if (self == group->members.end()) {
        // The player is no longer a member but may still be listed among the best of the closed
        // week. That week is paid here, unless its key is already in paidWeeks, before a new group
        // is looked up.
        const auto listed = group->topMembers.find(playerId);
        const std::string week = WeekKey(readGroupId, group->revisionCount);
        if (listed != group->topMembers.end() &&
            std::ranges::find(savedData.paidWeeks, week) == savedData.paidWeeks.end()) {
            const int64_t points = useLocal ? savedData.userData.points : listed->second.points;
            if (points > 0) {
                // The mark goes in along with the queued reward, so reading the same closed week
                // again cannot queue it twice.
                savedData.paidWeeks.push_back(week);
                DeliverTopUserReward(PositionAmong(group->topMembers, points), 0);
            }
        }
        ShowLoading("League Updated! Getting Updated Group...", false);
        co_await Seconds(1);
        leagueIdToRequest = savedData.joinedLeagueId;
        checkingExistingJoined = true;
        // With no group id saved, a later GetPlayerGroup asks for the new one instead of reading
        // the group the player has left.
        savedData.groupId.clear();
        RequestToGetGroupId();
        // Takes off the week's points only after the reward, whose place may have been worked out
        // from them.
        UpdateLeaguePoints(-savedData.userData.points);
        co_return;
    }

    // This is a reference to the previously saved group, not a copy. Every comparison with it has
    // to happen before savedData.groupData is assigned further down.
    LeagueGroupData& kept = savedData.groupData;
    // Set by the last branch of an earlier run. If the new group has another tier than the saved
    // one, the player is removed from the requested league and the routine ends; with the same
    // tier the change is accepted and the ordinary refresh follows.
    if (isJoinedLeagueChanged) {
        if (kept.groupRank != group->groupRank) {
            Log::Info("Removing User From League=====" + leagueIdToRequest);
            ShowLoading("League Updated! Getting Updated Group...", false);
            OnRemoveUserFromLeague(leagueIdToRequest);
            co_return;
        }
        savedData.joinedLeagueId = leagueToJoin;
    }
    // A new revision or tier means that the host closed a week. newUserJoined is needed because
    // before the first stored group the saved values are only defaults, and any real group would
    // look like a change.
    const bool weekClosed = (kept.revisionCount != group->revisionCount || kept.groupRank != group->groupRank) &&
                            savedData.newUserJoined && !isJoinedLeagueChanged;
    if (weekClosed) {
        // Index of the highest tier: with five ranks it is 4.
        const int top = leagueRemoteData ? int(leagueRemoteData->leagueRanks.size()) - 1 : 0;
        const auto listed = group->topMembers.find(playerId);
        // A player outside the top list gets 0 points here, which leads to the result card below
        // and not to a reward.
        const int64_t points = listed == group->topMembers.end() ? 0
                               : useLocal                        ? savedData.userData.points
                                                                 : listed->second.points;
        // Rewards are for a player who stays in the highest tier with points to show. Equal tiers
        // also matter to DeliverTopUserReward, which takes the tier from the saved group.
        if (kept.groupRank == group->groupRank && group->groupRank >= top && points > 0) {
            const std::string week = WeekKey(readGroupId, group->revisionCount);
            if (std::ranges::find(savedData.paidWeeks, week) == savedData.paidWeeks.end()) {
                savedData.paidWeeks.push_back(week);
                const int position = PositionAmong(group->topMembers, points);
                const int legendPoints = LegendPointsOf(position);
                savedData.legendPoints += legendPoints;
                DeliverTopUserReward(position, legendPoints);
            }
        } else {
            // 0 means the tier stayed, 1 that it rose and 2 that it fell; going from tier 2 to 3
            // gives 1.
            const int result = kept.groupRank == group->groupRank ? 0 : kept.groupRank < group->groupRank ? 1 : 2;
            // The flag is still set if the branch for a missing member has just rewarded this
            // week, since that path returns before the reset below. The card is then left out.
            if (!isRewardReceived) {
                resultGroupState = result;
                DisplayLeagueResult(1);
            }
        }
        // Has to precede the comparison with the host's entry below, which reads the local points
        // and may send them.
        UpdateLeaguePoints(-savedData.userData.points);
        GetLegendPlayersData(true);
    }
    isRewardReceived = false;
    isJoinedLeagueChanged = false;

    if (savedData.joinedLeagueId == leagueToJoin) {
        dataOnGroupFetching = self->second;
        // The local entry wins: its name, avatar and points replace the host's, both in the
        // request and in the group about to be saved, so the panel shows them without another
        // read.
        if (!IsLocalAndServerDataSame()) {
            // Must be worked out before the assignments below, which make the names and avatars
            // equal.
            const bool onlyPoints = dataOnGroupFetching->avatar == savedData.userData.avatar &&
                                    dataOnGroupFetching->name == savedData.userData.name;
            savedData.userData.name = ValidateName(savedData.userData.name);
            dataOnGroupFetching->name = savedData.userData.name;
            dataOnGroupFetching->avatar = savedData.userData.avatar;
            dataOnGroupFetching->points = savedData.userData.points;
            group->members[playerId] = *dataOnGroupFetching;
            if (onlyPoints) {
                UpdatePlayerLeaguePoints();
            } else {
                UpdatePlayerLeagueData();
            }
        }
        savedData.groupData = *group;
        savedData.newUserJoined = true;
        // Together with the new refresh time, this lets OnUpdate start the next periodic read.
        playerStatus = PlayerLeagueState::GroupFetched;
        savedData.groupFetchRemTime = leagueRemoteData ? float(leagueRemoteData->fetchGroupTime) : 0;
        if (LeagueUIManager::instance) {
            LeagueUIManager::instance->PopulateLeagueData(savedData.groupData);
        }
        GetLegendPlayersData(false);
        co_return;
    }
    Log::Info("League Joined Is Changed Now=======");
    // The group is saved as the one to compare with, and the flag sends the next fetched group
    // through the change-of-league check above. A refresh time of 0 keeps GetPlayerGroup from
    // answering with this saved group.
    savedData.groupData = *group;
    savedData.groupFetchRemTime = 0;
    savedData.newUserJoined = true;
    checkingExistingJoined = true;
    leagueIdToRequest = leagueToJoin;
    isJoinedLeagueChanged = true;
    RequestToGetGroupId();
}

// With no fetched entry there is nothing to compare, so the answer is true. updatedAt is left out,
// as a differing time alone is no reason to write.
bool LeagueManager::IsLocalAndServerDataSame() const {
    if (!dataOnGroupFetching) {
        return true;
    }
    const LeagueUserData& local = savedData.userData;
    return dataOnGroupFetching->avatar == local.avatar && dataOnGroupFetching->name == local.name &&
           dataOnGroupFetching->points == local.points;
}

void LeagueManager::UpdatePlayerLeaguePoints() {
    LeagueConnectionManager::instance->UpdatePlayerPoint(savedData.joinedLeagueId, savedData.groupId, playerId,
                                                         savedData.userData.points, ServerMs(),
                                                         [this](bool success) { OnLeaguePointsUpdated(success); });
}

// Sends the whole entry, for a changed name or avatar. dataOnGroupFetching must hold a value;
// HandleFetchedGroup fills it with the local standing first.
void LeagueManager::UpdatePlayerLeagueData() {
    LeagueConnectionManager::instance->UpdatePlayerData(savedData.joinedLeagueId, savedData.groupId, playerId,
                                                        ServerMs(), *dataOnGroupFetching,
                                                        [this](bool success) { OnLeaguePointsUpdated(success); });
}

void LeagueManager::OnLeaguePointsUpdated(bool) {
    Log::Info("Player Data Updated=====================");
    savedData.userData.updatedAt = ServerMs();
}

// Queues the reward in the save data before trying to hand it out, so without a map or settings it
// waits for OnGameplayLoaded. The legend points are only carried along for display; the caller
// adds them to the total.
void LeagueManager::DeliverTopUserReward(int position, int legendPoints) {
    if (!savedData.pendingRewards) {
        savedData.pendingRewards.emplace();
    }
    savedData.pendingRewards->push_back(
        {savedData.groupData.groupRank, RewardIndexOf(position), position, legendPoints});
    isRewardReceived = true;
    DeliverPendingRewards();
}

void LeagueManager::HandOut(const LeagueReward& reward) const {
    if (reward.rewardId == "Cash") {
        GameController::instance->UpdateCash(reward.rewardAmount);
        if (UIController::instance) {
            UIController::instance->UpdateCurrency(reward.rewardAmount);
        }
    } else if (reward.rewardId == "Blitz") {
        GameController::instance->UpdateBlitz(reward.rewardAmount);
        if (UIController::instance) {
            UIController::instance->UpdateBlitz(reward.rewardAmount);
        }
    } else if (reward.rewardId == "Employee") {
        // The amount is a department number here, so it is checked against kDepartmentCount before
        // use. If the department cannot take an employee, nothing is given in its place.
        const Ref<EmployeeManager> staff = EmployeeManager::Instance;
        const auto department = EmployeeType(reward.rewardAmount);
        if (staff && reward.rewardAmount >= 0 && reward.rewardAmount < kDepartmentCount &&
            staff->CanPurchaseEmployee(department)) {
            staff->SpawnPermanentEmployee(department);
        }
    }
}

void LeagueManager::DeliverPendingRewards() {
    // Rewards wait for a map, and for the settings that say what they are.
    if (!IsMapReady() || !leagueRemoteData || !savedData.pendingRewards || savedData.pendingRewards->empty()) {
        return;
    }
    // Finds the reward in the current settings, or null when the tier or index lies outside them:
    // index 4 in a tier with three rewards gives null.
    const auto rewardOf = [this](const LeaguePendingReward& pending) -> const LeagueReward* {
        const auto& ranks = leagueRemoteData->leagueRanks;
        if (pending.groupId < 0 || pending.groupId >= int(ranks.size())) {
            return nullptr;
        }
        const auto& rewards = ranks[size_t(pending.groupId)].rewards;
        return pending.rewardIndex >= 0 && pending.rewardIndex < int(rewards.size())
                   ? &rewards[size_t(pending.rewardIndex)]
                   : nullptr;
    };
    // Only the newest entry is shown, although the loop below hands out all of them.
    const LeaguePendingReward& last = savedData.pendingRewards->back();
    if (const LeagueReward* reward = rewardOf(last); reward && LeagueUIManager::instance) {
        LeagueUIManager::instance->DisplayReward(last.position, last.rewardIndex, last.groupId, last.legendPoints,
                                                 *reward);
    }
    for (const LeaguePendingReward& pending : *savedData.pendingRewards) {
        if (const LeagueReward* reward = rewardOf(pending)) {
            HandOut(*reward);
        }
    }
    // Empties the queue after the payout so that the next call does not pay again. Entries without
    // a matching reward go too. The reference to the last entry is invalid from here on.
    savedData.pendingRewards->clear();
}

// Shows a waiting result once. The argument is the step from the saved tier to the new one:
// HandleFetchedGroup passes 1 while the old group is still saved, so a rise from 2 shows tier 3.
// OnGameplayLoaded passes 0, as the new group is saved by then. Without a map or settings the
// state is kept for later.
void LeagueManager::DisplayLeagueResult(int changeGroupIdVal) {
    if (!IsMapReady() || resultGroupState < 0 || !leagueRemoteData) {
        return;
    }
    const int top = std::max(0, int(leagueRemoteData->leagueRanks.size()) - 1);
    int tier = savedData.groupData.groupRank;
    if (resultGroupState == 2) {
        tier = std::max(0, tier - changeGroupIdVal);
    } else if (resultGroupState == 1) {
        tier = std::min(top, tier + changeGroupIdVal);
    }
    if (const Ref<LeagueUIManager> ui = LeagueUIManager::instance; ui && ui->resultPanel) {
        // The state is copied into the handler because the member is reset to -1 right after the
        // card is offered.
        OfferCard(*ui->resultPanel, [ui, state = resultGroupState, tier] {
            if (ui) {
                ui->DisplayResult(state, tier);
            }
        });
    }
    resultGroupState = -1;
}

void LeagueManager::OnGameplayLoaded() {
    // Every business of this map reports its paying customers; the subscriptions go with the map.
    for (Business* business : Businesses::All()) {
        const std::string_view type = LeagueTypeOf(business->kind);
        // A payment at any business earns points, but only a kind with a league name is also
        // counted as a served customer.
        business->served.Connect(this, [this, type](int cash) {
            OnEarnPoints(cash);
            if (!type.empty()) {
                OnCustomerServed(std::string(type));
            }
        });
    }
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->SetInfoRewards();
    }
    if (UIController::instance) {
        UIController::instance->EnableLeagueBtn(IsLeagueActive());
    }
    // Both calls do nothing without a map, so rewards and results that came in earlier are taken
    // up here.
    DeliverPendingRewards();
    DisplayLeagueResult(0);
}

void LeagueManager::GetLegendPlayersData(bool overrideExisting) {
    if (!savedData.legendPlayers) {
        savedData.legendPlayers = LegendPlayersData();
    }
    // A list being fetched (1) or already fetched (2) is left alone unless the caller forces a new
    // read, as after a closed week.
    if (!overrideExisting && savedData.legendPlayers->dataFetchState > 0) {
        return;
    }
    if (LegendUIManager::instance) {
        LegendUIManager::instance->ResetDataPopulation();
    }
    // Set before the request, so that an answer which arrives at once is not overwritten by the
    // "under way" state.
    savedData.legendPlayers->dataFetchState = 1;
    Log::Info("Trying Fetching League Data ");
    LeagueConnectionManager::instance->GetLegendsGroupData(
        leagueToJoin, [this](bool success, std::optional<std::map<std::string, LeagueUserData>> data) {
            OnLegendDataFetched(success, std::move(data));
        });
}

// A failure puts the state back to 0, so a later call may try again, and keeps the old list. A
// success without data empties the list. GetLegendPlayersData makes sure that the record exists
// before it asks.
void LeagueManager::OnLegendDataFetched(bool success, std::optional<std::map<std::string, LeagueUserData>> data) {
    Log::Info(fmt::format("Legends League Data Fetched==={}=== and values are {}", success,
                          data ? std::to_string(data->size()) : " NUll"));
    LegendPlayersData& legends = *savedData.legendPlayers;
    if (!success) {
        legends.dataFetchState = 0;
        return;
    }
    legends.legendPlayers = data ? std::move(*data) : std::map<std::string, LeagueUserData>();
    legends.dataFetchState = 2;
}

int LeagueManager::GetLegendFetchState() const {
    return savedData.legendPlayers ? savedData.legendPlayers->dataFetchState : 0;
}

// Points into the save data and is null if there is no record. During a repeated fetch it still
// gives the previous list, so the fetch state has to be checked separately.
const std::map<std::string, LeagueUserData>* LeagueManager::GetSavedLegendPlayers() const {
    return savedData.legendPlayers ? &savedData.legendPlayers->legendPlayers : nullptr;
}

// Counts at most 15 openings, and none while the pause set by the last counted one is still
// running.
void LeagueManager::OnLeaguePanelOpen() {
    if (savedData.leagueOpenCount > kCountedOpenings - 1 || savedData.leagueOpenTimer > 0) {
        return;
    }
    savedData.leagueOpenTimer = kLeagueOpenPause;
    // Holds the count before this opening, so the mark 2 is reported on the third counted opening
    // and 13 on the fourteenth.
    const int before = savedData.leagueOpenCount++;
    const std::pair<int, std::string_view> marks[] = {
        {2, "LeagueOpen1"}, {6, "LeagueOpen2"}, {9, "LeagueOpen3"}, {13, "LeagueOpen4"}};
    for (const auto& [count, event] : marks) {
        if (before == count) {
            SendEvent(event);
        }
    }
}
