// The league manager's start, connection, joining and points.

#include "game/leagues/league_manager.h"

#include <fmt/format.h>

#include "engine/data/archive.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "game/base/names.h"
#include "game/base/saved_record.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_controller.h"
#include "game/core/internet_connectivity.h"
#include "game/core/play_services_manager.h"
#include "game/core/remoteconfig.h"
#include "game/leagues/league_connection_manager.h"
#include "game/leagues/league_ui_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace {

constexpr std::string_view kRefusedLetters = "%&$@\"/?";
constexpr int kDefaultCustomerTarget = 5;
constexpr int kRemovalChecks = 4;
// The wait before the first check; IsUserRemovedFromLeague multiplies it by the check's number for
// the later ones.
constexpr float kRemovalCheckSeconds = 3;
/// Without settings no level reaches the league.
constexpr int kUnreachableLevel = 1'000'000;

} // namespace

void LeagueManager::OnCreate() {
    if (instance) {
        // The menu was loaded again; the first manager stays.
        GetObject().Destroy();
        return;
    }
    instance = this;
    leagueToJoinState = LeagueToJoinState::Waiting;
    resultGroupState = -1;
}

void LeagueManager::SendEvent(std::string_view name) const {
    if (FirebaseManager::instance) {
        FirebaseManager::instance->CallFirebasEventDefault(name);
    }
}

void LeagueManager::ShowLoading(std::string_view message, bool retry) const {
    // Without the league screen the message is dropped and the league's logic carries on.
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->EnableLoadingPanel(true, message, retry);
    }
}

bool LeagueManager::IsMapReady() {
    return GameController::instance && GameController::instance->isDataInitialized;
}

int LeagueManager::GetReqLevel() const {
    return leagueRemoteData ? leagueRemoteData->reqLevel : kUnreachableLevel;
}

bool LeagueManager::IsOfflineLeague() const {
    // Also false while there is no connection manager to ask.
    return LeagueConnectionManager::instance && LeagueConnectionManager::instance->IsOfflineLeague();
}

// Loads the saved record, brings it into a consistent shape and then tries to connect. The saved
// data and the remote settings can arrive in either order: UpdateLeagueRemoteData makes the same
// attempt, so whichever comes last opens the connection. UpdateLeagueToJoin starts nothing itself;
// it only records the league that both attempts need.
Routine LeagueManager::InitializLeague() {
    if (isDataInitialized) {
        co_return;
    }
    // A record that cannot be fetched gives a default one, which is a player who has not joined.
    savedData = FetchRecord<LeagueSavableData>(LeagueSavableData::kFileName, LeagueSavableData::kKey)
                    .value_or(LeagueSavableData());
    // Moves a standing held in the two top-level fields into groupData. They are zeroed
    // afterwards, since otherwise the next load would copy the old values over a newer groupData.
    if (savedData.groupRank > 0 || savedData.groupRevisionCount > 0) {
        savedData.groupData.groupRank = savedData.groupRank;
        savedData.groupData.revisionCount = savedData.groupRevisionCount;
        savedData.groupRank = 0;
        savedData.groupRevisionCount = 0;
    }
    // A rank or revision above 0 shows that the player has already had a place in a group. Rejoin
    // clears the flag again when that group is gone.
    if (savedData.groupData.groupRank > 0 || savedData.groupData.revisionCount > 0) {
        savedData.newUserJoined = true;
    }
    if (!savedData.legendPlayers) {
        savedData.legendPlayers = LegendPlayersData();
    }
    if (savedData.legendPlayers->dataFetchState == 1) {
        savedData.legendPlayers->dataFetchState = 0;
    }
    playerStatus = PlayerLeagueState::NotJoined;
    co_await Seconds(0.5f);

    // Set only after the record is loaded and repaired. Joining, saving and connecting from the
    // remote settings all test this flag, so none of them works on the defaults.
    isDataInitialized = true;
    connectionState = LeagueState::Idle;
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->SetPanelsAtStart();
    }
    if (!savedData.leagueJoined) {
        co_return;
    }
    if (leagueToJoinState == LeagueToJoinState::Updated) {
        InitializeLeagueConnection();
    } else if (InternetConnectivity::instance && !InternetConnectivity::instance->InterNetAvailable) {
        ShowLoading("Need Internet Connection!", true);
    }
}

