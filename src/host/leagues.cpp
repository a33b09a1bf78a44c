// The server side of the weekly leagues: groups, placement, the week's close and the legends.

#include <algorithm>

#include "host/host_parts.h"

namespace host {
namespace {

constexpr int kAvatars = 10;

// Pairs a member's id with a copy of its entry, so a ranking outlives changes to the document it
// was made from. Missing points count as 0.
struct Standing {
    std::string id;
    Json entry;
    int64_t Points() const { return entry.value("points", int64_t(0)); }
};

/// Best first; of equal points the one who got there first, then by id, so that every host agrees.
std::vector<Standing> Ranked(const Json& members) {
    std::vector<Standing> ranked;
    if (members.is_object()) {
        for (const auto& [id, entry] : members.items()) {
            ranked.push_back({id, entry});
        }
    }
    // The id decides last, so no two members compare as equal and the result does not depend on
    // the order in which they were listed.
    std::ranges::sort(ranked, [](const Standing& a, const Standing& b) {
        if (a.Points() != b.Points()) {
            return a.Points() > b.Points();
        }
        const int64_t aAt = a.entry.value("updatedAt", int64_t(0));
        const int64_t bAt = b.entry.value("updatedAt", int64_t(0));
        return aAt != bAt ? aAt < bAt : a.id < b.id;
    });
    return ranked;
}

// Places count from 0: the first three earn 5, 4 and 3, places 3 to 5 earn 2 each, and every later
// one earns 1.
int LegendPointsOfPlace(size_t place) {
    constexpr int kFirstPlaces[] = {5, 4, 3};
    if (place < 3) {
        return kFirstPlaces[place];
    }
    return place < 6 ? 2 : 1;
}

// The first character of the id alone tells a rival from a player; IsClientPlayerId refuses that
// character to clients.
bool IsRival(const std::string& id) {
    return !id.empty() && id[0] == kRivalMark;
}

Path GroupPath(const std::string& league, const std::string& group) {
    return {"leagues", league, "groups", group};
}

// Holds the number of the player's group, so that Place and RemovePlayer find the member without
// searching the groups.
Path MappingPath(const std::string& league, const std::string& player) {
    return {"leagues", league, "playerGroupMap", player};
}

} // namespace

// Unsigned arithmetic wraps at 64 bits, and unsigned letters keep bytes above 0x7f from extending
// their sign, so every host gets the same value for the same text. The rivals' names and weekly
// pace hang on it: a change here would shift their points in the middle of a week.
uint64_t Hash(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char letter : text) {
        hash = (hash ^ letter) * 1099511628211ull;
    }
    return hash;
}

const char* RivalName(uint64_t hash) {
    static const char* const names[] = {
        "Dune Rest",     "Cactus Inn",     "Mesa Lodge",    "Sunset Stay",    "Coyote Motel", "Red Rock Inn",
        "Sandy Nights",  "Oasis Court",    "Tumbleweed",    "Canyon View",    "Blue Lagoon",  "Palm Harbor",
        "Starlight",     "Driftwood",      "Silver Sands",  "Lucky Lizard",   "Agave House",  "Desert Bloom",
        "Horizon Stop",  "Golden Mile",    "Sea Breeze",    "Coral Bay",      "Anchor Rest",  "Copper Kettle",
        "Juniper Lodge", "Mirage Motel",   "Old Route Inn", "Sagebrush",      "Cliffside",    "Moonlit Dunes",
        "Harbor Light",  "Pelican Point",  "Saltwater",     "Mariner's Rest", "Lighthouse",   "Wind Rose",
        "Prairie Star",  "Ironwood Court", "Flamingo",      "Sunrise Suites"};
    return names[hash % std::size(names)];
}

