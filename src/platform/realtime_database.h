#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/dispatcher.h"
#include "platform/http.h"

/// What a read found.
struct DatabaseValue {
    /// False when the read failed: refused, unanswered or cancelled.
    bool ok = false;
    bool exists = false;
    /// The value as JSON; "null" when it does not exist.
    std::string json = "null";

    /// A text as it stands, anything else as its JSON.
    std::string Text() const;
};

/// The weekly league's rules that a host inside the game needs, from the league's settings.
struct LocalLeagueRules {
    int tiers = 3;
    int resultDay = 1;
    int resultHour = 12;
};

/// A JSON tree shared by every player, behind an anonymous sign-in. Paths are keys joined by "/"; the value at
/// ".info/serverTimeOffset" is the server's clock minus this device's, in milliseconds. Answers arrive on the main
/// thread in a later frame.
class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;

    /// The identity this device is signed in with, kept from an earlier run; nothing before the first sign-in.
    virtual std::optional<std::string> CurrentUser() const = 0;
    /// Answers with the new identity, or nothing after a failure.
    virtual Reply<std::optional<std::string>> SignInAnonymously() = 0;
    /// A key that sorts after every key pushed before it and that no other device makes.
    std::string NewPushKey();

    /// Writes the JSON text at the path, replacing what was there. Answers whether it was written.
    virtual Reply<bool> SetRawJson(const std::string& path, const std::string& json) = 0;
    /// Sets only the keys of the JSON object under the path.
    virtual Reply<bool> UpdateChildren(const std::string& path, const std::string& json) = 0;
    virtual Reply<DatabaseValue> GetValue(const std::string& path) = 0;
    virtual Reply<bool> RemoveValue(const std::string& path) = 0;

    /// What the host decides of the game's configuration, such as whether its tournament runs: a JSON object whose keys
    /// are laid over the fetched configuration, or nothing when the host cannot be asked.
    virtual Reply<std::optional<std::string>> ConfigurationOverlay() = 0;

    /// Whether the tree is kept by a host inside this game rather than shared with other players.
    virtual bool IsLocal() const = 0;
    /// For a host inside the game: the rules it runs the league by.
    virtual void SetLocalLeagueRules(const LocalLeagueRules& rules) {}
    /// Lets a host inside the game do its work; called once a frame.
    virtual void Update() {}

private:
    int64_t lastPushMs = 0;
    int pushCount = 0;
};

/// Runs a host inside the game, on the engine's clock, with its tree in the folder. It fills each league group and the
/// contest's leaderboard with rivals that it plays itself.
std::unique_ptr<RealtimeDatabase> MakeLocalDatabase(Dispatcher& dispatcher, const Conditions& conditions,
                                                    std::filesystem::path folder);
/// Talks to a shared host at an http or https address. The identity's token is kept in the folder.
std::unique_ptr<RealtimeDatabase> MakeHttpDatabase(Http& http, std::string address, std::filesystem::path folder);
