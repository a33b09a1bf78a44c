/*
 * Signs the player in anonymously and then reads and writes the contest's data in the realtime
 * database. Requests check for the sign-in first, then start a routine that awaits the host's
 * reply and passes the result on through a callback, a signal or the log. The leaderboard has its
 * own cycle of Fetch, Fetching and CoolDown, which keeps requests apart; a reply starts the
 * cool-down and the frame update ends it. Two routines share each leaderboard fetch: one stores
 * the list and raises ListUpdated, the other watches that flag and delivers.
 */
#include "game/contest/contest_client.h"

#include <fmt/format.h>

#include "engine/data/format.h"
#include "engine/data/log.h"
#include "engine/data/value.h"
#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "platform/services.h"

namespace {

// The log line in RetrySignIn spells out the 10 seconds, so the two have to change together.
constexpr float kSignInRetrySeconds = 10;
constexpr float kCoolDownSeconds = 120;
constexpr float kPollSeconds = 0.25f;
constexpr float kWaitSeconds = 10;
constexpr int64_t kDayMs = 86'400'000;
/// What the host reads as "its own clock, now".
constexpr std::string_view kServerTimestamp = R"({".sv":"timestamp"})";
constexpr std::string_view kFailure = "the host refused or did not answer";

std::string UserPath(const std::string& id) {
    return "users/" + id;
}

/// Logs the write's outcome on the main thread, then calls `then` after a success.
Routine Report(Reply<bool> reply, std::string success, std::string error, std::function<void()> then) {
    // The texts and the follow-up are taken by value, because the method that started this routine
    // has returned by the time the reply arrives.
    const bool written = co_await Await(reply);
    if (!written) {
        Log::Error(error + std::string(kFailure));
        co_return;
    }
    Log::Info(success);
    if (then) {
        then();
    }
}

} // namespace

void FirebaseRealTimeDB::OnCreate() {
    instance = this;
    userId = GenerateDeviceId();
    // Keeps the configured length, since OnUpdate counts coolDownTime itself down and needs a
    // value to put back.
    coolDownTimeInitital = coolDownTime;
}

void FirebaseRealTimeDB::OnUpdate() {
    if (dataFetchState != DataFetchState::CoolDown) {
        return;
    }
    coolDownTime -= Time::Delta();
    if (coolDownTime < 0) {
        dataFetchState = DataFetchState::Fetch;
        // Lowered together with the return to Fetch. Left raised, it would make the next
        // WaitForDBQueryResponse deliver the old list as fresh at once.
        ListUpdated = false;
        coolDownTime = coolDownTimeInitital;
    }
}

RealtimeDatabase& FirebaseRealTimeDB::Database() const {
    return *Services::Current().database;
}

std::string FirebaseRealTimeDB::GenerateDeviceId() {
    return Device::Current().UniqueId();
}

// Ends in OnSignedIn by one of two ways: at once when the database already knows a user, or later
// when the anonymous sign-in succeeds.
void FirebaseRealTimeDB::InitializeDataBaseAndAuth(OwnedCall<> callback) {
    // Stored before the check below, because OnSignedIn calls it from within this method when a
    // user is already signed in. Only one callback is held, so a later call replaces one that is
    // still waiting.
    onAuthCompleteCallback = std::move(callback);
    Log::Info("Initializing the contest's authentication...");
    Log::Info("Database and authentication are ready.");
    if (const std::optional<std::string> user = Database().CurrentUser()) {
        Log::Info("User is already signed in: " + *user);
        OnSignedIn();
        return;
    }
    // A sign-in under way, or waiting to be tried again, calls the new callback when it succeeds.
    if (signingIn || IsCallPending("SignInAnonymously")) {
        return;
    }
    Log::Info("No authenticated user found, signing in...");
    SignInAnonymously();
}

void FirebaseRealTimeDB::SignInAnonymously() {
    signingIn = true;
    Start(AwaitSignIn(Database().SignInAnonymously()));
}

