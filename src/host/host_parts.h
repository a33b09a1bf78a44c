#pragma once

// What the host's files share among themselves.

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

} // namespace host