// Finds a group of this tier with a free seat, or makes one. It does not take the seat: the caller
// must write the member before the next call, since seats are counted from the stored members.
std::string Leagues::OpenGroup(Tree& tree, const std::string& league, int tier, int64_t week) {
    const Path statePath = {"hostState", league};
    Json state = tree.Get(statePath);
    if (!state.is_object()) {
        state = Json::object();
    }
    const std::string tierKey = std::to_string(tier);
    if (state.contains("open") && state["open"].contains(tierKey)) {
        const std::string group = state["open"][tierKey].get<std::string>();
        const Json members = tree.Get({"leagues", league, "groups", group, "members"});
        const Json rank = tree.Get({"leagues", league, "groups", group, "groupRank"});
        // Rivals fill seats too. With a groupSize of 30, a group of 29 is returned, while one of
        // 30 is replaced in "open" by a new group.
        if (rank == tier && (!members.is_object() || int(members.size()) < settings.groupSize)) {
            return group;
        }
    }
    const int64_t number = state.value("nextGroup", int64_t(1));
    const std::string group = std::to_string(number);
    // CloseWeek drops "open" but keeps this counter, so a new group does not take the number, and
    // with it the path, of an earlier one.
    state["nextGroup"] = number + 1;
    state["open"][tierKey] = group;
    tree.Set(statePath, state);

    Json document = {{"groupRank", tier}, {"revisionCount", week}, {"members", Json::object()}};
    // Stopping below groupSize leaves at least one seat for the player the group is opened for.
    for (int i = 1; i < std::min(settings.rivals, settings.groupSize); ++i) {
        const std::string id = kRivalMark + std::string("r") + group + "_" + std::to_string(i);
        // Name and avatar both follow from the id. There are 40 names and 10 avatars, so a plain
        // hash % 10 would tie each name to one avatar; dividing by 7 first breaks that tie.
        const uint64_t hash = Hash(id);
        document["members"][id] = {
            {"name", RivalName(hash)}, {"points", 0}, {"avatar", int(hash / 7 % kAvatars)}, {"updatedAt", nowMs}};
    }
    tree.Set(GroupPath(league, group), document);
    return group;
}

// Refreshes the player's entry where it stands if the group has the wanted tier; otherwise gives
// up the old seat before taking a new one, so that the player is not listed in both groups.
void Leagues::Place(Tree& tree, const std::string& league, const std::string& player, int tier, const Json& user) {
    const Json entry = {
        {"name", user["name"]}, {"points", user["points"]}, {"avatar", user["avatar"]}, {"updatedAt", nowMs}};
    const Json mapped = tree.Get(MappingPath(league, player));
    if (!mapped.is_null()) {
        // The group may be stored as a number or as a string. The number 12 dumps as 12, but a
        // dumped string would keep its quotes and name no group.
        const std::string group = mapped.is_string() ? mapped.get<std::string>() : mapped.dump();
        Path member = GroupPath(league, group);
        const Json rank = tree.Get({"leagues", league, "groups", group, "groupRank"});
        member.insert(member.end(), {"members", player});
        if (rank == tier && tree.Exists(member)) {
            tree.Set(member, entry);
            return;
        }
        tree.Remove(member);
    }
    const std::string group = OpenGroup(tree, league, tier, week);
    tree.Set({"leagues", league, "groups", group, "members", player}, entry);
    tree.Set(MappingPath(league, player), std::stoll(group));
}

// The map is the only way to the group here, so it is read first and cleared last. A player
// without a mapping is left alone, so a repeated removal changes nothing.
void Leagues::RemovePlayer(Tree& tree, const std::string& league, const std::string& player) {
    const Json mapped = tree.Get(MappingPath(league, player));
    if (mapped.is_null()) {
        return;
    }
    const std::string group = mapped.is_string() ? mapped.get<std::string>() : mapped.dump();
    tree.Remove({"leagues", league, "groups", group, "members", player});
    tree.Remove(MappingPath(league, player));
}

int64_t Leagues::RivalPoints(const std::string& rival, int tier, int64_t week, double weekFraction) const {
    const auto& weekly = settings.rivalWeeklyPoints;
    if (weekly.empty()) {
        return 0;
    }
    // A tier past the end of the list takes the last value: with three values, tier 5 reads index
    // 2.
    const int64_t most = weekly[size_t(std::clamp(tier, 0, int(weekly.size()) - 1))];
    // Each rival has its own pace each week, from a tenth of the most to all of it.
    const double pace = 0.1 + 0.9 * double(Hash(rival + "@" + std::to_string(week)) % 1000) / 999.0;
    // With a most of 1000 and a hash remainder of 333, the pace is about 0.4: some 200 points
    // halfway through the week and 400 at its end. The points never fall as the fraction grows.
    return int64_t(double(most) * pace * std::clamp(weekFraction, 0.0, 1.0));
}

void Leagues::PlayRivals(Tree& tree, const std::string& league, int64_t week, double weekFraction) {
    const Path groupsPath = {"leagues", league, "groups"};
    for (const std::string& group : tree.Keys(groupsPath)) {
        Json document = tree.Get(GroupPath(league, group));
        if (!document.contains("members") || document.value("revisionCount", int64_t(0)) != week) {
            continue;
        }
        bool changed = false;
        const int tier = document.value("groupRank", 0);
        for (auto& [id, entry] : document["members"].items()) {
            if (IsRival(id)) {
                const int64_t points = RivalPoints(id, tier, week, weekFraction);
                // Writing only on a change keeps updatedAt at the time these points were reached,
                // which Ranked uses to break ties.
                if (entry.value("points", int64_t(0)) != points) {
                    entry["points"] = points;
                    entry["updatedAt"] = nowMs;
                    changed = true;
                }
            }
        }
        if (changed) {
            tree.Set(GroupPath(league, group), document);
        }
    }
}

