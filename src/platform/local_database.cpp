// The league host that runs inside the game: the default, which needs no network.

#include <fmt/format.h>

#include "engine/data/log.h"
#include "engine/scene/time.h"
#include "host/host.h"
#include "platform/files.h"
#include "platform/realtime_database.h"

namespace {

// At most four turns of work a second.
constexpr double kWorkSeconds = 0.25;
/// Each group is filled with rivals up to its size.
constexpr int kGroupSize = 10;
/// The contest's rivals: more than its leaderboard's rows, so that a player can fall off it.
constexpr int kContestRivals = 40;

// The clock handed to the host, so that the host and the game agree on the time and the offset in
// GetValue can be zero.
int64_t EngineMs() {
    return int64_t(Time::Utc() * 1000);
}

// A database that calls a host object in the same process instead of sending requests. Requests
// run inside dispatcher.Answer and reach the host through Host(), which opens it on first use. A
// host that cannot be opened, or conditions that switch the service off, give a failed answer
// rather than an exception. Update lets an open host do its timed work but never opens one.
class LocalDatabase : public RealtimeDatabase {
public:
    LocalDatabase(Dispatcher& dispatcher, const Conditions& conditions, std::filesystem::path folder)
        : dispatcher(dispatcher), conditions(conditions), folder(std::move(folder)) {
        const Files files;
        const std::filesystem::path identityFile = this->folder / "identity.json";
        if (files.Exists(identityFile)) {
            try {
                const Value identity = Value::Parse(files.Read(identityFile, kLargestSettingsBytes));
                if (const Value* found = identity.Find("uid"); found && found->GetKind() == Value::Kind::String) {
                    uid = found->AsString();
                }
            } catch (const std::exception& error) {
                Log::Warning(fmt::format("The league's identity cannot be read: {}", error.what()));
            }
        }
    }

    std::optional<std::string> CurrentUser() const override { return uid; }

    Reply<std::optional<std::string>> SignInAnonymously() override {
        return dispatcher.Answer([this]() -> std::optional<std::string> {
            // Host() comes first because it creates the folder that identity.json is written to.
            // While the service does not work the sign-in fails, even when the uid is already
            // known.
            host::Host* running = Host();
            if (!running || !conditions.Works(ServiceCall::Database)) {
                return std::nullopt;
            }
            // The league and the contest may both ask at once: they share one identity.
            if (uid) {
                return uid;
            }
            uid = running->SignInAnonymously().uid;
            Value identity = Value::Record();
            identity.Set("uid", *uid);
            try {
                Files().Replace(folder / "identity.json", identity.Json());
            } catch (const std::exception& error) {
                // The uid stays in use for this run even if it could not be written.
                Log::Warning(fmt::format("The league's identity cannot be kept: {}", error.what()));
            }
            return uid;
        });
    }

    Reply<bool> SetRawJson(const std::string& path, const std::string& json) override {
        // The outer lambda copies path and json because it may run after this method has returned.
        // The inner one may hold references, as Done calls it before returning.
        return dispatcher.Answer([=, this] { return Done([&](host::Host& h) { return h.Set(User(), path, json); }); });
    }

    Reply<bool> UpdateChildren(const std::string& path, const std::string& json) override {
        return dispatcher.Answer(
            [=, this] { return Done([&](host::Host& h) { return h.Update(User(), path, json); }); });
    }

    Reply<bool> RemoveValue(const std::string& path) override {
        return dispatcher.Answer([=, this] { return Done([&](host::Host& h) { return h.Remove(User(), path); }); });
    }

    Reply<DatabaseValue> GetValue(const std::string& path) override {
        return dispatcher.Answer([=, this]() -> DatabaseValue {
            // Answered before Host() is asked, so reading the offset neither opens the host nor
            // depends on the conditions.
            if (path == ".info/serverTimeOffset") {
                // The host inside the game keeps the game's own time.
                return {true, true, "0"};
            }
            host::Host* running = Host();
            if (!running || !conditions.Works(ServiceCall::Database)) {
                return {};
            }
            const host::Read read = running->Get(User(), path);
            return {read.outcome == host::Outcome::Ok, read.exists, read.json};
        });
    }

    Reply<std::optional<std::string>> ConfigurationOverlay() override {
        return dispatcher.Answer([this]() -> std::optional<std::string> {
            host::Host* running = Host();
            if (!running || !conditions.Works(ServiceCall::Database)) {
                return std::nullopt;
            }
            return running->ContestConfiguration();
        });
    }

    bool IsLocal() const override { return true; }

    void SetLocalLeagueRules(const LocalLeagueRules& wanted) override {
        // Setting the same rules again keeps the host open, so a repeated call costs next to
        // nothing.
        if (wanted.tiers == rules.tiers && wanted.resultDay == rules.resultDay &&
            wanted.resultHour == rules.resultHour) {
            return;
        }
        rules = wanted;
        // The rules are read only when the host is opened, so it is closed here and the next
        // Host() call opens host.db again with the new ones.
        leagues.reset();
    }

    void Update() override {
        // Nobody else writes to this host's file, so a turn with nothing due can be skipped.
        if (!leagues || Time::RealNow() < nextWork || !leagues->HasWorkDue()) {
            return;
        }
        // Set before Work, so that a turn that throws also waits out the interval: one at 10.0
        // allows the next from 10.25.
        nextWork = Time::RealNow() + kWorkSeconds;
        try {
            leagues->Work();
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The league host failed: {}", error.what()));
        }
    }

private:
    /// The host, opened at first use; nothing when its file cannot be had.
    host::Host* Host() {
        // After an opening that threw, `failed` keeps later calls from trying and logging again.
        if (!leagues && !failed) {
            try {
                Files().CreateFolder(folder);
                host::LeagueSettings settings;
                // There is at least one tier: a setting of 0 or below becomes 1.
                settings.tiers = std::max(1, rules.tiers);
                settings.resultDay = rules.resultDay;
                settings.resultHour = rules.resultHour;
                settings.groupSize = kGroupSize;
                settings.rivals = kGroupSize;
                host::ContestSettings contest;
                contest.rivals = kContestRivals;
                leagues = std::make_unique<host::Host>(host::OpenSqlite((folder / "host.db").string()), EngineMs,
                                                       settings, contest);
                // A week that closed while the game was away is closed before anybody reads it.
                leagues->Work();
            } catch (const std::exception& error) {
                Log::Error(fmt::format("The league host cannot start: {}", error.what()));
                failed = true;
            }
        }
        return leagues.get();
    }

    std::string User() const { return uid.value_or(""); }

    bool Done(const std::function<host::Outcome(host::Host&)>& call) {
        host::Host* running = Host();
        // The order matters: a null host ends the test before it is dereferenced, and the call
        // does not run while the service is down, so nothing is written then.
        return running && conditions.Works(ServiceCall::Database) && call(*running) == host::Outcome::Ok;
    }

    Dispatcher& dispatcher;
    const Conditions& conditions;
    const std::filesystem::path folder;
    std::optional<std::string> uid;
    LocalLeagueRules rules;
    std::unique_ptr<host::Host> leagues;
    bool failed = false;
    // The Time::RealNow() from which Update may work again.
    double nextWork = 0;
};

} // namespace

// The database keeps references to the dispatcher and the conditions, which must outlive it.
std::unique_ptr<RealtimeDatabase> MakeLocalDatabase(Dispatcher& dispatcher, const Conditions& conditions,
                                                    std::filesystem::path folder) {
    return std::make_unique<LocalDatabase>(dispatcher, conditions, std::move(folder));
}