// The first league name wins for the rest of the run. The answers "", "Earning", "Customer" lead
// to TimedOut, then Updated with "Earning", and then no change; a late empty answer cannot undo
// Updated either.
void LeagueManager::UpdateLeagueToJoin(const std::string& league) {
    if (league.empty()) {
        if (leagueToJoinState != LeagueToJoinState::Updated) {
            leagueToJoinState = LeagueToJoinState::TimedOut;
        }
        return;
    }
    if (leagueToJoinState != LeagueToJoinState::Updated) {
        leagueToJoin = league;
        leagueToJoinState = LeagueToJoinState::Updated;
    }
}

void LeagueManager::UpdateLeagueRemoteData(const std::string& json) {
    // Empty text means that no settings came; the ones already held stay in use. The TimedOut test
    // sees an empty league answer only if UpdateLeagueToJoin was called before this.
    if (json.empty()) {
        // Only a joined player has a league panel waiting for this.
        if (leagueToJoinState == LeagueToJoinState::TimedOut && savedData.leagueJoined) {
            ShowLoading("Internet Connection Too Slow!", true);
        }
        return;
    }
    // The assignment happens only after a successful parse, so malformed text leaves the previous
    // settings in place and the steps below run with those.
    try {
        leagueRemoteData = FromJson<LeagueRemoteData>(json);
    } catch (const DataError& error) {
        Log::Error(std::string("Error Occured While Parsing League Remote Data! ") + error.what());
    }
    if (leagueRemoteData) {
        if (LeagueConnectionManager::instance) {
            Services::Current().database->SetLocalLeagueRules(
                {int(leagueRemoteData->leagueRanks.size()), leagueRemoteData->resultDay, leagueRemoteData->resultHour});
        }
    }
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->SetInfoRewards();
    }
    if (UIController::instance) {
        UIController::instance->EnableLeagueBtn(IsLeagueActive());
    }
    if (isDataInitialized && savedData.leagueJoined && leagueToJoinState == LeagueToJoinState::Updated) {
        InitializeLeagueConnection();
    }
}

void LeagueManager::InitializeLeagueConnection() {
    // Idle and Failed pass, which is what lets a retry work. Connecting and Connected are turned
    // away so that a second sign-in does not replace the stored callback.
    if (!IsLeagueActive() || connectionState == LeagueState::Connecting || connectionState == LeagueState::Connected ||
        !LeagueConnectionManager::instance) {
        return;
    }
    // Must be set before the call below, which can answer before it returns. Set afterwards, it
    // would overwrite Connected, and the check above would then refuse every later attempt.
    connectionState = LeagueState::Connecting;
    ShowLoading("Authenticating User!", false);
    LeagueConnectionManager::instance->InitializeDataBaseAndAuth(
        [this](bool authenticated) { OnAuthenticationResponse(authenticated); });
}

// Chooses how to reach the player's group. A saved group id with the same player reads that group
// directly; no group id and no joined player queues a new join; anything else asks the host for
// the id. With joinedPlayerId "p7", for example, signing in as "p8" leads to asking. OnJoinLeague
// and OnRetryConnection also call this with true to go through these steps again on a standing
// connection.
void LeagueManager::OnAuthenticationResponse(bool isAuthenticated) {
    if (!isAuthenticated) {
        connectionState = LeagueState::Failed;
        ShowLoading("Authentication Failed!", true);
        return;
    }
    connectionState = LeagueState::Connected;
    if (!isDataInitialized) {
        Log::Error("Saved Data Not Found On Authentication");
        return;
    }
    // The clock is fetched alongside the group and not waited for. Only Rejoin needs it, and
    // OnSavedDataJoinLeague checks for it first.
    if (!isServerTimeFetched) {
        retryTimeFetchCount = 0;
        FetchServerTimer();
    }
    // Has to be known before the comparison below and before any request, since joins and group
    // lookups are made under this id.
    playerId = PlayServicesManager::instance ? PlayServicesManager::instance->playerId : "";
    // Whatever was kept from the last run, the group is read once now, so that a week closed meanwhile shows.
    savedData.groupFetchRemTime = 0;
    if (!savedData.groupId.empty() && savedData.joinedPlayerId == playerId) {
        Log::Info("Everything is set getting Player group");
        GetPlayerGroup(savedData.joinedLeagueId);
        return;
    }
    if (!savedData.groupId.empty()) {
        Log::Info("Some Data is changed getting new group ID");
    } else if (savedData.joinedPlayerId.empty()) {
        OnNewJoinLeague();
        return;
    }
    // While this is set, an answer that there is no mapping leads to rejoining instead of another
    // wait for the host.
    checkingExistingJoined = true;
    leagueIdToRequest = savedData.joinedLeagueId;
    RequestToGetGroupId();
}

