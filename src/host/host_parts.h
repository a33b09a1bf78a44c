#pragma once

// What the host's files share among themselves.

#include <optional>
#include <string>

#include "host/host.h"
#include "host/tree.h"

namespace host {

constexpr int64_t kWeekSeconds = 7 * 24 * 3600;

/// The subtrees that are stored as one document each.
const Layout& TreeLayout();

/// A display name: text of 1 to 20 characters.
bool IsValidName(const Json& name);
bool IsWholeNumber(const Json& value, int64_t least);
/// Whether the request is a well-formed join for these settings.
bool IsValidJoin(const Json& request, const LeagueSettings& settings);
bool IsValidRemoval(const Json& request, const LeagueSettings& settings);
/// Player ids beginning with this belong to the host's rivals.
constexpr char kRivalMark = '~';
/// The same number for the same text on every host.
uint64_t Hash(const std::string& text);
/// A business name for a rival, one of 40 taken in turn by the number.
const char* RivalName(uint64_t hash);

/// The leagues' own rules, run by the host alone.
class Leagues {
public:
    Leagues(const LeagueSettings& settings, int64_t nowMs, int64_t week)
        : settings(settings), nowMs(nowMs), week(week) {}

    /// Puts the player in a group of the tier, leaving the group it had; a player already at that tier stays put.
    void Place(Tree& tree, const std::string& league, const std::string& player, int tier, const Json& user);
    void RemovePlayer(Tree& tree, const std::string& league, const std::string& player);
    /// Closes the week before `week` in every group of the league: lists, moves and resets.
    void CloseWeek(Tree& tree, const std::string& league, int64_t week);
    /// Gives each rival the points it has earned so far this week.
    void PlayRivals(Tree& tree, const std::string& league, int64_t week, double weekFraction);

private:
    /// A group of the tier with room, made when there is none.
    std::string OpenGroup(Tree& tree, const std::string& league, int tier, int64_t week);
    int64_t RivalPoints(const std::string& rival, int tier, int64_t week, double weekFraction) const;

    const LeagueSettings& settings;
    const int64_t nowMs;
    /// The week now running.
    const int64_t week;
};

/// A tournament of the contest: from its start to its end, in milliseconds since 1970.
struct ContestTerm {
    int64_t startMs = 0;
    int64_t endMs = 0;
};

/// A tournament's end as the configuration and "past_top_users" write it: "2027-01-31T12:00:00Z".
std::string ContestDate(int64_t ms);
/// The tournament now running, as the host keeps it; nothing before the host's first start.
std::optional<ContestTerm> ReadContestTerm(Tree& tree);
void WriteContestTerm(Tree& tree, const ContestTerm& term);

/// The trophy contest's own rules, run by the host alone. Rivals' points grow evenly from the start to the end.
class Contest {
public:
    Contest(const ContestSettings& settings, int64_t nowMs, const ContestTerm& term)
        : settings(settings), nowMs(nowMs), startMs(term.startMs), endMs(term.endMs) {}

    bool IsRunning() const { return nowMs < endMs; }
    /// Whether the keys may be set on a player's entry now.
    bool IsValidEntryUpdate(const Json& update) const;
    /// Keeps "top_users" current after the entry changed, reading no other entry; true when that cannot be told
    /// without ranking every entry anew.
    bool OnEntryChanged(Tree& tree, const std::string& id, const Json& entry) const;
    /// Ranks every entry and the rivals into "top_users".
    void Rank(Tree& tree) const;
    /// Ends this tournament: ranks it as it stands at its end, keeps that leaderboard under "past_top_users" / its
    /// end's date, and takes every entry's points off, so that the next starts from nothing. Returns the next
    /// tournament.
    ContestTerm Close(Tree& tree) const;

private:
    Json Rivals() const;

    const ContestSettings& settings;
    const int64_t nowMs;
    const int64_t startMs;
    const int64_t endMs;
};

} // namespace host
