// The server side of the trophy contest: what a player may write to its entry, and the leaderboard.

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "host/host_parts.h"

namespace host {
namespace {

const std::set<std::string> kEntryKeys = {"name", "profileIndex", "score", "OS"};
constexpr size_t kLongestPlatform = 8;
constexpr double kHeadStart = 0.05;

struct Ranked {
    std::string id;
    Json entry;
    int64_t Score() const { return entry.value("score", int64_t(0)); }
};

/// Best first; of equal scores the lower id, so that every host agrees.
bool Before(const Ranked& a, const Ranked& b) {
    return a.Score() != b.Score() ? a.Score() > b.Score() : a.id < b.id;
}

bool HasScore(const Json& entry) {
    return entry.is_object() && IsWholeNumber(entry.value("score", Json()), 0);
}

Json Board(std::vector<Ranked> ranked, size_t rows) {
    std::ranges::sort(ranked, Before);
    Json board = Json::object();
    for (size_t i = 0; i < std::min(rows, ranked.size()); ++i) {
        board[ranked[i].id] = ranked[i].entry;
    }
    return board;
}

} // namespace

bool Contest::IsValidEntryUpdate(const Json& update) const {
    if (!update.is_object() || update.empty()) {
        return false;
    }
    for (const auto& [key, value] : update.items()) {
        bool valid = false;
        if (key == "name") {
            valid = IsValidName(value);
        } else if (key == "profileIndex") {
            valid = IsWholeNumber(value, 0) && value.get<int64_t>() < settings.avatars;
        } else if (key == "score") {
            valid = IsWholeNumber(value, 0) && value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        } else if (key == "OS") {
            valid = value.is_string() && !value.get_ref<const std::string&>().empty() &&
                    value.get_ref<const std::string&>().size() <= kLongestPlatform;
        }
        if (!valid) {
            return false;
        }
    }
    return true;
}

bool Contest::OnEntryChanged(Tree& tree, const std::string& id, const Json& entry) const {
    const Path topPath = {"top_users"};
    Json top = tree.Get(topPath);
    if (!top.is_object()) {
        top = Json::object();
    }
    const bool listed = top.contains(id);
    if (!HasScore(entry)) {
        // A name or an avatar of a player with no points yet: nobody to rank.
        return false;
    }
    bool rankAll = false;
    std::vector<Ranked> ranked;
    for (const auto& [key, row] : top.items()) {
        if (key != id) {
            ranked.push_back({key, row});
        }
    }
    if (listed) {
        // A listed player who lost points may now be behind somebody who is not listed.
        rankAll =
            entry["score"].get<int64_t>() < top[id].value("score", int64_t(0)) && top.size() >= size_t(settings.rows);
    }
    ranked.push_back({id, entry});
    const Json board = Board(std::move(ranked), size_t(settings.rows));
    if (board != top) {
        tree.Set(topPath, board);
    }
    return rankAll;
}

Json Contest::Rivals() const {
    Json rivals = Json::object();
    const double span = double(std::max<int64_t>(1, endMs - startMs));
    // Rivals come with a head start, so that nobody who joins finds them idle.
    const double played = kHeadStart + (1 - kHeadStart) * std::clamp(double(nowMs - startMs) / span, 0.0, 1.0);
    // Each tournament has its own names, each rival its own.
    const uint64_t first = Hash("contest@" + std::to_string(startMs));
    for (int i = 0; i < settings.rivals; ++i) {
        const std::string id = kRivalMark + std::string("c") + std::to_string(i);
        const uint64_t hash = Hash(id + "@" + std::to_string(startMs));
        // From a twentieth of the best to the best, spread evenly so that every place is somebody's.
        const double pace = settings.rivals > 1 ? 1.0 - 0.95 * double(i) / double(settings.rivals - 1) : 1.0;
        // Steps of 7 go through all 40 names before one comes again.
        rivals[id] = {{"name", RivalName(first % 40 + 7 * uint64_t(i))},
                      {"profileIndex", int(hash / 7 % uint64_t(std::max(1, settings.avatars)))},
                      {"score", std::llround(double(settings.rivalBest) * pace * played)},
                      {"OS", "A"}};
    }
    return rivals;
}

void Contest::Rank(Tree& tree) const {
    std::vector<Ranked> ranked;
    const Json users = tree.Get({"users"});
    if (users.is_object()) {
        for (const auto& [id, entry] : users.items()) {
            if (HasScore(entry)) {
                ranked.push_back({id, entry});
            }
        }
    }
    const Json rivals = Rivals();
    for (const auto& [id, entry] : rivals.items()) {
        ranked.push_back({id, entry});
    }
    const Json board = Board(std::move(ranked), size_t(settings.rows));
    const Path topPath = {"top_users"};
    if (board.empty()) {
        return;
    }
    if (board != tree.Get(topPath)) {
        tree.Set(topPath, board);
    }
}

} // namespace host