// Closes week - 1 and opens week. Movers are only collected while the groups are ranked and are
// seated afterwards; seated at once, they could land in an open group that is still to be closed,
// and be ranked there with no points.
void Leagues::CloseWeek(Tree& tree, const std::string& league, int64_t week) {
    const int top = settings.tiers - 1;
    Json legends = tree.Get({"leagues", league, "Legends", "Top"});
    if (!legends.is_object()) {
        legends = Json::object();
    }
    struct Move {
        std::string id;
        Json entry;
        int tier;
    };
    std::vector<Move> moves;

    for (const std::string& group : tree.Keys({"leagues", league, "groups"})) {
        Json document = tree.Get(GroupPath(league, group));
        const int tier = document.value("groupRank", 0);
        Json& members = document["members"];
        if (!members.is_object() || members.empty()) {
            // Players who left it may still read the closed week's list, for one more week.
            if (document.value("revisionCount", int64_t(0)) < week - 1) {
                // A group emptied on entering week 10 keeps revision 10: entering week 11 leaves
                // it, entering week 12 removes it.
                tree.Remove(GroupPath(league, group));
            }
            continue;
        }
        for (auto& [id, entry] : members.items()) {
            if (IsRival(id)) {
                // The ending week's number gives the same pace that PlayRivals used, and the full
                // fraction makes the points final even if its last run came earlier.
                entry["points"] = RivalPoints(id, tier, week - 1, 1.0);
            }
        }
        const std::vector<Standing> ranked = Ranked(members);
        const size_t count = ranked.size();
        const size_t listedMost = size_t(std::max(0, tier < top ? settings.promoted : settings.topListed));
        size_t listed = 0;
        // Points fall along the ranking, so the first member without any ends the list. With three
        // to be promoted and points of 50, 20 and 0, only two are listed.
        while (listed < std::min(listedMost, count) && ranked[listed].Points() > 0) {
            ++listed;
        }
        // Taken only from those not listed, so nobody goes both up and down: of 4 members with 3
        // listed, a setting of 5 demotes 1. Tier 0 has nothing below it.
        const size_t demoted = tier > 0 ? std::min(size_t(std::max(0, settings.demoted)), count - listed) : 0;

        Json topMembers = Json::object();
        Json remaining = Json::object();
        for (size_t place = 0; place < count; ++place) {
            const Standing& standing = ranked[place];
            Json reset = standing.entry;
            reset["points"] = 0;
            reset["updatedAt"] = nowMs;
            if (place < listed) {
                topMembers[standing.id] = standing.entry;
            }
            if (place < listed && tier == top) {
                // Starts from the stored legend, so points add up over the weeks.
                Json legend = legends.value(standing.id, Json::object());
                legend["name"] = standing.entry.value("name", "");
                legend["avatar"] = standing.entry.value("avatar", 0);
                legend["points"] = legend.value("points", int64_t(0)) + LegendPointsOfPlace(place);
                legend["updatedAt"] = nowMs;
                legends[standing.id] = legend;
            }
            const bool goesUp = place < listed && tier < top;
            const bool goesDown = place >= count - demoted;
            // Rivals stay in their group whatever their place, with points reset; only players
            // change tier.
            if ((goesUp || goesDown) && !IsRival(standing.id)) {
                moves.push_back({standing.id, reset, goesUp ? tier + 1 : tier - 1});
            } else {
                remaining[standing.id] = reset;
            }
        }
        document["revisionCount"] = week;
        document["topMembers"] = topMembers;
        document["members"] = remaining;
        // A group that everybody left keeps its tier, revision and list, so it still answers.
        tree.Set(GroupPath(league, group), document);
    }

    // The closed week's groups stay as they are; the movers start new ones, so that no list changes under a reader.
    Json state = tree.Get({"hostState", league});
    // This must come before the movers are seated: OpenGroup does not check a group's week, so it
    // would hand out the groups just closed.
    if (state.is_object()) {
        state.erase("open");
        tree.Set({"hostState", league}, state);
    }
    for (const Move& move : moves) {
        const std::string group = OpenGroup(tree, league, move.tier, week);
        tree.Set({"leagues", league, "groups", group, "members", move.id}, move.entry);
        tree.Set(MappingPath(league, move.id), std::stoll(group));
    }

    // Legends carry points and updatedAt as members do, so the same ranking decides who is kept.
    std::vector<Standing> best = Ranked(legends);
    if (best.size() > size_t(settings.legendsKept)) {
        best.resize(size_t(settings.legendsKept));
    }
    Json kept = Json::object();
    for (const Standing& standing : best) {
        kept[standing.id] = standing.entry;
    }
    tree.Set({"leagues", league, "Legends", "Top"}, kept);
}

} // namespace host