std::string LeagueManager::ValidateName(const std::string& name) {
    const std::string guest = fmt::format("GuestUser_{}", Random::Range(100, 10000));
    // One refused character replaces the whole name: "Tom&Jo" becomes a guest, not "TomJo". A
    // guest name passes this test itself, so checking it again at a later join keeps it.
    if (name.empty() || name.find_first_of(kRefusedLetters) != std::string::npos) {
        return guest;
    }
    return BoundedName(name);
}

void LeagueManager::OnJoinLeague(std::string playerName, int avatarIndex) {
    if (!isDataInitialized) {
        return;
    }
    if (playerName.empty() && PlayServicesManager::instance) {
        playerName = PlayServicesManager::instance->playerName;
    }
    // Set before there is any connection, so a player who joins offline is connected by a later
    // retry or, once this is saved, at the next start.
    savedData.leagueJoined = true;
    savedData.userData.name = ValidateName(playerName);
    savedData.userData.avatar = avatarIndex;
    savedData.userData.points = 0;
    SendEvent("LegueJoined");
    SendEvent(std::string(savedData.joinedLeagueId == "Customer" ? "Cus_" : "Ear_") + "LguJnd");
    if (leagueToJoinState == LeagueToJoinState::Updated) {
        // Does nothing when the connection already stands, hence the step below. When the sign-in
        // answers at once, the new join has already moved playerStatus on from NotJoined, and that
        // test keeps the join from being queued twice.
        InitializeLeagueConnection();
        // A player who retried into the connection before joining finds it standing.
        if (connectionState == LeagueState::Connected && playerStatus == PlayerLeagueState::NotJoined) {
            OnAuthenticationResponse(true);
        }
    } else {
        ShowLoading("Need Internet Connection!", true);
    }
}

void LeagueManager::OnNewJoinLeague() {
    savedData.userData.name = ValidateName(savedData.userData.name);
    // A new player starts with rank 0 and 0 points whatever the saved record holds; Rejoin is the
    // variant that sends the saved standing.
    NewLeagueJoin request{leagueToJoin, playerId, 0, {savedData.userData.name, 0, savedData.userData.avatar, 0}};
    playerStatus = PlayerLeagueState::Joining;
    LeagueConnectionManager::instance->AddNewUser(request, [this](bool success) { AddNewUserResponse(success); });
    ShowLoading("Joining League! Please Wait...", false);
}

void LeagueManager::AddNewUserResponse(bool success) {
    if (!success) {
        Log::Warning("Failed To Add New User!");
        ShowLoading("League Joining Failed!", true);
        return;
    }
    // Stored only once the request is written, so a failed join leaves the earlier ids alone. From
    // here on a non-empty joinedPlayerId makes the next sign-in look for the group instead of
    // queueing another join.
    savedData.joinedPlayerId = playerId;
    savedData.joinedLeagueId = leagueToJoin;
    // The host may not have placed the player yet, so a missing mapping must now lead to asking
    // again and not to a second join.
    checkingExistingJoined = false;
    SendEvent("newUsrAdded");
    leagueIdToRequest = savedData.joinedLeagueId;
    // The write only queues the join, so the host gets some time before the first question: 0 * 2
    // + 3 = 3 seconds with a fresh count.
    After(
        float(retryGroupFetchCount * 2 + 3), [this] { RequestToGetGroupId(); }, "RequestToGetGroupId");
}

// Rejoining depends on how long the player was away, which needs the server's clock. Without it
// the rejoin is marked as waiting, and the fetch is started again only if more than two retries
// have been counted.
void LeagueManager::OnSavedDataJoinLeague() {
    if (!isServerTimeFetched) {
        savedJoinWaiting = true;
        if (retryTimeFetchCount > 2) {
            retryTimeFetchCount = 0;
            FetchServerTimer();
        }
        return;
    }
    Rejoin();
}