Routine FirebaseRealTimeDB::AwaitSignIn(Reply<std::optional<std::string>> reply) {
    const std::optional<std::string> uid = co_await Await(reply);
    // Cleared on either outcome. After a failure the pending retry takes over as the sign that a
    // sign-in is still on its way.
    signingIn = false;
    if (!uid) {
        Log::Error(fmt::format("Sign-in failed: {}", kFailure));
        RetrySignIn();
        co_return;
    }
    Log::Info("User signed in successfully: " + *uid);
    OnSignedIn();
}

void FirebaseRealTimeDB::RetrySignIn() {
    Log::Info("Retrying sign-in in 10 seconds...");
    // The name given to the delayed call is the one InitializeDataBaseAndAuth looks for with
    // IsCallPending. If they differed, a second sign-in could start beside the waiting one.
    AfterReal(
        kSignInRetrySeconds, [this] { SignInAnonymously(); }, "SignInAnonymously");
}

void FirebaseRealTimeDB::OnSignedIn() {
    // Must come before the profile is sent, because Write drops everything while this is false.
    IsAuthorized = true;
    // Whatever was changed before the sign-in was dropped: the entry is written whole now.
    if (profileOwner && profileSource) {
        if (const std::optional<UserData> profile = profileSource()) {
            InsertOrUpdateProfile(userId, profile->name, profile->profileIndex, profile->score);
        }
    }
    // Called once the profile write has been started, without waiting for the host to confirm it.
    onAuthCompleteCallback();
}

// The source is asked at each sign-in, so the entry gets the values of that moment and not those
// of this call. A source that returns nothing leaves the entry unwritten.
void FirebaseRealTimeDB::SetProfileSource(Entity* owner, std::function<std::optional<UserData>()> source) {
    profileOwner = owner;
    profileSource = std::move(source);
}

// The common path of the score, name, picture and OS updates. The update holds just the fields to
// change, so sending a score leaves the name in the entry as it was. Before the sign-in the write
// is dropped, not queued, and `then` does not run.
void FirebaseRealTimeDB::Write(const std::string& id, const Value& update, std::string success, std::string error,
                               std::function<void()> then) {
    if (!IsAuthorized) {
        return;
    }
    Start(Report(Database().UpdateChildren(UserPath(id), update.Json()), std::move(success), std::move(error),
                 std::move(then)));
}

void FirebaseRealTimeDB::InsertOrUpdateScore(const std::string& id, int score) {
    Value update = Value::Record();
    update.Set("score", score);
    Write(id, update, fmt::format("Score updated successfully for User ID: {0}, New Score: {1}", id, score),
          "Error updating score: ");
}

void FirebaseRealTimeDB::InsertOrUpdateProfile(const std::string& id, const std::string& newName) {
    Value update = Value::Record();
    update.Set("name", newName);
    Write(id, update, "Name updated successfully for User ID: " + id + ", New Name: " + newName,
          "Error updating name: ");
}

// The type of the second argument chooses the overload: a number changes the profile index alone,
// a string the name alone.
void FirebaseRealTimeDB::InsertOrUpdateProfile(const std::string& id, int profileIndex) {
    Value update = Value::Record();
    update.Set("profileIndex", profileIndex);
    Write(id, update,
          fmt::format("Profile index updated successfully for User ID: {0}, New ProfileIndex: {1}", id, profileIndex),
          "Error updating profile index: ");
}

void FirebaseRealTimeDB::InsertOrUpdateProfile(const std::string& id, const std::string& newName, int profileIndex) {
    Value update = Value::Record();
    update.Set("name", newName);
    update.Set("profileIndex", profileIndex);
    Write(id, update,
          fmt::format("User ID: {0} updated successfully with Name: {1} and ProfileIndex: {2}", id, newName,
                      profileIndex),
          "Error updating user record: ");
}

