/*
 * Turns league requests into reads and writes on the realtime database and hands each outcome to
 * the caller's callback. Most requests take one path: check IsAuthorized, build a path and perhaps
 * some JSON, start the database call, and let Deliver poll its reply once a frame before decoding
 * it. InitializeDataBaseAndAuth has to come first, because only it and the sign-in it starts set
 * IsAuthorized; reading the server's clock works without it. Joins and removals are only queued
 * here, so a good answer means that the request was written, not that the host has acted on it.
 */
#include "game/leagues/league_connection_manager.h"

#include <fmt/format.h>

#include "engine/data/archive.h"
#include "engine/data/log.h"
#include "engine/scene/time.h"
#include "platform/services.h"

namespace {

// The message in RetrySignIn spells out this 10, so change the two together.
constexpr float kSignInRetrySeconds = 10;

/// Hands the answer to `then` on the main thread; dies, answer unheard, with the routine's owner.
template <class T, class Then>
Routine Deliver(Reply<T> reply, Then then) {
    // Both parameters are taken by value so that the coroutine's frame owns them. References would
    // dangle after the first wait, when the caller's temporaries are gone.
    while (!reply.Ready()) {
        co_await NextFrame();
    }
    then(reply.Get());
}

// League "Earning", group "g1" and player "p7" give "leagues/Earning/groups/g1/members/p7". Both
// update methods build their path here, so they write to the same entry.
std::string MemberPath(const std::string& league, const std::string& group, const std::string& player) {
    return "leagues/" + league + "/groups/" + group + "/members/" + player;
}

} // namespace

void LeagueConnectionManager::OnCreate() {
    // The first instance stays the shared one; a later one neither replaces it nor removes itself.
    if (!instance) {
        instance = this;
    }
}

RealtimeDatabase& LeagueConnectionManager::Database() const {
    return *Services::Current().database;
}

bool LeagueConnectionManager::IsOfflineLeague() const {
    return Database().IsLocal();
}

void LeagueConnectionManager::InitializeDataBaseAndAuth(std::function<void(bool)> callback) {
    // Kept in a member because sign-in may take several attempts, and the one that succeeds reads
    // it from here. A second call replaces the earlier callback.
    authCallback = std::move(callback);
    // With a user already present the callback runs before this method returns, so callers must
    // set their own state before they call.
    if (Database().CurrentUser()) {
        IsAuthorized = true;
        authCallback(true);
        return;
    }
    Log::Info("No authenticated user found, signing in...");
    SignInAnonymously();
}

void LeagueConnectionManager::SignInAnonymously() {
    Start(Deliver(Database().SignInAnonymously(), [this](const std::optional<std::string>& uid) {
        // A failed attempt is not reported to authCallback; it only schedules the next one. The
        // caller hears true or goes on waiting.
        if (!uid) {
            RetrySignIn();
            return;
        }
        Log::Info("User signed in successfully: " + *uid);
        IsAuthorized = true;
        // This method can also be called directly, with no callback ever stored, and calling an
        // empty std::function would throw.
        if (authCallback) {
            authCallback(true);
        }
    }));
}

void LeagueConnectionManager::RetrySignIn() {
    Log::Info("Retrying sign-in in 10 seconds...");
    // SignInAnonymously comes back here after each failure, so attempts go on without a limit
    // until one yields a user id.
    AfterReal(
        kSignInRetrySeconds, [this] { SignInAnonymously(); }, "SignInAnonymously");
}

void LeagueConnectionManager::AddNewUser(const NewLeagueJoin& request, std::function<void(bool)> callback) {
    if (!IsAuthorized) {
        Log::Info("User Is Not Authorized==========");
        callback(false);
        return;
    }
    const std::string json = ToJson(request);
    Log::Info(json);
    // A fresh push key gives every join its own child, such as "newUsers/<key>", so requests do
    // not overwrite each other in the queue.
    const std::string path = JoinQueue() + "/" + Database().NewPushKey();
    Start(Deliver(Database().SetRawJson(path, json), [callback](bool written) {
        Log::Info("response have come");
        callback(written);
    }));
    Log::Info("New User Calling Completed======");
}

void LeagueConnectionManager::RemoveUserFromGroup(const std::string& playerId, const std::string& leagueId,
                                                  std::function<void(std::optional<std::string>)> callback) {
    Log::Info("Removing Player from Group=====");
    if (!IsAuthorized) {
        Log::Info("User Is Not Authorized==========");
        callback(std::nullopt);
        return;
    }
    // The key is made before the write because it is also the caller's receipt: CheckUserRemoved
    // later looks for the request under it.
    const std::string key = Database().NewPushKey();
    const std::string json = ToJson(LeagueRemoval{playerId, leagueId});
    Log::Info(json);
    Start(Deliver(Database().SetRawJson(RemovalQueue() + "/" + key, json), [callback, key](bool written) {
        Log::Info("Removal User response have come");
        callback(written ? std::optional(key) : std::nullopt);
    }));
}

void LeagueConnectionManager::GetPlayerGroupId(const std::string& leagueId, const std::string& playerId,
                                               std::function<void(std::optional<std::string>, bool)> callback) {
    if (!IsAuthorized) {
        // Being unauthorized counts as a failed read. Reporting "no mapping" instead could make
        // LeagueManager queue a needless join.
        callback(std::nullopt, true);
        return;
    }
    const std::string path = "leagues/" + leagueId + "/playerGroupMap/" + playerId;
    Start(Deliver(Database().GetValue(path), [callback](const DatabaseValue& value) {
        // There are three outcomes: a stored id gives the id and false, an absent one gives
        // nothing and false, and a failed read gives nothing and true.
        if (value.ok && value.exists) {
            callback(value.Text(), false);
        } else {
            callback(std::nullopt, !value.ok);
        }
    }));
}