void LeagueManager::Rejoin() {
    // The group that the player had is gone, so the one found next is no closed week of it.
    savedData.newUserJoined = false;
    const int64_t elapsed = ServerMs() - savedData.userData.updatedAt;
    const int inactiveHours = leagueRemoteData ? leagueRemoteData->inactiveTime : 0;
    // Both stamps are in milliseconds and whole hours are compared. With inactiveTime 48, an
    // absence of 172,800,000 ms gives 48 and starts afresh, while one millisecond less gives 47
    // and keeps the standing. A saved stamp ahead of the server's clock counts as no absence.
    // Without settings the limit is 0, so any positive absence starts afresh.
    if (elapsed > 0 && elapsed / 3'600'000 >= inactiveHours) {
        // Clears the saved standing too, so that it agrees with the zeros that OnNewJoinLeague
        // sends.
        savedData.groupData.groupRank = 0;
        savedData.userData.points = 0;
        OnNewJoinLeague();
        return;
    }
    savedData.userData.name = ValidateName(savedData.userData.name);
    const NewLeagueJoin request{leagueToJoin,
                                playerId,
                                savedData.groupData.groupRank,
                                {savedData.userData.name, savedData.userData.points, savedData.userData.avatar, 0}};
    playerStatus = PlayerLeagueState::Joining;
    SendEvent("SavedUsrJoinReq");
    LeagueConnectionManager::instance->AddNewUser(request, [this](bool success) { AddNewUserResponse(success); });
    ShowLoading("Updating League! Please Wait...", false);
}

void LeagueManager::RequestToGetGroupId() {
    // Counted before the request goes out, so OnGroupIdReceived sees how many questions have been
    // asked, this one included.
    ++retryGroupFetchCount;
    ShowLoading("Getting League Data! Please Wait...", false);
    playerStatus = PlayerLeagueState::GettingGID;
    savedData.groupFetchRemTime = 0;
    // A saved record may name no league; the one from the remote settings is then asked, and
    // OnGroupIdReceived reads the group from the same league.
    if (leagueIdToRequest.empty()) {
        leagueIdToRequest = leagueToJoin;
    }
    LeagueConnectionManager::instance->GetPlayerGroupId(
        leagueIdToRequest, playerId,
        [this](const std::optional<std::string>& groupId, bool failed) { OnGroupIdReceived(groupId, failed); });
    SendEvent("ReqGrpLgueId");
}

void LeagueManager::OnGroupIdReceived(const std::optional<std::string>& groupId, bool failed) {
    Log::Info("Group ID Received In League====" + leagueIdToRequest);
    if (groupId) {
        retryGroupFetchCount = 0;
        // The id and its player are stored together, because the next sign-in uses the id directly
        // only if the player still matches.
        savedData.groupId = *groupId;
        savedData.joinedPlayerId = playerId;
        GetPlayerGroup(leagueIdToRequest);
        return;
    }
    Log::Info("Group ID Is Null");
    // Only an answer that there is no mapping means that the player must join again; a failed read is asked again.
    if (checkingExistingJoined && !failed) {
        // The rejoin starts its own round of questions, so its first wait is again the shortest.
        retryGroupFetchCount = 0;
        OnSavedDataJoinLeague();
    } else if (retryGroupFetchCount < 2) {
        // The waits grow with the count. After a join the first question leaves it at 1, so an
        // empty answer waits 1 * 2 + 3 = 5 seconds and asks once more. At 2 the retry panel
        // appears and the count returns to 0 for the next round.
        After(
            float(retryGroupFetchCount * 2 + 3), [this] { RequestToGetGroupId(); }, "RequestToGetGroupId");
    } else {
        ShowLoading("Something Went Wrong! Please Try Again", true);
        retryGroupFetchCount = 0;
    }
}

// Starts a chain: queue the removal, keep its key, check at intervals whether the host has taken
// the request away, and then ask for the group id again.
void LeagueManager::OnRemoveUserFromLeague(const std::string& leagueId) {
    LeagueConnectionManager::instance->RemoveUserFromGroup(
        playerId, leagueId, [this](const std::optional<std::string>& key) { OnUserRemoved(key); });
}

void LeagueManager::OnUserRemoved(const std::optional<std::string>& removeId) {
    if (!removeId) {
        Log::Warning("Some Error Occured And Cannot Remove User");
        ShowLoading("Something Went Wrong!", true);
        return;
    }
    Log::Info("user Pushed To Remove");
    // Kept in a member because the checks run later from timers and each needs the same key.
    removingPushId = *removeId;
    removeCheckCount = 1;
    After(
        kRemovalCheckSeconds, [this] { CheckForRemovalComplete(); }, "CheckForRemovalComplete");
}