// The complete form, which OnSignedIn uses to make up for changes dropped before the sign-in. All
// three fields go in one update.
void FirebaseRealTimeDB::InsertOrUpdateProfile(const std::string& id, const std::string& newName, int profileIndex,
                                               int score) {
    Value update = Value::Record();
    update.Set("name", newName);
    update.Set("profileIndex", profileIndex);
    update.Set("score", score);
    Write(id, update,
          fmt::format("User ID: {0} updated successfully with Name: {1}, ProfileIndex: {2}, and Score: {3}", id,
                      newName, profileIndex, score),
          "Error updating user record: ");
}

// The callback runs only after the host has confirmed the write. When the player is not signed in
// or the write fails, it is not called.
void FirebaseRealTimeDB::InsertOrUpdateOS(const std::string& id, const std::string& OS, OwnedCall<> callback) {
    Value update = Value::Record();
    update.Set("OS", OS);
    Write(id, update, "User ID: " + id + " updated successfully with OS: " + OS,
          "Error updating OS: ", [callback = std::move(callback)] { callback(); });
}

// Returns 0 when a fetch was started, 1 during the cool-down, 2 while a fetch is under way and -1
// without a sign-in. Only 0 leads to a new delivery through the signals; for the others the caller
// has to make do with the list already held.
int FirebaseRealTimeDB::RetrieveTopUsers() {
    if (!IsAuthorized) {
        return -1;
    }
    if (dataFetchState == DataFetchState::Fetching) {
        return 2;
    }
    if (dataFetchState == DataFetchState::CoolDown) {
        return 1;
    }
    // Set before the routines start, so a second call in the meantime gets 2 and sends no further
    // request.
    dataFetchState = DataFetchState::Fetching;
    Log::Info("Fetching Top Users from 'top_users' node...");
    Start(AwaitTopUsers(Database().GetValue("top_users")));
    Start(WaitForDBQueryResponse());
    return 0;
}

Routine FirebaseRealTimeDB::AwaitTopUsers(Reply<DatabaseValue> reply) {
    const DatabaseValue value = co_await Await(reply);
    // The cool-down starts with any reply, a failed one included, so a host in trouble is not
    // asked again at once. The length set here is the fixed 120 seconds, whatever coolDownTime was
    // configured to.
    dataFetchState = DataFetchState::CoolDown;
    coolDownTime = kCoolDownSeconds;
    if (!value.ok) {
        Log::Error(fmt::format("Error retrieving leaderboard: {}", kFailure));
        co_return;
    }
    if (!value.exists) {
        Log::Info("No leaderboard data found.");
        co_return;
    }
    // Parsed into a local list first, so that malformed data leaves the previous topUsers
    // untouched.
    std::vector<TopUsersData> rows;
    try {
        rows = ParseTopUsers(Value::Parse(value.json));
    } catch (const DataError& error) {
        Log::Error(std::string("Error retrieving leaderboard: ") + error.what());
        co_return;
    }
    SortByScore(rows);
    topUsers = std::move(rows);
    Log::Info(fmt::format("Leaderboard Data Fetched: {0} players.", topUsers.size()));
    // Raised last, once topUsers is sorted and in place, since the waiting routine delivers that
    // list as soon as it sees the flag.
    ListUpdated = true;
}

// The callback tells two cases apart: nullopt means that the player is not signed in or the read
// failed, while an empty list means that nothing is stored for that date. The contest's end,
// formatted as a date, is the key under "past_top_users".
void FirebaseRealTimeDB::RetrievePastTopUsers(int64_t endMs,
                                              OwnedCall<std::optional<std::vector<TopUsersData>>> callback) {
    if (!IsAuthorized) {
        callback(std::nullopt);
        return;
    }
    Start(AwaitPastTopUsers(Database().GetValue("past_top_users/" + FormatContestDate(endMs)), std::move(callback)));
}

