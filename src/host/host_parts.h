#pragma once

// What the host's files share among themselves.

#include <optional>
#include <string>
#include <utility>
#include <vector>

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

/// An entry of the contest and its id, as ranked.
struct ContestRow {
    std::string id;
    Json entry;
    int64_t Score() const { return entry.value("score", int64_t(0)); }
};

/// The best entries of the contest, gathered from a reading of every entry a page at a time.
class ContestCandidates {
public:
    explicit ContestCandidates(size_t rows) : rows(rows) {}

    /// An entry as it was read; one with no points is nobody's candidate.
    void Consider(const std::string& id, const std::string& body);
    /// The best of those read, best first.
    const std::vector<ContestRow>& Best();
    /// Whether more entries with points were read than the board holds, so that those not among the best stand
    /// behind the last of them.
    bool Full() const { return scored > rows; }

private:
    size_t rows;
    size_t scored = 0;
    std::vector<ContestRow> best;
};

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
    /// Ranks into "top_users" the candidates that a reading of every entry found, the entries on the board and the
    /// rivals, each as it stands now. False when a candidate lost points since it was read, so that an entry that was
    /// not read as one may now deserve a place: every entry must then be read again.
    bool Rank(Tree& tree, ContestCandidates& found) const;
    /// Brings the rivals on "top_users" to their points now, reading no entry. False when a rival fell back or left,
    /// whose place only ranking every entry can fill.
    bool PlayRivals(Tree& tree) const;

    /// The end of this tournament, in steps: its board is kept as it stood at its end under "past_top_users" / its
    /// end's date, then every entry's points are taken off, a page of entries at a time, and then the next tournament
    /// starts. No entry changes meanwhile, since the tournament has ended; a close cut short is taken up again.
    bool HasKeptBoard(Tree& tree) const;
    /// For the candidates of the entries as they stood at the end.
    void KeepBoard(Tree& tree, ContestCandidates& found) const;
    /// Takes the points off the entries of a page ("users/ID" and its body); the names, avatars and platforms stay.
    static void ClearScores(Tree& tree, const std::vector<std::pair<std::string, std::string>>& page);
    /// Starts the next tournament and returns it.
    ContestTerm StartNext(Tree& tree) const;

private:
    Json Rivals() const;

    const ContestSettings& settings;
    const int64_t nowMs;
    const int64_t startMs;
    const int64_t endMs;
};

} // namespace host
