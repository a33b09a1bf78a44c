#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "game/contest/contest_records.h"
#include "platform/dispatcher.h"
#include "platform/realtime_database.h"

/// A completion for whoever asked: heard on the main thread, and not at all once its owner is gone.
template <class... Args>
class OwnedCall {
public:
    OwnedCall() = default;
    OwnedCall(Entity* owner, std::function<void(Args...)> call) : owner(owner), call(std::move(call)) {}
    template <class Owner, class Base>
    OwnedCall(Owner* owner, void (Base::*method)(Args...))
        : OwnedCall(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    /// Whether a call would be heard.
    explicit operator bool() const { return owner && call; }
    void operator()(Args... args) const {
        if (*this) {
            call(args...);
        }
    }

private:
    Ref<Entity> owner;
    std::function<void(Args...)> call;
};

/// The contest's database client: signs the device in anonymously, writes this device's entry under "users" (business
/// name, avatar, trophy points and platform) and reads the leaderboard "top_users", which only the host writes. Every
/// answer is handled on the main thread; what it hands to others is dropped when they are gone.
class FirebaseRealTimeDB : public Component {
public:
    static inline Ref<FirebaseRealTimeDB> instance;

    enum class DataFetchState { Fetch = 0, Fetching = 1, CoolDown = 2 };

    /// This device's id, the key of its entry.
    std::string userId;
    /// True once a signed-in user exists; never cleared.
    bool IsAuthorized = false;
    /// The last leaderboard read, highest score first.
    std::vector<TopUsersData> topUsers;
    DataFetchState dataFetchState = DataFetchState::Fetch;
    /// Seconds left before another read may start.
    float coolDownTime = 120;
    float coolDownTimeInitital = 120;
    OwnedCall<> onAuthCompleteCallback;
    /// True from the moment a read has produced a new list until its cool-down ends.
    bool ListUpdated = false;

    /// Hears each leaderboard that a read hands over: the new one, or the last one when the read failed or took more
    /// than 10 s.
    Signal<const std::vector<TopUsersData>&> leaderboardDelivered;
    /// Hears, right after `leaderboardDelivered`, that a read brought a new leaderboard in time, so that the end of the
    /// tournament can be judged on it.
    Signal<> freshLeaderboardDelivered;

    /// Signs in, then calls back; at once when a user is already signed in or the database is missing. Each call
    /// replaces the callback that a pending sign-in calls.
    void InitializeDataBaseAndAuth(OwnedCall<> callback);
    void SignInAnonymously();
    /// Tries again in 10 s.
    void RetrySignIn();
    /// What to write as this device's entry at every sign-in, name, avatar and score together, so that what was
    /// changed before it is not lost; nothing is written when the source answers nothing.
    void SetProfileSource(Entity* owner, std::function<std::optional<UserData>()> source);

    // Partial updates of "users"/id, dropped before the sign-in.
    void InsertOrUpdateScore(const std::string& id, int score);
    void InsertOrUpdateProfile(const std::string& id, const std::string& newName);
    void InsertOrUpdateProfile(const std::string& id, int profileIndex);
    void InsertOrUpdateProfile(const std::string& id, const std::string& newName, int profileIndex);
    void InsertOrUpdateProfile(const std::string& id, const std::string& newName, int profileIndex, int score);
    /// Calls back only once the write has succeeded.
    void InsertOrUpdateOS(const std::string& id, const std::string& OS, OwnedCall<> callback);

    /// -1 not signed in, 2 a read is under way, 1 cooling down, 0 a read has started.
    int RetrieveTopUsers();
    /// Reads the leaderboard that the tournament ending then was left with, which the host keeps under
    /// "past_top_users" / its end as "yyyy-MM-ddTHH:mm:ssZ", and hands it over highest score first: empty when the
    /// host kept none, nothing when it could not be read or before the sign-in.
    void RetrievePastTopUsers(int64_t endMs, OwnedCall<std::optional<std::vector<TopUsersData>>> callback);
    const std::string& GetUserId() const { return userId; }
    static std::string GenerateDeviceId();

    /// Not signed in or a failed read: false.
    void CheckIfUserExists(const std::string& id, OwnedCall<bool> callback);
    /// The host lets no client read every entry, so this answers -1 unless the host allows it.
    void GetUserCount(OwnedCall<int> callback);
    void RetrieveProfileIndexById(const std::string& id);
    void HandleProfileIndex(int profileIndex);
    /// The host refuses removals; these only log what it answered.
    void DeleteUser(const std::string& id);
    void DeleteAllUsers();

    /// Writes the server's clock to "serverTimeCheck", reads it back and logs whether today is the date given as
    /// "yyyy-MM-ddTHH:mm:ssZ".
    void GetFirebaseServerUTC(const std::string& utcDateString);
    /// Waits for the configuration's end date, then checks it once the tournament is switched off.
    Routine GetFirebaseUTCWithDelay();
    void isExistUser(bool exists);

    void OnCreate() override;
    void OnUpdate() override;

private:
    RealtimeDatabase& Database() const;
    void OnSignedIn();
    /// Writes the keys of the object to this device's entry and logs the outcome.
    void Write(const std::string& id, const Value& update, std::string success, std::string error,
               std::function<void()> then = {});
    Routine WaitForDBQueryResponse();
    Routine AwaitSignIn(Reply<std::optional<std::string>> reply);
    Routine AwaitTopUsers(Reply<DatabaseValue> reply);
    Routine AwaitPastTopUsers(Reply<DatabaseValue> reply, OwnedCall<std::optional<std::vector<TopUsersData>>> callback);
    Routine AwaitUserExists(std::string id, Reply<DatabaseValue> reply, OwnedCall<bool> callback);
    Routine AwaitUserCount(Reply<DatabaseValue> reply, OwnedCall<int> callback);
    Routine AwaitProfileIndex(std::string id, Reply<DatabaseValue> reply);
    Routine CheckServerDate(std::string date, Reply<bool> written);

    bool signingIn = false;
    Ref<Entity> profileOwner;
    std::function<std::optional<UserData>()> profileSource;
};