Routine FirebaseRealTimeDB::AwaitPastTopUsers(Reply<DatabaseValue> reply,
                                              OwnedCall<std::optional<std::vector<TopUsersData>>> callback) {
    const DatabaseValue value = co_await Await(reply);
    if (!value.ok) {
        Log::Error(fmt::format("Error retrieving the last leaderboard: {}", kFailure));
        callback(std::nullopt);
        co_return;
    }
    std::vector<TopUsersData> rows;
    // A missing node is a valid answer and falls through with no rows.
    if (value.exists) {
        try {
            rows = ParseTopUsers(Value::Parse(value.json));
        } catch (const DataError& error) {
            Log::Error(std::string("Error retrieving the last leaderboard: ") + error.what());
            callback(std::nullopt);
            co_return;
        }
    }
    SortByScore(rows);
    Log::Info(fmt::format("Last Leaderboard Fetched: {0} players.", rows.size()));
    callback(std::move(rows));
}

// Checks the flag every 0.25 seconds, up to 10 seconds, which makes 40 checks at most. A failed or
// empty fetch never raises the flag, so it runs into this limit too.
Routine FirebaseRealTimeDB::WaitForDBQueryResponse() {
    float waited = 0;
    while (!ListUpdated) {
        co_await RealSeconds(kPollSeconds);
        waited += kPollSeconds;
        if (waited >= kWaitSeconds) {
            // On a timeout listeners still get the list held so far, possibly an empty one, but
            // not the signal that it is fresh.
            leaderboardDelivered.Emit(topUsers);
            co_return;
        }
    }
    leaderboardDelivered.Emit(topUsers);
    freshLeaderboardDelivered.Emit();
}

// A result of false covers three cases: no such entry, a failed read and a player who is not
// signed in. The log tells them apart.
void FirebaseRealTimeDB::CheckIfUserExists(const std::string& id, OwnedCall<bool> callback) {
    if (!IsAuthorized) {
        Log::Error("Cannot check whether the user exists: not signed in.");
        callback(false);
        return;
    }
    Start(AwaitUserExists(id, Database().GetValue(UserPath(id)), std::move(callback)));
}

Routine FirebaseRealTimeDB::AwaitUserExists(std::string id, Reply<DatabaseValue> reply, OwnedCall<bool> callback) {
    const DatabaseValue value = co_await Await(reply);
    if (!value.ok) {
        Log::Error(fmt::format("Error checking whether the user exists: {}", kFailure));
        callback(false);
        co_return;
    }
    Log::Info(fmt::format("User ID: {0}, exists: {1}", id, value.exists));
    callback(value.exists);
}

// Reads the whole "users" node and counts its members. The callback gets -1 without a sign-in or
// after a failed read.
void FirebaseRealTimeDB::GetUserCount(OwnedCall<int> callback) {
    if (!IsAuthorized) {
        Log::Error("Cannot count the users: not signed in.");
        callback(-1);
        return;
    }
    Start(AwaitUserCount(Database().GetValue("users"), std::move(callback)));
}

Routine FirebaseRealTimeDB::AwaitUserCount(Reply<DatabaseValue> reply, OwnedCall<int> callback) {
    const DatabaseValue value = co_await Await(reply);
    if (!value.ok) {
        Log::Error(fmt::format("Error retrieving user count: {}", kFailure));
        callback(-1);
        co_return;
    }
    // Stays 0 when the node is missing a record of users or its text cannot be parsed.
    int count = 0;
    try {
        const Value users = Value::Parse(value.json);
        count = users.GetKind() == Value::Kind::Record ? int(users.Members().size()) : 0;
    } catch (const DataError&) {
    }
    Log::Info(fmt::format("Total Users in Database: {0}", count));
    callback(count);
}

void FirebaseRealTimeDB::RetrieveProfileIndexById(const std::string& id) {
    if (!IsAuthorized) {
        return;
    }
    Start(AwaitProfileIndex(id, Database().GetValue(UserPath(id) + "/profileIndex")));
}