void LeagueConnectionManager::GetGroupData(const std::string& leagueId, const std::string& groupId,
                                           std::function<void(std::optional<LeagueGroupData>)> callback) {
    if (!IsAuthorized) {
        callback(std::nullopt);
        return;
    }
    Start(Deliver(Database().GetValue("leagues/" + leagueId + "/groups/" + groupId),
                  [callback](const DatabaseValue& value) {
                      // A failed read and a missing group look the same to the caller, unlike in
                      // GetPlayerGroupId and GetLegendsGroupData.
                      if (!value.ok || !value.exists) {
                          callback(std::nullopt);
                          return;
                      }
                      try {
                          callback(FromJson<LeagueGroupData>(value.json));
                      } catch (const DataError& error) {
                          Log::Error(std::string("Failed to parse group data: ") + error.what());
                          callback(std::nullopt);
                      }
                  }));
}

void LeagueConnectionManager::GetLegendsGroupData(
    const std::string& leagueId,
    std::function<void(bool, std::optional<std::map<std::string, LeagueUserData>>)> callback) {
    if (!IsAuthorized) {
        callback(false, std::nullopt);
        return;
    }
    Start(Deliver(Database().GetValue("leagues/" + leagueId + "/Legends/Top"), [callback](const DatabaseValue& value) {
        if (!value.ok) {
            callback(false, std::nullopt);
            return;
        }
        // Having no legends yet is a success without a map, so the caller can tell it from a
        // failed read.
        if (!value.exists) {
            callback(true, std::nullopt);
            return;
        }
        try {
            const Value parsed = Value::Parse(value.json);
            std::map<std::string, LeagueUserData> legends;
            for (const Value::Member& member : parsed.Members()) {
                // The index creates the entry and Read fills it in place. If one member is
                // malformed, the exception drops the whole map, so a partly read list is never
                // delivered.
                Archive::Read(member.value, legends[member.name]);
            }
            callback(true, std::move(legends));
        } catch (const DataError& error) {
            Log::Error(std::string("Failed to parse Legends data: ") + error.what());
            callback(false, std::nullopt);
        }
    }));
}

void LeagueConnectionManager::UpdatePlayerPoint(const std::string& leagueId, const std::string& groupId,
                                                const std::string& playerId, int64_t points, int64_t serverTime,
                                                std::function<void(bool)> callback) {
    if (!IsAuthorized) {
        return;
    }
    // UpdateChildren changes only the fields named here, so the entry's name and avatar stay as
    // they are.
    Value update = Value::Record();
    update.Set("points", points);
    update.Set("updatedAt", serverTime);
    Start(Deliver(Database().UpdateChildren(MemberPath(leagueId, groupId, playerId), update.Json()),
                  [callback, playerId, points](bool written) {
                      if (written) {
                          Log::Info(fmt::format("Score updated successfully for User ID: {0}, New Score: {1}", playerId,
                                                points));
                      } else {
                          Log::Error("Error updating score: the host refused or did not answer");
                      }
                      callback(written);
                  }));
}

void LeagueConnectionManager::UpdatePlayerData(const std::string& leagueId, const std::string& groupId,
                                               const std::string& playerId, int64_t serverTime,
                                               const LeagueUserData& data, std::function<void(bool)> callback) {
    if (!IsAuthorized) {
        return;
    }
    Value update = Value::Record();
    update.Set("name", data.name);
    update.Set("points", data.points);
    update.Set("avatar", data.avatar);
    // The stamp comes from the serverTime argument; data.updatedAt is not used.
    update.Set("updatedAt", serverTime);
    Start(Deliver(Database().UpdateChildren(MemberPath(leagueId, groupId, playerId), update.Json()),
                  [callback](bool written) {
                      if (written) {
                          Log::Info("Data updated successfully============");
                      } else {
                          Log::Error("Error updating score: the host refused or did not answer");
                      }
                      callback(written);
                  }));
}

void LeagueConnectionManager::CheckUserRemoved(const std::string& pushKey, std::function<void(bool)> callback) {
    if (!IsAuthorized) {
        callback(false);
        return;
    }
    Start(Deliver(Database().GetValue(RemovalQueue() + "/" + pushKey),
                  [callback](const DatabaseValue& value) { callback(value.ok && !value.exists); }));
}

void LeagueConnectionManager::GetServerTime(std::function<void(int64_t)> callback) {
    Start(Deliver(Database().GetValue(".info/serverTimeOffset"), [callback](const DatabaseValue& value) {
        if (!value.ok || !value.exists) {
            callback(0);
            return;
        }
        try {
            const int64_t offset = Value::Parse(value.json).AsInt();
            // The offset, in milliseconds, corrects the device's clock. A clock of 1,700,000,000.5
            // s with an offset of -2,500 gives 1,700,000,000,500 - 2,500 = 1,699,999,998,000.
            // Multiplying before the cast keeps the fraction of the second.
            callback(offset + int64_t(Time::Utc() * 1000));
        } catch (const DataError&) {
            callback(0);
        }
    }));
}