void LeagueManager::CheckForRemovalComplete() {
    LeagueConnectionManager::instance->CheckUserRemoved(removingPushId,
                                                        [this](bool removed) { IsUserRemovedFromLeague(removed); });
}

void LeagueManager::IsUserRemovedFromLeague(bool isRemoved) {
    if (isRemoved) {
        RequestToGetGroupId();
        return;
    }
    // The count starts at 1, so checks come after waits of 3, 6, 9 and 12 seconds. The fourth
    // failure raises it to 5, past the limit, and ends the chain after about 30 seconds plus the
    // time of the answers.
    if (++removeCheckCount > kRemovalChecks) {
        ShowLoading("Something Went Wrong!", true);
        return;
    }
    Log::Info(fmt::format("Checking IF Removed Or Not Again ==={}", removeCheckCount));
    After(
        float(removeCheckCount) * kRemovalCheckSeconds, [this] { CheckForRemovalComplete(); },
        "CheckForRemovalComplete");
}

void LeagueManager::OnEarnPoints(int64_t points) {
    // Earnings count only in the "Earning" league and served customers only in "Customer", so the
    // same play never scores in both ways.
    if (leagueToJoinState != LeagueToJoinState::Updated || leagueToJoin != "Earning") {
        return;
    }
    if (!savedData.leagueJoined || !IsLeagueActive()) {
        Log::Info("Either League Joined or Display League False===");
        return;
    }
    UpdateLeaguePoints(points);
}

void LeagueManager::OnCustomerServed(const std::string& type) {
    if (leagueToJoinState != LeagueToJoinState::Updated || leagueToJoin != "Customer") {
        return;
    }
    if (!savedData.leagueJoined || !IsLeagueActive()) {
        Log::Info("Either League Joined or Display League False===");
        return;
    }
    if (!savedData.servedCustomerGroups) {
        savedData.servedCustomerGroups.emplace();
    }
    // A reference into the saved map, so the changes below reach the record without being written
    // back.
    int& count = (*savedData.servedCustomerGroups)[type];
    ++count;
    const int target = CustomerTarget(type);
    // With a target of 5 the fifth customer gives one point and the count returns to 0. The target
    // is subtracted rather than the count cleared, so a surplus is kept if the settings lower the
    // target: a count of 7 with a target of 3 becomes 8, gives one point and leaves 5.
    if (count >= target) {
        count -= target;
        UpdateLeaguePoints(1);
    }
    // Runs after the subtraction, so the screen shows 0/5 and not 5/5 when a point has just been
    // given.
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->UpdateCustomerServeCount(type, CustomerServeLine(type, count, target));
    }
}

int LeagueManager::CustomerTarget(const std::string& type) const {
    if (leagueRemoteData) {
        // The first entry of the type wins. A type that the settings do not list gets the same
        // default as having no settings at all.
        for (const CustomerServe& serve : leagueRemoteData->customersToServe) {
            if (serve.type == type) {
                return serve.count;
            }
        }
    }
    return kDefaultCustomerTarget;
}

std::string LeagueManager::CustomerServeLine(const std::string& type, int served, int target) {
    static const std::map<std::string, std::string_view> lines = {
        {"Motel", "Serve Room Customers"},
        {"SuperMarket", "Serve Super store Customers"},
        {"GasStation", "Serve Fuel Station Customers"},
        {"Laundry", "Serve Laundry Customers"},
        {"Gym", "Serve Customers at Gym"},
        {"CarWash", "Serve Customers at Car Wash"},
        {"ClothStore", "Serve Cloth store Customers"},
        {"Pool", "On Pool Customers Serving"},
        {"Cafe", "Serve Customers at Cafe"},
    };
    const auto found = lines.find(type);
    // An unknown type gives an empty line. For a known one, "Gym" with 2 of 5 gives "Serve
    // Customers at Gym <color=#FFD800>(2/5)</color>".
    if (found == lines.end()) {
        return "";
    }
    return fmt::format("{} <color=#FFD800>({}/{})</color>", found->second, served, target);
}

void LeagueManager::UpdateLeaguePoints(int64_t points) {
    // Changes only the record in memory and the number on the screen; nothing is sent to the
    // database or stored from here.
    savedData.userData.points += points;
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->UpdateLeaguePoints(savedData.userData.points);
    }
}