Routine FirebaseRealTimeDB::AwaitProfileIndex(std::string id, Reply<DatabaseValue> reply) {
    const DatabaseValue value = co_await Await(reply);
    if (!value.ok) {
        Log::Error(fmt::format("Error retrieving profile index: {}", kFailure));
        co_return;
    }
    // An absent value and one that is not a whole number both end as nullopt, and
    // HandleProfileIndex is then not called.
    const std::optional<int> index = value.exists ? ParseInt(value.Text()) : std::nullopt;
    if (!index) {
        Log::Info("No profileIndex found for User ID " + id);
        co_return;
    }
    Log::Info(fmt::format("Profile Index for User ID {0}: {1}", id, *index));
    HandleProfileIndex(*index);
}

void FirebaseRealTimeDB::HandleProfileIndex(int profileIndex) {
    Log::Info(fmt::format("Profile index retrieved: {0}", profileIndex));
}

void FirebaseRealTimeDB::DeleteUser(const std::string& id) {
    if (IsAuthorized) {
        Start(Report(Database().RemoveValue(UserPath(id)), "User record deleted successfully!",
                     "Error deleting user record: ", {}));
    }
}

// Removes the "users" node itself, and with it the entries of all players. The leaderboards are
// kept under separate nodes.
void FirebaseRealTimeDB::DeleteAllUsers() {
    if (IsAuthorized) {
        Start(Report(Database().RemoveValue("users"), "All user records deleted successfully!",
                     "Error deleting user records: ", {}));
    }
}

// The host's clock is obtained by having it write its own timestamp into "serverTimeCheck", which
// CheckServerDate then reads back.
void FirebaseRealTimeDB::GetFirebaseServerUTC(const std::string& utcDateString) {
    if (!IsAuthorized) {
        return;
    }
    Start(CheckServerDate(utcDateString, Database().SetRawJson("serverTimeCheck", std::string(kServerTimestamp))));
}

Routine FirebaseRealTimeDB::CheckServerDate(std::string date, Reply<bool> written) {
    if (!co_await Await(written)) {
        Log::Error(fmt::format("Error writing server time: {}", kFailure));
        co_return;
    }
    // Requested only after the write is confirmed; an earlier read could return the stamp of a
    // previous check.
    const DatabaseValue value = co_await Await(Database().GetValue("serverTimeCheck"));
    const std::optional<int64_t> serverMs = value.ok ? ParseLong(value.Text()) : std::nullopt;
    if (!serverMs) {
        Log::Error(fmt::format("Error reading server time: {}", kFailure));
        co_return;
    }
    // The stamp is in milliseconds and FormatDate is given seconds, hence the division by 1000.
    Log::Info("Server time: " + FormatDate(double(*serverMs / 1000), "yyyy-MM-dd HH:mm:ss"));
    const std::optional<int64_t> end = ParseContestDate(date);
    // The comparison below divides both times by a day's milliseconds, which drops the time of day
    // and leaves the UTC day number. For example 86,400,000 and 172,799,999 both give day 1, while
    // 172,800,000 gives day 2. The outcome is only logged.
    if (!end) {
        Log::Error("Invalid date format: " + date);
    } else if (*serverMs / kDayMs == *end / kDayMs) {
        Log::Info("Tournament is ended");
    } else {
        Log::Info("_Today is not " + FormatDate(double(*end / 1000), "dd MMMM yyyy") + " ____");
    }
}

// Waits frame by frame until the game manager has an end date, so that the check is not started
// with an empty one. GameManager::instance must exist before this routine starts.
Routine FirebaseRealTimeDB::GetFirebaseUTCWithDelay() {
    const GameManager& game = *GameManager::instance;
    while (game.tournament_end_date.empty()) {
        co_await NextFrame();
    }
    co_await NextFrame();
    if (!game.tournamentEnabled) {
        GetFirebaseServerUTC(game.tournament_end_date);
    }
}

void FirebaseRealTimeDB::isExistUser(bool exists) {
    Log::Info(exists ? "User exists!" : "User does not exist.");
}
