#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/storage.h"

namespace host {

/// How the weekly leagues are run.
struct LeagueSettings {
    /// The league ids that take players.
    std::vector<std::string> leagues = {"Earning", "Customer"};
    int tiers = 3;
    /// The week closes on this weekday (0 Sunday) at this hour, UTC.
    int resultDay = 1;
    int resultHour = 12;
    int groupSize = 20;
    /// Of each group, how many go up and down a tier at the week's close.
    int promoted = 3;
    int demoted = 3;
    /// How many of the top tier's best are listed and earn legend points.
    int topListed = 10;
    int legendsKept = 100;
    /// Each new group is filled up to this many with rivals that the host plays itself; 0 for none.
    int rivals = 0;
    /// Rivals earn this many points a week, at most, in each tier from the lowest.
    std::vector<int> rivalWeeklyPoints = {150, 4000, 40000};
};

/// How the trophy contest is run: one tournament after another, each of `weeks`. While one runs the host keeps its
/// leaderboard "top_users" from the entries under "users". At its end the host keeps that leaderboard as it stands
/// under "past_top_users" / the end in milliseconds, takes the points off every entry and starts the next.
struct ContestSettings {
    /// The end of the tournament now running, in milliseconds since 1970 (UTC); 0 for `weeks` after the host's first
    /// start. An end that lies before the start of the tournament now running is one that has passed, and is ignored.
    int64_t endMs = 0;
    int weeks = 3;
    /// How many of the best entries "top_users" holds.
    int rows = 30;
    /// The avatars a player may choose from, by index.
    int avatars = 10;
    /// Rivals that the host plays itself, and the points that the best of them reaches by the end; 0 for none. The
    /// others reach less, down to a twentieth of it, and each starts with a twentieth of its own.
    int rivals = 0;
    int rivalBest = 3000;
};

/// What the host answers a client. Taken: the identity already has another contest entry.
enum class Outcome { Ok, Denied, Invalid, Failed, Taken };

/// A value read from the tree.
struct Read {
    Outcome outcome = Outcome::Failed;
    bool exists = false;
    /// "null" when it does not exist.
    std::string json = "null";
};

/// An anonymous identity, and the token that proves it. The token is a secret: the host keeps only its digest.
struct Session {
    std::string uid;
    std::string token;
};

/// The server side of the leagues and the contest: it keeps the tree, lets each client read and write only what the
/// rules allow, and does what no client may: placing players, removing them, closing the weeks and ranking the
/// contest. It knows nothing of any game.
class Host {
public:
    /// The clock gives milliseconds since 1970 (UTC).
    Host(std::unique_ptr<Storage> storage, std::function<int64_t()> clock, LeagueSettings settings,
         ContestSettings contest = {});
    ~Host();

    Session SignInAnonymously();
    /// The identity of a token, or nothing for an unknown one.
    std::optional<std::string> Identify(const std::string& token);

    Read Get(const std::string& uid, const std::string& path);
    Outcome Set(const std::string& uid, const std::string& path, const std::string& json);
    /// Sets the keys of a JSON object under the path.
    Outcome Update(const std::string& uid, const std::string& path, const std::string& json);
    Outcome Remove(const std::string& uid, const std::string& path);
    int64_t NowMs() const { return clock(); }

    /// Places and removes the players that asked, closes the weeks that are due and plays the rivals. Call it often;
    /// it is safe from any thread. Of several processes on one database, only the one that leads does anything.
    void Work();
    /// Whether Work has anything to do: a request came in through this host since its last turn, or something falls
    /// due by the clock. A host that alone writes to its database may skip the turns with none.
    bool HasWorkDue() const;

    const LeagueSettings& Settings() const { return settings; }
    /// When the tournament now running ends, in milliseconds since 1970.
    int64_t ContestEndMs() const;
    /// What the game's configuration must say of the tournament now running, as a JSON object laid over it:
    /// "tournamentEnabled", "rewardDelivered", "tournament_end_date" and "rTDBRecordLimit". Between a tournament's end
    /// and the turn that starts the next, it says that none runs.
    std::string ContestConfiguration() const;
    /// Hears what the host has to tell its operator, such as each week it closed.
    std::function<void(const std::string&)> log;
    /// The start of the week now running, in seconds since 1970.
    int64_t WeekStart() const;
    /// The number of the week now running; it is each group's revision.
    int64_t Week() const;

private:
    void CloseDueWeeks();
    void RunContest();

    struct Impl;
    std::unique_ptr<Impl> impl;
    std::function<int64_t()> clock;
    LeagueSettings settings;
    ContestSettings contest;
};

} // namespace host