void LeagueManager::OnRetryConnection() {
    if (!savedData.leagueJoined) {
        // There is nothing to connect for; the panel shows the invitation to join instead.
        if (LeagueUIManager::instance) {
            LeagueUIManager::instance->EnableLoadingPanel(false, "", false);
        }
        return;
    }
    if (leagueToJoinState == LeagueToJoinState::Updated) {
        if (connectionState == LeagueState::Connected) {
            // The connection stands: go again through what follows it.
            retryGroupFetchCount = 0;
            OnAuthenticationResponse(true);
        } else {
            // Starts again from Idle or Failed; while a sign-in is still under way this does
            // nothing.
            InitializeLeagueConnection();
        }
        return;
    }
    // Without a league name there is nothing to connect to. TimedOut means that an empty answer
    // came, so the remote config is asked again; in Waiting no answer has come at all.
    if (InternetConnectivity::instance && InternetConnectivity::instance->InterNetAvailable) {
        if (leagueToJoinState == LeagueToJoinState::TimedOut) {
            Remoteconfig::instance->InitializeRemoteConfig();
        } else {
            ShowLoading("Try Restarting The Game!", true);
        }
    } else {
        ShowLoading("Internet Connection Needed", true);
    }
}

void LeagueManager::SaveLeagueData() {
    // Before loading finishes savedData may hold only defaults, and storing those would replace
    // the player's real record.
    if (isDataInitialized) {
        StoreRecord(LeagueSavableData::kFileName, LeagueSavableData::kKey, savedData);
    }
}

NewLeagueJoin LeagueManager::DummyJoin(const std::string& league, int number, int mostPoints) const {
    return {league,
            playerId + std::to_string(number),
            0,
            {fmt::format("DummyUsr_{}", number), Random::Range(10, mostPoints + 1), Random::Range(0, 10), 0}};
}

void LeagueManager::AddSingleDummyUser() {
    const int number = Preferences::Current().GetInt("dummy", 0);
    Log::Info("New Join Instance Created");
    LeagueConnectionManager::instance->AddNewUser(DummyJoin(leagueToJoin, number, 99),
                                                  [this](bool success) { DummyResponse(success); });
    Log::Info("Called To Join New Dummy Player==========");
    Preferences::Current().SetInt("dummy", number + 1);
}

void LeagueManager::AddDummyUser() {
    // The bulk routine stores the counter only when it ends, so adding players in the meantime
    // would hand out the same numbers again.
    if (isDummyUserJoining) {
        return;
    }
    const int number = Preferences::Current().GetInt("dummy", 0);
    for (int i = 0; i < 10; ++i) {
        LeagueConnectionManager::instance->AddNewUser(DummyJoin(leagueToJoin, number + i, 99),
                                                      [this](bool success) { DummyResponse(success); });
    }
    Preferences::Current().SetInt("dummy", number + 10);
}

void LeagueManager::AddBulkUsers(const std::string& leagueName) {
    if (isDummyUserJoining) {
        Log::Info("Routine Already Running!");
        return;
    }
    // Set before the routine starts and cleared at its end, so a second bulk run is refused for
    // the whole time between.
    isDummyUserJoining = true;
    Start(DummyBulkJoin(leagueName));
}

Routine LeagueManager::DummyBulkJoin(std::string leagueName) {
    constexpr int kBulk = 500;
    constexpr int kFirst = 999;
    const int number = Preferences::Current().GetInt("dummy", kFirst);
    for (int i = 0; i < kBulk; ++i) {
        LeagueConnectionManager::instance->AddNewUser(DummyJoin(leagueName, number + i, 499),
                                                      [this](bool success) { DummyResponse(success); });
        // Pauses after each 20 requests so that they do not all go out in one frame: 500 requests
        // make 25 pauses, about 12.5 seconds in total.
        if (i % 20 == 19) {
            co_await Seconds(0.5f);
        }
    }
    Preferences::Current().SetInt("dummy", number + kBulk);
    // Counting begins at 999 when nothing is stored, so the first run logs 999 + 500 - 999 = 500.
    Log::Info(fmt::format("Dummy Users Added in {} :  {}", leagueName, number + kBulk - kFirst));
    isDummyUserJoining = false;
}

void LeagueManager::DummyResponse(bool) {
    Log::Info("DummyAdded");
}
